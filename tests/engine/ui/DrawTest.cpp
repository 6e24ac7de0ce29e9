/*
 * Checks what the UI hands to the renderer: the batches and vertices of the draw list, the meshes
 * of single images and the pixels of a real frame. Meshes are brought up to date when
 * BuildDrawList or GetMesh asks for them and are otherwise reused, which the rebuild counts make
 * visible. Many checks therefore change a property and ask again without a Step; a changed shadow
 * distance does need one. Scene positions have y up from the bottom-left, while the draw list has
 * y down from the top.
 */
#include <cmath>

#include "UiTestSupport.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/tween/TweenService.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace engine::test {
namespace {

using DrawTest = UiTest;

// Sums the triangle areas, each half the absolute cross product of two edges, so winding does not
// matter and overlapping triangles count twice. Writing the bound as i + 2 < size keeps an empty
// mesh at 0, where size - 2 would wrap around.
float Area(const Mesh& m) {
    float a = 0;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        Vec2 p = m.vertices[m.indices[i]].position, q = m.vertices[m.indices[i + 1]].position,
             r = m.vertices[m.indices[i + 2]].position;
        a += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) / 2;
    }
    return a;
}

TEST_F(DrawTest, SimpleScreenBatchesByTextureAndClip) {
    ImageBox("Back", canvas, {0, 0, 720, 1280}, Color::Rgba8(20, 20, 40));
    ImageBox("Card", canvas, {60, 60, 600, 300});
    GameObject* view = &ImageBox("View", canvas, {100, 500, 400, 300})->gameObject();
    view->AddComponent<RectMask2D>();
    ImageBox("Row0", view, {0, 200, 400, 100});
    ImageBox("Row1", view, {0, 100, 400, 100});
    ImageBox("Hidden", view, {0, -400, 400, 100});  // wholly outside the mask: culled
    auto faded = view->AddComponent<CanvasGroup>();
    faded->alpha = 0.5f;
    GameObject* top = MakeCanvas("Top", 1);
    Image* badge = ImageBox("Badge", top, {10, 10, 50, 50}, Color{1, 0, 0, 0.5f});
    Step();

    DrawList list;
    ui.BuildDrawList(list);
    // Back and Card unclipped; View itself and its rows clipped to View; the top canvas last,
    // unclipped again.
    ASSERT_EQ(list.batches.size(), 3u);
    EXPECT_FALSE(list.batches[0].clipped);
    // Two quads of six indices each. The clipped batch has three: View, Row0 and Row1.
    EXPECT_EQ(list.batches[0].indexCount, 12u);
    EXPECT_TRUE(list.batches[1].clipped);
    // View reaches up to y = 800 from the bottom, so its top edge is 480 from the top.
    EXPECT_EQ(list.batches[1].clip, (Rect{100, 1280 - 800, 400, 300}));  // y down
    EXPECT_EQ(list.batches[1].indexCount, 18u);
    EXPECT_FALSE(list.batches[2].clipped);
    // Back, Card, View, Row0, Row1 and Badge have four vertices each and the culled row has none.
    // Vertex 8 is therefore the first of View, which shows that the group also fades the graphic
    // on its own object.
    ASSERT_EQ(list.vertices.size(), 6u * 4);
    // Group alpha and colour alpha multiply; the top canvas's badge is drawn last.
    EXPECT_NEAR(list.vertices[8].color.a, 0.5f, 1e-5);
    EXPECT_NEAR(list.vertices.back().color.a, 0.5f, 1e-5);
    EXPECT_EQ(list.vertices.back().color.r, 1);
    EXPECT_EQ(list.vertices.back().position, (Vec2{60, 1280 - 10}));  // bottom-right corner

    // A group alpha of 0 drops View and its rows, and a zero scale drops the badge, so just the
    // batch with Back and Card is left.
    faded->alpha = 0;
    badge->gameObject().transform().localScale = {0, 0, 1};
    ui.BuildDrawList(list);
    EXPECT_EQ(list.batches.size(), 1u);
}

TEST_F(DrawTest, AttachedRendererShowsTheCanvasUpsideRight) {
    auto renderer = Renderer::Create({});
    ASSERT_TRUE(renderer);
    ui.SetRenderer(renderer.get());
    ui.clearColor = Color::Black();
    ImageBox("Low", canvas, {0, 0, 100, 100}, Color{1, 0, 0, 1});  // bottom-left, y up
    GameObject* view = Box("View", canvas, {600, 1180, 120, 100});
    view->AddComponent<RectMask2D>();
    ImageBox("Clipped", view, {0, -100, 120, 200}, Color{0, 1, 0, 1});  // spills below the mask
    Step();
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(renderer->ReadPixels(px, w, h));
    ASSERT_EQ(w, 720);
    ASSERT_EQ(h, 1280);
    // Rows are stored from the top, so a height of 50 above the bottom is row 1280 - 1 - 50 =
    // 1229. The shift drops the lowest byte, alpha, and leaves 0xRRGGBB to compare.
    auto at = [&](int x, int yUp) { return px[size_t(h - 1 - yUp) * w + x] >> 8; };
    EXPECT_EQ(at(50, 50), 0xFF0000u);
    EXPECT_EQ(at(150, 50), 0u);
    EXPECT_EQ(at(650, 1230), 0x00FF00u);
    EXPECT_EQ(at(650, 1130), 0u);  // below the mask: clipped away
    // The renderer is local to this test and the UI belongs to the fixture, which outlives it, so
    // the UI must let go of the pointer first.
    ui.SetRenderer(nullptr);
}

