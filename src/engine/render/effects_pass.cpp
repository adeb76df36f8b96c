/*
 * Turns lines and particles into quads that face the viewer or lie level, and draws them together.
 * Draw walks the two rosters, lets AddLine and AddParticles fill quads_, sorts these from far to
 * near because blending depends on the order, and writes six vertices for each into one stream
 * buffer. A number carried by the vertices tells the fragment shader which shape to cut out of the
 * quad, so that ribbons, arrows and sprites can share the draw call.
 */
#include "engine/render/effects_pass.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/color_vectors.h"
#include "engine/render/particles.h"
#include "engine/render/stage.h"

namespace dunholt {
namespace {

// The shader's shapes are those of ParticleShape, and then this.
constexpr int kArrowShape = 4;
constexpr int kSolidShape = static_cast<int>(ParticleShape::Square);
constexpr float kThinnestPixels = 1.3f;
constexpr float kArrowSpeed = 0.8f;
constexpr int kMostArrows = 400;
// A puff's opacity rises from nothing over this part of its life: at t = 0.04 it has reached half.
constexpr float kFadeInShare = 0.08f;

constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec3 aShape;
uniform mat4 uViewProjection;
out vec4 vColor;
out vec3 vShape;

void main() {
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
  vColor = aColor;
  vShape = aShape;
}
)";

// The shape number is the same at a quad's four corners, so the tests sit halfway between whole
// numbers. Shape 3 matches no branch and stays solid. The arrow is the band around y = 0.5 - |x|,
// with its tip at (0, 0.5) and its arms running back to y = -0.5 at the sides. Scaling colour and
// alpha alike by the cover keeps the result premultiplied.
constexpr const char* kFragment = R"(
in vec4 vColor;
in vec3 vShape;
out vec4 fragment;

void main() {
  vec2 at = vShape.xy;
  float radius = length(at);
  float cover = 1.0;
  if (vShape.z < 0.5) {
    cover = 1.0 - smoothstep(0.3, 1.0, radius);
  } else if (vShape.z < 1.5) {
    cover = 1.0 - smoothstep(0.8, 1.0, radius);
  } else if (vShape.z < 2.5) {
    cover = 1.0 - smoothstep(0.9, 1.05, sqrt(abs(at.x)) + sqrt(abs(at.y)));
  } else if (vShape.z > 3.5) {
    cover = 1.0 - smoothstep(0.36, 0.44, abs(at.y + abs(at.x) - 0.5));
  }
  fragment = vColor * cover;
}
)";

// Premultiplied; with less alpha than that, it adds light.
glm::u8vec4 Blendable(Color color, float glow = 0) {
  // With an alpha of 0.5 and a glow of 0.4 the colours are halved but the alpha becomes 0.3, so
  // more of the background stays than is covered.
  return PackColor((color * color.a).WithAlpha(color.a * (1 - glow)));
}

bool IsInView(const Component& component, const View& view) {
  return view.layers & MaskOf(component.Object().layer);
}

// The unit vector across a line, as the view sees it.
Vec3 Across(Vec3 point, Vec3 along, const View& view) {
  // Being at right angles to both the line and the line of sight turns the ribbon's flat side to
  // the viewer. In an orthographic view the line of sight is the same at every point.
  return Normalized(glm::cross(Normalized(along),
                               view.orthographic ? view.rotation * kForward : point - view.eye));
}

}  // namespace

EffectsPass::EffectsPass() : program_(kVertex, kFragment) {
  glBindVertexArray(layout_.Id());
  glBindBuffer(GL_ARRAY_BUFFER, buffer_.Id());
  // The vertex array remembers the buffer bound at this moment. Stream later refills that same
  // buffer object, so the layout needs no second setup.
  gl::Attribute(0, 3, GL_FLOAT, sizeof(Corner), offsetof(Corner, position));
  gl::Attribute(1, 4, GL_UNSIGNED_BYTE, sizeof(Corner), offsetof(Corner, color));
  gl::Attribute(2, 3, GL_FLOAT, sizeof(Corner), offsetof(Corner, shape));
}

void EffectsPass::Draw(const View& view) {
  quads_.clear();
  for (const Ref<LineRenderer>& line : Roster<LineRenderer>::All()) {
    if (IsInView(*line, view)) AddLine(*line, view);
  }
  for (const Ref<ParticleEmitter>& emitter : Roster<ParticleEmitter>::All()) {
    if (IsInView(*emitter, view)) AddParticles(*emitter, view);
  }
  if (quads_.empty()) return;

  std::ranges::stable_sort(quads_, std::greater(), &Quad::distance);
  corners_.clear();
  for (const Quad& quad : quads_) {
    for (const int i : {0, 1, 2, 0, 2, 3}) corners_.push_back(quad.corners[i]);
  }
  program_.Use();
  program_.Set("uViewProjection", view.viewProjection);
  glBindVertexArray(layout_.Id());
  gl::Stream(GL_ARRAY_BUFFER, buffer_, corners_.data(), corners_.size() * sizeof(Corner));
  gl::DrawArrays(0, corners_.size());
}

