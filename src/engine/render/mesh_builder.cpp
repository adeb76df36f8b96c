/*
 * Builds meshes out of solids, flat faces and labels, which all end up in one list of vertices and
 * triangles. A shape is first made as a patch in its own coordinates, with normals that point
 * outwards; then it is painted, split into facets if wanted, and moved by the current placement as
 * it is appended. Placements nest through callbacks, each put back when its callback returns.
 * Triangles are wound to fit their normals, so a shape has to get its normals right rather than
 * its corner order. Building copies the result into a mesh, and the cache at the end keeps
 * finished meshes by key.
 */
#include "engine/render/mesh_builder.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <numeric>
#include <string>

namespace dunholt {
namespace {

using Outline = MeshBuilder::Outline;

// Neighbouring bands of a profile that bend by less than about 62 degrees share their shading.
constexpr float kSmoothBendCosine = 0.47f;
// Labels higher than this are painted 128 pixels high instead of 64.
constexpr float kBigLabelHeight = 0.3f;

// The direction `step` of `steps` round the y axis. Step 0 lies half a step off +z, so that a flat
// side faces the front.
Vec3 Radial(int step, int steps) {
  // With 4 steps, step 0 lies at 45 degrees and step 3 at 315, so the side between them faces +z.
  const float angle = 2 * kPi * (step + 0.5f) / steps;
  return {std::sin(angle), 0, std::cos(angle)};
}

std::uint32_t AddVertex(MeshData& patch, Vec3 position, Vec3 normal) {
  patch.vertices.push_back({.position = position, .normal = normal});
  return static_cast<std::uint32_t>(patch.vertices.size() - 1);
}

// Points to the side from which a, b, c is visible, and is twice as long as the triangle's area.
Vec3 AreaNormal(const MeshData& patch, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const Vec3 origin = patch.vertices[a].position;
  return glm::cross(patch.vertices[b].position - origin, patch.vertices[c].position - origin);
}

// Winds the triangle to agree with its vertices' normals, and drops it when it has no area.
void AddTriangle(MeshData& patch, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const Vec3 area = AreaNormal(patch, a, b, c);
  // Rings that shrink to a point, as at a cone's tip or a sphere's pole, make such triangles.
  // WithFacets could not normalize their zero normal.
  if (SquaredLength(area) < 1e-18f) return;
  const Vec3 shaded =
      patch.vertices[a].normal + patch.vertices[b].normal + patch.vertices[c].normal;
  if (glm::dot(area, shaded) < 0) std::swap(b, c);
  patch.indices.insert(patch.indices.end(), {a, b, c});
}

void AddQuad(MeshData& patch, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  // The corners must go round the rim, in either direction. Each half is wound and dropped by
  // itself, so a quad with two equal corners becomes one triangle.
  AddTriangle(patch, a, b, c);
  AddTriangle(patch, a, c, d);
}

// Joins two rings of vertices, each given by its first index.
void JoinRings(MeshData& patch, std::uint32_t lower, std::uint32_t upper, int sides) {
  for (int i = 0; i < sides; ++i) {
    // The last side wraps round to the first vertex, so a ring needs no doubled seam.
    const int next = (i + 1) % sides;
    AddQuad(patch, lower + i, lower + next, upper + next, upper + i);
  }
}

// Gives every triangle three vertices of its own, because a shared vertex can hold only one
// normal. The rest of the vertex is copied, so paint and labels survive.
MeshData WithFacets(const MeshData& patch) {
  MeshData flat;
  for (std::size_t i = 0; i < patch.indices.size(); i += 3) {
    const std::uint32_t* corners = &patch.indices[i];
    const Vec3 normal = glm::normalize(AreaNormal(patch, corners[0], corners[1], corners[2]));
    for (int k = 0; k < 3; ++k) {
      flat.indices.push_back(static_cast<std::uint32_t>(flat.vertices.size()));
      flat.vertices.push_back(patch.vertices[corners[k]]);
      flat.vertices.back().normal = normal;
    }
  }
  return flat;
}

// Three vertices at each corner, one for each face that meets there. The chamfers only join them,
// so their shading runs from one face to the next and reads as a round edge.
MeshData ChamferedBox(Vec3 center, Vec3 half, float chamfer) {
  MeshData patch;
  for (int corner = 0; corner < 8; ++corner) {
    // The bits of `corner` choose the side on x, y and z: corner 5, binary 101, is (1, -1, 1).
    const Vec3 side{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
    for (int axis = 0; axis < 3; ++axis) {
      Vec3 normal = kZero;
      normal[axis] = side[axis];
      // Only the vertex's own axis reaches the full half size. With a half of 1 and a chamfer of
      // 0.1, corner 7 has its x vertex at (1, 0.9, 0.9). With no chamfer the three coincide, and
      // the joining triangles are dropped for want of area.
      AddVertex(patch, center + side * (half - chamfer) + normal * chamfer, normal);
    }
  }
  const auto at = [](int corner, int axis) { return std::uint32_t(corner * 3 + axis); };
  for (int axis = 0; axis < 3; ++axis) {
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    const int along = 1 << axis, du = 1 << u, dv = 1 << v;
    // The two faces across this axis. Adding du or dv to a corner sets its bit, so it steps along
    // that side.
    for (const int c : {0, along}) {
      AddQuad(patch, at(c, axis), at(c + du, axis), at(c + du + dv, axis), at(c + dv, axis));
    }
    // The four edges parallel to this axis, each a strip from the face towards u to the face
    // towards v.
    for (const int c : {0, du, dv, du + dv}) {
      AddQuad(patch, at(c, u), at(c + along, u), at(c + along, v), at(c, v));
    }
  }
  // The small triangle that closes each corner between its three chamfers.
  for (int c = 0; c < 8; ++c) AddTriangle(patch, at(c, 0), at(c, 1), at(c, 2));
  return patch;
}

// The right-hand normal of the way from a to b: outwards for a rising profile.
Vec2 SideNormal(Vec2 a, Vec2 b) { return Normalized(Vec2{b.y - a.y, a.x - b.x}); }

// Gives the same answer from both sides of a smooth bend, so the shading has no seam there; at a
// sharp one each side keeps its own normal.
Vec2 Blended(Vec2 own, Vec2 neighbour) {
  return glm::dot(own, neighbour) > kSmoothBendCosine ? Normalized(own + neighbour) : own;
}

// Points of a circle between two angles.
void AppendArc(Outline& profile, Vec2 center, float radius, float from, float to, int steps) {
  // Both ends are included, which makes steps + 1 points.
  for (int i = 0; i <= steps; ++i) {
    const float angle = glm::radians(from + (to - from) * i / steps);
    // The cosine of 90 degrees is not quite 0 as a float. Lathe looks for a distance of exactly 0
    // to find a pole.
    const float out = std::abs(std::cos(angle)) < 1e-5f ? 0 : std::cos(angle);
    profile.push_back(center + radius * Vec2{out, std::sin(angle)});
  }
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

Outline Anticlockwise(Outline outline) {
  float area = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    // Adds up twice the signed area, which is positive when the points run anticlockwise: the unit
    // square gives 2.
    area += Cross(outline[i], outline[(i + 1) % outline.size()]);
  }
  if (area < 0) std::ranges::reverse(outline);
  return outline;
}

// Cuts an anticlockwise outline into triangles by clipping its ears.
std::vector<std::uint32_t> Triangulate(const Outline& outline) {
  std::vector<std::uint32_t> left(outline.size()), triangles;
  std::iota(left.begin(), left.end(), 0);
  // `i` moves on only after a miss, and a whole round of misses ends the loop. An outline that
  // crosses itself thus gives an incomplete list instead of an endless loop. A square takes two
  // cuts: 0, 1, 2 and then 0, 2, 3.
  for (std::size_t i = 0, misses = 0; left.size() >= 3 && misses < left.size();) {
    const std::size_t tip = (i + 1) % left.size();
    const std::uint32_t ia = left[i % left.size()], ib = left[tip];
    const std::uint32_t ic = left[(i + 2) % left.size()];
    const Vec2 a = outline[ia], b = outline[ib], c = outline[ic];
    const auto inside = [&](std::uint32_t other) {
      const Vec2 p = outline[other];
      // Points are compared by place, not by index, so an outline that touches itself at a corner
      // does not block that corner. A point on an edge counts as inside.
      return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
             Cross(a - c, p - c) >= 0;
    };
    // A negative turn is a hollow corner. A straight one is cut off too, and AddTriangle later
    // drops its flat triangle.
    if (Cross(b - a, c - b) < 0 || std::ranges::any_of(left, inside)) {
      ++i, ++misses;
      continue;
    }
    triangles.insert(triangles.end(), {ia, ib, ic});
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(tip));
    misses = 0;
  }
  return triangles;
}

}  // namespace

void MeshBuilder::Box(Vec3 center, Vec3 size, Paint paint, float chamfer) {
  // Block may pass corners in any order, so a size can be negative here.
  const Vec3 half = glm::abs(size) / 2.f;
  // A wider chamfer would turn the box inside out. A plate 0.02 thick has at most 0.01.
  chamfer = std::min({chamfer, half.x, half.y, half.z});
  AddPatch(ChamferedBox(center, half, chamfer), paint);
}

void MeshBuilder::Block(Vec3 corner, Vec3 opposite, Paint paint, float chamfer) {
  Box((corner + opposite) / 2.f, opposite - corner, paint, chamfer);
}

void MeshBuilder::Beam(Vec3 from, Vec3 to, Vec2 section, Paint paint) {
  const Vec3 way = to - from;
  // LookRotation needs an up direction that is not parallel to the beam, so one within about 2.6
  // degrees of vertical uses another.
  const bool upright = std::abs(Normalized(way).y) > 0.999f;
  const Mat4 turn = glm::mat4_cast(LookRotation(way, upright ? kForward : kUp));
  // The box's z axis runs along the beam, so `section` is its width and height across it.
  Transformed(glm::translate(Mat4(1), (from + to) / 2.f) * turn, [&] {
    Box(kZero, {section, glm::length(way)}, paint);
  });
}

void MeshBuilder::Taper(Vec3 base, Vec2 bottom, Vec2 top, float height, Paint paint) {
  // Walking the rim in this order makes the corners passed to Quad below give a cross product that
  // points outwards.
  const auto rim = [&](Vec2 size, float y) {
    const Vec2 h = size / 2.f;
    return std::vector<Vec3>{base + Vec3{-h.x, y, -h.y}, base + Vec3{-h.x, y, h.y},
                             base + Vec3{h.x, y, h.y}, base + Vec3{h.x, y, -h.y}};
  };
  const auto low = rim(bottom, 0), high = rim(top, height);
  AddFace(low, -kUp, paint);
  AddFace(high, kUp, paint);
  for (int i = 0; i < 4; ++i) Quad(low[i], low[(i + 1) % 4], high[(i + 1) % 4], high[i], paint);
}

void MeshBuilder::Cylinder(Vec3 base, float radius, float height, Paint paint, int sides) {
  Cone(base, radius, radius, height, paint, sides);
}

void MeshBuilder::Cone(Vec3 base, float radius, float topRadius, float height, Paint paint,
                       int sides) {
  // Lathe makes only the side. The caps have vertices of their own, which keeps the rim sharp, and
  // use the same Radial steps, so the edges meet. An end with no radius gets no cap.
  Lathe(base, {{radius, 0}, {topRadius, height}}, paint, sides);
  std::vector<Vec3> bottom, top;
  for (int i = 0; i < sides; ++i) {
    bottom.push_back(base + Radial(i, sides) * radius);
    top.push_back(base + Radial(i, sides) * topRadius + kUp * height);
  }
  if (radius > 0) AddFace(bottom, -kUp, paint);
  if (topRadius > 0) AddFace(top, kUp, paint);
}

// Turns a profile round the y axis, x being the distance from it. A rising profile faces outwards
// and a falling one inwards. The ends are not closed.
void MeshBuilder::Lathe(Vec3 base, const Outline& profile, Paint paint, int sides) {
  MeshData patch;
  const auto addRing = [&](Vec2 point, Vec2 normal) {
    // A blunt tip is the pole of something round.
    if (point.x == 0 && std::abs(normal.y) > 0.8f) normal = {0, normal.y > 0 ? 1 : -1};
    const auto first = static_cast<std::uint32_t>(patch.vertices.size());
    for (int i = 0; i < sides; ++i) {
      const Vec3 out = Radial(i, sides);
      AddVertex(patch, base + out * point.x + kUp * point.y, out * normal.x + kUp * normal.y);
    }
    return first;
  };
  std::uint32_t ring = 0;
  bool continues = false;
  for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
    const Vec2 normal = SideNormal(profile[i], profile[i + 1]);
    // The last band has no neighbour; its own normal reversed has a cosine of -1, so it is neither
    // blended nor continued.
    const Vec2 next = i + 2 < profile.size() ? SideNormal(profile[i + 1], profile[i + 2]) : -normal;
    // After a smooth bend the band starts from the ring that ended the last one. After a sharp
    // bend it gets a second ring in the same place, with its own normal. The test for `continues`
    // must match the one in Blended, or a shared ring would carry one band's normal alone.
    const std::uint32_t lower = continues ? ring : addRing(profile[i], normal);
    ring = addRing(profile[i + 1], Blended(normal, next));
    continues = glm::dot(normal, next) > kSmoothBendCosine;
    JoinRings(patch, lower, ring, sides);
  }
  AddPatch(std::move(patch), paint);
}

