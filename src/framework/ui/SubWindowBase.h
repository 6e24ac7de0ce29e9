#pragma once
// A part of a window driven by its own controller; Init runs on construction.
#include "engine/core/Handle.h"
#include "framework/ui/UISubCtrlBase.h"

namespace vumo::uiframework {

class SubWindowBase {
public:
    explicit SubWindowBase(UISubCtrlBase* ctrl);
    virtual ~SubWindowBase() = default;

    UISubCtrlBase* CtrlBase() const { return mCtrlBase.Get(); }

    virtual void Init() {}
    virtual void Dispose() {}

protected:
    engine::Handle<UISubCtrlBase> mCtrlBase;
};

}  // namespace vumo::uiframework
