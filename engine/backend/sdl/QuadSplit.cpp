#include "engine/backend/sdl/QuadSplit.h"

#include <algorithm>
#include <cmath>

namespace eng::sdl {

namespace {

// The point at (s, t) of the quad's corners, s along bottom-left to bottom-right and t along
// bottom-left to top-left: exact for the parallelograms that affine placement makes.
Vec2 at(const Vec2 (&c)[4], float s, float t) {
    const Vec2 bottom = c[0] * (1 - s) + c[1] * s;
    const Vec2 top = c[3] * (1 - s) + c[2] * s;
    return bottom * (1 - t) + top * t;
}

int piecesAlong(float length, float longestEdge) {
    return std::max(1, static_cast<int>(std::ceil(length / longestEdge)));
}

}  // namespace

void splitQuad(const Quad& quad, float longestEdge, const std::function<void(const Quad&)>& emit) {
    const float across =
        std::max(quad.pos[0].distance(quad.pos[1]), quad.pos[3].distance(quad.pos[2]));
    const float up = std::max(quad.pos[0].distance(quad.pos[3]), quad.pos[1].distance(quad.pos[2]));
    const int columns = piecesAlong(across, longestEdge), rows = piecesAlong(up, longestEdge);
    if (columns == 1 && rows == 1) {
        emit(quad);
        return;
    }
    // Corners shared by neighbouring pieces are computed once, so no seam opens between them.
    for (int row = 0; row < rows; ++row) {
        const float t0 = static_cast<float>(row) / rows, t1 = static_cast<float>(row + 1) / rows;
        for (int column = 0; column < columns; ++column) {
            const float s0 = static_cast<float>(column) / columns;
            const float s1 = static_cast<float>(column + 1) / columns;
            Quad piece;
            piece.color = quad.color;
            const float s[4] = {s0, s1, s1, s0}, t[4] = {t0, t0, t1, t1};
            for (int i = 0; i < 4; ++i) {
                piece.pos[i] = at(quad.pos, s[i], t[i]);
                piece.uv[i] = at(quad.uv, s[i], t[i]);
            }
            emit(piece);
        }
    }
}

}  // namespace eng::sdl
