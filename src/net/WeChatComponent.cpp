/*
 * Sends WeChat requests to a Java plugin object and routes the results back to callbacks. Awake
 * obtains the plugin, and outgoing calls pass this object's name plus a message name, which
 * OnMessage later uses to pick the handler. Login takes a longer path: WeChatLogin stores a state,
 * LoginCallback compares the reply with it, and Deliver hands the result to the login's own
 * callback and then to the listeners. Payment and share results go straight to their callbacks.
 * Without a plugin the requests return early and no callback runs.
 */
#include "net/WeChatComponent.h"

#include <openssl/rand.h>
#include <nlohmann/json.hpp>

#include <utility>

#include "engine/android/AndroidJavaObject.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "framework/config/AppConfig.h"

namespace {

// Kept outside the component, so listeners can register before one exists and stay registered when
// it is destroyed. Entries keep the order of registration, which is the order Deliver calls them
// in.
struct LoginListeners {
    int nextId = 1;
    std::vector<std::pair<int, WeChatComponent::LoginResultCallback>> entries;
};

LoginListeners& Listeners() {
    static LoginListeners listeners;
    return listeners;
}

// Turns 16 random bytes into 32 lower-case hex digits, high half first: the byte 0xAF becomes
// "af". An empty result means the generator failed, and the caller must then give up the login.
std::string RandomState() {
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof bytes) != 1) return {};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (unsigned char b : bytes) {
        out += kHex[b >> 4];
        out += kHex[b & 15];
    }
    return out;
}

engine::GameObject& Root(engine::GameObject& object) {
    engine::GameObject* root = &object;
    while (root->parent()) root = root->parent();
    return *root;
}

}  // namespace

