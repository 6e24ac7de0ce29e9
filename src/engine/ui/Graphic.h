#pragma once
// Base of everything the UI draws: a colour, whether it catches the pointer, and a cached mesh
// in the rectangle's local space that is rebuilt only when something it depends on changed.
#include "engine/core/Component.h"
#include "engine/core/Matrix2D.h"
#include "engine/render/Mesh.h"

namespace engine {

class DrawList;
class Texture;

// The mesh-modifier hook: a component beside a graphic that edits its mesh after it is built.
// It calls the graphic's SetVerticesDirty() when its own settings change.
struct IMeshModifier {
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(Mesh& mesh) = 0;
};

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    // Fills `mesh` in local space; the default is the rectangle in `color`.
    virtual void PopulateMesh(Mesh& mesh);
    // The texture the mesh samples (white when none).
    virtual Texture* mainTexture() const;

    void SetVerticesDirty() { dirty_ = true; }
    // The mesh, rebuilt first when the rectangle, colour or the graphic's inputs changed.
    const Mesh& GetMesh();
    // Times the mesh was rebuilt, for tests and stats.
    int rebuildCount() const { return rebuilds_; }

    // A state tint on top of `color` (selectable transitions) and a shown alpha (toggles); both
    // apply at draw time, so they cost no rebuild.
    void CrossFadeColor(Color tint) { tint_ = tint; }
    void CrossFadeAlpha(float alpha) { shownAlpha_ = alpha; }
    Color drawTint() const { return tint_; }
    float shownAlpha() const { return shownAlpha_; }

    // Appends the graphic to `list`; `alpha` is the group alpha above it.
    virtual void AddToDrawList(DrawList& list, const Matrix2D& world, float screenHeight,
                               const Rect* clipScreen, float alpha);
    // Local point (pivot-relative) inside the graphic's hit area.
    virtual bool HitsLocal(Vec2 local) const;

    void Reflect(FieldVisitor& v) override;
    void OnEnable() override { dirty_ = true; }

protected:
    // Subclasses report inputs that changed since the last rebuild (sprite, text...).
    virtual bool InputsChanged() { return false; }
    // Rebuilds the mesh: PopulateMesh then the modifiers; subclasses with several textures
    // override it.
    virtual void Rebuild();
    void ApplyModifiers(Mesh& mesh);
    Color TintFor(float alpha) const;

    Mesh mesh_;

private:
    bool dirty_ = true;
    Rect cachedRect_;
    Color cachedColor_;
    int rebuilds_ = 0;
    Color tint_ = Color::White();
    float shownAlpha_ = 1;
};

}  // namespace engine
