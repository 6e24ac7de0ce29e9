/*
 * Builds text layouts and checks the quads that come out: their colours, rasters, line breaks,
 * alignment and fitted sizes. Most tests go through a helper that lays text out in a roomy rect,
 * then compare quads with each other or with PreferredSize, so that they do not depend on exact
 * font metrics. The y axis points up, so a line's top is its rect's y plus its height. The last
 * test takes the quads on through a mesh and a draw list to real pixels.
 */
#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/render/RenderTestSupport.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// The default rect has its top at y = 0 and is 700 wide, enough for the short texts here to stay
// unwrapped.
TextLayoutResult Layout(std::string_view text, const TextStyle& style,
                        Rect rect = {0, -500, 700, 500}) {
    TextLayoutResult out;
    TextLayout::Build(text, style, rect, out);
    return out;
}

// Distinct line tops, for counting lines.
std::set<float> Tops(const TextLayoutResult& r) {
    // Tops are compared exactly, so the count equals the number of lines only when each line's
    // quads share one height. A blank line has no quads and is not counted.
    std::set<float> tops;
    for (const TextQuad& q : r.quads) tops.insert(q.rect.y + q.rect.height);
    return tops;
}

TEST(TextLayout, MarkupColoursBecomeQuadColours) {
    TextStyle style;
    style.color = {0, 0, 1, 0.5f};
    auto r = Layout(
        "<color=#FF0000>红色</color>蓝<color=green>绿</color><color=#00000080>黑</color>", style);
    // Each change of colour starts a new run with its own quad, so four colours give four quads.
    ASSERT_EQ(r.quads.size(), 4u);
    EXPECT_EQ(r.quads[0].color, (Color{1, 0, 0, 0.5f}));  // markup rgb, alpha x style alpha
    EXPECT_EQ(r.quads[1].color, style.color);
    EXPECT_EQ(r.quads[2].color, (Color{0, 1, 0, 0.5f}));
    // The tag's alpha 0x80 is 128 / 255 = 0.502, and times the style's 0.5 that is 0.251.
    EXPECT_NEAR(r.quads[3].color.a, 0.25f, 0.01f);
    EXPECT_LT(r.quads[0].rect.x, r.quads[1].rect.x);
    for (const TextQuad& q : r.quads) ASSERT_NE(q.texture, nullptr);
}

TEST(TextLayout, SizeAndBoldTagsChangeTheRaster) {
    TextStyle style;
    style.fontSize = 20;
    // The untagged characters around the big one show that the closing tag brings the old size
    // back.
    auto r = Layout("字<size=60>字</size>字<b>字</b>", style);
    ASSERT_EQ(r.quads.size(), 4u);
    // The sizes are 60 and 20, a ratio of 3; asking for 2.5 leaves room for rounding in the
    // raster.
    EXPECT_GT(r.quads[1].rect.height, 2.5f * r.quads[0].rect.height);
    EXPECT_EQ(r.quads[2].rect.height, r.quads[0].rect.height);
    // Bold text needs a raster of its own, so it cannot share the texture of the plain character.
    EXPECT_NE(r.quads[3].texture, r.quads[0].texture);
    // Baselines line up: the big glyph's bottom hangs lower by its larger descent only.
    EXPECT_LT(r.quads[1].rect.y, r.quads[0].rect.y);
    EXPECT_GT(r.quads[1].rect.y + r.quads[1].rect.height,
              r.quads[0].rect.y + r.quads[0].rect.height);
    // Out-of-range sizes are clamped rather than refused.
    auto huge = Layout("<size=5000>字</size>", style);
    // The character is still drawn, but far smaller than the 5000 asked for.
    ASSERT_EQ(huge.quads.size(), 1u);
    EXPECT_LT(huge.quads[0].rect.height, 400);
}

