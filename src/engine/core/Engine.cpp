/*
 * Runs the engine frame by frame: Step advances the clock, then calls services, components and
 * routines in a fixed order, and ends with destruction and scene changes. Callbacks may alter the
 * lists being walked, so entries are blanked, flagged or queued first and removed later at set
 * points. The Component, GameObject and scene functions that feed those lists are defined here as
 * well. Clock state is shared by the whole file and starts afresh with each new Engine.
 */
#include "engine/core/Engine.h"

#include <chrono>
#include <deque>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/RoutineEntry.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// Points to the newest engine without owning it.
Engine* g_engine = nullptr;
// Grows with each engine constructed and is not lowered when one ends, so a changed number reveals
// a replaced engine.
uint64_t g_generation = 0;

struct TimeState {
    float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1, fixedDeltaTime = 0.02f;
    double time = 0, unscaledTime = 0, realtime = 0, fixedTime = 0;
    int frameCount = 0;
    bool inFixedUpdate = false;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point last = start;
    bool manual = false;
};
TimeState g_time;

using Wait = RoutineEntry::Wait;
}  // namespace

namespace Time {
float deltaTime() {
    // During FixedUpdate the frame's delta gives way to the fixed step, so the same code can
    // integrate in either callback.
    return g_time.inFixedUpdate ? g_time.fixedDeltaTime : g_time.deltaTime;
}
float unscaledDeltaTime() {
    return g_time.unscaledDeltaTime;
}
double time() {
    return g_time.time;
}
double unscaledTime() {
    return g_time.unscaledTime;
}
double realtimeSinceStartup() {
    // With a manual clock real time moves only through Step, which makes waits in real seconds
    // repeatable.
    if (g_time.manual) return g_time.realtime;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - g_time.start).count();
}
float timeScale() {
    return g_time.timeScale;
}
void SetTimeScale(float scale) {
    // Negative scales become 0, so game time can stop but not run backwards.
    g_time.timeScale = std::max(0.f, scale);
}
float fixedDeltaTime() {
    return g_time.fixedDeltaTime;
}
double fixedTime() {
    return g_time.fixedTime;
}
void SetFixedDeltaTime(float step) {
    // The lower bound keeps the step positive; with 0, Step's fixed loop would run to its cap
    // every frame.
    g_time.fixedDeltaTime = std::max(0.0001f, step);
}
int frameCount() {
    return g_time.frameCount;
}
}  // namespace Time

Engine::Engine(EngineOptions options) : options_(options) {
    if (g_engine) Log::Error("A second Engine was created; the newest one is now current");
    g_engine = this;
    ++g_generation;
    g_time = TimeState{};
    g_time.manual = options.manualClock;
    g_time.fixedDeltaTime = options.fixedDeltaTime;
    pool_ = std::make_unique<ThreadPool>(std::max(1, options.workerThreads));
}

Engine::~Engine() {
    tearingDown_ = true;
    // Services shut down and workers are joined before any object goes, yet the services stay
    // allocated until the end because components may still point to them in OnDisable or
    // OnDestroy.
    for (auto& s : services_) s->Shutdown();
    pool_->Join();
    // DestroyNow detaches each root from this list, which is what lets the loop end.
    auto& active = scenes_.active_->roots_;
    while (!active.empty()) DestroyNow(active.back().get());
    auto& persistent = scenes_.persistent_.roots_;
    while (!persistent.empty()) DestroyNow(persistent.back().get());
    // Popping services from the back destroys them in reverse order of the list.
    routines_.clear();
    while (!services_.empty()) services_.pop_back();
    // If a newer engine has taken over, the older one must leave its pointer alone.
    if (g_engine == this) g_engine = nullptr;
}

Engine& Engine::Get() {
    if (!g_engine) {
        Log::Error("No engine exists");
        // Get returns a reference and cannot report absence; code that may run without an engine
        // asks Exists first.
        std::terminate();
    }
    return *g_engine;
}

bool Engine::Exists() {
    return g_engine != nullptr;
}

uint64_t Engine::Generation() {
    return g_generation;
}

void Engine::Post(std::function<void()> action) {
    // Lets worker threads post; the action itself runs later, on the thread that calls Step.
    std::lock_guard lock(postMutex_);
    posted_.push_back(std::move(action));
}

