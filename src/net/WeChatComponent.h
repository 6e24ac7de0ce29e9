#pragma once
// The bridge to the WeChat plugin (cn.vumo.plugin.WeChatPlugin): app registration, the installed
// check, login, payment and sharing go out as Java calls; results come back as engine messages
// to the object that carries this component.
//
// Login results are checked before anyone sees them: each login sends a fresh random state, and
// "LoginCallback" counts only while that login is pending, only with the same state and a
// non-empty code. The plugin answers a granted login with {"code": "...", "state": "..."} and a
// refusal with "用户拒绝授权" or "用户取消授权". Other components take the checked result from
// AddLoginListener rather than from the raw message.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "framework/runtime/PublishedInstance.h"

namespace engine {
class AndroidJavaObject;
}

class WeChatComponent : public engine::Component {
public:
    using WeChatShareCallback = std::function<void(const std::string& code)>;
    using WeChatPayCallback = std::function<void(int result)>;
    using LoginResultCallback = std::function<void(const std::string& result)>;

    static constexpr const char* javaClassStr = "cn.vumo.plugin.WeChatPlugin";
    static constexpr const char* javaActiveStr = "getInstance";
    static constexpr const char* kRefused = "用户拒绝授权";
    static constexpr const char* kCancelled = "用户取消授权";

    static WeChatComponent* Instance() { return instance_.Get(); }

    std::string WXAppID;  // from the application settings' WeChat app id when empty at Awake
    bool isRegisterToWechat = false;
    std::string WeChatCallObjName = "WeChatComponent";
    WeChatShareCallback weChatShareTextCallback;
    WeChatShareCallback weChatShareImageCallback;
    WeChatShareCallback weChatShareWebPageCallback;
    WeChatPayCallback weChatPayCallback;
    LoginResultCallback WeChatLoginResultCallback;

    void Awake() override;
    void OnDestroy() override;
    bool OnMessage(std::string_view method, std::string_view argument) override;

    void RegisterAppWechat();
    bool IsWechatInstalled();
    // `state` prefixes the random state of this login; `callBack` (may be empty) receives the
    // checked code or the refusal text.
    void WeChatLogin(std::string_view state, LoginResultCallback callBack);
    void WeChatPay(const std::string& appid, const std::string& mchid, const std::string& prepayid,
                   const std::string& noncestr, const std::string& timestamp,
                   const std::string& sign);
    // Byte arrays travel as binary strings over the bridge.
    void WeChatShare_WebPage(int scene, const std::string& url, const std::string& title,
                             const std::string& content, const std::string& thumb);
    void WeChatShare_Image(int scene, const std::string& imgData, const std::string& thumbData);

    // Result messages.
    void LoginCallback(std::string_view text);
    void WechatPayCallback(std::string_view text);
    void ShareWebPage_Callback(std::string_view code);
    void ShareImage_Callback(std::string_view code);

    bool LoginPending() const { return !pendingState_.empty(); }
    // Everyone who wants checked login results (the red-packet manager binds the account).
    static int AddLoginListener(LoginResultCallback listener);
    static void RemoveLoginListener(int id);

private:
    static inline PublishedInstance<WeChatComponent> instance_;
    void Deliver(const std::string& result);

    std::shared_ptr<engine::AndroidJavaObject> javaActive;
    std::string pendingState_;
};
