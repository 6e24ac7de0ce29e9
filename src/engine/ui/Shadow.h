#pragma once
// Drop shadow and outline effects for the graphic beside them: copies of its mesh, offset and
// drawn underneath in the effect colour. Text takes them into its text style instead.
#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Shadow : public Component, public IMeshModifier {
public:
    Color effectColor{0, 0, 0, 0.5f};
    Vec2 effectDistance{1, -1};
    bool useGraphicAlpha = true;

    void ModifyMesh(Mesh& mesh) override;
    void Reflect(FieldVisitor& v) override;
    void OnEnable() override { Invalidate(); }
    void OnDisable() override { Invalidate(); }
    void LateUpdate() override;

protected:
    // Prepends copies of the mesh's current geometry at the given offsets.
    void AddCopies(Mesh& mesh, const Vec2* offsets, int count) const;

private:
    void Invalidate();
    Color builtColor_;
    Vec2 builtDistance_;
    bool builtUseAlpha_ = true;
};

class Outline final : public Shadow {
public:
    void ModifyMesh(Mesh& mesh) override;
};

}  // namespace engine
