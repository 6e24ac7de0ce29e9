#pragma once
// The picture puzzle's levels: 38 idioms, each with its picture; a level shows one and hands
// its idiom to the fill manager.
#include <array>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class PictureManager : public engine::Component {
public:
    static constexpr size_t kCount = 38;
    static const std::array<std::string_view, kCount> kIdioms;

    static PictureManager* Instance() { return instance_.Get(); }

    engine::Ref<engine::Image> Subject;  // the picture shown
    std::string curIdiom;
    int curIndex = -1;

    // The picture of idiom `index`.
    static std::string Picture(size_t index);
    void Init();
    // Levels count from 1; a level with no picture of its own takes a random one.
    void LoadLevel(int level);
    void RandomLevel();

    void Awake() override;
    void OnDestroy() override;
    void Reflect(engine::FieldVisitor& v) override;

private:
    static inline engine::Handle<PictureManager> instance_;
};
