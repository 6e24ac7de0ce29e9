#pragma once
// A label: text laid out in its rectangle with the render module's text layout, honouring
// Outline and Shadow components beside it. Reports its preferred size to layouts.
#include <string>
#include <vector>

#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

class Text : public Graphic, public ILayoutElement {
public:
    enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
    enum class HorizontalWrapMode { Wrap, Overflow };
    enum class VerticalWrapMode { Truncate, Overflow };

    std::string text;
    std::string font;  // resource path; "" is the default CJK font
    int fontSize = 28;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool bestFit = false;
    int minSize = 10, maxSize = 40;
    bool richText = true;  // switch off for text typed or downloaded from outside
    float lineSpacing = 1;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;

    Text();

    // The style the text is laid out with, effects included.
    const TextStyle& style();
    // The last layout (quads, preferred size, the font size best fit chose).
    const TextLayoutResult& layout() {
        GetMesh();
        return layout_;
    }

    void PopulateMesh(Mesh& mesh) override;
    void AddToDrawList(DrawList& list, const Matrix2D& world, float screenHeight,
                       const Rect* clipScreen, float alpha) override;
    void Reflect(FieldVisitor& v) override;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    float MinWidth() const override { return 0; }
    float MinHeight() const override { return 0; }
    float PreferredWidth() const override { return preferredWidth_; }
    float PreferredHeight() const override { return preferredHeight_; }

protected:
    bool InputsChanged() override;
    void Rebuild() override;

private:
    struct Run {
        Texture* texture = nullptr;
        Mesh mesh;
    };
    // Refreshes the inputs; bumps the revision when text or style changed.
    void UpdateInputs();

    TextStyle scratch_, style_;
    std::string builtText_;
    uint64_t revision_ = 1, meshRevision_ = 0;
    uint64_t widthRevision_ = 0, heightRevision_ = 0;
    float heightForWidth_ = -1;
    float preferredWidth_ = 0, preferredHeight_ = 0;
    TextLayoutResult layout_;
    std::vector<Run> runs_;
    size_t runCount_ = 0;
};

}  // namespace engine
