#include "platform/sdl/Polyline.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {
namespace {

// A miter may reach this many half-widths from its point (a turn of up to 120 degrees).
constexpr float kMiterLimit = 2.0f;
// Segments are cut into pieces of at most this many pixels: a software rasteriser scans the
// bounding box of each triangle, which for a long diagonal is mostly empty.
constexpr float kPieceLength = 16.0f;

SDL_Color mixColor(SDL_Color a, SDL_Color b, float t) {
  auto ch = [t](Uint8 x, Uint8 y) { return static_cast<Uint8>(std::lround(x + (y - x) * t)); };
  return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), ch(a.a, b.a)};
}

glm::vec2 leftNormal(glm::vec2 from, glm::vec2 to) {
  const glm::vec2 d = glm::normalize(to - from);
  return {-d.y, d.x};
}

struct Join {
  glm::vec2 leftIn, rightIn;    // where the segment before ends
  glm::vec2 leftOut, rightOut;  // where the segment after starts
};

}  // namespace

void appendPolyline(GeometryBatch& batch, const std::vector<PolylinePoint>& input) {
  std::vector<PolylinePoint> pts;
  pts.reserve(input.size());
  for (const PolylinePoint& p : input) {
    if (pts.empty() || glm::distance(pts.back().position, p.position) > 0.01f) pts.push_back(p);
  }
  const std::size_t n = pts.size();
  if (n < 2) return;

  std::vector<Join> joins(n);
  for (std::size_t k = 0; k < n; ++k) {
    const glm::vec2 p = pts[k].position;
    const float hw = pts[k].width * 0.5f;
    const glm::vec2 nIn = leftNormal(pts[k == 0 ? 0 : k - 1].position, pts[k == 0 ? 1 : k].position);
    const glm::vec2 nOut = k + 1 < n ? leftNormal(p, pts[k + 1].position) : nIn;
    Join& j = joins[k];
    const glm::vec2 sum = nIn + nOut;
    const float sumLength = glm::length(sum);
    const glm::vec2 miter = sumLength > 1e-6f ? sum / sumLength : nIn;
    const float cosHalf = glm::dot(miter, nIn);
    if (sumLength > 1e-6f && cosHalf > 1.0f / kMiterLimit) {
      const glm::vec2 offset = miter * (hw / cosHalf);
      j = {p + offset, p - offset, p + offset, p - offset};
      continue;
    }
    j = {p + nIn * hw, p - nIn * hw, p + nOut * hw, p - nOut * hw};
    // Bevel: fill the notch on the outer side of the turn.
    const glm::vec2 dIn(nIn.y, -nIn.x), dOut(nOut.y, -nOut.x);
    const bool turnsLeft = dIn.x * dOut.y - dIn.y * dOut.x > 0.0f;
    const int centre = batch.addVertex(p, pts[k].color);
    const int a = batch.addVertex(turnsLeft ? j.rightIn : j.leftIn, pts[k].color);
    const int b = batch.addVertex(turnsLeft ? j.rightOut : j.leftOut, pts[k].color);
    batch.addTriangle(centre, a, b);
  }
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const Join& from = joins[i];
    const Join& to = joins[i + 1];
    const float length = glm::distance(pts[i].position, pts[i + 1].position);
    const int pieces = std::max(1, static_cast<int>(std::ceil(length / kPieceLength)));
    int left = batch.addVertex(from.leftOut, pts[i].color);
    int right = batch.addVertex(from.rightOut, pts[i].color);
    for (int k = 1; k <= pieces; ++k) {
      const float t = static_cast<float>(k) / static_cast<float>(pieces);
      const SDL_Color color = mixColor(pts[i].color, pts[i + 1].color, t);
      const int nextLeft = batch.addVertex(glm::mix(from.leftOut, to.leftIn, t), color);
      const int nextRight = batch.addVertex(glm::mix(from.rightOut, to.rightIn, t), color);
      batch.addTriangle(left, right, nextRight);
      batch.addTriangle(left, nextRight, nextLeft);
      left = nextLeft;
      right = nextRight;
    }
  }
}

}  // namespace platform::sdl
