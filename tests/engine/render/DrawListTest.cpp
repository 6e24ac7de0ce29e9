/*
 * Checks how meshes are gathered into one vertex and index buffer with a list of draw batches. Add
 * transforms each mesh, flips canvas y against the given screen height, multiplies in the tint and
 * either extends the last batch or starts a new one. No renderer is needed, since the tests read
 * the resulting arrays directly.
 */
#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include "engine/render/Texture.h"

namespace engine {
namespace {

Mesh Quad() {
    Mesh m;
    m.AddQuad({0, 0, 10, 10}, {0, 0, 1, 1}, Color{1, 0.5f, 1, 1});
    return m;
}

TEST(DrawList, TransformsFlipsTintsAndOffsetsIndices) {
    DrawList list;
    Mesh m = Quad();
    list.Add(m, Matrix2D::Trs({5, 5}, 0, {1, 1}), 100, nullptr, nullptr);
    list.Add(m, Matrix2D::Trs({100, 20}, 0, {2, 2}), 100, nullptr, nullptr, {0.5f, 1, 1, 0.5f});
    ASSERT_EQ(list.vertices.size(), 8u);
    // Corner 1 is the top-left: canvas (100, 40) -> screen (100, 60); v flips to 0.
    EXPECT_EQ(list.vertices[5].position, Vec2(100, 60));
    EXPECT_EQ(list.vertices[5].uv, Vec2(0, 0));
    EXPECT_EQ(list.vertices[4].position, Vec2(100, 80));
    EXPECT_EQ(list.vertices[4].uv, Vec2(0, 1));
    // The tint multiplies the vertex colour channel by channel: red 1 x 0.5, green 0.5 x 1, alpha
    // 1 x 0.5.
    EXPECT_EQ(list.vertices[4].color, (Color{0.5f, 0.5f, 1, 0.5f}));
    EXPECT_EQ(list.vertices[0].color, (Color{1, 0.5f, 1, 1}));
    ASSERT_EQ(list.indices.size(), 12u);
    // The second quad's indices move up by the four vertices already in the list; without that it
    // would draw the first quad again.
    EXPECT_EQ(list.indices[6], 4u);
    EXPECT_EQ(list.indices[11], 7u);
}

TEST(DrawList, MergesBatchesWhenTextureAndClipMatch) {
    auto a = Texture::FromPixels(1, 1, {0xFFFFFFFF});
    auto b = Texture::FromPixels(1, 1, {0xFFFFFFFF});
    // clip1Copy has the same values at another address, so clips must be compared by value.
    Rect clip1{0, 0, 50, 50}, clip1Copy = clip1, clip2{0, 0, 60, 50};
    struct Step {
        Texture* texture;
        const Rect* clip;
    };
    // Returning to a after b gives three batches, not two: merging across b would change the
    // drawing order. A null texture batches with the white one.
    struct Case {
        std::vector<Step> steps;
        size_t batches;
    } cases[] = {
        {{{a.get(), nullptr}, {a.get(), nullptr}, {a.get(), nullptr}}, 1},
        {{{nullptr, nullptr}, {Texture::White(), nullptr}}, 1},
        {{{a.get(), nullptr}, {b.get(), nullptr}, {a.get(), nullptr}}, 3},
        {{{a.get(), &clip1}, {a.get(), &clip1Copy}}, 1},
        {{{a.get(), &clip1}, {a.get(), &clip2}}, 2},
        {{{a.get(), &clip1}, {a.get(), nullptr}}, 2},
    };
    Mesh m = Quad();
    for (size_t i = 0; i < std::size(cases); ++i) {
        DrawList list;
        for (const Step& s : cases[i].steps) list.Add(m, {}, 100, s.texture, s.clip);
        ASSERT_EQ(list.batches.size(), cases[i].batches) << "case " << i;
        // Batches must cover the index buffer end to end, with no gap or overlap.
        uint32_t next = 0;
        for (const DrawBatch& batch : list.batches) {
            EXPECT_EQ(batch.firstIndex, next);
            next += batch.indexCount;
        }
        EXPECT_EQ(next, list.indices.size());
    }
}

TEST(DrawList, ClearKeepsCapacity) {
    DrawList list;
    Mesh m = Quad();
    for (int i = 0; i < 100; ++i) list.Add(m, {}, 100, nullptr, nullptr);
    const UIVertex* data = list.vertices.data();
    list.Clear();
    for (int i = 0; i < 100; ++i) list.Add(m, {}, 100, nullptr, nullptr);
    EXPECT_EQ(list.vertices.data(), data);
}

}  // namespace
}  // namespace engine
