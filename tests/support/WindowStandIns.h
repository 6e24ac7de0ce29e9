#pragma once
// Stand-ins for windows a module opens by name before (or without) their real classes: each is
// registered under the window's name with a bare layout written into a resource overlay, takes
// the record the real window takes, and notes every open with the record it got. They behave
// as windows do: one open at a time, until closed.
#include <algorithm>
#include <any>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/ComponentFactory.h"
#include "engine/layout/Layout.h"
#include "framework/ui/ResourcesMgr.h"
#include "framework/ui/Window.h"

namespace standin {

struct Opened {
    std::string name;
    std::any record;  // empty for windows without one
    template <class R>
    const R& As() const {
        return std::any_cast<const R&>(record);
    }
};

inline std::vector<Opened>& Opens() {
    static std::vector<Opened> opens;
    return opens;
}
// Called on every open, after it is noted (tests that log calls in order).
inline std::function<void(const Opened&)>& OnOpen() {
    static std::function<void(const Opened&)> onOpen;
    return onOpen;
}

template <size_t N>
struct Name {
    constexpr Name(const char (&s)[N]) { std::copy_n(s, N, text); }
    char text[N];
};

template <Name WindowName, class R>
class StandIn
    : public vumo::uiframework::Window<StandIn<WindowName, R>, vumo::uiframework::UICtrlBase, R> {
public:
    void OnLoadSuccess() override {
        vumo::uiframework::WindowBase::OnLoadSuccess();
        Opened opened{WindowName.text, {}};
        if constexpr (!std::is_void_v<R>)
            if (auto* p = this->params()) opened.record = *p;
        Opens().push_back(opened);
        if (OnOpen()) OnOpen()(opened);
    }
};

inline std::filesystem::path LayoutFile(const std::filesystem::path& overlay,
                                        const std::string& name) {
    return overlay / "UI" / (name + ".layout");
}

// Registers the stand-in and writes its layout under `overlay` (layouts from "UI/"), drawn at
// `priority`.
template <Name WindowName, class R = void>
void Add(const std::filesystem::path& overlay, int priority = 0) {
    engine::ComponentFactory::Register<vumo::uiframework::UICtrlBase>("UICtrlBase");
    if (auto* resources = vumo::uiframework::ResourcesMgr::GetInstance();
        resources && resources->loadExtraPath.empty())
        resources->SetLoadExtraPath("UI/");
    std::string name = WindowName.text;
    auto file = LayoutFile(overlay, name);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << R"({"name": ")" << name
                        << R"(", "components": [{"component": "UICtrlBase", "WindowPriority": )"
                        << priority << "}]}";
    engine::Layout::ClearCache();
    vumo::uiframework::RegisterWindow<StandIn<WindowName, R>>(name);
}

// The window's layout loses its controller, so it can no longer open (a shipped layout of the
// same name stays hidden behind it).
inline void Break(const std::filesystem::path& overlay, const std::string& name) {
    std::ofstream(LayoutFile(overlay, name)) << R"({"name": ")" << name << R"("})";
    engine::Layout::ClearCache();
}

}  // namespace standin
