// Counts heap allocations of the whole test binary, to check the steady-state tween pass.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "TweenFixture.h"
#include "engine/tween/TransformTweens.h"

// GCC cannot tell that these replace the global pair and warns at every inlined use.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<long> g_allocations{0};
}

void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++g_allocations;
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

using namespace engine;

using AllocationTest = TweenFixture;

TEST_F(AllocationTest, SteadyStatePassDoesNotAllocate) {
    std::vector<float> values(20);
    int calls = 0;
    for (float& v : values)
        Linear(v, 1, 0.3f).SetLoops(-1, LoopType::Yoyo).OnUpdate([&] { ++calls; });
    GameObject* go = GameObject::Create("Mover");
    DoLocalPath(go->transform(), {{10, 0, 0}, {0, 10, 0}}, 0.5f, PathType::CatmullRom).SetLoops(-1);
    for (int i = 0; i < 3; ++i) {
        float* v = &values[i];
        Tweens::Sequence()
            .Append(DoScale(go->transform(), 2.f, 0.2f))
            .Join(Linear(*v, 5, 0.1f))
            .AppendCallback([&] { ++calls; })
            .SetLoops(-1, i == 0 ? LoopType::Yoyo : LoopType::Restart);
    }
    Tweens::DelayedCall(1000, [] {});
    Steps(3, 1.f / 60);  // every tween started

    TweenService& tweens = service();
    long before = g_allocations.load();
    // The pass alone (each call advances by the last frame's delta time).
    for (int i = 0; i < 240; ++i) tweens.Update();
    EXPECT_EQ(g_allocations.load() - before, 0);
    EXPECT_GT(calls, 240 * 20);
    EXPECT_EQ(tweens.Count(), 25);
    Linear(values[0], 1, 1);  // the counter does see allocations
    EXPECT_GT(g_allocations.load() - before, 0);
}