void Engine::DrainPosted() {
    // Swap under the lock and run outside it: an action may post again (it runs next frame).
    {
        std::lock_guard lock(postMutex_);
        draining_.swap(posted_);
    }
    for (auto& a : draining_) {
        // Caught per action, so one failure does not drop those queued behind it.
        try {
            a();
        } catch (const std::exception& ex) {
            Log::Write(LogLevel::Exception, std::string("Posted action failed: ") + ex.what());
        }
    }
    draining_.clear();
}

void Engine::AdvanceTime(float dt) {
    auto& t = g_time;
    if (options_.manualClock) {
        // A negative step counts as no time passing.
        t.unscaledDeltaTime = std::max(0.f, dt);
        t.realtime += t.unscaledDeltaTime;
    } else {
        auto now = std::chrono::steady_clock::now();
        float real = std::chrono::duration<float>(now - t.last).count();
        t.last = now;
        // The first frame has no delta, since `last` still dates from construction. Later frames
        // are capped, so after a long stall unscaledTime falls behind realtimeSinceStartup.
        t.unscaledDeltaTime = t.frameCount == 0 ? 0.f : std::min(real, options_.maximumDeltaTime);
    }
    t.deltaTime = t.unscaledDeltaTime * t.timeScale;
    t.time += t.deltaTime;
    t.unscaledTime += t.unscaledDeltaTime;
    ++t.frameCount;
}

template <class F>
void Engine::ForEachEnabled(F&& f) {
    // The count is fixed up front and access is by index, because callbacks may append to the
    // list. Components enabled during a pass wait for the next one; those disabled leave a null
    // entry.
    size_t n = enabled_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = enabled_[i];
        if (!c || c->IsDestroying()) continue;
        try {
            f(c);
        } catch (const std::exception& ex) {
            Log::Write(LogLevel::Exception, std::string("Exception in ") +
                                                std::string(c->TypeName()) + " on " +
                                                c->gameObject().Path() + ": " + ex.what());
        }
    }
}

void Engine::RunStarts() {
    ForEachEnabled([](Component* c) {
        if (!c->started_) {
            // Set before the call, so a Start that throws is not tried again. The update passes
            // test this flag, so a component enabled after this pass gets no Update before its
            // Start.
            c->started_ = true;
            c->Start();
        }
    });
}

void Engine::Step(float dt) {
    // Holes are closed only here, where no pass is indexing the list. The slots must be renumbered
    // too, as ComponentDisabled uses them to find its entry.
    if (enabledHoles_) {
        std::erase(enabled_, nullptr);
        for (size_t i = 0; i < enabled_.size(); ++i) enabled_[i]->activeSlot_ = int(i);
        enabledHoles_ = false;
    }
    AdvanceTime(dt);
    // Posted actions already see the new frame's time, and components they enable are started in
    // this same frame.
    DrainPosted();
    scenes_.Advance();
    for (auto& s : services_) s->PreUpdate();
    RunStarts();

    // Time is saved up and spent in whole steps: with a step of 0.02, a delta of 0.05 runs two and
    // leaves about 0.01 for the next frame.
    fixedAccumulator_ += g_time.deltaTime;
    int fixedSteps = 0;
    while (fixedAccumulator_ >= g_time.fixedDeltaTime && fixedSteps < 8) {
        fixedAccumulator_ -= g_time.fixedDeltaTime;
        ++fixedSteps;
        g_time.fixedTime += g_time.fixedDeltaTime;
        g_time.inFixedUpdate = true;
        ForEachEnabled([](Component* c) {
            if (c->started_) c->FixedUpdate();
        });
        g_time.inFixedUpdate = false;
    }
    // With a step of 0.02, a delta of 0.3 would need 15 steps; eight run, the rest is dropped and
    // fixedTime jumps to the frame time.
    if (fixedSteps == 8) {  // never spiral after a long stall
        fixedAccumulator_ = 0;
        g_time.fixedTime = g_time.time;
    }

    ForEachEnabled([](Component* c) {
        if (c->started_) c->Update();
    });
    // Routines waiting on frames, time or conditions resume here, between Update and LateUpdate;
    // those waiting for the end of the frame resume after rendering.
    ResumeRoutines(false);
    for (auto& s : services_) s->Update();
    ForEachEnabled([](Component* c) {
        if (c->started_) c->LateUpdate();
    });
    for (auto& s : services_) s->LateUpdate();
    for (auto& s : services_) s->Render();
    ResumeRoutines(true);
    for (auto& s : services_) s->EndOfFrame();
    // Destroys queued this frame finish before a pending scene change, and the second call takes
    // those queued by the change itself.
    ApplyDestroys();
    scenes_.ApplyPending();
    ApplyDestroys();
}

