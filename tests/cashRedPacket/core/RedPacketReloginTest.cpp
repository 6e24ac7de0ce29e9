// The re-login after a WeChat binding, driven the way a player binds: the login goes out
// through the WeChat bridge on the manager's object and the plugin's result comes back to it;
// the host hears OnReLogin before the new login's onInitSuccess, and each login calls
// onInitSuccess once.
#include <nlohmann/json.hpp>

#include <atomic>

#include "WeChatStandIn.h"
#include "fakes/FakeHttpServer.h"

namespace rptest {
namespace {

using Json = nlohmann::json;

TEST_F(WeChatBindingTest, RebindingLogsInAgainWithOneInitSuccessAfterOnReLogin) {
    fakes::RedPacketServer server{kSignKey, kPackage};
    // Both logins carry the same token, so the ids, 100 and then 200, are what tells them apart.
    server.ScriptRegister("B", Json{{"id", 100}, {"token", "tok-A"}}.dump());
    server.ScriptTables("B", "{}");
    GlobalRedPacketManager& manager = StartModule(server.BaseUrl());
    ASSERT_TRUE(PumpUntil([&] { return manager.isInitModels; }));
    ASSERT_EQ(listener.initSuccess, 1);
    // Clears only the call list, so the search below finds the second login's calls; the
    // initSuccess counter runs on, hence the wait for 2.
    listener.calls.clear();

    // The binding reply names account 200 while the player is logged in as 100. The module must
    // register again, this time with userID 200, so the second set of replies is scripted before
    // the binding starts.
    server.Script("/bind/wechat", {200, Json{{"bindIcon", ""}, {"oldUserId", 200}}.dump(), {}});
    server.ScriptRegister("B", Json{{"id", 200}, {"token", "tok-A"}}.dump());
    server.ScriptTables("B", "{}");
    StartBinding();
    EXPECT_EQ(receiver, manager.gameObject().name());
    // The result has to carry the state of the login that StartBinding just opened, or it would
    // not be accepted.
    PluginSends(Granted("wx-auth-code-SECRET", state));
    ASSERT_TRUE(PumpUntil([&] { return listener.initSuccess == 2; }));
    Pump(30);
    ASSERT_EQ(server.RequestsTo("/bind/wechat").size(), 1u);
    EXPECT_EQ(Json::parse(server.RequestsTo("/bind/wechat")[0].body)["code"],
              "wx-auth-code-SECRET");
    EXPECT_EQ(listener.initSuccessId, 200);
    auto relogin = std::find(listener.calls.begin(), listener.calls.end(), "OnReLogin");
    auto init = std::find(listener.calls.begin(), listener.calls.end(), "onInitSuccess");
    ASSERT_NE(relogin, listener.calls.end());
    // The iterators mark the first occurrence of each call, so the smaller one is the call the
    // host heard earlier.
    EXPECT_LT(relogin, init);
    EXPECT_EQ(server.RequestsTo("/register").size(), 2u);
    EXPECT_EQ(Json::parse(server.RequestsTo("/register")[1].body)["userID"], 200);

    // A stray repeat of the registration reply is not a new login.
    RedPacketNetworkManager::messsageBuffer().DecodeMsg(
        Json{{"userType", "B"}, {"userEntity", Json{{"id", 200}}.dump()}}.dump(),
        "vumo.cashRedPacket.GCRegister");
    // The repeated reply went straight into the message buffer; pumping gives it time to be
    // handled, and the count must stay at 2.
    Pump(5);
    EXPECT_EQ(listener.initSuccess, 2);
    EXPECT_TRUE(server.Rejections().empty()) << server.Rejections().front();
    for (const std::string& line : logs)
        EXPECT_EQ(line.find("wx-auth-code-SECRET"), std::string::npos) << line;
}

// Only a result the bridge has checked binds: a pending login, its own state and a code.
TEST_F(WeChatBindingTest, OnlyTheCheckedResultOfThePendingLoginBinds) {
    struct Case {
        const char* name;
        bool startLogin;
        // A function rather than a fixed text, because the state is known only after StartBinding
        // has run inside the loop.
        std::function<std::string(const std::string& state)> result;
        bool binds;
        // Separate from binds, since a result can be dropped silently: an empty code neither binds
        // nor opens a window, while a refusal opens one.
        bool failureWindow;
    };
    const Case cases[] = {
        {"granted", true, [](auto& s) { return Granted("code-1", s); }, true, false},
        {"no login pending", false, [](auto&) { return Granted("code-1", "zktnabc"); }, false,
         false},
        {"another login's state", true, [](auto& s) { return Granted("code-1", s + "x"); }, false,
         false},
        {"empty code", true, [](auto& s) { return Granted("", s); }, false, false},
        {"not json", true, [](auto&) { return std::string("code-1"); }, false, false},
        {"refused", true, [](auto&) { return std::string(WeChatComponent::kCancelled); }, false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fakes::RedPacketServer server{kSignKey, kPackage};
        server.Script("/bind/wechat", {200, Json{{"bindIcon", ""}, {"oldUserId", 1}}.dump(), {}});
        GlobalRedPacketManager& manager = StartModule(server.BaseUrl(), false);
        tipsWindows.clear();
        state.clear();
        // Set by hand for the case that starts no login, so that the plugin's result still reaches
        // the manager's object.
        receiver = manager.gameObject().name();
        if (c.startLogin) StartBinding();
        PluginSends(c.result(state));
        // A fixed run instead of a wait, because most cases expect that nothing happens.
        Pump(20);
        EXPECT_EQ(server.RequestsTo("/bind/wechat").size(), c.binds ? 1u : 0u);
        EXPECT_EQ(tipsWindows.size(), c.failureWindow ? 1u : 0u);
        // The size check above does not stop the test, so the list is tested again before it is
        // indexed.
        if (c.failureWindow && !tipsWindows.empty()) {
            EXPECT_EQ(tipsWindows[0].message, "微信绑定失败");
        }
        for (const std::string& line : logs)
            EXPECT_EQ(line.find("code-1"), std::string::npos) << line;
        // Each case starts its own module against its own server, so the old manager is removed
        // before the next round and before this server goes out of scope.
        engine::DestroyImmediate(&manager.gameObject());
        Pump(1);
    }
}

// The head picture's address comes from the server: only what the hardened loader accepts
// becomes the player's picture, and a refused one sends nothing.
TEST_F(RedPacketTest, HeadPictureTakesOnlyWhatTheLoaderAccepts) {
    // Atomic because the picture server's handler runs on another thread than the test.
    std::atomic<int> served{0};
    fakes::FakeHttpServer pictures(
        [&](const httplib::Request& req, const fakes::OrderedHeaders&, httplib::Response& res) {
            ++served;
            // The body is 3 * 1024 * 1024 = 3,145,728 bytes of 'x', labelled as a PNG; the request
            // is served, yet the result must not become a picture.
            if (req.path == "/big.png")
                res.set_content(std::string(3 * 1024 * 1024, 'x'), "image/png");
            else
                res.status = 404;
        });
    struct Case {
        std::string url;
        bool requested;
    };
    // The file address must be turned down before any request, while the other two are fetched and
    // refused afterwards.
    const Case cases[] = {{"file:///etc/passwd", false},
                          {pictures.BaseUrl() + "/missing.png", true},
                          {pictures.BaseUrl() + "/big.png", true}};
    fakes::RedPacketServer server{kSignKey, kPackage};
    GlobalRedPacketManager& manager = StartModule(server.BaseUrl(), false);
    // The module is started without a login, so the record that holds bindIcon is created here.
    manager.gcNewLogin = std::make_shared<GCNewLogin>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        served = 0;
        manager.gcNewLogin->bindIcon = c.url;
        int answered = 0;
        manager.RefreshHeadIcon([&](std::shared_ptr<engine::Sprite>) { ++answered; });
        Pump(60);
        // Compares whether anything was requested, not how often, so a loader that asks more than
        // once still passes.
        EXPECT_EQ(served > 0, c.requested);
        EXPECT_EQ(manager.playerHeadIcon, nullptr);
        // A refused picture must not reach the callback at all, not even with a null sprite.
        EXPECT_EQ(answered, 0);
    }
}

}  // namespace
}  // namespace rptest