void MeshBuilder::Sphere(Vec3 center, float radius, Paint paint, int sides) {
  Ellipsoid(center, Vec3(radius), paint, sides);
}

void MeshBuilder::Ellipsoid(Vec3 center, Vec3 radii, Paint paint, int sides) {
  Outline profile;
  // At least three bands from pole to pole bend by 60 degrees at a joint, which still counts as
  // smooth. Twelve sides give six bands.
  AppendArc(profile, {0, 0}, 1, -90, 90, std::max(3, (sides + 1) / 2));
  // The unit sphere is scaled before it is moved, so the centre itself is not scaled.
  At(center, [&] { Scaled(radii, [&] { Lathe(kZero, profile, paint, sides); }); });
}

void MeshBuilder::Dome(Vec3 base, Vec3 radii, Paint paint, int sides) {
  Outline profile;
  // A quarter circle from the rim to the pole, so the dome is open underneath.
  AppendArc(profile, {0, 0}, 1, 0, 90, std::max(2, (sides + 2) / 4));
  At(base, [&] { Scaled(radii, [&] { Lathe(kZero, profile, paint, sides); }); });
}

void MeshBuilder::Torus(Vec3 center, float radius, float thickness, Paint paint, int sides) {
  // Six bands bend by 60 degrees, whose cosine of 0.5 is just above kSmoothBendCosine. Five would
  // bend by 72 and show hard edges.
  constexpr int kBands = 6;
  Outline profile;
  // `thickness` is the full width of the ring's section. The profile starts and ends at its inner
  // side, which puts the shading's seam in the hole.
  AppendArc(profile, {radius, 0}, thickness / 2, -180, 180, kBands);
  Lathe(center, profile, paint, sides);
}

