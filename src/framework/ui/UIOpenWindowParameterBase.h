#pragma once
// Base of the records handed to a window when it opens (subclasses end in Params or
// ParameterBase); windows read theirs back with std::dynamic_pointer_cast.
namespace vumo::uiframework {

class UIOpenWindowParameterBase {
public:
    virtual ~UIOpenWindowParameterBase() = default;
};

}  // namespace vumo::uiframework
