#pragma once
// A component built once from the layout named after its class and kept under the persistent
// object "GameManagers" (the red-packet localisation manager is one).
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "framework/runtime/PublishedInstance.h"
#include "framework/util/TypeName.h"

namespace vumo::cashRedPacket {

namespace redpacket_detail {
// "GameManagers", made and kept across scene loads when missing.
engine::GameObject* GameManagers();
engine::GameObject* InstantiateLayout(std::string_view name, engine::GameObject* parent);
void DiscardLayout(engine::GameObject* copy);
void LogLayoutMissing(std::string_view typeName);
}  // namespace redpacket_detail

template <class T>
class GlobalObject : public engine::Component {
public:
    // None (logged) when the layout is missing or carries no T.
    static T* GetInstance() {
        if (T* held = s_instance.Get()) return held;
        engine::GameObject* copy =
            redpacket_detail::InstantiateLayout(TypeNameOf<T>(), redpacket_detail::GameManagers());
        T* component = copy ? copy->GetComponent<T>() : nullptr;
        if (!component) {
            redpacket_detail::DiscardLayout(copy);
            redpacket_detail::LogLayoutMissing(TypeNameOf<T>());
            return nullptr;
        }
        s_instance.Publish(component);
        return component;
    }

private:
    static inline PublishedInstance<T> s_instance;
};

}  // namespace vumo::cashRedPacket
