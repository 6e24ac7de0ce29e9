#pragma once
// Scenes registered by name; a single load replaces the active scene at the end of the frame,
// a background load holds its progress at 0.9 until activation is allowed.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    const std::string& name() const { return name_; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    bool isLoaded() const { return loaded_; }

private:
    friend class GameObject;
    friend class SceneManager;
    friend class Engine;
    std::string name_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool IsDone() const { return done_; }
    bool allowSceneActivation = true;

private:
    friend class SceneManager;
    std::string scene_;
    float progress_ = 0;
    bool done_ = false;
    int framesLoading_ = 0;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    using LoadedListener = std::function<void(Scene&)>;

    // The builder fills a fresh scene (it is already the active scene while it runs).
    void Register(const std::string& name, Builder builder);
    bool IsRegistered(const std::string& name) const;
    // Replaces the active scene at the end of this frame; unknown names are logged and ignored.
    void LoadScene(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    Scene& ActiveScene();
    // The scene of objects kept across loads.
    Scene& PersistentScene() { return persistent_; }
    int AddSceneLoaded(LoadedListener listener);
    void RemoveSceneLoaded(int id);

private:
    friend class Engine;
    void Advance();       // background loads, once a frame
    void ApplyPending();  // at the end of the frame
    void Activate(const std::string& name);

    struct Entry {
        std::string name;
        Builder builder;
    };
    std::vector<Entry> builders_;
    std::unique_ptr<Scene> active_ = std::make_unique<Scene>("");
    Scene persistent_{"DontDestroyOnLoad"};
    std::string pending_;
    std::vector<std::shared_ptr<AsyncOperation>> async_;
    std::vector<std::pair<int, LoadedListener>> listeners_;
    int nextListener_ = 1;
};

// Keeps a root object (and its subtree) alive across scene loads.
void DontDestroyOnLoad(GameObject* root);

}  // namespace engine
