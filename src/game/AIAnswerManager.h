#pragma once
// Stages the fake rivals of the answer countdown: three to five avatars take seats beside the
// answer buttons, and one or two of them change their answer a second later. Decoration only:
// nothing is sent or judged from them.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "framework/runtime/PublishedInstance.h"
#include "game/AIContainer.h"

class AIItem;

class AIAnswerManager : public engine::Component {
public:
    static AIAnswerManager* Instance() { return instance_.Get(); }

    // Two seat rows (first, second) beside answer buttons 0, 1 and 2.
    engine::RefList<AIContainer> One, Two, Three;
    std::vector<std::string> headIcon;    // avatar sprites, at least five
    engine::Ref<engine::GameObject> Obj;  // the rival template

    std::vector<std::vector<engine::Handle<AIContainer>>> AIContainers;  // [choice][row]
    std::vector<engine::Handle<AIItem>> Objs;                            // the pool of five
    std::vector<engine::Handle<AIItem>> TempObjs;                        // this countdown's rivals
    int randomCount = 0;
    int index = 0;

    void Init();
    void CreatAnswer(int answerIndex);
    void ChangeAnswer();
    void AnswerEnd();

    // Draws in [0, 1); replaceable to reproduce a run.
    std::function<float()> random01;

    void Reflect(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

private:
    int RandomInt(int lo, int hi);  // inclusive
    AIContainer* Container(int choice, int row) const;
    // Uniform among the seats that are not full and not on `skipChoice`: the same odds as
    // redrawing a uniform seat until one accepts, but it always ends.
    bool DrawFreeSeat(int skipChoice, int& choice, int& row);
    void SeatRandom(AIItem* item);

    static inline PublishedInstance<AIAnswerManager> instance_;
    bool initialised_ = false;
};
