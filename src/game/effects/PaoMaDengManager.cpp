/*
 * Feeds a stack of lines to one label, a line at a time. StartShowTips builds and shuffles lines
 * from the names loaded in Awake and starts ShowRoutine, which pops a line, holds it, hides the
 * strip and pauses before the next. Update works apart from the routine and only advances the
 * entrance that ShowLine resets. isShowPaMaDeng is the stop flag they share.
 */
#include "game/effects/PaoMaDengManager.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/render/TextLayout.h"
#include "engine/resources/Resources.h"

namespace {
// Cuts spaces, tabs and line ends from both ends only; a text of nothing else gives an empty
// string, which StartShowTips skips.
std::string Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(first, last - first + 1));
}
}  // namespace

void PaoMaDengManager::Reflect(engine::FieldVisitor& v) {
    v.Field("tips", tips);
    v.Field("obj", obj);
    v.Field("cashLimit", cashLimit);
    v.Field("showInterval", showInterval);
    v.Field("downDis", downDis);
    v.Field("alphaStart", alphaStart);
}

void PaoMaDengManager::Awake() {
    // The newest one shows the lines; an older one falls silent.
    if (PaoMaDengManager* old = instance_.Get(); old && old != this) old->StopShowTips();
    instance_ = engine::Handle<PaoMaDengManager>(this);
    if (engine::Text* text = tips.Get()) {
        // Taken before any entrance moves or fades the label, because ApplyEnter works out every
        // step from these two values.
        tipsOldPos = text->transform().anchoredPosition;
        tipsOldColor = text->color;
        text->text.reserve(128);  // the lines change in place, without a new buffer each
    }
    if (auto names = engine::Resources::LoadText(kNamesResource))
        nameAsset = std::move(*names);
    else
        engine::Log::Error("PaoMaDengManager: no names resource \"name\"; the marquee stays empty");
    SetShown(false);
}

void PaoMaDengManager::OnDestroy() {
    if (instance_.Get() == this) instance_.Reset();
}

std::string PaoMaDengManager::LineFor(const std::string& name) const {
    return engine::TextLayout::EscapeMarkup(engine::Str("用户", name, "提现", cashLimit, "元成功"));
}

void PaoMaDengManager::StartShowTips() {
    // One marquee at a time: a running one stops before this one starts.
    StopRoutine(routine_);
    std::vector<std::string> lines;
    size_t from = 0;
    // With "A,B" (size 3) from runs 0, 2, 4: a missing last comma is read as the end of the text,
    // so B is kept and 4 ends the loop.
    while (from <= nameAsset.size()) {
        size_t comma = nameAsset.find(',', from);
        if (comma == std::string::npos) comma = nameAsset.size();
        std::string name = Trim(std::string_view(nameAsset).substr(from, comma - from));
        if (!name.empty()) lines.push_back(LineFor(name));
        from = comma + 1;
    }
    engine::Random::Shuffle(lines);
    // Lines left over from an earlier run are still in the stack, so equal ones are not added
    // again; repeated names collapse here too.
    for (auto& line : lines)
        if (std::find(tipsStack.begin(), tipsStack.end(), line) == tipsStack.end())
            tipsStack.push_back(std::move(line));
    // Must be true by the time ShowRoutine first tests it, or the routine would end without
    // showing a line.
    isShowPaMaDeng = true;
    showTimer = 0;
    SetShown(true);
    routine_ = StartRoutine(ShowRoutine(), "PaoMaDengManager.Show");
}

// Lines not yet shown stay in tipsStack for the next start; the one on screen was already popped.
void PaoMaDengManager::StopShowTips() {
    SetShown(false);
    isShowPaMaDeng = false;
    StopRoutine(routine_);
}

// The new line goes on top, so it is the next one popped. No routine is started here.
void PaoMaDengManager::ShowTips(const std::string& line) {
    if (tipsStack.empty() && isShowPaMaDeng) SetShown(true);
    tipsStack.push_back(line);
}

engine::Routine PaoMaDengManager::ShowRoutine() {
    while (isShowPaMaDeng && !tipsStack.empty()) {
        std::string line = std::move(tipsStack.back());
        tipsStack.pop_back();
        ShowLine(line);
        showTimer = 0;
        while (showTimer < showInterval) {
            co_await engine::NextFrame{};
            showTimer += engine::Time::deltaTime();
        }
        SetShown(false);
        // Tested before the pause, so the last line ends the run without a further wait.
        if (tipsStack.empty()) break;
        co_await engine::WaitSeconds{engine::Random::Range(0.5f, 2.2f)};
        if (!isShowPaMaDeng) break;
        SetShown(true);
    }
    isShowPaMaDeng = false;
    SetShown(false);
}

void PaoMaDengManager::ShowLine(const std::string& line) {
    engine::Text* text = tips.Get();
    if (!text) return;
    text->text.assign(line);
    enter_ = 0;
    ApplyEnter(0);
}

void PaoMaDengManager::Update() {
    if (enter_ >= kEnterTime) return;
    // The clamp makes the final step exactly t = 1, which lands the label on its saved place and
    // colour; after that Update returns early.
    enter_ = std::min(enter_ + engine::Time::deltaTime(), kEnterTime);
    ApplyEnter(enter_ / kEnterTime);
}

// At t = 0.5 eased is 0.75: with downDis 50 the label sits 12.5 below its place, and an alpha
// going from 0.2 to 1 has reached 0.8.
void PaoMaDengManager::ApplyEnter(float t) {
    engine::Text* text = tips.Get();
    if (!text) return;
    const float eased = 1 - (1 - t) * (1 - t);  // out-quad, as the tweens ease by default
    text->transform().anchoredPosition = {tipsOldPos.x, tipsOldPos.y - downDis * (1 - eased)};
    engine::Color c = tipsOldColor;
    c.a = alphaStart + (tipsOldColor.a - alphaStart) * eased;
    text->color = c;
}

void PaoMaDengManager::SetShown(bool on) {
    if (engine::GameObject* strip = obj.Get(); strip && strip->activeSelf() != on)
        strip->SetActive(on);
}
