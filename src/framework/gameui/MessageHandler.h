#pragma once
// Short on-screen messages that fade in, stay and fade out: a plain message over a dark
// backing, and a congratulation text without one. The same text is not shown twice at once.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/runtime/PublishedInstance.h"

class MessageHandler : public engine::Component {
public:
    static constexpr float kFadeSpeed = 3;  // opacity per second

    // The last one created.
    static MessageHandler* Instance() { return instance.Get(); }

    engine::Ref<engine::Text> messageText;
    engine::OptionalRef<engine::Image> backgroundImage;  // the message's dark backing
    engine::Ref<engine::Text> congratText;
    std::string prevText;

    void ShowMessage(std::string_view text, float duration, engine::Color color);
    void ShowCongrat(std::string_view text, float duration, engine::Color color);

    void Awake() override;
    void OnDestroy() override;
    void Reflect(engine::FieldVisitor& v) override;

private:
    engine::Routine Fade(engine::Handle<engine::Text> text, engine::Handle<engine::Image> backing,
                         float duration, engine::Color color);
    void Show(engine::Text* control, engine::Image* backing, engine::RoutineHandle& routine,
              std::string_view text, float duration, engine::Color color);

    engine::RoutineHandle messageRoutine_, congratRoutine_;
    static inline PublishedInstance<MessageHandler> instance;
};
