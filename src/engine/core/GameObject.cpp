/*
 * Edits the object tree by moving owning pointers between child lists, with the scene's root list
 * standing in for objects that have no parent. The parent, scene and transform pointers own
 * nothing, so they must change in step with those lists. SetParent drives most of this: it
 * detaches the object, repoints parent and scene, reinserts it, then refreshes the active flags.
 * The sibling methods reorder a single list.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Key, std::string name) : name_(std::move(name)) {
    // The transform is the first component and components_ owns it. transform_ stays valid when
    // the vector grows, since only the owning pointers move.
    auto t = std::make_unique<RectTransform>();
    transform_ = t.get();
    t->gameObject_ = this;
    components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

std::string GameObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

GameObject* GameObject::GetChild(int index) const {
    return index >= 0 && index < int(children_.size()) ? children_[index].get() : nullptr;
}

GameObject* GameObject::FindChild(std::string_view path) const {
    // "Panel/Ok" matches "Panel", then "Ok", and the emptied path ends the walk. Each step keeps
    // the first match and never goes back, so an "Ok" under a second "Panel" is not found.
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

// Starts at the parent, so an object is not its own child; SetParent tests that case separately.
bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* p = parent_; p; p = p->parent_)
        if (p == ancestor) return true;
    return false;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // A root counts as having an active parent only once it is in a scene.
    UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : scene_ != nullptr);
}

// Chooses the list through parent_, so it must run before parent_ changes. The caller has to keep
// the result, or the whole subtree is destroyed.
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
    // Taken while the old parent still applies.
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
    // The index is the final position: moving A to 2 in A B C D leaves B C D, then gives B C A D.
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
    // Indexing and rereading the size let a handler add components during the loop, where growth
    // would invalidate an iterator.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!c->IsDestroying() && c->OnMessage(method, argument)) handled = true;
    }
    if (!handled)
        Log::Warning("SendMessage " + std::string(method) + " has no receiver on " + Path());
    return handled;
}

// What a component or a transform asks of the object it sits on.

RectTransform& Component::transform() const {
    return gameObject_->transform();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !IsDestroying();
}

RectTransform* RectTransform::parent() const {
    GameObject* p = gameObject().parent();
    return p ? &p->transform() : nullptr;
}

}  // namespace engine
