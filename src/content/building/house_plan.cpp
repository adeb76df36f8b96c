/*
 * Holds the house's walls and works out the rectangles they are built from. Openings gives a
 * wall's windows and doorways in order of x, Around cuts the wall into the pieces left between
 * them, and Along tells where a room touches it. All three work in the wall's own space.
 */
#include "content/building/house_plan.h"

#include <algorithm>
#include <cmath>

namespace dunholt::house_plan {
namespace {

constexpr Rect Window(float x, float width = 1.4f) {
  return {{x - width / 2, 1.15f}, {x + width / 2, 2.45f}};
}

constexpr Rect Doorway(float x, float width = 1.2f) {
  return {{x - width / 2, 0}, {x + width / 2, 2.35f}};
}

}  // namespace

std::vector<Rect> Wall::Openings() const {
  std::vector<Rect> all = windows;
  all.insert(all.end(), doorways.begin(), doorways.end());
  std::ranges::sort(all, {}, [](const Rect& opening) { return opening.min.x; });
  return all;
}

// Sweeps from -x to +x, so the openings must be sorted and must not overlap. A window leaves
// pieces beside, above and below it, a doorway none below. Without openings the whole wall is one
// piece.
std::vector<Rect> Wall::Around(const std::vector<Rect>& openings) const {
  const float top = IsOuter() ? kWallTop : kCeiling;
  std::vector<Rect> pieces;
  float x = -length / 2;
  for (const Rect& opening : openings) {
    pieces.push_back({{x, 0}, {opening.min.x, top}});
    pieces.push_back({{opening.min.x, opening.max.y}, {opening.max.x, top}});
    if (opening.min.y > 0) pieces.push_back({{opening.min.x, 0}, {opening.max.x, opening.min.y}});
    x = opening.max.x;
  }
  pieces.push_back({{x, 0}, {length / 2, top}});
  return pieces;
}

Vec2 Wall::Along(const Room& room, float side) const {
  constexpr float kTouching = 0.01f;
  Bounds area;
  for (const Vec2 corner : {room.area.min, room.area.max}) {
    // Include sorts the corners anew, since a turned wall can swap their min and max.
    area.Include(glm::inverse(spot.Rotation()) * (Vec3{corner.x, 0, corner.y} - spot.position));
  }
  // For the living room and the front wall, side -1 gives 2.88 - 2.76 = 0.12, half of 0.24, so
  // they touch.
  const float distance = side > 0 ? area.min.z : -area.max.z;
  return std::abs(distance - thickness / 2) < kTouching ? Vec2{area.min.x, area.max.x} : Vec2{0, 0};
}

const std::vector<Wall>& Walls() {
  static const std::vector<Wall> walls = {
      {{{0, 0, 2.88f}, 0}, 10.4f, kOuterWall, {Window(-3.55f), Window(3.55f)}, {Doorway(0)}},
      {{{-5.08f, 0, -1.2f}, 270}, 7.92f, kOuterWall, {Window(-2.2f, 1.1f), Window(2.2f, 1.1f)}},
      {{{0, 0, -5.28f}, 180}, 10.4f, kOuterWall, {Window(-3.4f, 0.8f), Window(0.2f)}},
      {{{5.08f, 0, -1.2f}, 90}, 7.92f, kOuterWall, {Window(-2, 1.4f)}},
      {{{0, 0, -1.2f}, 0}, 9.92f, kInnerWall, {}, {Doorway(-0.4f), Doorway(2.7f)}},
      {{{-1.5f, 0, 0.815f}, 90}, 3.89f, kInnerWall, {}, {Doorway(0, 1.6f)}},
      {{{1.7f, 0, -3.215f}, 90}, 3.89f, kInnerWall},
  };
  return walls;
}

}  // namespace dunholt::house_plan
