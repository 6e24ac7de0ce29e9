#pragma once
// Opens the framework's demo window on its first frame (layouts from "UI/" unless a prefix is
// already set).
#include "engine/core/Component.h"

namespace vumo::uiframework {

class UIFrameworkDemoStart : public engine::Component {
public:
    void Start() override;
};

}  // namespace vumo::uiframework