void WeChatComponent::Awake() {
    // A second component destroys its own object and leaves before publishing itself, so the first
    // one stays in charge.
    if (Instance() && Instance() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    instance_.Publish(this);
    engine::DontDestroyOnLoad(&Root(gameObject()));
    if (WXAppID.empty())
        if (const auto* app = VumoGames::Config::AppConfig::Instance()) WXAppID = app->wxAppId;
    engine::Log::Info(engine::Str("WeChatComponent on ", gameObject().name()));
    // The app id above and this plugin object must both be in place before RegisterAppWechat
    // below, which does nothing without the plugin.
    javaActive = engine::AndroidJavaClass(javaClassStr)
                     .CallStatic<std::shared_ptr<engine::AndroidJavaObject>>(javaActiveStr);
    // The plugin addresses its replies by this name, so it must match the object that really
    // carries the component.
    WeChatCallObjName = gameObject().name();
    RegisterAppWechat();
}

void WeChatComponent::OnDestroy() {
    // A duplicate being destroyed is not the published instance and must not unpublish the one
    // that is.
    if (Instance() == this) instance_.Reset();
}

// The names tested here must match the message names passed in the outgoing calls below. An
// unknown name returns false.
bool WeChatComponent::OnMessage(std::string_view method, std::string_view argument) {
    if (method == "LoginCallback")
        LoginCallback(argument);
    else if (method == "WechatPayCallback")
        WechatPayCallback(argument);
    else if (method == "ShareWebPage_Callback")
        ShareWebPage_Callback(argument);
    else if (method == "ShareImage_Callback")
        ShareImage_Callback(argument);
    else
        return false;
    return true;
}

void WeChatComponent::RegisterAppWechat() {
    // Registers once. With no plugin the flag stays false, so a later call can still register.
    if (isRegisterToWechat || !javaActive) return;
    javaActive->Call("WechatInit", WXAppID);
    isRegisterToWechat = true;
}

bool WeChatComponent::IsWechatInstalled() {
    return javaActive && javaActive->Call<bool>("IsWechatInstalled");
}

// The two early returns leave an earlier pending login untouched and do not run callBack.
// Otherwise a new login replaces the earlier state and callback, so a late granted reply to the
// old one fails the state comparison.
void WeChatComponent::WeChatLogin(std::string_view state, LoginResultCallback callBack) {
    if (!javaActive) {
        engine::Log::Warning("WeChat: no plugin for the login");
        return;
    }
    std::string random = RandomState();
    if (random.empty()) {
        engine::Log::Error("WeChat: no random state for the login");
        return;
    }
    // With the prefix "bind" the state has 4 + 32 = 36 characters. It is stored before the Java
    // call so that a reply finds it however soon it comes.
    pendingState_ = std::string(state) + random;
    WeChatLoginResultCallback = std::move(callBack);
    javaActive->Call("LoginWechat", WXAppID, pendingState_, WeChatCallObjName,
                     std::string("LoginCallback"));
}

void WeChatComponent::WeChatPay(const std::string& appid, const std::string& mchid,
                                const std::string& prepayid, const std::string& noncestr,
                                const std::string& timestamp, const std::string& sign) {
    if (!javaActive) return;
    javaActive->Call("WeChatPayReq", appid, mchid, prepayid, noncestr, timestamp, sign,
                     WeChatCallObjName, std::string("WechatPayCallback"));
}

void WeChatComponent::WeChatShare_WebPage(int scene, const std::string& url,
                                          const std::string& title, const std::string& content,
                                          const std::string& thumb) {
    if (!javaActive) return;
    javaActive->Call("WXShareWebPage", scene, url, title, content, thumb, WeChatCallObjName,
                     std::string("ShareWebPage_Callback"));
}

void WeChatComponent::WeChatShare_Image(int scene, const std::string& imgData,
                                        const std::string& thumbData) {
    if (!javaActive) return;
    javaActive->Call("WXShareImage", scene, imgData, thumbData, WeChatCallObjName,
                     std::string("ShareImage_Callback"));
}

void WeChatComponent::LoginCallback(std::string_view text) {
    if (pendingState_.empty()) {
        engine::Log::Warning("WeChat: login result without a pending login, ignored");
        return;
    }
    // Refusals are bare text with no state to compare, so they end whichever login is pending.
    if (text == kRefused || text == kCancelled) {
        pendingState_.clear();
        Deliver(std::string(text));
        return;
    }
    // Never log the text: a granted login carries the authorisation code.
    auto reply = nlohmann::json::parse(text, nullptr, false);
    // Parsing runs with exceptions off: malformed text yields a discarded value, which is not an
    // object, so both pointers stay null and the check below rejects it. Testing contains first
    // keeps the lookup from inserting a missing key.
    const auto* code = reply.is_object() && reply.contains("code") ? &reply["code"] : nullptr;
    const auto* state = reply.is_object() && reply.contains("state") ? &reply["state"] : nullptr;
    if (!code || !state || !code->is_string() || !state->is_string() ||
        state->get_ref<const std::string&>() != pendingState_) {
        // The pending state is kept here, so the right reply can still arrive after a stray one.
        engine::Log::Warning("WeChat: login result of another login, ignored");
        return;
    }
    // Cleared before Deliver, so a repeated reply is ignored and a login started from inside a
    // callback keeps its own new state.
    pendingState_.clear();
    const auto& codeText = code->get_ref<const std::string&>();
    if (codeText.empty()) {
        engine::Log::Warning("WeChat: login result without a code, ignored");
        return;
    }
    Deliver(codeText);
}

void WeChatComponent::Deliver(const std::string& result) {
    // Copies: a callback may start another login or change the listeners.
    if (auto callback = WeChatLoginResultCallback) callback(result);
    // Since the loop runs over a copy, a listener removed during delivery is still called this
    // once, and one added waits for the next result.
    auto listeners = Listeners().entries;
    for (auto& [id, listener] : listeners)
        if (listener) listener(result);
}

// Passes on 0 for paid, -1 for failed and -2 for cancelled; other numbers reach the callback
// without a log line. Unreadable text becomes -1, so the payer's side still gets an answer.
void WeChatComponent::WechatPayCallback(std::string_view text) {
    int result = -1;
    if (!engine::ParseInt(text, result)) {
        engine::Log::Warning("WeChat: unreadable pay result, taken as a failure");
        result = -1;
    }
    if (result == 0)
        engine::Log::Info("支付成功");
    else if (result == -1)
        engine::Log::Info("支付失败");
    else if (result == -2)
        engine::Log::Info("支付取消");
    if (weChatPayCallback) weChatPayCallback(result);
}

void WeChatComponent::ShareWebPage_Callback(std::string_view code) {
    if (code == "ERR_OK")
        engine::Log::Info("wx:网页分享成功");
    else if (code == "ERR_AUTH_DENIED" || code == "ERR_USER_CANCEL")
        engine::Log::Info("wx:用户取消分享网页");
    // The callback gets every code unchanged, including those not logged above, as its own string
    // because the argument is only a view.
    if (weChatShareWebPageCallback) weChatShareWebPageCallback(std::string(code));
}

void WeChatComponent::ShareImage_Callback(std::string_view code) {
    if (code == "ERR_OK")
        engine::Log::Info("分享成功");
    else if (code == "ERR_AUTH_DENIED" || code == "ERR_USER_CANCEL")
        engine::Log::Info("用户取消分享");
    if (weChatShareImageCallback) weChatShareImageCallback(std::string(code));
}

int WeChatComponent::AddLoginListener(LoginResultCallback listener) {
    auto& l = Listeners();
    l.entries.emplace_back(l.nextId, std::move(listener));
    // Returns the id just stored and then advances: the first listener gets 1, the next 2. Ids are
    // not reused after removal, so an old id cannot remove a newer listener.
    return l.nextId++;
}

void WeChatComponent::RemoveLoginListener(int id) {
    std::erase_if(Listeners().entries, [id](const auto& e) { return e.first == id; });
}