void MeshBuilder::Tube(Vec3 from, Vec3 to, float radius, Paint paint, int sides) {
  Along(from, to, [&] { Cylinder(kZero, radius, glm::distance(from, to), paint, sides); });
}

void MeshBuilder::Capsule(Vec3 from, Vec3 to, float radius, Paint paint, int sides) {
  const int steps = std::max(2, sides / 4);
  Outline profile;
  // The round ends reach a radius beyond `from` and `to`. The straight side is simply the band
  // between the last point of this arc and the first of the next.
  AppendArc(profile, {0, 0}, radius, -90, 0, steps);
  AppendArc(profile, {0, glm::distance(from, to)}, radius, 0, 90, steps);
  Along(from, to, [&] { Lathe(kZero, profile, paint, sides); });
}

void MeshBuilder::Pipe(const std::vector<Vec3>& points, float radius, Paint paint, int sides) {
  if (points.size() < 2) return;
  MeshData patch;
  const std::size_t last = points.size() - 1;
  // Any direction that is not nearly parallel to the first stretch will do as a start.
  Vec3 across = std::abs(Normalized(points[1] - points[0]).x) < 0.9f ? kRight : kUp;
  for (std::size_t i = 0; i <= last; ++i) {
    // A ring inside the pipe faces halfway between the stretch before and the one after. An end
    // point stands in for its missing neighbour.
    const Vec3 way = Normalized(Normalized(points[std::min(i + 1, last)] - points[i]) +
                                Normalized(points[i] - points[i > 0 ? i - 1 : 0]));
    // Carrying the last ring's direction along keeps the pipe from twisting.
    across = Normalized(across - way * glm::dot(across, way));
    std::vector<Vec3> ring;
    for (int k = 0; k < sides; ++k) {
      const Vec3 out = across * Radial(k, sides).x + glm::cross(way, across) * Radial(k, sides).z;
      ring.push_back(points[i] + out * radius);
      AddVertex(patch, ring.back(), out);
    }
    // Each point adds exactly `sides` vertices to the patch. The caps do not disturb this count,
    // since AddFace uses a patch of its own.
    const auto first = static_cast<std::uint32_t>(i * sides);
    if (i > 0) JoinRings(patch, first - sides, first, sides);
    if (i == 0 || i == last) AddFace(ring, i == 0 ? -way : way, paint);
  }
  AddPatch(std::move(patch), paint);
}

