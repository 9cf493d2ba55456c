// Big quads cut into pieces for SDL's software renderer: the pieces stay under the edge limit,
// tile the quad without gaps, and carry texture coordinates and colour as the whole would.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/backend/sdl/QuadSplit.h"

namespace {

using eng::Vec2;
using eng::sdl::Quad;
using eng::sdl::splitQuad;

// A w x h quad turned by `degrees` about its bottom-left corner at (x, y), covering uv 0..1.
Quad placed(float x, float y, float w, float h, float degrees) {
    const float a = degrees * 3.14159265f / 180, c = std::cos(a), s = std::sin(a);
    const Vec2 along{w * c, w * s}, up{-h * s, h * c}, origin{x, y};
    Quad q;
    q.pos[0] = origin;
    q.pos[1] = origin + along;
    q.pos[2] = origin + along + up;
    q.pos[3] = origin + up;
    q.uv[0] = {0, 1};
    q.uv[1] = {1, 1};
    q.uv[2] = {1, 0};
    q.uv[3] = {0, 0};
    q.color = {10, 20, 30, 40};
    return q;
}

float area(const Quad& q) {
    float twice = 0;
    for (int i = 0; i < 4; ++i) {
        const Vec2 a = q.pos[i], b = q.pos[(i + 1) % 4];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) / 2;
}

struct Case {
    const char* name;
    Quad quad;
    size_t pieces;
};

class QuadSplit : public ::testing::TestWithParam<Case> {};

TEST_P(QuadSplit, PiecesTileTheQuadUnderTheLimit) {
    const Case& c = GetParam();
    std::vector<Quad> pieces;
    splitQuad(c.quad, 512, [&](const Quad& q) { pieces.push_back(q); });
    ASSERT_EQ(pieces.size(), c.pieces);

    float covered = 0;
    for (const Quad& p : pieces) {
        covered += area(p);
        EXPECT_EQ(p.color.r, 10);
        EXPECT_EQ(p.color.a, 40);
        for (int i = 0; i < 4; ++i) {
            EXPECT_LE(p.pos[i].distance(p.pos[(i + 1) % 4]), 512.5f);
            // Texture coordinates follow position: the uv of a point is where it lies in the quad.
            const Vec2 d = p.pos[i] - c.quad.pos[0];
            const Vec2 along = c.quad.pos[1] - c.quad.pos[0], up = c.quad.pos[3] - c.quad.pos[0];
            const float s =
                (d.x * along.x + d.y * along.y) / (along.x * along.x + along.y * along.y);
            const float t = (d.x * up.x + d.y * up.y) / (up.x * up.x + up.y * up.y);
            EXPECT_NEAR(p.uv[i].x, s, 1e-4);
            EXPECT_NEAR(p.uv[i].y, 1 - t, 1e-4);
        }
    }
    EXPECT_NEAR(covered, area(c.quad), area(c.quad) * 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Quads, QuadSplit,
    ::testing::Values(Case{"SmallKeptWhole", placed(10, 20, 500, 300, 0), 1},
                      Case{"WideCutInColumns", placed(-764, -570, 2008, 400, 0), 4},
                      Case{"BigCutInAGrid", placed(-764, -570, 2008, 2008, 0), 16},
                      Case{"TurnedCutAlongItsOwnEdges", placed(0, 0, 1100, 600, 30), 6}),
    [](const auto& info) { return info.param.name; });

TEST(QuadSplitSeams, NeighbouringPiecesShareTheirCornersExactly) {
    std::vector<Quad> pieces;
    splitQuad(placed(3.3f, 7.7f, 1500, 1100, 17), 512, [&](const Quad& q) { pieces.push_back(q); });
    ASSERT_EQ(pieces.size(), 9u);  // 3 x 3, row by row
    for (size_t i = 0; i + 1 < pieces.size(); ++i) {
        if ((i + 1) % 3 == 0) continue;
        EXPECT_EQ(pieces[i].pos[1], pieces[i + 1].pos[0]);
        EXPECT_EQ(pieces[i].pos[2], pieces[i + 1].pos[3]);
    }
    for (size_t i = 0; i + 3 < pieces.size(); ++i)
        EXPECT_EQ(pieces[i].pos[3], pieces[i + 3].pos[0]);
}

}  // namespace