void Engine::Run(int frames, float dt) {
    for (int i = 0; i < frames; ++i) Step(dt);
}

void Engine::SetApplicationFocus(bool focused) {
    focused_ = focused;
    ForEachEnabled([focused](Component* c) { c->OnApplicationFocus(focused); });
}

void Engine::SetApplicationPause(bool paused) {
    ForEachEnabled([paused](Component* c) { c->OnApplicationPause(paused); });
}

void Engine::ComponentEnabled(Component* c) {
    // A slot of 0 or more means already listed; adding it twice would update the component twice
    // per frame.
    if (c->activeSlot_ >= 0) return;
    c->activeSlot_ = int(enabled_.size());
    enabled_.push_back(c);
}

void Engine::ComponentDisabled(Component* c) {
    if (c->activeSlot_ < 0) return;
    // Blanked rather than erased, because a running pass holds indices into this list.
    enabled_[c->activeSlot_] = nullptr;
    c->activeSlot_ = -1;
    enabledHoles_ = true;
}

// ---- routines ----

RoutineHandle Engine::StartRoutine(Component* owner, Routine routine, std::string name) {
    // Allocated on the heap so its address holds while routines_ grows; the coroutine's promise
    // keeps a pointer to it.
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = nextRoutineId_++;
    entry->owner = owner;
    // The handle shows whether the owner still exists, while the raw pointer serves for comparison
    // in StopRoutinesOf.
    entry->ownerHandle = Handle<Component>(owner);
    entry->name = std::move(name);
    entry->root = std::move(routine);
    entry->root.Get().promise().entry = entry.get();
    entry->current = entry->root.Get();
    RoutineEntry& e = *entry;
    // Listed before its first segment runs, so stopping the routine from inside that segment
    // already finds it.
    routines_.push_back(std::move(entry));
    ResumeRoutine(e);
    return {e.id};
}

void Engine::ResumeRoutine(RoutineEntry& e) {
    // Cleared before resuming, since clearing afterwards would erase a wait set by the segment. An
    // entry left at None is not resumed by ResumeRoutines.
    e.wait = Wait::None;
    // While set, both pruning steps keep the entry, so a routine that stops itself or destroys its
    // owner does not lose the frame it is running in.
    e.resuming = true;
    e.current.resume();
    e.resuming = false;
    if (e.finished) {
        // Rethrown only to read its message for the log; whoever resumed the routine carries on.
        if (auto ex = e.root.Get().promise().exception) {
            try {
                std::rethrow_exception(ex);
            } catch (const std::exception& err) {
                Log::Write(LogLevel::Exception, "Routine " + e.name + " failed: " + err.what());
            } catch (...) {
                Log::Write(LogLevel::Exception, "Routine " + e.name + " failed");
            }
        }
    }
}

void Engine::StopRoutine(RoutineHandle handle) {
    // Only flags the entry; its frame is destroyed at a later prune. An unknown or ended id
    // matches nothing.
    for (auto& e : routines_)
        if (e->id == handle.id) e->stopped = true;
}

void Engine::StopRoutinesOf(const Component* owner) {
    for (auto& e : routines_)
        if (e->owner == owner) e->stopped = true;
}

int Engine::RoutineCount() const {
    int n = 0;
    for (auto& e : routines_) n += !e->finished && !e->stopped;
    return n;
}

