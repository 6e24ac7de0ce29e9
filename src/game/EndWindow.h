#pragma once
// The end letter, opened when the server reports the end state: the letter scrolls up from
// below the screen, then the continue button fades in; it quits the application.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/gameui/UIWindowBase.h"

class EndWindow : public UIWindowBase {
public:
    engine::Ref<engine::Button> ContinueBtn;
    engine::Ref<engine::Text> Article;  // rich-text label
    engine::Ref<engine::GameObject> Content;

    // The letter with the first song's date and name, the song count and the right answers.
    static std::string Letter(const std::string& firstSongTime, const std::string& firstSongName,
                              int songCount, int totalPassCount);

    using UIWindowBase::OnShow;
    void OnInit() override;
    void OnShow() override;
    void OnShow(const std::shared_ptr<UIEventData>& data) override;

    void Reflect(engine::FieldVisitor& v) override;

private:
    void Play();
};
