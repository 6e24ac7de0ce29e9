#pragma once
// The invisible window shown while the first song list is requested: it hides the banner.
#include "framework/gameui/UIWindowBase.h"

class LoadWindow : public UIWindowBase {
public:
    void OnShow() override;
    void OnShow(const std::shared_ptr<UIEventData>&) override { OnShow(); }
};