void Engine::ResumeRoutines(bool endOfFrame) {
    iteratingRoutines_ = true;
    // Routines started during this pass have already run their first segment, so they are left for
    // the next pass.
    size_t n = routines_.size();
    double now = g_time.time, real = Time::realtimeSinceStartup();
    int frame = g_time.frameCount;
    for (size_t i = 0; i < n; ++i) {
        RoutineEntry& e = *routines_[i];
        if (e.finished || e.stopped || e.resuming) continue;
        if (!e.ownerHandle) {
            e.stopped = true;
            continue;
        }
        // The frame in which the wait began does not count, so even a wait of zero seconds lasts
        // until the next frame.
        bool later = frame > e.waitFrame;
        bool ready = false;
        switch (e.wait) {
            case Wait::None:
                break;
            case Wait::EndOfFrame:
                // No `later` test here: a wait begun during Update ends in the same frame. Each
                // entry is visited once per pass, so waiting again at this point lasts until the
                // next frame's end.
                ready = endOfFrame;
                break;
            case Wait::NextFrame:
                ready = !endOfFrame && later;
                break;
            case Wait::Seconds:
                ready = !endOfFrame && later && now >= e.resumeAt;
                break;
            case Wait::RealSeconds:
                ready = !endOfFrame && later && real >= e.resumeAt;
                break;
            case Wait::Until:
            case Wait::While:
                if (!endOfFrame && later) {
                    bool v = false;
                    try {
                        // A missing condition counts as false: Until then keeps waiting and While
                        // goes on.
                        v = e.condition && e.condition();
                    } catch (const std::exception& ex) {
                        Log::Write(LogLevel::Exception,
                                   "Routine " + e.name + " wait condition failed: " + ex.what());
                        // A condition that throws ends its routine, as it would otherwise fail
                        // again every frame.
                        e.stopped = true;
                        continue;
                    }
                    ready = e.wait == Wait::Until ? v : !v;
                }
                break;
        }
        if (ready) ResumeRoutine(e);
    }
    iteratingRoutines_ = false;
    // Frames of ended routines are destroyed here, never while one of them runs.
    std::erase_if(routines_, [](const std::unique_ptr<RoutineEntry>& e) {
        return !e->resuming && (e->finished || e->stopped);
    });
}

// ---- destruction ----

// The free calls of Object.h: destruction is the running engine's work.
void Destroy(Object* object) {
    // Deferred to the end of the frame, so the caller can go on using the pointer until then;
    // repeated calls are ignored.
    if (object && !object->IsDestroying() && Engine::Exists()) Engine::Get().QueueDestroy(object);
}

void DestroyImmediate(Object* object) {
    if (object && Engine::Exists()) Engine::Get().DestroyNow(object);
}

void Engine::QueueDestroy(Object* object) {
    if (object->destroying_) return;
    if (auto* c = dynamic_cast<Component*>(object); c && dynamic_cast<RectTransform*>(c)) {
        Log::Error("A transform cannot be destroyed; destroy its object instead");
        return;
    }
    object->destroying_ = true;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        // The whole subtree counts as destroyed at once, as handles and lookups will see it.
        std::vector<GameObject*> stack{go};
        while (!stack.empty()) {
            GameObject* g = stack.back();
            stack.pop_back();
            g->destroying_ = true;
            for (auto& c : g->components_) c->destroying_ = true;
            for (auto& ch : g->children_) stack.push_back(ch.get());
        }
    }
    // Only the top object is queued, because DestroyNow takes its subtree along.
    destroyQueue_.push_back(object);
}

void Engine::ApplyDestroys() {
    while (!destroyQueue_.empty()) {
        // Callbacks may queue more while this batch runs, so the batch is moved out first and the
        // outer loop repeats until nothing new arrives.
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (Object* o : queue) DestroyNow(o);
    }
}

void Engine::DestroyObjectTree(GameObject* go) {
    // Children go before their parent, so the parent's components still exist during the
    // children's callbacks.
    for (size_t i = go->children_.size(); i-- > 0;) DestroyObjectTree(go->children_[i].get());
    // Runs from the last component down to index 1; the transform at 0 gets no callbacks and ends
    // with the object below.
    for (size_t i = go->components_.size(); i-- > 1;) {
        Component* c = go->components_[i].get();
        c->destroying_ = true;
        StopRoutinesOf(c);
        if (c->onEnableCalled_) {
            // The flag and list entry are cleared before the callback, so the component already
            // counts as disabled while OnDisable runs.
            c->onEnableCalled_ = false;
            ComponentDisabled(c);
            try {
                c->OnDisable();
            } catch (const std::exception& ex) {
                Log::Write(LogLevel::Exception, std::string("OnDisable failed: ") + ex.what());
            }
        }
        // OnDestroy is the counterpart of Awake; a component that was never activated gets
        // neither.
        if (c->awoken_) {
            try {
                c->OnDestroy();
            } catch (const std::exception& ex) {
                Log::Write(LogLevel::Exception, std::string("OnDestroy failed: ") + ex.what());
            }
        }
    }
    go->destroying_ = true;
    go->activeInHierarchy_ = false;
    // Lifetimes end only after this object's callbacks; DestroyNow tests them to ignore an object
    // already destroyed.
    for (auto& c : go->components_) c->lifetime_.End();
    go->lifetime_.End();
}