void MeshBuilder::Extrude(const Outline& outline, float fromZ, float toZ, Paint paint) {
  // Both the ear clipping and the side normals below rely on this direction.
  const Outline points = Anticlockwise(outline);
  const std::vector<std::uint32_t> triangles = Triangulate(points);
  const std::size_t count = points.size();
  MeshData patch;
  for (const float z : {fromZ, toZ}) {
    const auto first = static_cast<std::uint32_t>(patch.vertices.size());
    // The farther of the two along z faces forward, so fromZ and toZ may come in either order.
    const Vec3 normal = z == std::max(fromZ, toZ) ? kForward : -kForward;
    for (const Vec2 point : points) AddVertex(patch, {point, z}, normal);
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
      AddTriangle(patch, first + triangles[i], first + triangles[i + 1], first + triangles[i + 2]);
    }
  }
  // Outlines draw gables and wedges as often as curves, so only slight bends are smoothed.
  const auto soften = [](Vec2 own, Vec2 other) {
    // The limit of 0.85 allows bends of up to about 32 degrees.
    return Vec3{glm::dot(own, other) > 0.85f ? Normalized(own + other) : own, 0};
  };
  for (std::size_t i = 0; i < count; ++i) {
    const Vec2 a = points[i], b = points[(i + 1) % count], normal = SideNormal(a, b);
    // Each side has four vertices of its own and is compared with the side before it here and the
    // one after it below. Adding `count` first keeps the unsigned index from falling below zero.
    const Vec3 atA = soften(normal, SideNormal(points[(i + count - 1) % count], a));
    const Vec3 atB = soften(normal, SideNormal(b, points[(i + 2) % count]));
    const std::uint32_t first = AddVertex(patch, {a, fromZ}, atA);
    AddVertex(patch, {b, fromZ}, atB);
    AddVertex(patch, {b, toZ}, atB);
    AddVertex(patch, {a, toZ}, atA);
    AddQuad(patch, first, first + 1, first + 2, first + 3);
  }
  AddPatch(std::move(patch), paint);
}

