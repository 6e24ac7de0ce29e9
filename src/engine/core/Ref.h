#pragma once
// Typed references between objects of one layout. A layout writes the field as a path (see
// Layout.h); building the layout resolves it to a checked handle of the declared type:
//
//   engine::Ref<engine::Button> closeBtn;           // the layout must name a Button
//   engine::OptionalRef<engine::Text> subtitle;     // may be left out
//   engine::RefList<engine::Image> stars;           // a list of paths, each an Image
//   engine::Ref<engine::GameObject> panel;          // any object
//
// A path that names no object, a target without the declared component, or a required
// reference left out is a layout problem: building logs it and Layout::Validate lists it, so a
// misspelt control fails the layout test instead of leaving a dead button.
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {

// "engine::Button" for typeid(engine::Button).
std::string ReadableTypeName(const std::type_info& type);

// What layouts see of a reference: its path and how to bind it.
class RefSlot {
public:
    virtual ~RefSlot() = default;
    std::string path;
    virtual bool Required() const = 0;
    virtual std::string TypeName() const = 0;
    // Points at `target`'s component of the declared type (null clears); false when it has none.
    virtual bool Bind(GameObject* target) = 0;
    // The object the reference points at, while it lives.
    GameObject* Object() const { return object_.Get(); }

protected:
    Handle<GameObject> object_;
};

template <class T, bool IsRequired = true>
class Ref final : public RefSlot {
public:
    T* Get() const { return target_.Get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    const Handle<T>& handle() const { return target_; }

    bool Required() const override { return IsRequired; }
    std::string TypeName() const override { return ReadableTypeName(typeid(T)); }
    bool Bind(GameObject* target) override {
        object_ = target;
        if constexpr (std::is_same_v<T, GameObject>) {
            target_ = target;
        } else {
            target_ = target ? target->GetComponent<T>() : nullptr;
        }
        return !target || target_;
    }

private:
    Handle<T> target_;
};

template <class T>
using OptionalRef = Ref<T, false>;

// What layouts see of a list of references.
class RefListSlot {
public:
    virtual ~RefListSlot() = default;
    std::vector<std::string> paths;
    virtual std::string TypeName() const = 0;
    virtual void Clear() = 0;
    // Appends `target`'s component (a null target appends an empty entry); false when the
    // target lacks the declared type.
    virtual bool Append(GameObject* target) = 0;
    virtual GameObject* ObjectAt(size_t i) const = 0;
    virtual size_t size() const = 0;
};

template <class T>
class RefList final : public RefListSlot {
public:
    T* operator[](size_t i) const { return i < items_.size() ? items_[i].Get() : nullptr; }
    size_t size() const override { return items_.size(); }
    bool empty() const { return items_.empty(); }
    const std::vector<Handle<T>>& items() const { return items_; }
    // The live targets, in layout order.
    std::vector<T*> Live() const {
        std::vector<T*> out;
        for (auto& h : items_)
            if (T* t = h.Get()) out.push_back(t);
        return out;
    }

    std::string TypeName() const override { return ReadableTypeName(typeid(T)); }
    void Clear() override {
        items_.clear();
        objects_.clear();
    }
    bool Append(GameObject* target) override {
        objects_.emplace_back(target);
        if constexpr (std::is_same_v<T, GameObject>) {
            items_.emplace_back(target);
        } else {
            items_.emplace_back(target ? target->GetComponent<T>() : nullptr);
        }
        return !target || items_.back();
    }
    GameObject* ObjectAt(size_t i) const override {
        return i < objects_.size() ? objects_[i].Get() : nullptr;
    }

private:
    std::vector<Handle<T>> items_;
    std::vector<Handle<GameObject>> objects_;
};

}  // namespace engine
