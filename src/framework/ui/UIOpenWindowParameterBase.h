#pragma once
// Window parameters are plain records with no base, so callers write them with designated
// initializers and a field left out keeps its default:
//
//   windows->OpenUI<Red2TipsWindow>({.desc = "...", .closeAction = [] { ... }});
//
// The manager carries a record to its window inside a WindowParams<R> holder; the holder knows
// the record's type, so a window opened by name with a record of another type is refused.
#include <typeinfo>
#include <utility>

namespace vumo::uiframework {

class UIOpenWindowParameterBase {
public:
    virtual ~UIOpenWindowParameterBase() = default;
    virtual const std::type_info& RecordType() const = 0;
};

template <class R>
struct WindowParams final : UIOpenWindowParameterBase {
    explicit WindowParams(R record) : value(std::move(record)) {}
    const std::type_info& RecordType() const override { return typeid(R); }
    R value;
};

}  // namespace vumo::uiframework