void Engine::DestroyNow(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (!go->lifetime_.Alive()) return;
        go->destroying_ = true;
        DestroyObjectTree(go);
        // Routine frames go before the components they point into.
        PruneStoppedRoutines();
        // Detach hands over the ownership held until now, and the reset frees the object with its
        // whole subtree.
        auto owned = go->Detach();
        owned.reset();
        return;
    }
    auto* c = dynamic_cast<Component*>(object);
    if (!c || !c->lifetime_.Alive() || !c->gameObject_) return;
    c->destroying_ = true;
    // Routines stop before the callbacks, so none of them resumes on a component being torn down.
    StopRoutinesOf(c);
    PruneStoppedRoutines();
    if (c->onEnableCalled_) {
        c->onEnableCalled_ = false;
        ComponentDisabled(c);
        c->OnDisable();
    }
    if (c->awoken_) c->OnDestroy();
    c->lifetime_.End();
    auto& list = c->gameObject_->components_;
    // Frees the component, so `c` must not be used after this.
    std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
}

void Engine::PruneStoppedRoutines() {
    if (iteratingRoutines_) return;  // the running pass prunes when it ends
    // Takes only stopped entries; finished ones wait for the next ResumeRoutines pass.
    std::erase_if(routines_, [](const std::unique_ptr<RoutineEntry>& e) {
        return !e->resuming && e->stopped;
    });
}

void Engine::MoveToScene(GameObject* root, Scene& scene) {
    // The ownership taken here passes to the new scene's roots below; without it there is nothing
    // to move.
    auto owned = root->Detach();
    if (!owned) return;
    root->SetSceneRecursive(&scene);
    scene.roots_.push_back(std::move(owned));
}

// Component, object and scene steps that enable, schedule or destroy through the engine.

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // On an inactive object only the setting changes; UpdateActiveInHierarchy reads it at the next
    // activation.
    if (!gameObject_ || !gameObject_->activeInHierarchy() || IsDestroying()) return;
    if (value) {
        // Set before OnEnable, so that a component disabling itself inside that call still gets
        // its matching OnDisable.
        onEnableCalled_ = true;
        Engine::Get().ComponentEnabled(this);
        OnEnable();
    } else if (onEnableCalled_) {
        onEnableCalled_ = false;
        Engine::Get().ComponentDisabled(this);
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine, std::string name, SourceLocation where) {
    if (!routine.Valid()) return {};
    if (name.empty())
        name = std::string(where.function_name()) + " (" + where.file_name() + ":" +
               std::to_string(where.line()) + ")";
    if (!gameObject_ || !gameObject_->activeInHierarchy() || IsDestroying()) {
        Log::Warning("Routine " + name + " not started: its object " +
                     (gameObject_ ? gameObject_->Path() : std::string("?")) + " is inactive");
        return {};
    }
    return Engine::Get().StartRoutine(this, std::move(routine), std::move(name));
}

void Component::StopRoutine(RoutineHandle& handle) {
    if (handle && Engine::Exists()) Engine::Get().StopRoutine(handle);
    // Cleared even when no engine is left, so the caller never keeps a handle it has asked to
    // stop.
    handle = {};
}

void Component::StopAllRoutines() {
    if (Engine::Exists()) Engine::Get().StopRoutinesOf(this);
}