TEST(TextLayout, WrapsCjkAnywhereAndLatinAtSpaces) {
    TextStyle style;
    style.fontSize = 20;
    // Twenty CJK characters of ~20 units in 100 units: five to a line.
    auto cjk = Layout("一二三四五六七八九十一二三四五六七八九十", style, {0, -500, 100, 500});
    EXPECT_EQ(Tops(cjk).size(), 4u);
    // The extra unit allows for glyph rounding at the right edge.
    for (const TextQuad& q : cjk.quads) EXPECT_LE(q.rect.x + q.rect.width, 101);

    // A width of 0 gives the size of the text on one line, and the boxes below are built from
    // these measured widths so they suit whatever font is in use.
    float word = TextLayout::PreferredSize("word", style, 0).x;
    float twoWords = TextLayout::PreferredSize("word word", style, 0).x;
    auto latin = Layout("word word word", style, {0, -500, twoWords + 1, 500});
    // The box holds two words and one unit more, so the third word moves down. Each line is one
    // run, hence two quads.
    ASSERT_EQ(latin.quads.size(), 2u);
    EXPECT_NEAR(latin.preferredSize.x, twoWords, 1);
    EXPECT_NEAR(latin.quads[1].rect.x, 0, 1);  // the second line starts with the word

    // One word of sixteen letters in a box four letters wide has no space to break at and is far
    // too long for a small shrink, so it is split between letters.
    auto longWord = Layout("wordwordwordword", style, {0, -500, word + 1, 500});
    EXPECT_EQ(longWord.quads.size(), 4u);

    // With wrapping off, ten characters stay on one line although the box is only 50 wide.
    style.wrap = false;
    EXPECT_EQ(Tops(Layout("一二三四五六七八九十", style, {0, -500, 50, 500})).size(), 1u);
    // Four lines are laid out, but the third is blank and has no quad, so three tops are seen.
    EXPECT_EQ(Tops(Layout("一\n二\n\n三", style)).size(), 3u);
}

TEST(TextLayout, ShrinksALittleRatherThanSplitAWordOrDropALine) {
    // The English wait-open panel: at its own sizes the title is wider than the box.
    const char* panel =
        "<size=70><color=#F2740E><b>Congratulations!</b></color></size>\n\n<size=40>You've "
        "received a cash reward!\nWatch the video to claim it</size>";
    TextStyle style;
    style.fontSize = 40;
    style.alignment = TextAnchor::MiddleCenter;
    style.clipVertical = true;
    Rect box{-250, -150, 500, 300};
    TextStyle wide = style;
    wide.wrap = false;
    // Makes sure the case is a real one: if the title fitted at size 70, nothing below would test
    // shrinking.
    ASSERT_GT(TextLayout::PreferredSize("<size=70><b>Congratulations!</b></size>", wide, 0).x,
              box.width);
    // The title gives one top and the body three, which makes the four expected; the blank line
    // between them adds none.
    auto r = Layout(panel, style, box);
    // Title, blank line, three lines of text (the first body line breaks at a space, as bold
    // is measured as drawn): the title stays one line and nothing is dropped.
    EXPECT_EQ(Tops(r).size(), 4u);
    // No quad may stick out at the sides, beyond one unit for rounding.
    for (const TextQuad& q : r.quads) {
        EXPECT_GE(q.rect.x, box.x - 1);
        EXPECT_LE(q.rect.x + q.rect.width, box.x + box.width + 1);
    }
    // All the text sits inside size tags, yet the shrink is reported against the style's own size.
    // It must happen, but take away no more than a quarter: 30 of 40.
    EXPECT_LT(r.fontSizeUsed, 40);
    EXPECT_GE(r.fontSizeUsed, 30);

    // Text that fits keeps its size; lines still break at spaces.
    auto fits = Layout("<size=70>Hi</size> there", style, box);
    EXPECT_EQ(fits.fontSizeUsed, 40);

    // Chinese needs no shrinking: it breaks between characters.
    TextStyle cjk;
    cjk.fontSize = 20;
    // Ten characters of about 20 units fill 100 units twice, so two lines are enough at full size.
    auto c = Layout("一二三四五六七八九十", cjk, {0, -500, 100, 500});
    EXPECT_EQ(c.fontSizeUsed, 20);
    EXPECT_EQ(Tops(c).size(), 2u);
}

