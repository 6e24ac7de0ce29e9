#pragma once
// A sprite drawn simple, nine-sliced or partly filled; without a sprite a white quad tinted by
// the colour.
#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

class Sprite;
class Texture;

class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // fillOrigin per method: Horizontal Left/Right; Vertical Bottom/Top; Radial90 BottomLeft,
    // TopLeft, TopRight, BottomRight; Radial180 Bottom, Left, Top, Right; Radial360 Bottom,
    // Right, Top, Left.
    std::string sprite;  // a sprite source (see Sprite::Load); "" for none
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool fillCenter = true;
    bool preserveAspect = false;

    Image();
    ~Image() override;

    // A sprite made in code; replaces the source.
    void SetSprite(std::shared_ptr<Sprite> sprite);
    // A texture, e.g. decoded from downloaded bytes, used whole.
    void SetTexture(std::shared_ptr<Texture> texture);
    // The sprite in use (loading the source if it changed).
    const std::shared_ptr<Sprite>& activeSprite();
    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();

    void PopulateMesh(Mesh& mesh) override;
    Texture* mainTexture() const override;
    void Reflect(FieldVisitor& v) override;

    void CalculateLayoutInputHorizontal() override { SyncSprite(); }
    float MinWidth() const override { return 0; }
    float MinHeight() const override { return 0; }
    float PreferredWidth() const override;
    float PreferredHeight() const override;

protected:
    bool InputsChanged() override;

private:
    struct Params {
        Type type;
        FillMethod fillMethod;
        int fillOrigin;
        float fillAmount;
        bool fillClockwise, fillCenter, preserveAspect;
        bool operator==(const Params&) const = default;
    };
    Params Current() const {
        return {type,          fillMethod, fillOrigin,    fillAmount,
                fillClockwise, fillCenter, preserveAspect};
    }
    void SyncSprite();

    std::shared_ptr<Sprite> sprite_;
    std::string loadedSpec_;
    Params built_{};
};

}  // namespace engine
