/*
 * Builds the mesh for a sprite drawn whole, cut into nine stretchable parts, or partly filled in a
 * line or around a point. The sprite comes from SetSprite or from the `sprite` string, which
 * SyncSprite loads when it differs from the last one loaded. InputsChanged does that sync and
 * compares the build parameters, so GetMesh brings the sprite up to date before PopulateMesh and
 * mainTexture read it. Fill shapes are worked out in a unit square, then mapped to both the
 * rectangle and the texture area.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr const char* kTypeNames[] = {"Simple", "Sliced", "Filled"};
constexpr const char* kFillMethodNames[] = {"Horizontal", "Vertical", "Radial90", "Radial180",
                                            "Radial360"};
constexpr float kPi = 3.14159265358979f;

Rect UvRect(const Sprite* s) {
    if (!s) return {0, 0, 1, 1};
    Vec2 a = s->Uv({0, 0}), b = s->Uv(s->size());
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

// Keeps the sprite's aspect inside `r`, about the pivot like the rectangle itself.
Rect FitAspect(Rect r, Vec2 spriteSize, Vec2 pivot) {
    // Empty sizes return unchanged, which also avoids dividing by zero.
    if (spriteSize.x <= 0 || spriteSize.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    float aspect = spriteSize.x / spriteSize.y;
    // A square sprite in a 200 by 100 rectangle gets width 100; with pivot 0.5 the spare 100 is
    // split evenly, moving x by 50.
    if (r.width / r.height > aspect) {
        float w = r.height * aspect;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    } else {
        float h = r.width / aspect;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    }
    return r;
}

Vec2 Map(Rect r, Vec2 n) {
    return {r.x + n.x * r.width, r.y + n.y * r.height};
}

// Point where a ray from `c` (inside the unit square) at `deg` leaves the square.
Vec2 SquareExit(Vec2 c, float deg) {
    float rad = deg * kPi / 180.f;
    Vec2 d{std::cos(rad), std::sin(rad)};
    float t = 1e9f;
    // The nearest edge hit wins. Directions almost parallel to an edge skip it, since cos(90°) in
    // floats is not exactly zero and would give a meaningless distance.
    if (d.x > 1e-6f) t = std::min(t, (1 - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -c.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1 - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -c.y / d.y);
    return c + d * t;
}

float Wrap360(float deg) {
    // fmod keeps the sign, so -90 stays -90 and has to be lifted to 270.
    deg = std::fmod(deg, 360.f);
    return deg < 0 ? deg + 360.f : deg;
}

// A fan about `c` (unit-square coordinates) from `start` over `sweep` degrees (negative:
// clockwise), clipped to the square.
void AddRadial(Mesh& mesh, Rect r, Rect uv, Color col, Vec2 c, float start, float sweep) {
    if (std::fabs(sweep) <= 1e-4f) return;
    // Room for the worst case: the start point, four corners and the end point.
    Vec2 pts[6];
    float offs[4];
    int n = 0;
    pts[n++] = SquareExit(c, start);
    const Vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    Vec2 inner[4];
    int k = 0;
    for (Vec2 q : corners) {
        Vec2 d = q - c;
        // A corner that is the centre itself, as in a 90 degree fill, has no direction.
        if (std::fabs(d.x) < 1e-6f && std::fabs(d.y) < 1e-6f) continue;
        float a = std::atan2(d.y, d.x) * 180.f / kPi;
        float off = sweep > 0 ? Wrap360(a - start) : Wrap360(start - a);
        // Drops corners outside the sweep, and those at its very ends, where SquareExit already
        // supplies the point.
        if (off <= 1e-3f || off >= std::fabs(sweep) - 1e-3f) continue;
        int j = k++;  // insertion by angular offset
        // The corners must be in sweep order, because the triangles below join neighbouring
        // points.
        while (j > 0 && offs[j - 1] > off) {
            offs[j] = offs[j - 1];
            inner[j] = inner[j - 1];
            --j;
        }
        offs[j] = off;
        inner[j] = q;
    }
    for (int i = 0; i < k; ++i) pts[n++] = inner[i];
    pts[n++] = SquareExit(c, start + sweep);

    auto base = uint32_t(mesh.vertices.size());
    mesh.vertices.push_back({Map(r, c), col, Map(uv, c)});
    for (int i = 0; i < n; ++i) mesh.vertices.push_back({Map(r, pts[i]), col, Map(uv, pts[i])});
    // The centre comes first, so n rim points give n - 1 triangles. A clockwise quarter from the
    // top has (0.5, 1), (1, 1) and (1, 0.5) on its rim, hence two triangles.
    for (int i = 0; i + 1 < n; ++i) mesh.AddTriangle(base, base + 1 + i, base + 2 + i);
}

}  // namespace

Image::Image() = default;
Image::~Image() = default;

void Image::SetSprite(std::shared_ptr<Sprite> s) {
    sprite_ = std::move(s);
    // Both strings are emptied so that they match; otherwise the next SyncSprite would replace the
    // sprite just assigned.
    sprite.clear();
    loadedSpec_.clear();
    SetVerticesDirty();
}

void Image::SetTexture(std::shared_ptr<Texture> texture) {
    SetSprite(texture ? Sprite::FromTexture(std::move(texture)) : nullptr);
}

void Image::SyncSprite() {
    if (sprite == loadedSpec_) return;
    loadedSpec_ = sprite;
    sprite_ = sprite.empty() ? nullptr : Sprite::Load(sprite);
    SetVerticesDirty();
}

const std::shared_ptr<Sprite>& Image::activeSprite() {
    SyncSprite();
    return sprite_;
}

void Image::SetNativeSize() {
    Sprite* s = activeSprite().get();
    if (!s) return;
    RectTransform& rt = transform();
    // With the anchors on one point, sizeDelta is the size itself rather than an addition to the
    // parent's.
    rt.anchorMax = rt.anchorMin;
    rt.sizeDelta = s->size();
    SetVerticesDirty();
}

bool Image::InputsChanged() {
    // A newly loaded sprite marks the mesh dirty by itself, so the rebuild happens even when this
    // returns false.
    SyncSprite();
    Params p = Current();
    if (p == built_) return false;
    built_ = p;
    return true;
}

Texture* Image::mainTexture() const {
    return sprite_ && sprite_->texture ? sprite_->texture.get() : Texture::White();
}

void Image::PopulateMesh(Mesh& mesh) {
    built_ = Current();
    const Sprite* s = sprite_.get();
    RectTransform& rt = transform();
    Rect r = rt.rect();
    Rect uv = UvRect(s);
    Color col = color.WithAlpha(1);

    // A sliced image without a sprite or border falls through to the plain quad. One with borders
    // ignores preserveAspect, as it returns before that step.
    if (type == Type::Sliced && s && s->border.Any()) {
        SpriteBorder b = s->border;
        // Borders shrink evenly when the rectangle is smaller than they are.
        if (b.left + b.right > r.width && b.left + b.right > 0) {
            // Borders of 30 and 10 in a width of 20 are scaled by 0.5 to 15 and 5, so they meet
            // without overlapping.
            float k = r.width / (b.left + b.right);
            b.left *= k;
            b.right *= k;
        }
        if (b.bottom + b.top > r.height && b.bottom + b.top > 0) {
            float k = r.height / (b.bottom + b.top);
            b.bottom *= k;
            b.top *= k;
        }
        Vec2 size = s->size();
        // Texture coordinates use the unshrunk borders, so a small rectangle squeezes the corner
        // art instead of cropping it.
        SpriteBorder sb = s->border;
        const float xs[4] = {r.x, r.x + b.left, r.x + r.width - b.right, r.x + r.width};
        const float ys[4] = {r.y, r.y + b.bottom, r.y + r.height - b.top, r.y + r.height};
        const float us[4] = {s->Uv({0, 0}).x, s->Uv({sb.left, 0}).x,
                             s->Uv({size.x - sb.right, 0}).x, s->Uv(size).x};
        const float vs[4] = {s->Uv({0, 0}).y, s->Uv({0, sb.bottom}).y,
                             s->Uv({0, size.y - sb.top}).y, s->Uv(size).y};
        auto base = uint32_t(mesh.vertices.size());
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                mesh.vertices.push_back({{xs[x], ys[y]}, col, {us[x], vs[y]}});
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                if (x == 1 && y == 1 && !fillCenter) continue;
                // Parts with no area are skipped, for instance the middle column when the side
                // borders fill the width.
                if (xs[x + 1] - xs[x] <= 0 || ys[y + 1] - ys[y] <= 0) continue;
                // Vertices lie in rows of four, so i0 + 4 is directly above i0 and i0 + 5
                // diagonally opposite.
                uint32_t i0 = base + y * 4 + x;
                mesh.AddTriangle(i0, i0 + 4, i0 + 5);
                mesh.AddTriangle(i0, i0 + 5, i0 + 1);
            }
        }
        return;
    }

    if (preserveAspect && s) r = FitAspect(r, s->size(), rt.pivot);
    if (type != Type::Filled) {
        mesh.AddQuad(r, uv, col);
        return;
    }

    float amount = Clamp01(fillAmount);
    if (amount <= 0) return;
    switch (fillMethod) {
        case FillMethod::Horizontal:
        case FillMethod::Vertical: {
            bool horizontal = fillMethod == FillMethod::Horizontal;
            // Origin 1 fills from the right or top; other values fill from the left or bottom. An
            // amount of 0.25 from the right covers x from 0.75 to 1.
            bool fromEnd = fillOrigin == 1;
            Rect fr{0, 0, 1, 1};
            if (horizontal) {
                fr.width = amount;
                if (fromEnd) fr.x = 1 - amount;
            } else {
                fr.height = amount;
                if (fromEnd) fr.y = 1 - amount;
            }
            Vec2 a = Map(r, fr.Min()), b = Map(r, fr.Max());
            // The same fraction is cut from the texture area, so the sprite is revealed in place,
            // not squashed.
            Vec2 ua = Map(uv, fr.Min()), ub = Map(uv, fr.Max());
            mesh.AddQuad(Rect{a.x, a.y, b.x - a.x, b.y - a.y},
                         Rect{ua.x, ua.y, ub.x - ua.x, ub.y - ua.y}, col);
            return;
        }
        case FillMethod::Radial90:
        case FillMethod::Radial180:
        case FillMethod::Radial360: {
            // Wraps values outside 0 to 3, negatives included: -1 becomes 3.
            int o = ((fillOrigin % 4) + 4) % 4;
            Vec2 c;
            float span, lo;
            if (fillMethod == FillMethod::Radial90) {
                // Each origin pairs a corner with the lowest angle of the quarter turn facing into
                // the square: the top-left corner covers -90 to 0.
                const Vec2 cs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
                const float los[4] = {0, -90, 180, 90};
                c = cs[o];
                lo = los[o];
                span = 90;
            } else if (fillMethod == FillMethod::Radial180) {
                const Vec2 cs[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
                const float los[4] = {0, -90, 180, 90};
                c = cs[o];
                lo = los[o];
                span = 180;
            } else {
                // Origins 0 to 3 start at the bottom, right, top and left.
                const float starts[4] = {270, 0, 90, 180};
                float start = starts[o];
                float sweep = 360 * amount;
                AddRadial(mesh, r, uv, col, {0.5f, 0.5f}, start, fillClockwise ? -sweep : sweep);
                return;
            }
            // Clockwise starts at the upper end of the span and runs back: half of a 90 degree
            // fill at origin 0 covers 90 down to 45, against 0 up to 45 the other way.
            if (fillClockwise)
                AddRadial(mesh, r, uv, col, c, lo + span, -span * amount);
            else
                AddRadial(mesh, r, uv, col, c, lo, span * amount);
            return;
        }
    }
}

float Image::PreferredWidth() const {
    if (!sprite_) return 0;
    // A sliced image asks just for its two borders, since the middle can stretch or shrink to
    // nothing.
    if (type == Type::Sliced) return sprite_->border.left + sprite_->border.right;
    return sprite_->size().x;
}

float Image::PreferredHeight() const {
    if (!sprite_) return 0;
    if (type == Type::Sliced) return sprite_->border.bottom + sprite_->border.top;
    return sprite_->size().y;
}

void Image::Reflect(FieldVisitor& v) {
    Graphic::Reflect(v);
    v.Field("sprite", sprite);
    v.Field("type", type, kTypeNames);
    v.Field("fillMethod", fillMethod, kFillMethodNames);
    v.Field("fillOrigin", fillOrigin);
    v.Field("fillAmount", fillAmount);
    v.Field("fillClockwise", fillClockwise);
    v.Field("fillCenter", fillCenter);
    v.Field("preserveAspect", preserveAspect);
}

}  // namespace engine
