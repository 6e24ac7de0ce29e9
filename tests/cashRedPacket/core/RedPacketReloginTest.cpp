// The re-login after a WeChat binding: the host hears OnReLogin before the new login's
// onInitSuccess, and each login calls onInitSuccess once.
#include <nlohmann/json.hpp>

#include "RedPacketTestSupport.h"

namespace rptest {
namespace {

using Json = nlohmann::json;

TEST_F(RedPacketTest, RebindingLogsInAgainWithOneInitSuccessAfterOnReLogin) {
    fakes::RedPacketServer server{kSignKey, kPackage};
    server.ScriptRegister("B", Json{{"id", 100}, {"token", "tok-A"}}.dump());
    server.ScriptTables("B", "{}");
    GlobalRedPacketManager& manager = StartModule(server.BaseUrl());
    ASSERT_TRUE(PumpUntil([&] { return manager.isInitModels; }));
    ASSERT_EQ(listener.initSuccess, 1);
    listener.calls.clear();

    server.Script("/bind/wechat", {200, Json{{"bindIcon", ""}, {"oldUserId", 200}}.dump(), {}});
    server.ScriptRegister("B", Json{{"id", 200}, {"token", "tok-A"}}.dump());
    server.ScriptTables("B", "{}");
    manager.LoginCallback("wx-auth-code-SECRET");
    ASSERT_TRUE(PumpUntil([&] { return listener.initSuccess == 2; }));
    Pump(30);
    EXPECT_EQ(listener.initSuccessId, 200);
    auto relogin = std::find(listener.calls.begin(), listener.calls.end(), "OnReLogin");
    auto init = std::find(listener.calls.begin(), listener.calls.end(), "onInitSuccess");
    ASSERT_NE(relogin, listener.calls.end());
    EXPECT_LT(relogin, init);
    EXPECT_EQ(server.RequestsTo("/register").size(), 2u);
    EXPECT_EQ(Json::parse(server.RequestsTo("/register")[1].body)["userID"], 200);

    // A stray repeat of the registration reply is not a new login.
    RedPacketNetworkManager::messsageBuffer().DecodeMsg(
        Json{{"userType", "B"}, {"userEntity", Json{{"id", 200}}.dump()}}.dump(),
        "vumo.cashRedPacket.GCRegister");
    Pump(5);
    EXPECT_EQ(listener.initSuccess, 2);
    EXPECT_TRUE(server.Rejections().empty()) << server.Rejections().front();
    for (const std::string& line : logs)
        EXPECT_EQ(line.find("wx-auth-code-SECRET"), std::string::npos) << line;
}

}  // namespace
}  // namespace rptest
