#include "framework/ui/FEvent.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "framework/ui/UIFEventAutoRelease.h"

using vumo::uiframework::FEvent;
using vumo::uiframework::FEventConnection;
using vumo::uiframework::FEventRegister;
using vumo::uiframework::IRelease;
using vumo::uiframework::UIFEventAutoRelease;

namespace {

enum class PointType { Sign = 1, Task = 2 };

struct Listener {
    std::vector<std::string>* log;
    std::string name;
    void OnPoint(const PointType& type, const int& count) {
        log->push_back(name + ":" + std::to_string(int(type)) + "," + std::to_string(count));
    }
    void OnPlain() { log->push_back(name); }
};

}  // namespace

TEST(FEventTest, BroadcastWithoutSubscribersDoesNothing) {
    FEvent<> plain;
    FEvent<PointType, int> typed;
    EXPECT_NO_THROW(plain.BroadCastEvent());
    EXPECT_NO_THROW(typed.BroadCastEvent(PointType::Sign, 3));
}

TEST(FEventTest, ArgumentsReachHandlersInOrderOfAddition) {
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    FEvent<PointType, int> event;
    FEventRegister<PointType, int>& listenOnly = event;
    listenOnly.AddEventHandler(&a, &Listener::OnPoint);
    auto handle = listenOnly.Subscribe(&b, &Listener::OnPoint);
    listenOnly.AddEventHandler(
        [&](const PointType&, const int& n) { log.push_back("fn" + std::to_string(n)); });
    event.BroadCastEvent(PointType::Task, 7);
    EXPECT_EQ(log, (std::vector<std::string>{"a:2,7", "b:2,7", "fn7"}));
}

TEST(FEventTest, EqualHandlersAreRemovedTogether) {
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    FEvent<> event;
    auto first = event.Subscribe(&a, &Listener::OnPlain);
    auto second = event.Subscribe(&a, &Listener::OnPlain);
    event.AddEventHandler(&b, &Listener::OnPlain);
    event.BroadCastEvent();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a", "b"}));

    // Either handle removes both subscriptions of the same owner and method.
    second.Release();
    log.clear();
    event.BroadCastEvent();
    EXPECT_EQ(log, (std::vector<std::string>{"b"}));
    first.Release();
    second.Release();
    event.RemoveEventHandler(&b, &Listener::OnPlain);
    log.clear();
    event.BroadCastEvent();
    EXPECT_TRUE(log.empty());
}

TEST(FEventTest, FunctionHandlersCompareByToken) {
    int calls = 0;
    FEvent<int> event;
    FEvent<int>::Handler counted([&](const int& n) { calls += n; });
    FEvent<int>::Handler copy = counted;
    event.AddEventHandler(counted);
    event.AddEventHandler([&](const int& n) { calls += 100 * n; });
    event.RemoveEventHandler(copy);  // a copy is the same handler, another lambda is not
    event.BroadCastEvent(1);
    EXPECT_EQ(calls, 100);
}

TEST(FEventTest, BroadcastUsesTheListAsItBegan) {
    std::vector<std::string> log;
    FEvent<> event;
    FEventConnection late, victim;
    event.AddEventHandler([&] {
        log.push_back("first");
        late = event.Subscribe([&] { log.push_back("late"); });
        victim.Release();
    });
    victim = event.Subscribe([&] { log.push_back("victim"); });
    event.BroadCastEvent();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "victim"}));
}

TEST(FEventTest, ThrowingHandlerStopsTheBroadcast) {
    bool later = false;
    FEvent<> event;
    event.AddEventHandler([] { throw std::runtime_error("boom"); });
    event.AddEventHandler([&] { later = true; });
    EXPECT_THROW(event.BroadCastEvent(), std::runtime_error);
    EXPECT_FALSE(later);
}