void MeshBuilder::Prism(const Outline& outline, float fromY, float toY, Paint paint) {
  // Turns the outline's y into z and the depth into height. This swap is a mirroring, so AddPlaced
  // reverses the triangles to keep them facing outwards.
  const Mat4 swapYAndZ{{1, 0, 0, 0}, {0, 0, 1, 0}, {0, 1, 0, 0}, {0, 0, 0, 1}};
  Transformed(swapYAndZ, [&] { Extrude(outline, fromY, toY, paint); });
}

void MeshBuilder::Polygon(const std::vector<Vec3>& corners, Paint paint) {
  // The sum over the fan gives the right normal even when the first three corners lie on a line.
  // AddFace uses the same fan, so the first corner must have a clear view of all the others.
  Vec3 area = kZero;
  for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
    area += glm::cross(corners[i] - corners[0], corners[i + 1] - corners[0]);
  }
  if (SquaredLength(area) > 0) AddFace(corners, glm::normalize(area), paint);
}

void MeshBuilder::Panel(Vec3 center, Vec2 size, Paint paint) {
  const Vec3 x = kRight * size.x / 2.f, y = kUp * size.y / 2.f;
  AddFace({center - x - y, center + x - y, center + x + y, center - x + y}, kForward, paint);
}

void MeshBuilder::Disc(Vec3 center, float radius, Paint paint, int sides) {
  std::vector<Vec3> rim;
  for (int i = 0; i < sides; ++i) {
    rim.push_back(center + Vec3{Radial(i, sides).x, Radial(i, sides).z, 0} * radius);
  }
  AddFace(rim, kForward, paint);
}

