/*
 * Maps the login, registration, server-table, WeChat-binding and logout messages to JSON, and
 * chooses request paths by the stored strategy. A registration reply carries the first login
 * record as text inside its own JSON, so it is read in two steps: Map keeps the text, and
 * gcNewLoginData or gcLoginData decodes it on demand. The caller must pick the decoder that fits
 * the strategy, since both read the same text.
 */
#include "cashRedPacket/core/CGRegister.h"

#include "engine/core/Log.h"
#include "engine/json/JsonValue.h"
#include "framework/config/AppConfig.h"

namespace vumo::cashRedPacket {

using VumoGames::Config::AppConfig;

void CGLoginBase::MapFields(engine::JsonMapper& m) {
    m("device", device);
    m("deviceidfa", deviceidfa);
    m("appversion", appversion);
    m("deviceudid", deviceudid);
    m("gamePackage", gamePackage);
    m("realGamePackage", realGamePackage);
    m("channelId", channelId);
    m("IMEI", IMEI);
}

void CGRegister::MapFields(engine::JsonMapper& m) {
    // This override hides the base version, so without the explicit call the body would lose its
    // device fields.
    CGLoginBase::MapFields(m);
    m("supportUserType", supportUserType);
}

// The C and D paths end in "simple_models" but the default in "simple/models", so a prefix on one
// common path could not produce them.
std::string CGInitModel::GetPath() const {
    std::string strategy = UserStrategy();
    if (strategy == GCRegister::C_USER) return "c/init/simple_models";
    if (strategy == GCRegister::D_USER) return "/d/init/simple_models";
    return "init/simple/models";
}

void CGInitModel::MapFields(engine::JsonMapper& m) {
    m("language", language);
    m("versionId", versionId);
    m("gamePackage", gamePackage);
    m("sub_user_type", sub_user_type);
}

// The default has no prefix here, whereas CGBase::GetPath would make it "new/bind/wechat".
std::string CGBindWechat::GetPath() const {
    std::string strategy = UserStrategy();
    if (strategy == GCRegister::C_USER) return "c/bind/wechat";
    if (strategy == GCRegister::D_USER) return "d/bind/wechat";
    return "bind/wechat";
}

void CGBindWechat::MapFields(engine::JsonMapper& m) {
    m("code", code);
}

void GCBindWechat::Map(engine::JsonMapper& m) {
    m("bindIcon", bindIcon);
    m("oldUserId", oldUserId);
    m("openId", openId);
}

void GCLogout::Map(engine::JsonMapper& m) {
    m("result", result);
}

void UnlockSingleDraw::Map(engine::JsonMapper& m) {
    m("aDrawUnlockLevel", aDrawUnlockLevel);
    m("aDrawUnlockType", aDrawUnlockType);
    m("bDrawUnlockLevel", bDrawUnlockLevel);
    m("bDrawUnlockType", bDrawUnlockType);
}

void GCLogin::Map(engine::JsonMapper& m) {
    m("id", id);
    m("hasRedPacket", hasRedPacket);
    m("sumCash", sumCash);
    m("surplusTurntableNum", surplusTurntableNum);
    m("cashLimit", cashLimit);
}

void GCRegister::Map(engine::JsonMapper& m) {
    m("indulgeState", indulgeState);
    m("userType", userType);
    if (m.IsReading()) {
        // The record comes as JSON text; a server that nests it as an object is taken too.
        engine::JsonValue entity;
        m("userEntity", entity);
        // An entity that is neither text nor object leaves userEntity as it was, which is empty in
        // a new reply; DecodeEntity then logs it and returns null.
        if (entity.IsString())
            userEntity = entity.AsString();
        else if (entity.IsObject())
            userEntity = entity.Dump();
    } else {
        m("userEntity", userEntity);
    }
    m("subModuleList", subModuleList);
    m("cashPage", cashPage);
    m("sub_user_type", sub_user_type);
    m("failTips", failTips);
    m("unlockSingleDraw", unlockSingleDraw);
}

namespace {
template <class T>
std::shared_ptr<T> DecodeEntity(const std::string& text) {
    if (text.empty()) {
        engine::Log::Error("registration reply carries no login record");
        return nullptr;
    }
    auto record = std::make_shared<T>();
    // Unreadable text yields null instead of a partly filled record, so callers must check the
    // result.
    if (!engine::Json::Read(text, *record)) return nullptr;
    return record;
}
}  // namespace

// Each call decodes again and returns a separate record, so changes made to one are not seen by
// the next call.
std::shared_ptr<GCNewLogin> GCRegister::gcNewLoginData() const {
    return DecodeEntity<GCNewLogin>(userEntity);
}

std::shared_ptr<GCLogin> GCRegister::gcLoginData() const {
    return DecodeEntity<GCLogin>(userEntity);
}

// The strategy is read at each call, not when the request is built, so one request can resolve
// differently after registration stores a new strategy. With isMultiPath set, "redrain" becomes
// "c/redrain" for C, "d/redrain" for D and "new/redrain" for anything else, A included.
std::string CGBase::GetPath() const {
    if (!isMultiPath) return path;
    std::string strategy = UserStrategy();
    if (strategy == GCRegister::C_USER) return "c/" + path;
    if (strategy == GCRegister::D_USER) return "d/" + path;
    return "new/" + path;
}

}  // namespace vumo::cashRedPacket