TEST(FEventTest, HandleMayOutliveTheEvent) {
    FEventConnection handle;
    std::unique_ptr<IRelease> plain;
    {
        FEvent<> event;
        handle = event.Subscribe([] {});
        plain = event.Subscribe([] {});
    }
    EXPECT_NO_THROW(handle.Release());
    EXPECT_NO_THROW(plain->Release());
    EXPECT_NO_THROW(plain.reset());
}

TEST(FEventTest, SubscriptionEndsWithItsConnection) {
    int calls = 0;
    FEvent<int> event;
    {
        FEventConnection connection = event.Subscribe([&](const int& n) { calls += n; });
        event.BroadCastEvent(1);
        EXPECT_TRUE(connection.Connected());
    }
    event.BroadCastEvent(10);
    EXPECT_EQ(calls, 1);

    // Overwriting a connection ends the subscription it held.
    FEventConnection slot = event.Subscribe([&](const int& n) { calls += 100 * n; });
    slot = event.Subscribe([&](const int& n) { calls += 1000 * n; });
    event.BroadCastEvent(1);
    EXPECT_EQ(calls, 1001);
}

TEST(FEventTest, MovedConnectionEndsOnce) {
    std::vector<std::string> log;
    Listener a{&log, "a"};
    FEvent<> event;
    auto kept = event.Subscribe([&] { log.push_back("kept"); });
    std::vector<FEventConnection> holders;
    {
        FEventConnection original = event.Subscribe(&a, &Listener::OnPlain);
        holders.push_back(std::move(original));
        EXPECT_FALSE(original.Connected());  // NOLINT(bugprone-use-after-move): moved-from is empty
        original.Release();                  // ends nothing
    }
    holders.reserve(16);  // moving inside the vector keeps the subscription too
    event.BroadCastEvent();
    EXPECT_EQ(log, (std::vector<std::string>{"kept", "a"}));

    FEventConnection last = std::move(holders.back());
    holders.clear();
    log.clear();
    event.BroadCastEvent();
    EXPECT_EQ(log, (std::vector<std::string>{"kept", "a"}));

    last = FEventConnection();
    log.clear();
    event.BroadCastEvent();
    EXPECT_EQ(log, (std::vector<std::string>{"kept"}));
}

TEST(FEventTest, ReleasingByHandStillWorks) {
    int calls = 0;
    FEvent<> event;
    FEventConnection connection = event.Subscribe([&] { ++calls; });
    event.BroadCastEvent();
    connection.Release();
    EXPECT_FALSE(connection.Connected());
    event.BroadCastEvent();
    connection.Release();  // harmless again
    EXPECT_EQ(calls, 1);

    // A plain release handle taken from a connection releases by hand or when it goes.
    std::unique_ptr<IRelease> plain = event.Subscribe([&] { calls += 10; });
    event.BroadCastEvent();
    plain->Release();
    event.BroadCastEvent();
    EXPECT_EQ(calls, 11);
    plain = event.Subscribe([&] { calls += 100; });
    plain.reset();
    event.BroadCastEvent();
    EXPECT_EQ(calls, 11);
}

namespace {
struct Controller : UIFEventAutoRelease {
    int* hits = nullptr;
    void OnHit(const int& n) { *hits += n; }
};
}  // namespace

TEST(FEventTest, DestroyedComponentReleasesItsHandles) {
    engine::Engine e({.manualClock = true});
    FEvent<int> event;
    int hits = 0, kept = 0;
    auto* go = engine::GameObject::Create("Window");
    auto* withHandles = go->AddComponent<Controller>();
    withHandles->hits = &hits;
    withHandles->AutoRelease(event.Subscribe(withHandles, &Controller::OnHit));
    // A controller that never calls AutoRelease releases nothing.
    auto* other = engine::GameObject::Create("Other")->AddComponent<Controller>();
    other->hits = &kept;
    event.AddEventHandler(other, &Controller::OnHit);

    event.BroadCastEvent(1);
    engine::Destroy(go);
    e.Step();
    event.BroadCastEvent(1);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(kept, 2);
    event.RemoveEventHandler(other, &Controller::OnHit);
}
