#pragma once
// The frame loop: time, the life cycle of components, routines, services, deferred destruction
// and scene switches. One engine exists at a time; Engine::Get() reaches it.
#include <functional>
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/ThreadPool.h"

namespace engine {

// A subsystem pumped by the frame loop (web requests, audio, tweens, UI, preferences...).
class Service {
public:
    virtual ~Service() = default;
    virtual void PreUpdate() {}   // after time advanced and posted actions ran: input, replies
    virtual void Update() {}      // after components' Update and routines: tweens
    virtual void LateUpdate() {}  // after components' LateUpdate: layout
    virtual void Render() {}
    virtual void EndOfFrame() {}  // after end-of-frame routines: durable writes
    virtual void Shutdown() {}    // before the objects are torn down
};

struct EngineOptions {
    bool manualClock = false;  // tests and --frames: time moves only by Step(dt)
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.f / 3;
    int workerThreads = 4;
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    static Engine& Get();
    static bool Exists();
    // Changes with every engine made, so process-wide state can tell one run from the next.
    static uint64_t Generation();

    // One frame. With the manual clock `dt` is the frame's length; otherwise the wall clock
    // decides and `dt` is ignored.
    void Step(float dt = 1.f / 60);
    // Runs `frames` frames of `dt` each.
    void Run(int frames, float dt);
    bool manualClock() const { return options_.manualClock; }

    // Thread-safe: queued and run on the main thread at the start of the next frame, in order.
    void Post(std::function<void()> action);
    ThreadPool& Pool() { return *pool_; }
    SceneManager& Scenes() { return scenes_; }

    template <class T>
    T& AddService(std::unique_ptr<T> service) {
        T& ref = *service;
        serviceIndex_[typeid(T)] = service.get();
        services_.push_back(std::move(service));
        return ref;
    }
    template <class T>
    T* GetService() const {
        auto it = serviceIndex_.find(typeid(T));
        return it == serviceIndex_.end() ? nullptr : static_cast<T*>(it->second);
    }

    // Focus and pause reach every active component.
    void SetApplicationFocus(bool focused);
    void SetApplicationPause(bool paused);
    bool focused() const { return focused_; }

    // Internal to the core.
    void QueueDestroy(Object* object);
    void DestroyNow(Object* object);
    void ComponentEnabled(Component* c);
    void ComponentDisabled(Component* c);
    RoutineHandle StartRoutine(Component* owner, Routine routine, std::string name);
    void StopRoutine(RoutineHandle handle);
    void StopRoutinesOf(const Component* owner);
    void ResumeRoutine(RoutineEntry& entry);
    int RoutineCount() const;
    void MoveToScene(GameObject* root, Scene& scene);

private:
    void AdvanceTime(float dt);
    void DrainPosted();
    void RunStarts();
    void ResumeRoutines(bool endOfFrame);
    void ApplyDestroys();
    void DestroyObjectTree(GameObject* go);
    void PruneStoppedRoutines();
    template <class F>
    void ForEachEnabled(F&& f);

    EngineOptions options_;
    std::unique_ptr<ThreadPool> pool_;
    SceneManager scenes_;
    std::vector<std::unique_ptr<Service>> services_;
    std::unordered_map<std::type_index, Service*> serviceIndex_;
    std::vector<Component*> enabled_;  // null slots are compacted after each pass
    bool enabledHoles_ = false;
    std::vector<Object*> destroyQueue_;
    std::mutex postMutex_;
    std::vector<std::function<void()>> posted_, draining_;
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    uint64_t nextRoutineId_ = 1;
    double fixedAccumulator_ = 0;
    bool focused_ = true;
    bool tearingDown_ = false;
    bool iteratingRoutines_ = false;
};

}  // namespace engine