TEST_F(DrawTest, StaticScreenRebuildsNothingAndFadesCostNoRebuild) {
    Image* img = ImageBox("Img", canvas, {0, 0, 100, 100});
    Text* label = Box("Label", canvas, {0, 200, 300, 60})->AddComponent<Text>();
    label->text = "hello";
    Step();
    DrawList list;
    ui.BuildDrawList(list);
    int imgBuilds = img->rebuildCount(), textBuilds = label->rebuildCount();
    size_t vertexCapacity = list.vertices.capacity();
    // The same list is filled again each time. Its capacity must stay as it was, so a still screen
    // does not make the vertex buffer grow.
    for (int i = 0; i < 5; ++i) {
        Step();
        ui.BuildDrawList(list);
    }
    EXPECT_EQ(img->rebuildCount(), imgBuilds);
    EXPECT_EQ(label->rebuildCount(), textBuilds);
    EXPECT_EQ(list.vertices.capacity(), vertexCapacity);

    img->color.a = 0.3f;
    label->color.a = 0.3f;
    ui.BuildDrawList(list);
    EXPECT_EQ(img->rebuildCount(), imgBuilds);
    EXPECT_EQ(label->rebuildCount(), textBuilds);

    // Colour and size both change before the next build, yet the image is rebuilt just once.
    img->color.r = 0.5f;
    img->transform().sizeDelta.x = 120;
    label->text = "bye";
    ui.BuildDrawList(list);
    EXPECT_EQ(img->rebuildCount(), imgBuilds + 1);
    EXPECT_EQ(label->rebuildCount(), textBuilds + 1);
    EXPECT_FALSE(label->layout().quads.empty());
}

// Counts what reaches the screen.
struct CountingRenderer : Renderer {
    int presents = 0;
    void Begin(Color) override {}
    void Draw(const DrawList&) override {}
    void Present() override { ++presents; }
    bool SavePng(const std::string&) override { return false; }
    bool ReadPixels(std::vector<uint32_t>&, int&, int&) override { return false; }
    int logicalWidth() const override { return 720; }
    int logicalHeight() const override { return 1280; }
};

TEST_F(DrawTest, AStillScreenIsDrawnOnceUntilSomethingChanges) {
    Image* img = ImageBox("Img", canvas, {0, 0, 100, 100});
    CountingRenderer screen;
    ui.SetRenderer(&screen);
    for (int i = 0; i < 4; ++i) Step();
    // The first frame is presented; the other three find nothing changed and are skipped.
    EXPECT_EQ(screen.presents, 1);
    img->color.a = 0.5f;  // a fade changes no mesh but changes the picture
    Step();
    EXPECT_EQ(screen.presents, 2);
    ui.RequestRedraw();  // the window was exposed
    Step();
    EXPECT_EQ(screen.presents, 3);
    Step();
    EXPECT_EQ(screen.presents, 3);
    ui.SetRenderer(nullptr);
}

TEST_F(DrawTest, FilledImagesCoverTheirFraction) {
    // The radial amounts stop at multiples of 45 degrees within a square, where swept angle and
    // covered area agree. For example, 0.125 of a full turn is a triangle of 100 * 100 / 2 = 5000
    // out of 40000.
    struct Case {
        Image::FillMethod method;
        int origin;
        float amount;
        bool clockwise;
        float fraction;
    } cases[] = {
        {Image::FillMethod::Horizontal, 0, 0.3f, true, 0.3f},
        {Image::FillMethod::Vertical, 1, 0.6f, true, 0.6f},
        {Image::FillMethod::Radial90, 0, 0.5f, true, 0.5f},
        {Image::FillMethod::Radial90, 2, 1, false, 1},
        {Image::FillMethod::Radial180, 0, 0.5f, true, 0.5f},
        {Image::FillMethod::Radial360, 0, 0.25f, true, 0.25f},
        {Image::FillMethod::Radial360, 3, 0.125f, false, 0.125f},
        {Image::FillMethod::Radial360, 1, 0.75f, true, 0.75f},
        {Image::FillMethod::Radial360, 0, 1, true, 1},
        {Image::FillMethod::Radial360, 0, 0, true, 0},
    };
    Image* img = ImageBox("Img", canvas, {0, 0, 200, 200});
    img->type = Image::Type::Filled;
    for (const Case& c : cases) {
        // Packs the case into one number for failure messages. The factor 99 keeps an amount of 1
        // within the last two digits, so origin 2 with amount 1 ends in 299.
        SCOPED_TRACE(int(c.method) * 1000 + c.origin * 100 + int(c.amount * 99));
        img->fillMethod = c.method;
        img->fillOrigin = c.origin;
        img->fillAmount = c.amount;
        img->fillClockwise = c.clockwise;
        EXPECT_NEAR(Area(img->GetMesh()) / (200 * 200), c.fraction, 1e-4);
    }
    // Horizontal from the right keeps the right edge.
    img->fillMethod = Image::FillMethod::Horizontal;
    // A quarter of 200 is 50, so the filled part runs from 150 to 200.
    img->fillOrigin = 1;
    img->fillAmount = 0.25f;
    const Mesh& m = img->GetMesh();
    float minX = 1e9f;
    for (auto& v : m.vertices) minX = std::min(minX, v.position.x);
    EXPECT_NEAR(minX, 150, 1e-3);
}