TEST(TextLayout, AlignmentPlacesTheBlockInTheRect) {
    TextStyle style;
    Rect rect{-100, -50, 200, 100};
    struct Case {
        TextAnchor anchor;
        float expectX, expectY;  // block centre relative to the rect centre, in signs
    } cases[] = {{TextAnchor::UpperLeft, -1, 1},
                 {TextAnchor::MiddleCenter, 0, 0},
                 {TextAnchor::LowerRight, 1, -1}};
    for (const Case& c : cases) {
        style.alignment = c.anchor;
        auto r = Layout("字字", style, rect);
        // Both characters share one run, so the single quad is the whole block and its centre is
        // the block's centre.
        ASSERT_EQ(r.quads.size(), 1u);
        Vec2 centre = r.quads[0].rect.Center();
        // The rect is centred on the origin, so the sign of a coordinate tells the side. Less than
        // 3 units off counts as centred, which allows for rounding and uneven glyph metrics.
        auto sign = [](float v) { return std::fabs(v) < 3 ? 0.f : v > 0 ? 1.f : -1.f; };
        EXPECT_EQ(sign(centre.x), c.expectX) << int(c.anchor);
        EXPECT_EQ(sign(centre.y), c.expectY) << int(c.anchor);
    }
}

// Centred text's drawn ink sits in the middle of its rect, bold or not: what is measured for
// a line is what is drawn.
TEST(TextLayout, CentredTextsInkIsCentredBoldOrNot) {
    const Rect rect{-300, -60, 600, 120};
    const char* texts[] = {"LEVEL 1", "Play", "Tap Blast", "字字"};
    for (bool bold : {false, true}) {
        for (const char* text : texts) {
            SCOPED_TRACE(testing::Message() << text << (bold ? " bold" : ""));
            TextStyle style;
            style.fontSize = 56;
            style.bold = bold;
            style.alignment = TextAnchor::MiddleCenter;
            auto r = Layout(text, style, rect);
            ASSERT_FALSE(r.quads.empty());
            // Starts inverted, so the first inked column sets both ends.
            float left = 1e9f, right = -1e9f;
            for (const TextQuad& q : r.quads) {
                const Texture& t = *q.texture;
                // Looks for columns holding at least one pixel with alpha above 64, which leaves
                // out faint antialiased edges. The break ends only the scan of this column. Adding
                // x to the quad's left edge takes one texel as one layout unit.
                for (int x = 0; x < t.width(); ++x)
                    for (int y = 0; y < t.height(); ++y)
                        if ((t.pixels()[size_t(y) * t.width() + x] & 255) > 64) {
                            left = std::min(left, q.rect.x + float(x));
                            right = std::max(right, q.rect.x + float(x + 1));
                            break;
                        }
            }
            // Fails if no ink was found at all, since left would then still be the larger number.
            ASSERT_LT(left, right);
            // The drawn run centred as measured; its ink as near as the glyphs' side bearings
            // allow.
            const TextQuad& first = r.quads.front();
            const TextQuad& last = r.quads.back();
            // Two checks with different limits: the quads as measured must be centred within 3
            // units, the visible ink within 6.
            EXPECT_NEAR((first.rect.x + last.rect.x + last.rect.width) / 2, rect.x + rect.width / 2,
                        3.0f);
            EXPECT_NEAR((left + right) / 2, rect.x + rect.width / 2, 6.0f)
                << "ink from " << left << " to " << right;
        }
    }
}