namespace {
GameObject* FindIn(const std::vector<std::unique_ptr<GameObject>>& roots,
                   std::string_view nameOrPath) {
    // For "Menu/Panel/Ok" the root must be named "Menu", and FindChild resolves "Panel/Ok" below
    // it. If that fails, other roots of the same name are tried.
    auto slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        std::string_view first = nameOrPath.substr(0, slash);
        for (auto& r : roots)
            if (r->name() == first && !r->IsDestroying())
                if (GameObject* g = r->FindChild(nameOrPath.substr(slash + 1));
                    g && g->activeInHierarchy())
                    return g;
        return nullptr;
    }
    // Searches level by level, so a match nearer the roots wins. An inactive object is skipped
    // together with everything under it.
    std::deque<GameObject*> queue;
    for (auto& r : roots) queue.push_back(r.get());
    while (!queue.empty()) {
        GameObject* g = queue.front();
        queue.pop_front();
        if (!g->activeInHierarchy() || g->IsDestroying()) continue;
        if (g->name() == nameOrPath) return g;
        for (auto& c : g->children()) queue.push_back(c.get());
    }
    return nullptr;
}
}  // namespace

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    auto go = std::make_unique<GameObject>(Key{}, std::move(name));
    GameObject* raw = go.get();
    if (parent) {
        raw->parent_ = parent;
        raw->scene_ = parent->scene_;
        parent->children_.push_back(std::move(go));
        // Under an inactive parent the object starts inactive, so attached components do not wake
        // until it is activated.
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
    } else {
        Scene& scene = Engine::Get().Scenes().ActiveScene();
        raw->scene_ = &scene;
        scene.roots_.push_back(std::move(go));
        raw->activeInHierarchy_ = true;
    }
    return raw;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    auto& scenes = Engine::Get().Scenes();
    // The active scene has precedence over persistent objects of the same name.
    if (GameObject* g = FindIn(scenes.ActiveScene().roots(), nameOrPath)) return g;
    return FindIn(scenes.PersistentScene().roots(), nameOrPath);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    // Set before any callback, since Awake may already ask for its object.
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    if (!activeInHierarchy_ || IsDestroying()) return;
    c->awoken_ = true;
    c->Awake();
    // Checked again because Awake may have disabled or destroyed the component, or deactivated the
    // object.
    if (c->enabled_ && !c->IsDestroying() && activeInHierarchy_) {
        c->onEnableCalled_ = true;
        Engine::Get().ComponentEnabled(c);
        c->OnEnable();
    }
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    bool now = parentActive && activeSelf_;
    // Descendants derive their state from this one, so if it is unchanged the walk can stop here.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    Engine& e = Engine::Get();
    // Index loops: a callback may add components or children.
    for (size_t i = 1; i < components_.size(); ++i) {  // [0] is the transform
        Component* c = components_[i].get();
        if (c->IsDestroying()) continue;
        if (now) {
            if (!c->awoken_) {
                c->awoken_ = true;
                c->Awake();
            }
            // activeInHierarchy_ is read again rather than `now`, as Awake may have switched the
            // object off.
            if (c->enabled_ && !c->onEnableCalled_ && activeInHierarchy_) {
                c->onEnableCalled_ = true;
                e.ComponentEnabled(c);
                c->OnEnable();
            }
        } else {
            // Deactivation ends routines for good; activating the object again does not restart
            // them.
            e.StopRoutinesOf(c);
            if (c->onEnableCalled_) {
                c->onEnableCalled_ = false;
                e.ComponentDisabled(c);
                c->OnDisable();
            }
        }
    }
    // Passes on the member, not `now`, so children follow any change the callbacks above have
    // made.
    for (size_t i = 0; i < children_.size(); ++i)
        children_[i]->UpdateActiveInHierarchy(activeInHierarchy_);
}

void SceneManager::Activate(const std::string& name) {
    Builder builder;
    // Without a break the last builder registered under a name wins. It is copied, so the list may
    // change while it runs.
    for (auto& e : builders_)
        if (e.name == name) builder = e.builder;
    Engine& engine = Engine::Get();
    // Old roots go first, so their OnDestroy runs before the new scene wakes.
    auto old = std::move(active_);
    while (!old->roots_.empty()) engine.DestroyNow(old->roots_.back().get());
    active_ = std::make_unique<Scene>(name);
    active_->loaded_ = true;
    if (builder) builder(*active_);
    // Iterates over a copy, so a listener may add or remove listeners during its call.
    auto listeners = listeners_;
    for (auto& [id, l] : listeners) l(*active_);
}

void DontDestroyOnLoad(GameObject* root) {
    if (!root) return;
    if (root->parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects: " + root->Path());
        return;
    }
    auto& persistent = Engine::Get().Scenes().PersistentScene();
    // Already persistent, so a repeated call has no effect.
    if (root->scene() == &persistent) return;
    Engine::Get().MoveToScene(root, persistent);
}

}  // namespace engine
