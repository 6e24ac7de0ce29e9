#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "cashRedPacket/core/GlobalObject.h"
#include "cashRedPacket/core/RedPacketMainThreadDispatcher.h"
#include "cashRedPacket/core/RedPacketManager.h"
#include "cashRedPacket/core/RedPacketSingletonBehaviour.h"
#include "engine/core/ComponentFactory.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "support/LogCapture.h"

using namespace vumo::cashRedPacket;

namespace {

struct Counter : RedPacketManager<Counter> {
    int inits = 0;
    void Init() override { ++inits; }
};

struct Watcher : RedPacketSingletonBehaviour<Watcher> {};

}  // namespace

TEST(RedPacketSingletonTest, PlainSingletonIsMadeOnce) {
    Counter& c = Counter::Instance();
    IRedPacketManager& manager = c;
    manager.Init();
    EXPECT_EQ(&Counter::Instance(), &c);
    EXPECT_EQ(Counter::Instance().inits, 1);
}

TEST(RedPacketSingletonTest, InstanceIsCreatedKeptAndNotRemadeAfterDestruction) {
    engine::Engine e({.manualClock = true});
    Watcher* w = Watcher::Instance();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->gameObject().name(), "(singleton) Watcher");
    EXPECT_EQ(w->gameObject().scene(), &e.Scenes().PersistentScene());
    EXPECT_EQ(Watcher::Instance(), w);

    engine::Destroy(&w->gameObject());
    e.Step();
    LogCapture log;
    EXPECT_EQ(Watcher::Instance(), nullptr);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0],
              "[Singleton] Instance 'Watcher' already destroyed on application quit. Won't "
              "create again - returning null.");
}

TEST(RedPacketSingletonTest, NewEngineRunStartsAfresh) {
    {
        engine::Engine first({.manualClock = true});
        Watcher::Instance();
    }
    engine::Engine second({.manualClock = true});
    EXPECT_NE(Watcher::Instance(), nullptr);
}

TEST(RedPacketSingletonTest, SceneComponentIsTakenAndDuplicatesReported) {
    engine::Engine e({.manualClock = true});
    auto* a = engine::GameObject::Create("A")->AddComponent<Watcher>();
    engine::GameObject::Create("B")->AddComponent<Watcher>();
    LogCapture log;
    EXPECT_EQ(Watcher::Instance(), a);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("there should never be more than 1 singleton!"), std::string::npos);
}

namespace {
engine::Routine Steps(std::vector<std::string>* log) {
    log->push_back("r1");
    co_await engine::NextFrame{};
    log->push_back("r2");
}
}  // namespace

TEST(RedPacketSingletonTest, DispatcherRunsQueuedWorkInOrder) {
    engine::Engine e({.manualClock = true});
    ASSERT_NE(RedPacketMainThreadDispatcher::Instance(), nullptr);
    std::vector<std::string> log;
    std::thread worker([&] {
        RedPacketMainThreadDispatcher::Enqueue([&] {
            log.push_back("a");
            RedPacketMainThreadDispatcher::Enqueue([&] { log.push_back("nested"); });
        });
        RedPacketMainThreadDispatcher::Enqueue(Steps(&log));
        RedPacketMainThreadDispatcher::Enqueue([&] { log.push_back("b"); });
    });
    worker.join();
    e.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "r1", "b", "nested"}));
    e.Step();
    EXPECT_EQ(log.back(), "r2");
}

namespace {
struct Localizer : GlobalObject<Localizer> {
    std::string table;
    void Reflect(engine::FieldVisitor& v) override { v.Field("table", table); }
};
struct Missing : GlobalObject<Missing> {};
}  // namespace

TEST(RedPacketSingletonTest, GlobalObjectIsBuiltOnceFromItsLayout) {
    auto dir =
        std::filesystem::temp_directory_path() / ("fw1-layouts-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        std::ofstream(dir / "Localizer.layout")
            << R"({"name":"Localizer","components":[{"component":"Localizer","table":"cn"}]})";
    }
    auto previous = engine::CurrentResourceOptions();
    engine::ResourceOptions options = previous;
    options.overlayDir = dir.string();
    engine::InstallResources(options);
    engine::ComponentFactory::Register<Localizer>("Localizer");

    engine::Engine e({.manualClock = true});
    Localizer* l = Localizer::GetInstance();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->table, "cn");
    ASSERT_NE(l->gameObject().parent(), nullptr);
    EXPECT_EQ(l->gameObject().parent()->name(), "GameManagers");
    EXPECT_EQ(Localizer::GetInstance(), l);

    LogCapture log;
    EXPECT_EQ(Missing::GetInstance(), nullptr);
    bool named = false;
    for (auto& line : log.lines) named |= line.find("Missing") != std::string::npos;
    EXPECT_TRUE(named);

    engine::InstallResources(previous);
    std::filesystem::remove_all(dir);
}
