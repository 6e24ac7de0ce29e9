#pragma once
// The song game's entry component on "MainScene": seeds the stored player values, starts the
// configuration load, asks the game server for the first song list until it answers, and keeps
// the values the whole game shares (level, life state, strategy, money, head picture).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/config/CallbackList.h"
#include "framework/runtime/PublishedInstance.h"
#include "game/CoinsSystem.h"
#include "game/LivesSystem.h"

namespace engine {
class Sprite;
}
namespace GameNet {
struct GCData_Song_Get_Song;
}
struct TipsWindowData;

class Main : public engine::Component {
public:
    static constexpr const char* FirstSongNameKey = "Frist_Song_Name";
    static constexpr const char* FirstSongTimeKey = "Frist_Song_Time";
    static constexpr const char* LevelIdKey = "num_Level_Id";
    static constexpr const char* FirstCommentPromptKey = "First_CommentPrompt";
    static constexpr const char* UserTypeKey = "Red_User_Type";
    static constexpr float SongListInterval = 6;

    static Main* instance() { return instance_.Get(); }

    engine::OptionalRef<LivesSystem> livesSystem;  // this object's when unset
    engine::OptionalRef<CoinsSystem> coinsSystem;  // likewise
    // The maker's game host ("https://...", no trailing "/"): the privacy and user-agreement
    // pages of the red-packet module live under it. Unset keeps the module's addresses.
    std::string gameHost;

    // Upgrade checks and actions of the growing characters, each removed by its id when its
    // owner goes; nothing consults the checks.
    std::vector<std::pair<int, std::function<bool(int)>>> checkUpgrades;
    VumoGames::Config::CallbackList<int> upgrades;
    int reallevelId = 0;
    int totalPassCount = 0;
    bool isInit = false;  // the song-list reply has been handled
    VumoGames::Config::CallbackList<> updateLevel;
    std::shared_ptr<TipsWindowData> tipsWindowData;
    int songCount = 0;
    int errorCount = 0;
    int lifeState = 0;  // 3: every song is done
    int OnlineRewardCount = 0;
    VumoGames::Config::CallbackList<std::shared_ptr<engine::Sprite>> OnHeadChange;
    VumoGames::Config::CallbackList<float> OnMoneyChange;

    const std::string& UserType() const { return userType_; }
    void SetUserType(std::string type);  // also stored under "Red_User_Type"
    const std::shared_ptr<engine::Sprite>& UserHead() const { return userHead_; }
    void SetUserHead(std::shared_ptr<engine::Sprite> head);
    float UserMoney() const { return userMoney_; }
    void SetUserMoney(float money);

    LivesSystem* Lives() const;
    CoinsSystem* Coins() const;

    // Requests the first song list (the loop keeps going while the network is down, so the
    // game recovers when it returns) and shows the loading window, or the network-error tips.
    void SendLogin();
    // The song list again, as at the start (a level whose songs a broken reply lost).
    void RequestSongs();
    void SendLoginHandler();
    void GCData_Song_Get_SongHandler(const GameNet::GCData_Song_Get_Song& reply);
    // Records the first song's name and day once.
    void Statistics(const std::string& name, int id);
    static std::string GetFirstSongName();
    static std::string GetFirstSongTime();
    static std::string GetFirstWithdrawalTime() { return GetFirstSongTime(); }
    void NextLevel();
    void CommentPrompt();
    bool LevelLives() const;
    int Subscribe(std::function<void()> callback) { return updateLevel.Add(std::move(callback)); }
    int SubscribeUserHead(std::function<void(const std::shared_ptr<engine::Sprite>&)> callback) {
        return OnHeadChange.Add(std::move(callback));
    }
    int SubscribeUserMoney(std::function<void(const float&)> callback) {
        return OnMoneyChange.Add(std::move(callback));
    }
    int SubscribeUpgrade(std::function<void(int)> upgrade) {
        return upgrades.Add([upgrade = std::move(upgrade)](const int& level) { upgrade(level); });
    }
    void UnsubscribeUpgrade(int id) { upgrades.Remove(id); }
    int SubscribeCheckUpgrade(std::function<bool(int)> check) {
        if (!check) return 0;
        checkUpgrades.emplace_back(++lastCheckId_, std::move(check));
        return lastCheckId_;
    }
    void UnsubscribeCheckUpgrade(int id) {
        std::erase_if(checkUpgrades, [id](const auto& entry) { return entry.first == id; });
    }
    void Upgrade();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;
    void Reflect(engine::FieldVisitor& v) override;

private:
    engine::Routine SyncLogin();
    static inline PublishedInstance<Main> instance_;
    std::string userType_ = "A";
    std::shared_ptr<engine::Sprite> userHead_;
    float userMoney_ = 0;
    engine::RoutineHandle syncLogin_;
    bool syncLoginRunning_ = false;
    bool pointerWasDown_ = false;
    int lastCheckId_ = 0;
};