TEST(TextLayout, BestFitPicksTheLargestSizeThatFits) {
    TextStyle style;
    style.bestFit = true;
    style.minSize = 10;
    style.maxSize = 60;
    std::string text = "这是一个需要自动调整字号才能放进框里的句子，越长越小。";
    Rect rect{0, 0, 200, 120};
    auto r = Layout(text, style, rect);
    // Strictly between the limits, so the size was found by fitting and not by stopping at minSize
    // or maxSize.
    EXPECT_GT(r.fontSizeUsed, 10);
    EXPECT_LT(r.fontSizeUsed, 60);
    EXPECT_LE(r.preferredSize.y, rect.height);
    // One size up must overflow the height; without this check, any smaller size that fits would
    // pass as well.
    style.fontSize = r.fontSizeUsed + 1;
    EXPECT_GT(TextLayout::PreferredSize(text, style, rect.width).y, rect.height);
    // The rect's y is its bottom edge, so this catches a last line hanging out below.
    for (const TextQuad& q : r.quads) EXPECT_GE(q.rect.y, rect.y - 1);

    // One character would fit at a larger size still, so maxSize is what stops it.
    auto short_ = Layout("短", style, rect);
    EXPECT_EQ(short_.fontSizeUsed, 60);
}

TEST(TextLayout, ClipVerticalDropsLinesThatDoNotFit) {
    TextStyle style;
    style.fontSize = 20;
    // The line height is measured, not assumed, so the rect below holds three lines and one unit
    // whatever the font.
    float line = TextLayout::PreferredSize("字", style, 0).y;
    style.clipVertical = true;
    auto r = Layout("一\n二\n三\n四\n五", style, {0, 0, 100, line * 3 + 1});
    EXPECT_EQ(Tops(r).size(), 3u);
    // The two dropped lines still count in preferredSize, so a caller can tell that the text was
    // cut.
    EXPECT_NEAR(r.preferredSize.y, line * 5, 1);  // what the text would need
}

TEST(TextLayout, InvalidOrUnbalancedMarkupShowsAsTyped) {
    TextStyle rich, plain;
    plain.richText = false;
    // The cases cover an unknown tag, a closing tag without its opening, an opening tag never
    // closed, bad values, and bare angle brackets.
    for (const char* text : {"<foo>字</foo>", "字</b>", "<b>字", "<color=nope>字</color>",
                             "<size=big>字</size>", "a < b > c", "</color><color=red>"}) {
        // The plain style lays out every character as typed, so an equal size means that no part
        // of the markup was taken out.
        EXPECT_EQ(TextLayout::PreferredSize(text, rich, 0),
                  TextLayout::PreferredSize(text, plain, 0))
            << text;
        EXPECT_EQ(TextLayout::StripMarkup(text), text);
    }
    // With rich text off even valid tags are text.
    EXPECT_GT(TextLayout::PreferredSize("<b>字</b>", plain, 0).x,
              2 * TextLayout::PreferredSize("<b>字</b>", rich, 0).x);
}

TEST(TextLayout, EscapedTextShowsAsTyped) {
    TextStyle rich, plain;
    plain.richText = false;
    // The second text already looks like an escape. It comes back unchanged only if the ampersand
    // is escaped too, not just the brackets.
    for (std::string raw : {"<color=red>x</color>", "&lt; & <b>", "普通"}) {
        std::string escaped = TextLayout::EscapeMarkup(raw);
        EXPECT_EQ(TextLayout::StripMarkup(escaped), raw);
        // Escaped text under rich rules must measure the same as the raw text with markup off.
        EXPECT_EQ(TextLayout::PreferredSize(escaped, rich, 0),
                  TextLayout::PreferredSize(raw, plain, 0))
            << raw;
    }
    EXPECT_EQ(TextLayout::StripMarkup("<color=red>红</color><size=40>字</size><b>粗</b>"),
              "红字粗");
}