void EffectsPass::AddParticles(const ParticleEmitter& emitter, const View& view) {
  const ParticleStyle& style = emitter.style;
  for (const Particle& particle : emitter.Particles()) {
    const float t = particle.age / particle.life;
    // The alpha that comes out of this product is replaced by the next statement. There t * t has
    // gone a quarter of the way when t is one half.
    Color color = particle.color * Lerp(kWhite, style.fadeTo, t);
    // Opacity holds for longer than the colour does.
    color.a = particle.color.a * Lerp(1.f, style.fadeTo.a, t * t);
    if (style.shape == ParticleShape::Puff) color.a *= Clamp01(t / kFadeInShare);

    const float half = particle.size * Lerp(1.f, style.growth, t) / 2;
    const float angle = glm::radians(particle.angle);
    const Vec2 turn = Vec2(std::cos(angle), std::sin(angle)) * half;
    // Paper flutters: it shows now its face, now its edge.
    const float flutter = style.shape == ParticleShape::Square ? std::cos(angle * 1.7f) : 1;
    // The view's rotation makes the sprite face the camera, and the second vector is the first
    // turned by a right angle. A negative flutter flips the quad over, which still shows because
    // culling is off.
    AddSprite(particle.position, view.rotation * Vec3(turn, 0),
              view.rotation * Vec3(-turn.y, turn.x, 0) * flutter, Blendable(color, style.glow),
              static_cast<int>(style.shape), view);
  }
}

void EffectsPass::AddLine(const LineRenderer& line, const View& view) {
  std::vector<Vec3> points = line.points;
  // Equal neighbours would make a piece without length, and so without direction. Points that
  // repeat further apart are kept, so a line may close on itself.
  points.erase(std::unique(points.begin(), points.end()), points.end());
  if (points.size() < 2) return;
  if (!line.inWorldSpace) {
    for (Vec3& point : points) point = line.Object().ToWorld(point);
  }
  line.arrowSpacing > 0 ? AddArrows(line, points, view) : AddRibbon(line, points, view);
}

void EffectsPass::AddRibbon(const LineRenderer& line, std::span<const Vec3> points,
                            const View& view) {
  const auto halfWidthAt = [&](std::size_t i) {
    // The direction runs from the point before to the point after, so the two quads that meet at a
    // point share its corners and leave no gap in the bend.
    const Vec3 along = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
    const float distance = view.orthographic ? 1 : glm::distance(points[i], view.eye);
    // In perspective a pixel covers more at a distance: 10 away, at 650 pixels per metre, the
    // least width is 1.3 * 10 / 650 = 0.02.
    const float width = std::max(line.width, kThinnestPixels * distance / view.pixelsPerMetre);
    return Across(points[i], along, view) * width / 2.f;
  };
  const auto corner = [color = Blendable(line.color)](Vec3 at) {
    return Corner{at, color, {0, 0, kSolidShape}};
  };
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vec3 from = points[i - 1], fromSide = halfWidthAt(i - 1);
    const Vec3 to = points[i], toSide = halfWidthAt(i);
    quads_.push_back({{corner(from - fromSide), corner(from + fromSide), corner(to + toSide),
                       corner(to - toSide)},
                      glm::distance(to, view.eye)});
  }
}

void EffectsPass::AddArrows(const LineRenderer& line, std::span<const Vec3> points,
                            const View& view) {
  // The distance from the start of the line to the first arrow. With a spacing of 2 and the time
  // at 3 it is 2.4 mod 2 = 0.4. When it wraps, the arrows stand where their neighbours stood, so
  // no jump shows.
  float next = static_cast<float>(std::fmod(Time::Now() * kArrowSpeed, line.arrowSpacing));
  int count = 0;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const float length = glm::distance(points[i - 1], points[i]);
    const Vec3 along = Normalized(points[i] - points[i - 1]);
    // Arrows lie level, like marks on a floor, unless the line is upright.
    const Vec3 level = Normalized(glm::cross(kUp, along));
    for (; next < length && count < kMostArrows; next += line.arrowSpacing, ++count) {
      const Vec3 at = points[i - 1] + along * next;
      // An upright line has no level direction across it: its cross product with kUp is zero. It
      // then turns to the viewer as a ribbon does.
      const Vec3 across = level == kZero ? Across(at, along, view) : level;
      AddSprite(at, across * line.width / 2.f, along * line.width / 2.f, Blendable(line.color),
                kArrowShape, view);
    }
    // Carries the spacing round the corner: on a piece of length 3 with arrows at 0.4 and 2.4, the
    // next one would be at 4.4, which is 1.4 into the following piece.
    next -= length;
  }
}

void EffectsPass::AddSprite(Vec3 center, Vec3 right, Vec3 up, glm::u8vec4 color, int shape,
                            const View& view) {
  const auto corner = [&](float x, float y) {
    return Corner{center + right * x + up * y, color, {x, y, shape}};
  };
  quads_.push_back({{corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)},
                    glm::distance(center, view.eye)});
}

}  // namespace dunholt
