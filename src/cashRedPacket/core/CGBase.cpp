/*
 * Runs a request's callbacks, builds its JSON body, and keeps the player's id, strategy, progress
 * and balances in PlayerPrefs. The stored id ties these together: UserId reads it as a number, and
 * the balance getters put its text in front of their keys, so a change of id switches to another
 * set of balances. CreateReplyByName turns a registered type name into an empty reply.
 */
#include "cashRedPacket/core/CGBase.h"

#include <mutex>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/util/GameUtils.h"

namespace vumo::cashRedPacket {

namespace prefs = engine::PlayerPrefs;

void CGBase::InvokeReply(GCBase& reply) {
    if (replyAction_) {
        // A copy: the action may set another one on this request.
        auto action = replyAction_;
        action(reply);
    }
}

void CGBase::InvokeErrorAction() {
    if (errorAction_) {
        // Copied as in InvokeReply: replacing errorAction_ during the call would destroy the
        // function that is still running.
        auto action = errorAction_;
        action();
    }
}

void CGBase::Map(engine::JsonMapper& m) {
    m("userID", userID);
    m("isLoginMsg", isLoginMsg);
    m("userType", userType);
    m("time", time);
    MapFields(m);
}

std::string CGBase::ToJson() const {
    return engine::Json::Write(*this);
}

// ---- Stored player values ----

int64_t CGBase::UserId() {
    std::string text = prefs::GetString(PLAYERID_KEY, "0");
    int64_t id = 0;
    if (engine::ParseInt(text, id)) return id;
    // Logged once per bad value: the store is read on every request.
    static std::mutex mutex;
    static std::string reported;
    // The remembered text is shared by all callers, so the lock covers both the comparison and the
    // update. A different bad value is logged again.
    std::lock_guard lock(mutex);
    if (reported != text) {
        reported = text;
        engine::Log::Error("stored PlayerId is not a number; using 0");
    }
    return 0;
}

void CGBase::SetUserId(int64_t id) {
    prefs::SetString(PLAYERID_KEY, std::to_string(id));
}

std::string CGBase::UserStrategy() {
    return prefs::GetString(STRATEGY_KEY);
}

void CGBase::SetUserStrategy(std::string_view strategy) {
    prefs::SetString(STRATEGY_KEY, strategy);
}

int CGBase::UserMaxPassNum() {
    return prefs::GetInt(PLAYER_PASS_NUM_KEY, 1);
}

void CGBase::SetUserMaxPassNum(int value) {
    // Clamps to the getter's default: 0 or -3 is stored as 1, while 5 stays 5.
    prefs::SetInt(PLAYER_PASS_NUM_KEY, value < 2 ? 1 : value);
}

int CGBase::PlayerMaxLevel() {
    return prefs::GetInt(PLAYER_MAX_LEVEL_KEY, 1);
}

void CGBase::SetPlayerMaxLevel(int value) {
    prefs::SetInt(PLAYER_MAX_LEVEL_KEY, value < 2 ? 1 : value);
}

namespace {
// Prefixes the suffix with the id text exactly as stored: id "1024" gives "1024PlayerMoney", and
// no stored id gives "0PlayerMoney". Changing this format would leave balances already on the
// device unread.
std::string PlayerKey(std::string_view suffix) {
    std::string id = prefs::HasKey(CGBase::PLAYERID_KEY) ? prefs::GetString(CGBase::PLAYERID_KEY)
                                                         : std::to_string(CGBase::UserId());
    return id + std::string(suffix);
}
}  // namespace

std::string CGBase::PLAYER_MONEY_KEY() {
    return PlayerKey("PlayerMoney");
}
std::string CGBase::PLAYER_GOLD_KEY() {
    return PlayerKey("PlayerGold");
}
std::string CGBase::PLAYER_TOTAL_MONEY_KEY() {
    return PlayerKey("PlayerTotalMoney");
}

float CGBase::GetPlayerMoney() {
    return prefs::GetFloat(PLAYER_MONEY_KEY(), 0.f);
}

float CGBase::GetPlayerTotalMoney() {
    return prefs::GetFloat(PLAYER_TOTAL_MONEY_KEY(), 0.f);
}

void CGBase::SetPlayerTotalMoney(float money) {
    prefs::SetFloat(PLAYER_TOTAL_MONEY_KEY(), money);
}

int64_t CGBase::GetPlayerGold() {
    // Gold is stored as text, which holds the full 64-bit range; a float, as used for money, is
    // exact for whole numbers only up to 16777216.
    int64_t gold = 0;
    engine::ParseInt(prefs::GetString(PLAYER_GOLD_KEY(), "0"), gold);
    return gold;
}

// ---- Reply lookup ----

std::shared_ptr<GCBase> CreateReplyByName(std::string_view typeName) {
    const VumoGames::Utils::ClassInfo* info = VumoGames::Utils::GameUtils::GetClassByName(typeName);
    return info ? info->CreateAs<GCBase>() : nullptr;
}

}  // namespace vumo::cashRedPacket
