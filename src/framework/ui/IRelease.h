#pragma once
// A release handle: undoes one subscription of the event bus.
namespace vumo::uiframework {

class IRelease {
public:
    virtual ~IRelease() = default;
    // Harmless when called again or after the event is gone.
    virtual void Release() = 0;
};

}  // namespace vumo::uiframework