void MeshBuilder::Tile(Vec3 center, Vec2 size, Paint paint) {
  const Vec3 x = kRight * size.x / 2.f, z = kForward * size.y / 2.f;
  AddFace({center - x - z, center + x - z, center + x + z, center - x + z}, kUp, paint);
}

void MeshBuilder::Label(Vec3 center, Vec2 size, std::string_view text, Color ink, Paint ground) {
  MeshData strip;
  // Starts at +x, which is on the left of a reader who faces the front.
  for (const float x : {size.x / 2, -size.x / 2}) {
    for (const float y : {-size.y / 2, size.y / 2}) {
      AddVertex(strip, center + Vec3{x, y, 0}, kForward);
    }
  }
  AddLabel(std::move(strip), size, text, ink, ground);
}

void MeshBuilder::RoundLabel(Vec3 center, float radius, Vec2 size, std::string_view text, Color ink,
                             Paint ground) {
  constexpr int kSteps = 3;
  // The label's width is measured along the curve, so a width of 0.3 on a radius of 0.3 sweeps 1
  // radian. The middle of a chord lies nearer the axis by the cosine of half its angle, here 1/6
  // radian, which moves the ends out to about 0.3047.
  const float sweep = size.x / radius;
  // The chords must clear the cylinder, not only their ends.
  const float reach = radius / std::cos(sweep / kSteps / 2) + 0.0005f;
  MeshData strip;
  for (int i = 0; i <= kSteps; ++i) {
    const float angle = sweep * (0.5f - static_cast<float>(i) / kSteps);
    const Vec3 out{std::sin(angle), 0, std::cos(angle)};
    for (const float y : {-size.y / 2, size.y / 2}) {
      AddVertex(strip, center + out * reach + kUp * y, out);
    }
  }
  AddLabel(std::move(strip), size, text, ink, ground);
}

void MeshBuilder::At(Vec3 position, const Shapes& shapes) {
  Transformed(glm::translate(Mat4(1), position), shapes);
}

void MeshBuilder::At(Vec3 position, float yaw, const Shapes& shapes) {
  Turned(position, {0, yaw, 0}, shapes);
}

void MeshBuilder::Turned(Vec3 position, Vec3 euler, const Shapes& shapes) {
  // The shapes are turned about their own origin first and moved afterwards.
  Transformed(glm::translate(Mat4(1), position) * glm::mat4_cast(FromEuler(euler)), shapes);
}

void MeshBuilder::Scaled(Vec3 scale, const Shapes& shapes) {
  Transformed(glm::scale(Mat4(1), scale), shapes);
}