TEST_F(DrawTest, SlicedKeepsBordersAndModifiersAddCopiesBeneath) {
    auto tex = Texture::FromPixels(30, 30, std::vector<uint32_t>(900, 0xFFFFFFFF));
    auto sprite = Sprite::FromTexture(tex);
    sprite->border = {10, 10, 10, 10};
    Image* img = ImageBox("Img", canvas, {0, 0, 200, 100});
    img->SetSprite(sprite);
    img->type = Image::Type::Sliced;
    const Mesh& m = img->GetMesh();
    EXPECT_EQ(m.indices.size(), 9u * 6);
    EXPECT_NEAR(Area(m), 200 * 100, 1e-2);
    // The second column of vertices sits one border in, whatever the size.
    EXPECT_NEAR(m.vertices[1].position.x, 10, 1e-4);
    EXPECT_NEAR(m.vertices[1].uv.x, sprite->Uv({10, 0}).x, 1e-5);
    EXPECT_EQ(img->mainTexture(), tex.get());
    // The middle of the nine cells is left out, which leaves the eight along the border.
    img->fillCenter = false;
    EXPECT_EQ(img->GetMesh().indices.size(), 8u * 6);

    Image* plain = ImageBox("Plain", canvas, {300, 0, 50, 50});
    auto* shadow = plain->gameObject().AddComponent<Shadow>();
    shadow->effectDistance = {3, -4};
    const Mesh& s = plain->GetMesh();
    ASSERT_EQ(s.vertices.size(), 8u);
    // Vertices 0 to 3 are the shadow's copy and 4 to 7 the image itself.
    EXPECT_EQ(s.vertices[0].position, s.vertices[4].position + Vec2(3, -4));
    EXPECT_EQ(s.vertices[0].color, shadow->effectColor);
    EXPECT_EQ(s.indices.front(), 0u);  // the copy draws first
    shadow->effectDistance = {1, 1};
    Step();  // the effect notices its change
    EXPECT_EQ(plain->GetMesh().vertices[0].position,
              plain->GetMesh().vertices[4].position + Vec2(1, 1));
    // Adding an effect reaches the mesh without a Step. The 8 vertices so far are kept and copied
    // four times, making 40.
    plain->gameObject().AddComponent<Outline>();
    // Effects stack in component order: the outline copies the shadowed quad four times.
    EXPECT_EQ(plain->GetMesh().vertices.size(), 4u * 2 * (1 + 4));
}

TEST_F(DrawTest, UiTweensAnimateAndDieWithTheirComponent) {
    InstallTweens(engine);
    Image* img = ImageBox("Img", canvas, {0, 0, 100, 100});
    auto* group = img->gameObject().AddComponent<CanvasGroup>();
    img->type = Image::Type::Filled;
    // Half a second in, the one-second tweens are halfway and the two-second fill is a quarter
    // done, hence 0.5 and 0.75. The fade and the colour tween both write the image's alpha, but
    // with the same end, length and ease, so they agree.
    DoFade(*img, 0, 1).SetEase(Ease::Linear);
    DoFade(*group, 0.5f, 1).SetEase(Ease::Linear);
    DoFillAmount(*img, 0, 2).SetEase(Ease::Linear);
    DoColor(*img, Color{0, 0, 1, 0}, 1).SetEase(Ease::Linear);
    Step(30);
    EXPECT_NEAR(img->color.a, 0.5f, 0.02f);
    EXPECT_NEAR(img->color.r, 0.5f, 0.02f);
    EXPECT_NEAR(group->alpha, 0.75f, 0.02f);
    EXPECT_NEAR(img->fillAmount, 0.75f, 0.02f);
    // Removes just the Image. The group on the same object stays and its fade runs to the end. The
    // fill would still have half a second left after the next 60 frames, so the check that nothing
    // is tweening shows it was stopped early.
    Destroy(img);
    Step(60);
    EXPECT_FALSE(Tweens::IsTweening(img));
    EXPECT_NEAR(group->alpha, 0.5f, 1e-4);
}

}  // namespace
}  // namespace engine::test
