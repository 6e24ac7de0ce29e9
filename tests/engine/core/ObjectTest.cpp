/*
 * Drives the object tree through a live Engine: life-cycle callbacks, deferred destruction,
 * lookups, reparenting, messages, posted actions and rectangle layout. Recorder components append
 * a tagged line to one shared log, and the tests compare that log with the order they expect. The
 * engine runs on a manual clock, so frames pass only when a test calls Step, and what happens
 * before and after a frame can be checked apart. The fixture empties the log before a test body
 * starts.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Engine.h"

using namespace engine;

namespace {
std::vector<std::string> g_log;
std::vector<std::string>* g_calls = &g_log;

// The tag is read when a callback fires, so setting it after AddComponent changes only the entries
// written from then on.
struct Recorder : Component {
    std::string tag = "r";
    void Awake() override { g_calls->push_back(tag + ".Awake"); }
    void OnEnable() override { g_calls->push_back(tag + ".OnEnable"); }
    void Start() override { g_calls->push_back(tag + ".Start"); }
    // Counts instead of logging, so that calls.back() still shows the last life-cycle event after
    // several frames.
    void Update() override { ++updates; }
    void OnDisable() override { g_calls->push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_calls->push_back(tag + ".OnDestroy"); }
    // Returning false marks the message as not handled; SendMessage reports false when no
    // component took it.
    bool OnMessage(std::string_view method, std::string_view arg) override {
        if (method != "Ping") return false;
        g_calls->push_back(tag + ".Ping " + std::string(arg));
        return true;
    }
    int updates = 0;
};

struct ObjectTest : ::testing::Test {
    // The log lives at namespace scope and so outlasts the engine: a callback made while the
    // engine is torn down still writes to a live vector.
    std::vector<std::string>& calls = g_log;
    Engine engine{{.manualClock = true}};
    void SetUp() override { g_log.clear(); }
};
}  // namespace

TEST_F(ObjectTest, LifeCycleRunsOnlyWhileActive) {
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", root);
    // Only the root is switched off. The child's own flag stays on, so this shows that an inactive
    // ancestor is enough to hold back Awake.
    root->SetActive(false);
    auto* r = child->AddComponent<Recorder>();
    EXPECT_TRUE(calls.empty()) << "nothing runs on an inactive object";
    engine.Step(0.1f);
    EXPECT_EQ(r->updates, 0);

    root->SetActive(true);
    // Activation runs Awake and OnEnable inside the SetActive call, while Start waits for a frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    engine.Step(0.1f);
    engine.Step(0.1f);
    EXPECT_EQ(calls.back(), "r.Start");
    EXPECT_EQ(r->updates, 2);

    r->SetEnabled(false);
    engine.Step(0.1f);
    EXPECT_EQ(r->updates, 2);
    EXPECT_EQ(calls.back(), "r.OnDisable");
    r->SetEnabled(true);
    EXPECT_EQ(calls.back(), "r.OnEnable");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "r.Start"), 1) << "Start runs once";
}

TEST_F(ObjectTest, DestroyIsDeferredToTheEndOfTheFrame) {
    GameObject* root = GameObject::Create("Root");
    auto* r = GameObject::Create("Child", root)->AddComponent<Recorder>();
    // After the frame both raw pointers dangle, so from then on the test may ask only the handles.
    Handle<Recorder> h(r);
    Handle<GameObject> hroot(root);
    Destroy(root);
    EXPECT_TRUE(h) << "still alive until the frame ends";
    EXPECT_TRUE(root->IsDestroying());
    // An object marked for destruction takes its children out of name lookups at once, although
    // they still exist.
    EXPECT_EQ(GameObject::Find("Child"), nullptr);
    engine.Step(0.1f);
    EXPECT_FALSE(h);
    EXPECT_FALSE(hroot);
    EXPECT_EQ(calls.back(), "r.OnDestroy");
    EXPECT_TRUE(engine.Scenes().ActiveScene().roots().empty());
}

TEST_F(ObjectTest, TreeLookupsAndOrder) {
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* panel = GameObject::Create("Panel", canvas);
    GameObject* a = GameObject::Create("A", panel);
    GameObject* b = GameObject::Create("B", panel);
    a->AddComponent<Recorder>()->tag = "a";
    b->AddComponent<Recorder>()->tag = "b";
    // FindChild paths start below the object they are called on, so "Canvas" is left out here.
    // Find takes a path from the root's name, or a bare name at any depth.
    EXPECT_EQ(canvas->FindChild("Panel/B"), b);
    EXPECT_EQ(GameObject::Find("Canvas/Panel/A"), a);
    EXPECT_EQ(GameObject::Find("B"), b);
    auto all = canvas->GetComponentsInChildren<Recorder>();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->tag, "a");
    // Sibling order decides search order: with B moved to index 0, the single-component search
    // below meets "b" before "a".
    b->SetAsFirstSibling();
    EXPECT_EQ(panel->GetChild(0), b);
    EXPECT_EQ(canvas->GetComponentInChildren<Recorder>()->tag, "b");
    a->SetActive(false);
    EXPECT_EQ(GameObject::Find("A"), nullptr) << "Find skips inactive objects";
    EXPECT_EQ(canvas->FindChild("Panel/A"), a) << "paths include inactive objects";
    EXPECT_EQ(canvas->GetComponentsInChildren<Recorder>().size(), 1u);
    EXPECT_EQ(canvas->GetComponentsInChildren<Recorder>(true).size(), 2u);
}

TEST_F(ObjectTest, SetParentMovesAndKeepsWorldPosition) {
    GameObject* p1 = GameObject::Create("P1");
    GameObject* p2 = GameObject::Create("P2");
    p2->transform().anchoredPosition = {100, 50};
    GameObject* c = GameObject::Create("C", p1);
    c->transform().anchoredPosition = {10, 10};
    // The second argument keeps the world position. C stands at x = 10 and the new parent at x =
    // 100, so the local value becomes 10 - 100 = -90.
    c->SetParent(p2, true);
    EXPECT_EQ(c->parent(), p2);
    EXPECT_FLOAT_EQ(c->transform().position().x, 10);
    EXPECT_FLOAT_EQ(c->transform().anchoredPosition.x, -90);
    // P2 is already the parent of C. Accepting C as its parent would close a loop, and a walk up
    // the ancestors would never end.
    p2->SetParent(c);  // a cycle is refused
    EXPECT_EQ(p2->parent(), nullptr);
}

TEST_F(ObjectTest, MessagesReachEveryHandlingComponent) {
    GameObject* go = GameObject::Create("Receiver");
    go->AddComponent<Recorder>()->tag = "x";
    go->AddComponent<Recorder>()->tag = "y";
    EXPECT_TRUE(go->SendMessage("Ping", "42"));
    // Both components get the message in the order they were added; the first handler does not
    // stop it. Only the last two entries are compared, as life-cycle calls share the log.
    EXPECT_EQ(calls[calls.size() - 2], "x.Ping 42");
    EXPECT_EQ(calls.back(), "y.Ping 42");
    EXPECT_FALSE(go->SendMessage("Unknown"));
}

TEST_F(ObjectTest, PostedActionsRunOnTheMainThreadInOrder) {
    std::vector<int> order;
    std::thread t([&] {
        for (int i = 0; i < 3; ++i) engine.Post([&order, i] { order.push_back(i); });
    });
    // Joining first guarantees that 0, 1 and 2 are queued before 3. The worker only posts; the
    // vector itself is changed inside Step, on the main thread.
    t.join();
    engine.Post([&] {
        order.push_back(3);
        engine.Post([&] { order.push_back(4); });  // posting from an action runs next frame
    });
    engine.Step(0.1f);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
    engine.Step(0.1f);
    EXPECT_EQ(order.back(), 4);
}

// The anchors stretch the bar across the root's top edge: width 720 - 40 = 680, height 0 + 100 =
// 100. With pivot (0.5, 1) the local rectangle starts at x = -0.5 * 680 = -340 and y = -1 * 100 =
// -100.
TEST_F(ObjectTest, RectTransformAnchorsAndPivot) {
    GameObject* root = GameObject::Create("Root");
    root->transform().sizeDelta = {720, 1280};
    GameObject* bar = GameObject::Create("Bar", root);
    auto& t = bar->transform();
    t.anchorMin = {0, 1};
    t.anchorMax = {1, 1};
    t.pivot = {0.5f, 1};
    t.sizeDelta = {-40, 100};
    t.anchoredPosition = {0, -10};
    EXPECT_EQ(t.rect(), (Rect{-340, -100, 680, 100}));
    EXPECT_FLOAT_EQ(t.position().y, 630);  // top edge 10 below the root's top (640)
    Vec2 corners[4];
    t.GetWorldCorners(corners);
    EXPECT_FLOAT_EQ(corners[0].x, -340);
    // The pivot sits on the bar's top edge, so the lower corner is at 630 - 100 = 530.
    EXPECT_FLOAT_EQ(corners[0].y, 530);
    t.localScale = {2, 2, 1};
    t.GetWorldCorners(corners);
    // Scaling works around the pivot, which is at x = 0: the right edge moves from 340 to 340 * 2
    // = 680.
    EXPECT_FLOAT_EQ(corners[2].x, 680);
}