void MeshBuilder::Transformed(const Mat4& matrix, const Shapes& shapes) {
  const Mat4 outer = placement_;
  // The new matrix stands on the right, so it acts before those around it: the innermost placement
  // is applied first.
  placement_ = outer * matrix;
  shapes();
  placement_ = outer;
}

void MeshBuilder::Mirrored(const Shapes& shapes) {
  // The callback runs twice, so anything else that it does happens twice as well.
  shapes();
  Scaled({-1, 1, 1}, shapes);
}

void MeshBuilder::Around(int count, const Shapes& shapes) {
  for (int i = 0; i < count; ++i) At(kZero, 360.f * i / count, shapes);
}

// The mesh keeps its own colours and normals, whatever `faceted` says, and its far version is left
// behind.
void MeshBuilder::Append(const Mesh& mesh) { AddPlaced(mesh.Data()); }

void MeshBuilder::ShadeFoot(float height, float amount) {
  // Works on all that has been added so far, by its height after placement, so it belongs after
  // the shapes. With a height of 2 and an amount of 0.4, a vertex at 0.5 is darkened by 0.3.
  for (Vertex& vertex : data_.vertices) {
    if (vertex.finish == Finish::Unlit) continue;
    vertex.color = vertex.color.Darker(amount * (1 - Clamp01(vertex.position.y / height)));
  }
}

void MeshBuilder::Edit(const std::function<void(Vertex&)>& edit, const Shapes& shapes) {
  // Only vertices that `shapes` adds are edited, and `edit` sees them already placed. An index is
  // kept because the vector may move as it grows.
  const std::size_t first = data_.vertices.size();
  shapes();
  for (std::size_t i = first; i < data_.vertices.size(); ++i) edit(data_.vertices[i]);
}

void MeshBuilder::FromAfar(const std::function<void(MeshBuilder&)>& model) {
  // The far model has a builder to itself, so the current placement does not apply to it. A second
  // call replaces the first.
  MeshBuilder far;
  model(far);
  far_ = far.Build();
}

// A version passed in goes before the one from FromAfar.
MeshPtr MeshBuilder::Build(MeshPtr far) const { return MakeMesh(data_, far ? far : far_); }

void MeshBuilder::AddPatch(MeshData patch, const Paint& paint) {
  for (Vertex& vertex : patch.vertices) {
    vertex.color = paint.color;
    vertex.finish = paint.finish;
    vertex.tinted = paint.tinted;
    vertex.glow = paint.glow;
  }
  // Comes after the painting, since the facets copy the painted vertices, and before the
  // placement, which corrects the new normals too.
  if (faceted) patch = WithFacets(patch);
  AddPlaced(patch);
}

void MeshBuilder::AddPlaced(const MeshData& part) {
  const glm::mat3 linear(placement_);
  // Under an uneven scale normals do not move as points do: doubling x turns (0.71, 0.71, 0) into
  // (0.45, 0.89, 0). The placement must have an inverse, so no axis may be scaled to 0.
  const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
  // A negative determinant means an odd number of mirrorings; two cancel out.
  const bool mirrored = glm::determinant(linear) < 0;
  const auto first = static_cast<std::uint32_t>(data_.vertices.size());
  for (Vertex vertex : part.vertices) {
    vertex.position = Vec3(placement_ * Vec4(vertex.position, 1));
    vertex.normal = Normalized(forNormals * vertex.normal);
    // Flips the picture back, so that text on a mirrored shape can still be read.
    if (mirrored && vertex.label != LabelId::None) vertex.uv.x = 1 - vertex.uv.x;
    data_.vertices.push_back(vertex);
  }
  for (std::size_t i = 0; i < part.indices.size(); i += 3) {
    // Swapping the last two corners undoes the reversal of the winding by the mirror.
    for (const int k : {0, mirrored ? 2 : 1, mirrored ? 1 : 2}) {
      data_.indices.push_back(first + part.indices[i + k]);
    }
  }
}

