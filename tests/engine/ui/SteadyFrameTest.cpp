// Counts heap allocations while a finished screen keeps running.
#include <atomic>
#include <cstdlib>
#include <new>

#include "UiTestSupport.h"
#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

// The replacements pair malloc with free; GCC cannot see that through inlining.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
// Gates the counter, so that building the screen and the assertions stay out of the count. Both
// variables are atomic because the replaced operator new serves every thread of the program.
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace

// Replaces the global allocator for the whole test binary. Memory taken straight from malloc is
// not counted.
void* operator new(std::size_t n) {
    if (counting) ++allocations;
    // malloc(0) may return null, which would look like a failure here, so a zero-size request asks
    // for one byte.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
// The compiler may pick the sized form, so it has to pair with malloc as well.
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace engine::test {
namespace {

TEST_F(UiTest, SteadyScreenAllocatesNothingPerFrame) {
    canvas->AddComponent<CanvasScaler>();
    ImageBox("Back", canvas, {0, 0, 720, 1280}, Color::Rgba8(30, 30, 60));
    GameObject* view = &ImageBox("View", canvas, {60, 200, 600, 800})->gameObject();
    view->AddComponent<RectMask2D>();
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = GameObject::Create("Content", view);
    content->transform().anchorMin = {0, 1};
    content->transform().anchorMax = {1, 1};
    content->transform().pivot = {0.5f, 1};
    auto* v = content->AddComponent<VerticalLayoutGroup>();
    v->spacing = 8;
    v->childForceExpandHeight = false;
    content->AddComponent<ContentSizeFitter>()->verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    scroll->content.target = content;
    for (int i = 0; i < 30; ++i) {
        Image* row = ImageBox(Str("Row", i), content, {0, 0, 1, 1});
        row->gameObject().AddComponent<Button>();
        auto* h = row->gameObject().AddComponent<HorizontalLayoutGroup>();
        h->paddingLeft = 10;
        Text* t = Box("Label", &row->gameObject(), {0, 0, 1, 1})->AddComponent<Text>();
        t->text = Str("Song number ", i);
        t->gameObject().AddComponent<Outline>();
    }
    // Warm-up frames let buffers and caches reach their final size before counting starts.
    for (int i = 0; i < 5; ++i) {
        Step();
        ui.BuildDrawList(const_cast<DrawList&>(ui.lastDrawList()));
    }
    DrawList list;
    // Built once up front so that the list already has its capacity when the counted loop reuses
    // it.
    ui.BuildDrawList(list);
    // An empty screen would pass the zero check without proving anything.
    ASSERT_GT(list.batches.size(), 0u);

    // Calls the operator functions directly, because a compiler may drop a matching new and delete
    // expression altogether.
    counting = true;
    ::operator delete(::operator new(8));  // the counter sees allocations
    counting = false;
    ASSERT_EQ(allocations, 1);

    allocations = 0;
    counting = true;
    for (int i = 0; i < 10; ++i) {
        Step();
        ui.BuildDrawList(list);
    }
    // Switched off before the check, so allocations made by the test framework do not count.
    counting = false;
    EXPECT_EQ(allocations, 0);
}

}  // namespace
}  // namespace engine::test
