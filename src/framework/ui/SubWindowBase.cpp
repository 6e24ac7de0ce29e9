#include "framework/ui/SubWindowBase.h"

namespace vumo::uiframework {

// A subclass's Init override is not reached from here (C++ constructs bases first); subclasses
// that need it call Init from their own constructor.
SubWindowBase::SubWindowBase(UISubCtrlBase* ctrl) : mCtrlBase(ctrl) {
    SubWindowBase::Init();
}

}  // namespace vumo::uiframework