void MeshBuilder::AddFace(const std::vector<Vec3>& corners, Vec3 outwards, const Paint& paint) {
  MeshData patch;
  // The corners get vertices of their own, so the face keeps hard edges towards its neighbours.
  // `outwards` decides the visible side, not the order of the corners.
  for (const Vec3 corner : corners) AddVertex(patch, corner, outwards);
  for (std::uint32_t i = 1; i + 1 < corners.size(); ++i) AddTriangle(patch, 0, i, i + 1);
  AddPatch(std::move(patch), paint);
}

// The strip is a row of (bottom, top) vertex pairs, from the reader's left to right.
void MeshBuilder::AddLabel(MeshData strip, Vec2 size, std::string_view text, Color ink,
                           const Paint& ground) {
  const LabelId label = MeshLabel(text, ink, size.x / size.y, size.y > kBigLabelHeight ? 128 : 64);
  const auto columns = static_cast<std::uint32_t>(strip.vertices.size() / 2);
  for (std::uint32_t i = 0; i < columns * 2; ++i) {
    strip.vertices[i].label = label;
    // Spreads the picture evenly over the columns: four of them get 0, 1/3, 2/3 and 1. Even
    // vertices are at the bottom, odd ones at the top. There must be at least two columns.
    strip.vertices[i].uv = {static_cast<float>(i / 2) / (columns - 1), i % 2};
  }
  for (std::uint32_t i = 0; i + 2 < columns * 2; i += 2) AddQuad(strip, i, i + 1, i + 3, i + 2);
  AddPatch(std::move(strip), ground);
}

// Places shapes so that their y axis runs from one point towards the other.
void MeshBuilder::Along(Vec3 from, Vec3 to, const Shapes& shapes) {
  // Two equal points have no direction, so up is taken.
  const Vec3 y = from == to ? kUp : glm::normalize(to - from);
  // The helper axis must not be nearly parallel to y, or the cross product would vanish. The three
  // axes have unit length and do not mirror, so lengths inside the callback stay true.
  const Vec3 x = glm::normalize(glm::cross(y, std::abs(y.z) < 0.9f ? kForward : kUp));
  Transformed({Vec4(x, 0), Vec4(y, 0), Vec4(glm::cross(x, y), 0), Vec4(from, 1)}, shapes);
}

Outline RoundedRectangle(Vec2 size, float radius, int stepsPerCorner) {
  // The centres of the corner arcs lie this far out, so the radius must not exceed half the
  // shorter side.
  const Vec2 inner = size / 2.f - radius;
  Outline outline;
  float angle = 0;
  // The corners go round anticlockwise, in step with the angle, which grows by 90 degrees at each.
  for (const Vec2 side : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
    AppendArc(outline, inner * side, radius, angle, angle + 90, stepsPerCorner);
    angle += 90;
  }
  // A radius of half the size makes neighbouring corners meet in one point.
  const auto same = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-5f; };
  // std::unique compares only neighbours in the list, so the last and the first point are compared
  // separately below.
  outline.erase(std::unique(outline.begin(), outline.end(), same), outline.end());
  if (same(outline.front(), outline.back())) outline.pop_back();
  return outline;
}

MeshPtr CachedMesh(void (*model)(MeshBuilder&)) {
  // The function's address serves as the key, so each function is run once. The sign in front
  // keeps it apart from keys made of plain words.
  return CachedMesh("@" + std::to_string(reinterpret_cast<std::uintptr_t>(model)), model);
}

// The key alone decides: a later call with the same key gets the first mesh, and its model is not
// run. Entries are never removed, and no lock guards the map, so calls must not overlap between
// threads.
MeshPtr CachedMesh(std::string_view key, const std::function<void(MeshBuilder&)>& model) {
  static std::map<std::string, MeshPtr, std::less<>> meshes;
  if (const auto found = meshes.find(key); found != meshes.end()) return found->second;
  MeshBuilder builder;
  model(builder);
  return meshes.emplace(key, builder.Build()).first->second;
}

}  // namespace dunholt
