#include "engine/core/GameObject.h"

#include <deque>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

GameObject::GameObject(Key, std::string name) : name_(std::move(name)) {
    auto t = std::make_unique<RectTransform>();
    transform_ = t.get();
    t->gameObject_ = this;
    components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    auto go = std::make_unique<GameObject>(Key{}, std::move(name));
    GameObject* raw = go.get();
    if (parent) {
        raw->parent_ = parent;
        raw->scene_ = parent->scene_;
        parent->children_.push_back(std::move(go));
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
    } else {
        Scene& scene = Engine::Get().Scenes().ActiveScene();
        raw->scene_ = &scene;
        scene.roots_.push_back(std::move(go));
        raw->activeInHierarchy_ = true;
    }
    return raw;
}

std::string GameObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

GameObject* GameObject::GetChild(int index) const {
    return index >= 0 && index < int(children_.size()) ? children_[index].get() : nullptr;
}

namespace {
GameObject* FindIn(const std::vector<std::unique_ptr<GameObject>>& roots,
                   std::string_view nameOrPath) {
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

GameObject* GameObject::Find(std::string_view nameOrPath) {
    auto& scenes = Engine::Get().Scenes();
    if (GameObject* g = FindIn(scenes.ActiveScene().roots(), nameOrPath)) return g;
    return FindIn(scenes.PersistentScene().roots(), nameOrPath);
}

GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty() && cur) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto& c : cur->children_)
            if (c->name_ == part && !c->IsDestroying()) {
                next = c.get();
                break;
            }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(cur);
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* p = parent_; p; p = p->parent_)
        if (p == ancestor) return true;
    return false;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    if (!activeInHierarchy_ || IsDestroying()) return;
    c->awoken_ = true;
    c->Awake();
    if (c->enabled_ && !c->IsDestroying() && activeInHierarchy_) {
        c->onEnableCalled_ = true;
        Engine::Get().ComponentEnabled(c);
        c->OnEnable();
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : scene_ != nullptr);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    bool now = parentActive && activeSelf_;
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
            if (c->enabled_ && !c->onEnableCalled_ && activeInHierarchy_) {
                c->onEnableCalled_ = true;
                e.ComponentEnabled(c);
                c->OnEnable();
            }
        } else {
            e.StopRoutinesOf(c);
            if (c->onEnableCalled_) {
                c->onEnableCalled_ = false;
                e.ComponentDisabled(c);
                c->OnDisable();
            }
        }
    }
    for (size_t i = 0; i < children_.size(); ++i)
        children_[i]->UpdateActiveInHierarchy(activeInHierarchy_);
}

std::unique_ptr<GameObject> GameObject::Detach() {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == this) {
            auto owned = std::move(*it);
            list.erase(it);
            return owned;
        }
    return nullptr;
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) c->SetSceneRecursive(scene);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_ && parent) {
        SetAsLastSibling();
        return;
    }
    if (parent && (parent == this || parent->IsChildOf(this))) {
        Log::Error("SetParent: " + Path() + " cannot become a child of its own descendant");
        return;
    }
    Vec3 world = transform_->position();
    Scene* scene = parent ? parent->scene_ : scene_;
    auto owned = Detach();
    if (!owned) return;
    parent_ = parent;
    if (scene != scene_) SetSceneRecursive(scene);
    if (parent)
        parent->children_.push_back(std::move(owned));
    else
        scene->roots_.push_back(std::move(owned));
    if (worldPositionStays) transform_->SetPosition(world);
    UpdateActiveInHierarchy(parent ? parent->activeInHierarchy_ : true);
}

int GameObject::GetSiblingIndex() const {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return int(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    int cur = GetSiblingIndex();
    if (cur < 0) return;
    index = std::clamp(index, 0, int(list.size()) - 1);
    if (index == cur) return;
    auto owned = std::move(list[cur]);
    list.erase(list.begin() + cur);
    list.insert(list.begin() + index, std::move(owned));
}

void GameObject::SetAsLastSibling() {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    SetSiblingIndex(int(list.size()) - 1);
}

bool GameObject::SendMessage(std::string_view method, std::string_view argument) {
    bool handled = false;
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!c->IsDestroying() && c->OnMessage(method, argument)) handled = true;
    }
    if (!handled)
        Log::Warning("SendMessage " + std::string(method) + " has no receiver on " + Path());
    return handled;
}

}  // namespace engine
