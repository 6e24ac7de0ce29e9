#pragma once
// Registration and login: the login requests with their device fields, the server-table request,
// the registration reply that assigns the strategy and carries the first login record, the
// strategy-"A" login record, the WeChat binding and the account deletion.
#include <memory>
#include <string>
#include <vector>

#include "cashRedPacket/core/CGBase.h"
#include "cashRedPacket/core/GCInitModel.h"
#include "cashRedPacket/core/GCNewLogin.h"

namespace vumo::cashRedPacket {
// Base of the login requests. Its `userType` is the base request's field: both would hold the
// stored strategy, so the body writes it once, in the base position.
class CGLoginBase : public CGBase {
public:
    CGLoginBase();

    std::string device = "android";
    std::string deviceidfa;
    std::string appversion;
    std::string deviceudid;
    std::string gamePackage;
    std::string realGamePackage;
    std::string channelId;
    std::string IMEI;

protected:
    void MapFields(engine::JsonMapper& m) override;
};

struct UnlockSingleDraw {
    int aDrawUnlockLevel = 0;
    int aDrawUnlockType = 0;
    int bDrawUnlockLevel = 0;
    int bDrawUnlockType = 0;
    void Map(engine::JsonMapper& m);
};

// Strategy "A"'s login record.
class GCLogin : public GCMessage<GCLogin> {
public:
    int id = 0;
    bool hasRedPacket = false;
    double sumCash = 0;
    int surplusTurntableNum = 0;
    int cashLimit = 0;
    void Map(engine::JsonMapper& m);

    static inline std::shared_ptr<GCLogin> Instance;
};

class GCRegister : public GCMessage<GCRegister> {
public:
    static constexpr std::string_view ORIGINAL_USER = "A";
    static constexpr std::string_view NEW_USER = "B";
    static constexpr std::string_view C_USER = "C";
    static constexpr std::string_view D_USER = "D";
    static constexpr std::string_view red388Mode = "red88";
    static constexpr std::string_view red3100Mode = "red100";

    bool indulgeState = false;
    std::string userType;
    std::string userEntity;  // the login record as JSON text
    std::vector<std::string> subModuleList;
    std::vector<NewCash1Template> cashPage;  // strategy "D"'s withdrawal tiers
    std::string sub_user_type;
    std::string failTips;
    UnlockSingleDraw unlockSingleDraw;

    void Map(engine::JsonMapper& m);

    const std::vector<std::string>& GetSubModuleList() const { return subModuleList; }
    // `userEntity` decoded; null (logged) when it holds no record.
    std::shared_ptr<GCNewLogin> gcNewLoginData() const;
    std::shared_ptr<GCLogin> gcLoginData() const;

    // The last registration reply.
    static inline std::shared_ptr<GCRegister> Instance;
};

class CGRegister : public CGMessage<CGRegister, GCRegister, CGLoginBase> {
public:
    CGRegister();
    std::vector<std::string> supportUserType;

protected:
    void MapFields(engine::JsonMapper& m) override;
};

class CGLogin : public CGMessage<CGLogin, GCLogin, CGLoginBase> {
public:
    CGLogin() { path = "login/v2"; }
};

class CGNewLogin : public CGMessage<CGNewLogin, GCNewLogin, CGLoginBase> {
public:
    static constexpr std::string_view CGLoginPath = "new/login";
    CGNewLogin() { path = std::string(CGLoginPath); }
};

class CGInitModel : public CGMessage<CGInitModel, GCInitModel> {
public:
    CGInitModel();
    int language = 1;  // 0 for a Chinese system language
    int versionId = 1;
    std::string gamePackage;
    std::string sub_user_type;

    std::string GetPath() const override;

protected:
    void MapFields(engine::JsonMapper& m) override;
};

class GCBindWechat : public GCMessage<GCBindWechat> {
public:
    std::string bindIcon;
    int64_t oldUserId = 0;
    std::string openId;
    void Map(engine::JsonMapper& m);
};

class CGBindWechat : public CGMessage<CGBindWechat, GCBindWechat> {
public:
    explicit CGBindWechat(std::string code = {}) : code(std::move(code)) {}
    std::string code;  // WeChat authorisation code
    std::string GetPath() const override;

protected:
    void MapFields(engine::JsonMapper& m) override;
};

class GCLogout : public GCMessage<GCLogout> {
public:
    bool result = false;
    void Map(engine::JsonMapper& m);
};

class CGLogout : public CGMessage<CGLogout, GCLogout> {
public:
    CGLogout() { path = "/log/out"; }
};

}  // namespace vumo::cashRedPacket
