/*
 * Builds a graphic's mesh on demand and adds it to a draw list. GetMesh compares the rectangle,
 * opaque colour and subclass inputs with the last build, and otherwise returns the cached mesh.
 * Alpha and state tint go in with the draw call instead.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace engine {

void Graphic::PopulateMesh(Mesh& mesh) {
    mesh.AddQuad(transform().rect(), Rect{0, 0, 1, 1}, color.WithAlpha(1));
}

Texture* Graphic::mainTexture() const {
    return Texture::White();
}

const Mesh& Graphic::GetMesh() {
    Rect r = transform().rect();
    Color rgb = color.WithAlpha(1);        // alpha is applied at draw time, fades rebuild nothing
    bool inputsChanged = InputsChanged();  // always: it also brings the inputs up to date
    // InputsChanged may itself set dirty_, so it has to run before this test.
    if (inputsChanged || dirty_ || !(r == cachedRect_) || !(rgb == cachedColor_)) {
        cachedRect_ = r;
        cachedColor_ = rgb;
        dirty_ = false;
        ++rebuilds_;
        Rebuild();
    }
    return mesh_;
}

void Graphic::Rebuild() {
    mesh_.Clear();
    PopulateMesh(mesh_);
    ApplyModifiers(mesh_);
}

void Graphic::ApplyModifiers(Mesh& mesh) {
    // Modifiers run in component order, each working on the mesh the previous one left.
    for (auto& c : gameObject().components())
        if (auto* m = dynamic_cast<IMeshModifier*>(c.get()); m && c->enabled()) m->ModifyMesh(mesh);
}

Color Graphic::TintFor(float alpha) const {
    return {tint_.r, tint_.g, tint_.b, tint_.a * color.a * shownAlpha_ * alpha};
}

void Graphic::AddToDrawList(DrawList& list, const Matrix2D& world, float screenHeight,
                            const Rect* clipScreen, float alpha) {
    Color tint = TintFor(alpha);
    // An invisible graphic is dropped before its mesh is built, so pending changes wait until it
    // shows.
    if (tint.a <= 0) return;
    const Mesh& m = GetMesh();
    list.Add(m, world, screenHeight, mainTexture(), clipScreen, tint);
}

bool Graphic::HitsLocal(Vec2 local) const {
    return transform().rect().Contains(local);
}

void Graphic::Reflect(FieldVisitor& v) {
    v.Field("color", color);
    v.Field("raycastTarget", raycastTarget);
}

}  // namespace engine
