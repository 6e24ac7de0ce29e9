/*
 * Turns a string and its style into textured quads, redoing the layout work only when something
 * changed. UpdateInputs gathers the fields and the enabled effect components beside the text into
 * a style, and raises revision_ when that or the string differs from the last one. The mesh, the
 * preferred width and the preferred height each remember the revision they were computed for.
 * Rebuild lays out the stored copies, so UpdateInputs must have run before it, as it does in
 * InputsChanged.
 */
#include "engine/ui/Text.h"

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Shadow.h"

namespace engine {
namespace {

constexpr const char* kFontStyleNames[] = {"Normal", "Bold", "Italic", "BoldAndItalic"};
constexpr const char* kHorizontalNames[] = {"Wrap", "Overflow"};
constexpr const char* kVerticalNames[] = {"Truncate", "Overflow"};

// Compares field by field, so a field added to TextStyle and set in UpdateInputs has to be
// compared here too, or a change to it leaves the old layout standing.
bool SameStyle(const TextStyle& a, const TextStyle& b) {
    return a.font == b.font && a.fontSize == b.fontSize && a.bold == b.bold &&
           a.richText == b.richText && a.alignment == b.alignment && a.wrap == b.wrap &&
           a.clipVertical == b.clipVertical && a.bestFit == b.bestFit && a.minSize == b.minSize &&
           a.maxSize == b.maxSize && a.lineSpacing == b.lineSpacing && a.color == b.color &&
           a.outline == b.outline && a.outlineColor == b.outlineColor &&
           a.outlineWidth == b.outlineWidth && a.shadow == b.shadow &&
           a.shadowColor == b.shadowColor && a.shadowOffset == b.shadowOffset;
}

}  // namespace

Text::Text() {
    color = Color::Rgba8(50, 50, 50);
}

void Text::UpdateInputs() {
    TextStyle& s = scratch_;
    s.font = font;
    s.fontSize = fontSize;
    s.bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
    s.richText = richText;
    s.alignment = alignment;
    s.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    s.clipVertical = verticalOverflow == VerticalWrapMode::Truncate;
    s.bestFit = bestFit;
    s.minSize = minSize;
    s.maxSize = maxSize;
    s.lineSpacing = lineSpacing;
    // Keeping alpha out means a fade does not count as a style change and causes no new layout.
    s.color = color.WithAlpha(1);  // alpha is applied at draw time
    s.outline = false;
    s.shadow = false;
    for (auto& c : gameObject().components()) {
        auto* e = dynamic_cast<Shadow*>(c.get());
        if (!e || !c->enabled()) continue;
        // An Outline is also a Shadow, so it has to be told apart first. Of several enabled
        // effects of one kind, the last in component order wins.
        if (dynamic_cast<Outline*>(e)) {
            s.outline = true;
            s.outlineColor = e->effectColor;
            // One width serves both axes: a distance of (1, -3) gives 3.
            s.outlineWidth =
                std::max(std::fabs(e->effectDistance.x), std::fabs(e->effectDistance.y));
        } else {
            s.shadow = true;
            s.shadowColor = e->effectColor;
            s.shadowOffset = e->effectDistance;
        }
    }
    if (text != builtText_ || !SameStyle(s, style_)) {
        builtText_ = text;
        style_ = s;
        ++revision_;
    }
}

const TextStyle& Text::style() {
    UpdateInputs();
    return style_;
}

bool Text::InputsChanged() {
    UpdateInputs();
    return meshRevision_ != revision_;
}

void Text::Rebuild() {
    meshRevision_ = revision_;
    TextLayout::Build(builtText_, style_, transform().rect(), layout_);
    runCount_ = 0;
    for (const TextQuad& q : layout_.quads) {
        // Consecutive quads with the same texture share a run: textures A, A, B, A make three
        // runs, which keeps the quads' drawing order. Runs beyond runCount_ stay allocated for
        // later rebuilds.
        if (runCount_ == 0 || runs_[runCount_ - 1].texture != q.texture) {
            if (runCount_ == runs_.size()) runs_.emplace_back();
            Run& r = runs_[runCount_++];
            r.texture = q.texture;
            r.mesh.Clear();
        }
        runs_[runCount_ - 1].mesh.AddQuad(q.rect, q.uv, q.color);
    }
    mesh_.Clear();
    // The combined mesh needs indices relative to all its vertices: after a first run of 8
    // vertices, index 2 of the next becomes 10.
    for (size_t i = 0; i < runCount_; ++i) {
        auto base = uint32_t(mesh_.vertices.size());
        const Mesh& m = runs_[i].mesh;
        mesh_.vertices.insert(mesh_.vertices.end(), m.vertices.begin(), m.vertices.end());
        for (uint32_t idx : m.indices) mesh_.indices.push_back(base + idx);
    }
}

void Text::PopulateMesh(Mesh& mesh) {
    GetMesh();
    if (&mesh != &mesh_) mesh = mesh_;
}

void Text::AddToDrawList(DrawList& list, const Matrix2D& world, float screenHeight,
                         const Rect* clipScreen, float alpha) {
    Color tint = TintFor(alpha);
    if (tint.a <= 0) return;
    GetMesh();
    for (size_t i = 0; i < runCount_; ++i)
        list.Add(runs_[i].mesh, world, screenHeight, runs_[i].texture, clipScreen, tint);
}

void Text::CalculateLayoutInputHorizontal() {
    UpdateInputs();
    if (widthRevision_ == revision_) return;
    widthRevision_ = revision_;
    TextStyle s = style_;
    // The preferred size is measured without fitting the font to the rectangle.
    s.bestFit = false;
    preferredWidth_ = TextLayout::PreferredSize(builtText_, s, 0).x;
}

void Text::CalculateLayoutInputVertical() {
    UpdateInputs();
    float width = style_.wrap ? transform().rect().width : 0;
    // Wrapped height depends on the width too, so a resize alone recomputes it. Without wrapping,
    // width is 0 and resizes do not matter.
    if (heightRevision_ == revision_ && heightForWidth_ == width) return;
    heightRevision_ = revision_;
    heightForWidth_ = width;
    TextStyle s = style_;
    s.bestFit = false;
    preferredHeight_ = TextLayout::PreferredSize(builtText_, s, width).y;
}

void Text::Reflect(FieldVisitor& v) {
    Graphic::Reflect(v);
    v.Field("text", text);
    v.Field("font", font);
    v.Field("fontSize", fontSize);
    v.Field("fontStyle", fontStyle, kFontStyleNames);
    v.Field("alignment", alignment, kTextAnchorNames);
    v.Field("bestFit", bestFit);
    v.Field("minSize", minSize);
    v.Field("maxSize", maxSize);
    v.Field("richText", richText);
    v.Field("lineSpacing", lineSpacing);
    v.Field("horizontalOverflow", horizontalOverflow, kHorizontalNames);
    v.Field("verticalOverflow", verticalOverflow, kVerticalNames);
}

}  // namespace engine