TEST(TextLayout, ShadowAndOutlineComeBeforeTheFace) {
    TextStyle style;
    style.shadow = true;
    style.shadowOffset = {3, -3};
    style.outline = true;
    style.outlineColor = {1, 1, 1, 1};
    style.color = {0, 0, 0, 0.5f};
    auto r = Layout("描边", style);
    // Quads are drawn in order, so the face comes last and covers the shadow and the outline.
    ASSERT_EQ(r.quads.size(), 3u);
    const TextQuad &shadow = r.quads[0], &outline = r.quads[1], &face = r.quads[2];
    // The shadow needs no raster of its own: it is the face's texture, moved by shadowOffset. With
    // y up, -3 moves it down.
    EXPECT_EQ(shadow.texture, face.texture);
    EXPECT_EQ(shadow.rect.x, face.rect.x + 3);
    EXPECT_EQ(shadow.rect.y, face.rect.y - 3);
    // The face is half transparent and the shadow fades with it. The shadow colour itself is left
    // at its default here.
    EXPECT_NEAR(shadow.color.a, 0.25f, 1e-4);
    // The outline is a separate, wider raster, placed so that both share a centre.
    EXPECT_NE(outline.texture, face.texture);
    EXPECT_GT(outline.rect.width, face.rect.width);
    // The outline's own alpha 1 times the face's 0.5 gives 0.5.
    EXPECT_EQ(outline.color, (Color{1, 1, 1, 0.5f}));
    EXPECT_NEAR(outline.rect.Center().x, face.rect.Center().x, 1);
}

TEST(TextLayout, RebuildingReusesRasterisedRuns) {
    TextStyle style;
    auto first = Layout("缓存<color=red>测试</color>", style);
    // Counted after the first build, so any growth would come from the second one.
    size_t cached = TextLayout::CachedRunCount();
    TextLayoutResult again;
    TextLayout::Build("缓存<color=red>测试</color>", style, {0, -500, 700, 500}, again);
    EXPECT_EQ(TextLayout::CachedRunCount(), cached);
    // The sizes must match before the loop, which indexes both lists with one counter.
    ASSERT_EQ(again.quads.size(), first.quads.size());
    for (size_t i = 0; i < again.quads.size(); ++i)
        EXPECT_EQ(again.quads[i].texture, first.quads[i].texture);
    EXPECT_EQ(again.textures.size(), again.quads.size());
}

TEST(TextLayout, FontResolverPicksTheFile) {
    std::string asked;
    // The resolver turns a font name from the style into the path of a font file, and notes the
    // name it was given.
    TextLayout::SetFontResolver([&](std::string_view name) {
        asked = name;
        return std::string("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
    });
    TextStyle style;
    style.font = "Fonts/Title";
    EXPECT_EQ(Layout("字", style).quads.size(), 1u);
    EXPECT_EQ(asked, "Fonts/Title");
    // The resolver writes to a local of this test, so it is removed before that local goes away.
    TextLayout::SetFontResolver(nullptr);
}

TEST(TextLayout, ChineseRichTextRendersVisiblePixels) {
    auto renderer = test::Offscreen();
    ASSERT_TRUE(renderer);
    TextStyle style;
    style.fontSize = 48;
    style.color = Color::Black();
    auto r = Layout("猜歌<color=#FF0000>名</color>！", style, {0, 0, 720, 200});
    DrawList list;
    Mesh mesh;
    for (const TextQuad& q : r.quads) {
        // Each quad has its own texture, so the mesh is emptied and added to the list once per
        // quad.
        mesh.Clear();
        mesh.AddQuad(q.rect, q.uv, q.color);
        list.Add(mesh, Matrix2D::Trs({0, 600}, 0, {1, 1}), 1280, q.texture, nullptr);
    }
    renderer->Begin(Color::White());
    renderer->Draw(list);
    renderer->Present();
    test::Frame f = test::Read(*renderer);
    // Counts clearly dark and clearly red pixels. The blended edges towards the white background
    // fall into neither group, so the counts come from the solid parts of the strokes.
    int dark = 0, red = 0;
    for (uint32_t p : f.px) {
        int R = int(p >> 24), G = int(p >> 16 & 0xFF), B = int(p >> 8 & 0xFF);
        if (R < 100 && G < 100 && B < 100) ++dark;
        if (R > 200 && G < 80 && B < 80) ++red;
    }
    EXPECT_GT(dark, 300);
    EXPECT_GT(red, 100);
    // The picture is left in the temporary directory, where it can be looked at by eye.
    EXPECT_TRUE(renderer->SavePng(::testing::TempDir() + "render_chinese_text.png"));
}

}  // namespace
}  // namespace engine
