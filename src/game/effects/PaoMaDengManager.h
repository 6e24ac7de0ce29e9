#pragma once
// The winners' marquee of the main screen: made-up withdrawal lines built from the names
// resource, shown one at a time for showInterval seconds with a short pause between them, each
// rising into place as it fades in. It runs until its lines are used up or it is stopped.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class PaoMaDengManager : public engine::Component {
public:
    static constexpr const char* kNamesResource = "name";

    // The newest marquee, while it lives.
    static PaoMaDengManager* Instance() { return instance_.Get(); }

    engine::Ref<engine::Text> tips;
    engine::Ref<engine::GameObject> obj;  // the strip; a child, so hiding it leaves this running
    bool isShowPaMaDeng = false;
    int cashLimit = 100;
    std::vector<std::string> tipsStack;  // the top is the back
    float showInterval = 4;
    float showTimer = 0;
    engine::Vec2 tipsOldPos{0, 0};
    engine::Color tipsOldColor = engine::Color::White();
    float downDis = 50;
    float alphaStart = 0.2f;
    std::string nameAsset;

    // The line shown for one name (escaped for the rich-text label).
    std::string LineFor(const std::string& name) const;
    void StartShowTips();
    void StopShowTips();
    void ShowTips(const std::string& line);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void Reflect(engine::FieldVisitor& v) override;

private:
    engine::Routine ShowRoutine();
    void ShowLine(const std::string& line);
    void SetShown(bool on);
    void ApplyEnter(float t);

    static inline engine::Handle<PaoMaDengManager> instance_;
    engine::RoutineHandle routine_;
    // The line's rise and fade-in, stepped in Update (no tween made per line).
    float enter_ = kEnterTime;
    static constexpr float kEnterTime = 0.2f;
};
