/*
 * Fills in the end letter and plays its entrance. OnShow picks the parent and then calls Play,
 * which cancels a running entrance, hides the button, writes the text from Main's values and
 * scrolls the content up for 4 seconds. Only when the scroll ends does the button become active
 * and fade in over 3 seconds, so the player cannot quit through it earlier.
 */
#include "game/EndWindow.h"

#include "engine/core/Format.h"
#include "engine/render/TextLayout.h"
#include "engine/resources/Application.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIService.h"
#include "engine/ui/UiTweens.h"
#include "framework/ui/UiHelpers.h"
#include "game/GuessSongScene.h"
#include "game/Main.h"

namespace ui = vumo::uiframework;

namespace {
// Placeholders are filled by position, so the argument order in Letter must follow their numbers.
// The color tags work only while the label has richText on, which Play sets.
constexpr const char* kLetter =
    "hi,我的朋友\n恭喜你，完成了Melkara的旅程\n<color=#D4FFFC>{0}</color>日你猜对第一首歌曲\n"
    "<color=#D4FFFC>《{1}》</color>\n<color=#D4FFFC>{2}</color>日你进行了第一次提现\n"
    "您在Melkara一共猜了<color=#D4FFFC>{3}</color>首歌曲\n"
    "其中正确的歌曲数量<color=#D4FFFC>{4}</color>首\n音乐，给平淡、或精彩的生活\n增加了寄托\n"
    "开心时、聚会时、偶尔的难过时\n听一听歌曲\n让生活继续\nMelkara干谢谢你的陪伴\n"
    "让我们下一段路程\n继续";
}  // namespace

std::string EndWindow::Letter(const std::string& firstSongTime, const std::string& firstSongName,
                              int songCount, int totalPassCount) {
    // The song name comes from the server: its markup must show as typed.
    std::string time = engine::TextLayout::EscapeMarkup(firstSongTime);
    return engine::Format(kLetter, time, engine::TextLayout::EscapeMarkup(firstSongName), time,
                          songCount, totalPassCount);
}

void EndWindow::OnInit() {
    ui::OnClick(ctrl()->ContinueBtn, [] { engine::Application::Quit(); });
}

void EndWindow::OnShow() {
    GuessSongScene* scene = GuessSongScene::Instance();
    if (!OpenParam())
        if (engine::GameObject* p = scene ? scene->EndWindowPatent.Get() : nullptr)
            gameObject().SetParent(p, true);
    Play();
}

void EndWindow::Play() {
    EndWindowCtrl* c = ctrl();
    // A replay must first stop the old sequence; otherwise its callback could show the button in
    // the middle of the new scroll.
    engine::Tweens::Kill(c);
    engine::GameObject* button = c->ContinueBtn.Object();
    auto* buttonImage = button ? button->GetComponent<engine::Image>() : nullptr;
    if (buttonImage) engine::Tweens::Kill(buttonImage);
    if (button) button->SetActive(false);
    if (buttonImage) engine::DoFade(*buttonImage, 0, 0.1f);
    if (auto* article = c->Article.Get()) {
        article->richText = true;
        Main* main = Main::instance();
        article->text = Letter(Main::GetFirstSongTime(), Main::GetFirstSongName(),
                               main ? main->songCount : 0, main ? main->totalPassCount : 0);
    }
    engine::GameObject* content = c->Content.Get();
    if (!content) return;
    engine::UIService* ui = engine::UIService::Find();
    float screenHeight = ui ? ui->screenSize().y : 1280.f;
    // Starts one screen height below the resting place: a height of 1280, also the fallback
    // without a UIService, gives y = -1280.
    content->transform().anchoredPosition = {0, -screenHeight};
    // The callback runs 4 seconds later, when the button or its image may be destroyed, so it
    // holds handles and tests them.
    engine::Handle<engine::GameObject> buttonHandle(button);
    engine::Handle<engine::Image> imageHandle(buttonImage);
    auto seq = engine::Tweens::Sequence();
    seq.Append(
        engine::DoLocalMove(content->transform(), {0, 0, 0}, 4).SetEase(engine::Ease::Linear));
    seq.AppendCallback([buttonHandle, imageHandle] {
        if (buttonHandle) buttonHandle->SetActive(true);
        if (imageHandle) engine::DoFade(*imageHandle, 1, 3);
    });
    // Ties the sequence to the controller, the same object that the Kill at the top of Play names.
    seq.SetTarget(engine::Handle<engine::Object>(c));
}
