#pragma once
// The avatar-and-figure changer: both images take the sprite of one index (of seven).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class EmperorManager : public engine::Component {
public:
    static EmperorManager* Instance() { return instance_.Get(); }

    std::vector<std::string> EmperorHeads, EmperorBodys;  // sprite sources
    engine::Ref<engine::Image> EmperorHead, EmperorBody;

    void Changer(int index);

    void Awake() override;
    void OnDestroy() override;
    void Reflect(engine::FieldVisitor& v) override;

private:
    static inline engine::Handle<EmperorManager> instance_;
};
