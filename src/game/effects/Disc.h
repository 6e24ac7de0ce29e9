#pragma once
// A turning disc: its object turns a little every frame (while its record plays, when it has one);
// optionally its scale breathes and an image's colour walks through a list of colours.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"

class Disc : public engine::Component {
public:
    float rotate = 0;
    float speed = 0.1f;  // degrees per frame
    bool isScale = false;
    bool isColor = false;
    float a = 0.5f;
    std::vector<engine::Color> Colors;
    std::vector<std::string> colorNames;  // the layout's colours, HTML notation
    engine::OptionalRef<engine::Image> Image;
    // When set, the disc turns only while this source plays, as a record does.
    engine::OptionalRef<engine::AudioSource> source;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Reflect(engine::FieldVisitor& v) override;

private:
    engine::SequenceRef mSequence;
};
