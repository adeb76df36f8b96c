/*
 * Sorts draw items into ranges of one MeshStore, one for each mix of shader features and blending,
 * and draws each range with a program that is compiled when it is first needed. Opaque ranges come
 * first and write depth, then the sky, then blended ranges from back to front. Draw leaves the
 * range of fading figures in nearFigures_ and DrawNearFigures takes it from there, so the store
 * must still hold the same queue at that second call. One noise texture, filled in the
 * constructor, feeds both the water and the clouds.
 */
#include "engine/render/scene_pass.h"

#include <fmt/format.h>

#include <initializer_list>
#include <ranges>
#include <string>
#include <utility>

#include "engine/core/random.h"

namespace dunholt {

namespace {

// Surfaces and sky both sample the noise from this unit, so it has to be bound here before either
// is drawn.
constexpr int kNoiseUnit = 2;
constexpr int kNoiseSize = 256;

// Light is worked out on the colours as they are seen: it keeps a palette true, and shade soft.
constexpr const char* kSurfaceVertex = R"(
const uint kGlossy = 1u, kUnlit = 2u, kWater = 3u, kShadow = 4u;
out vec3 vPosition, vNormal;
out vec4 vColor, vGlow;
out vec2 vUv;
// The opacity, the gloss, how much a label shows, and whether it is water.
flat out vec4 vSurface;

void main() {
  Pose pose = ReadPose();
  uint finish = aPoseAndFinish.y;
  vPosition = pose.world * vec4(aPosition, 1.0);
  gl_Position = uViewProjection * vec4(vPosition, 1.0);

  // The cofactors keep normals upright under uneven scale.
  mat3 m = mat3(pose.world);
  mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
  vNormal = normalize(cofactors * aNormalAndTinted.xyz * dot(m[0], cofactors[0]));

  vec3 color = aColor.rgb * mix(vec3(1.0), pose.tint.rgb, aNormalAndTinted.w);
  float shade = 0.65 + 0.35 * dot(color, vec3(0.3, 0.55, 0.15));
  color = mix(color, pose.overlay.rgb * shade, finish == kShadow ? 0.0 : pose.overlay.a);
  vColor = vec4(color, aColor.a);
  vGlow = vec4(aGlow.rgb, aGlow.a * uNight);
  if (pose.unlit || finish == kUnlit) vGlow = vec4(color, 1.0);
  if (finish == kShadow) vGlow = vec4(color * (1.0 - 0.7 * uNight), 1.0);
  vUv = aUv;
  vSurface = vec4(pose.tint.a, finish == kGlossy, 1.0 - pose.overlay.a, finish == kWater);
}
)";

// Colours are premultiplied: an opaque surface under a label of alpha 0.25 keeps ground 0.75, and
// the two add up to alpha 1. uRooms holds centre, half size and colour for each room. Room light
// fades out over 0.05 beyond the box, as squared * 400 reaches 1 there; at 0.025 the share is
// still 0.75. The probe stands 0.05 off the surface along its normal, so a wall is lit by the side
// that it faces. uLamps holds position, the inverse of the reach in x, and colour. Sharpened
// raises to the 32nd power.
constexpr const char* kSurfaceFragment = R"(
uniform sampler2D uLabels, uNoise;
in vec3 vPosition, vNormal;
in vec4 vColor, vGlow;
in vec2 vUv;
flat in vec4 vSurface;
out vec4 fragment;

const vec3 kIndoorKey = vec3(0.3, 0.85, -0.43);
const vec3 kIndoorShade = vec3(0.63, 0.6, 0.68);

float Sharpened(float x) { x *= x; x *= x; x *= x; x *= x; return x * x; }

// Gives the light at this point, and how far it lies indoors.
vec4 Light(vec3 normal, float facingEye) {
  // The sun wraps a little way round, so that no side is flat.
  float sun = max(dot(normal, uSunDirection) * 0.85 + 0.15, 0.0);
  vec3 outdoors = mix(uGroundLight, uSkyLight, normal.y * 0.5 + 0.5) + uSunlight * sun;

  vec3 probe = vPosition + normal * 0.05;
  vec4 room = vec4(0.0);
  vec3 spill = vec3(0.0);
  for (int i = 0; i < uRoomCount; ++i) {
    vec3 fromCenter = probe - uRooms[3 * i];
    vec3 beyond = max(abs(fromCenter) - uRooms[3 * i + 1], 0.0);
    float squared = dot(beyond, beyond);
    room = max(room, vec4(uRooms[3 * i + 2], 1.0) * (1.0 - squared * 400.0));
#if NIGHT
    float reach = max(1.0 - sqrt(squared) * 0.2, 0.0);
    float facing = clamp(0.75 - 4.0 * dot(normal, beyond * sign(fromCenter)), 0.25, 1.0);
    spill = max(spill, uRooms[3 * i + 2] * vec3(0.6, 0.48, 0.24) * reach * reach * facing);
#endif
  }
#if NIGHT
  for (int i = 0; i < uLampCount; ++i) {
    vec3 toLamp = (uLamps[3 * i] - vPosition) * uLamps[3 * i + 1].x;
    float squared = dot(toLamp, toLamp);
    float reach = max(1.0 - squared, 0.0);
    float facing = max(dot(normal, toLamp) * inversesqrt(squared + 1e-4) * 0.7 + 0.3, 0.0);
    spill += uLamps[3 * i + 2] * reach * reach * facing;
  }
  outdoors += spill * uNight;
#endif
  // Lamps all around would flatten a room, so what faces the eye gets a little more. Ceilings get
  // the glow of their lamps.
  float height = vPosition.y - uGroundLevel;
  float ceiling = max(-normal.y, 0.0) * clamp(height - 1.8, 0.0, 1.0);
  float lit = 0.5 + 0.36 * dot(normal, kIndoorKey) + 0.36 * facingEye + 0.56 * ceiling;
  vec3 light = outdoors * (1.0 - room.a) + room.rgb * mix(kIndoorShade, vec3(1.04), lit);

  float low = clamp(1.0 - abs(height) * 1.1, 0.0, 1.0);
  return vec4(light * (1.0 - vec3(0.2, 0.21, 0.17) * low * low * (1.0 - abs(normal.y))), room.a);
}

#if WATER
vec3 Water(vec3 color, vec3 toEye, float distance) {
  vec2 at = vPosition.xz;
  vec3 a = texture(uNoise, at * vec2(0.035, 0.07) + uTime * vec2(0.006, 0.009)).gba;
  vec3 b = texture(uNoise, at * vec2(0.06, 0.045) - uTime * vec2(0.008, 0.004)).gba;
  float calm = 1.0 / (1.0 + distance * distance * 0.0006);
  vec2 tilt = (a.xy + b.yx - 1.0) * 0.35 * calm;
  vec3 mirrored = reflect(-toEye, normalize(vec3(tilt.x, 1.0, tilt.y)));
  float glancing = 1.0 - abs(mirrored.y);
  color *= 1.0 + tilt.x * 0.7;
  glancing *= glancing;
  color = mix(color, SkyColor(abs(mirrored.y) + 0.08), 0.08 + 0.55 * glancing * glancing);
  float crest = 1.0 - smoothstep(0.0, 0.035, abs(a.z + b.z - 1.25));
  float glint = smoothstep(0.55, 0.75, Sharpened(max(dot(mirrored, uSunDirection), 0.0)));
  return color + (uSkyLight * crest * 0.2 * calm + uSunlight * glint);
}
#endif

void main() {
#if LABELS
  vec4 label = texture(uLabels, vUv, -0.5) * vSurface.z;
#else
  vec4 label = vec4(0.0);
#endif
  float ground = vColor.a * (1.0 - label.a);
  float alpha = label.a + ground;

  vec3 normal = normalize(vNormal);
  vec3 toEye = uEye - vPosition;
  float distance = length(toEye);
  toEye /= distance;
  float facingEye = abs(dot(normal, toEye));
  vec4 light = Light(normal, facingEye);
  vec3 color = (label.rgb + vColor.rgb * ground) * light.rgb;

  vec3 key = mix(uSunDirection, kIndoorKey, light.a);
  float highlight = Sharpened(max(dot(normal, normalize(key + toEye)), 0.0));
  float glancing = 1.0 - facingEye;
  glancing *= glancing * glancing;
  color += light.rgb * (highlight * 0.26 + glancing * 0.14) * vSurface.y * min(alpha * 3.0, 1.0);
#if WATER
  color = mix(color, Water(color / max(alpha, 0.01), toEye, distance) * alpha, vSurface.w);
#endif
  color = mix(color, label.rgb + vGlow.rgb * ground, vGlow.a);

  float clear = 1.0 - clamp((distance - uHaze.x) * uHaze.y, 0.0, 1.0);
  color = mix(uHorizon * alpha, color, clear * sqrt(clear));
  fragment = vec4(color, alpha) * vSurface.x;
}
)";

constexpr const char* kSkyFragment = R"(
uniform sampler2D uNoise;
uniform vec3 uAhead, uRight, uUp;
in vec2 vPoint;
out vec4 fragment;

const vec3 kMoonShadow = vec3(0.018, 0.012, -0.006);

float Stars(vec3 direction) {
  vec2 at = direction.xz / (1.0 + abs(direction.y)) * 46.0;
  vec3 chance = fract(floor(at).xyx * vec3(0.1031, 0.103, 0.0973));
  chance += dot(chance, chance.yxz + 33.33);
  chance = fract((chance.xxy + chance.yzz) * chance.zyx);
  float away = length(fract(at) - 0.15 - 0.7 * chance.xy);
  return (1.0 - smoothstep(0.02, 0.075, away)) * max(chance.z * 2.0 - 1.0, 0.0);
}

void main() {
  vec3 direction = normalize(uAhead + uRight * vPoint.x + uUp * vPoint.y);
  float aboveHaze = smoothstep(0.0, 0.16, direction.y);
  float dark = smoothstep(0.5, 1.0, uNight);
  vec3 color = SkyColor(direction.y) + Stars(direction) * dark * aboveHaze;

  float fromSun = length(direction - uSunDirection);
  color += uSunlight * 0.55 * aboveHaze / (1.0 + fromSun * fromSun * 60.0);
  float disc = 1.0 - smoothstep(0.04, 0.043, fromSun);
  float bite = smoothstep(0.035, 0.038, length(direction - uSunDirection - kMoonShadow));
  color = mix(color, vec3(1.0, 0.98, 0.88), disc * mix(1.0, bite, dark));

  // Heaped clouds on a dome: where more cloud lies overhead, it is their shaded underside.
  vec2 at = direction.xz / (abs(direction.y) + 0.35) * 0.4;
  vec2 drift = uTime * vec2(0.001, 0.0005);
  float edge = 0.78 - 0.4 * uCloudCover + 0.25 * (1.0 - aboveHaze);
  float here = texture(uNoise, at + drift).r - edge;
  float overhead = texture(uNoise, at * 0.965 + drift).r - edge;
  vec3 cloud = mix(uClouds, mix(uClouds, uZenith, 0.3), smoothstep(-0.03, 0.16, overhead));
  color = mix(color, cloud, smoothstep(0.0, 0.035, here) * 0.94 * aboveHaze);
  fragment = vec4(color, 1.0);
}
)";

// Smooth noise in 0..1 that repeats every 1 in both directions.
class TilingNoise {
 public:
  // Takes cells * cells values from the shared source, which moves it on for whoever draws next.
  TilingNoise(int cells, RandomSource& random) : cells_(cells), values_(cells * cells) {
    for (float& value : values_) value = random.Value();
  }

  // Blends the four lattice values around the point. The last cell takes its far neighbours from
  // the first, which makes the pattern repeat: with 9 cells, x = 0.95 scales to 8.55 and lies
  // between columns 8 and 0. Coordinates must not be negative, because % would then give a
  // negative index.
  float At(Vec2 point) const {
    const Vec2 scaled = point * static_cast<float>(cells_);
    const glm::ivec2 cell = scaled;
    // The smoothed weight is flat at both ends, so no crease shows along the lattice lines; a
    // fraction of 0.55 becomes about 0.57.
    const Vec2 t = glm::smoothstep(0.f, 1.f, scaled - Vec2(cell));
    const auto value = [&](int dx, int dy) {
      return values_[(cell.y + dy) % cells_ * cells_ + (cell.x + dx) % cells_];
    };
    return Lerp(Lerp(value(0, 0), value(1, 0), t.x), Lerp(value(0, 1), value(1, 1), t.x), t.y);
  }

 private:
  int cells_;
  std::vector<float> values_;
};

// Red has the clouds; the other channels have ripples.
Bitmap MakeNoise() {
  RandomSource random(5);
  // These are built from left to right, and the ripples after them in the order of their list. All
  // draw from one source, so a change of order or of a cell count changes every noise that
  // follows.
  const TilingNoise banks(9, random), heaps(23, random), puffs(53, random);
  const TilingNoise ripples[] = {{19, random}, {17, random}, {21, random}};
  Bitmap noise = Bitmap::Sized(kNoiseSize, kNoiseSize);
  for (int y = 0; y < kNoiseSize; ++y) {
    for (int x = 0; x < kNoiseSize; ++x) {
      // Dividing by the full size keeps the coordinate below 1: the last texel lies at 255/256,
      // and the next would be the first one again, so the texture tiles without a doubled row.
      const Vec2 at = Vec2(x, y) / float{kNoiseSize};
      std::uint8_t* texel = noise.Pixel(x, y);
      // The weights add up to 1, so the sum stays in 0..1 and fits a byte after scaling; the
      // fraction is cut off, so 0.5 is stored as 127.
      texel[0] = 255 * (0.63f * banks.At(at) + 0.26f * heaps.At(at) + 0.11f * puffs.At(at));
      // The water shader reads these three as gba: two tilt the surface and the third draws the
      // crests.
      for (int i = 0; i < 3; ++i) texel[i + 1] = 255 * ripples[i].At(at);
    }
  }
  return noise;
}

// Most of what is opaque has no label, and reading the labels is a good share of the cost of a
// pixel on a software rasteriser, so those triangles are drawn by a program that does not.
struct Layers {
  MeshStore::Range plain, labelled, water, blendedWater, blended, nearFigures;
};

// Expects the items nearest first. Solid layers keep that order, so near surfaces are in the depth
// buffer before what they cover; seen-through layers are walked in reverse, since blending needs
// the far ones underneath. Each Cut closes a range, so the order of queueing and cutting decides
// what lands in which layer.
Layers QueueLayers(MeshStore& store, std::span<const DrawItem> items) {
  using enum MeshStore::Triangles;
  const auto solids = [&](bool water, std::initializer_list<MeshStore::Triangles> kinds) {
    for (const DrawItem& item : items) {
      // An item with a tint below 1 is skipped with all its triangles, also the opaque ones, and
      // is left to the blended layers.
      if (item.tint.a < 1 || item.mesh->HasWater() != water) continue;
      for (const MeshStore::Triangles kind : kinds) store.Queue(item, kind);
    }
    return store.Cut();
  };
  const auto blend = [&](auto belongs) {
    for (const DrawItem& item : std::views::reverse(items)) {
      // Near figures have a range of their own, and would be drawn twice if they were queued here
      // too.
      if (!item.nearFigure && belongs(*item.mesh)) {
        // At full tint the solid layers already have the plain and labelled triangles, so only the
        // blended ones are left. At a tint of 0.5 they took nothing, so the whole mesh is queued.
        store.Queue(item, item.tint.a >= 1 ? Blended : All);
      }
    }
  };

  // Initialisers in braces run in the order written, so the three cuts follow one another in the
  // queue.
  Layers layers{.plain = solids(false, {Plain}),
                .labelled = solids(false, {Labelled}),
                .water = solids(true, {Plain, Labelled})};
  // Water and shadows lie on the ground, behind anything else that is seen through.
  blend([](const Mesh& mesh) { return mesh.HasWater(); });
  layers.blendedWater = store.Cut();
  blend([](const Mesh& mesh) { return mesh.IsShadow(); });
  // Leaves out exactly what the two calls before it took; a mesh that matched twice would be
  // blended twice.
  blend([](const Mesh& mesh) { return !mesh.IsShadow() && !mesh.HasWater(); });
  layers.blended = store.Cut();
  for (const DrawItem& item : std::views::reverse(items)) {
    if (item.nearFigure) store.Queue(item, All);
  }
  layers.nearFigures = store.Cut();
  // Comes after the last Cut and before the first draw, so one transfer serves all the ranges.
  store.Send();
  return layers;
}

}  // namespace

ScenePass::ScenePass()
    : sky_(gl::kCoverTargetShader, std::string(Lighting::kShaderInputs) + kSkyFragment),
      noise_(kNoiseSize, kNoiseSize) {
  noise_.Write(0, 0, MakeNoise());
  // These parameters go to whichever texture is bound, which has to be noise_ still, after the
  // write above. Repeating lets the shaders shift their coordinates with time without ever running
  // off the picture.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

// Compiles a program at the first request for a set of features and keeps it. A map does not move
// its elements, so references given out earlier stay valid when more are added.
const gl::Program& ScenePass::Surfaces(int features) {
  if (const auto found = surfaces_.find(features); found != surfaces_.end()) return found->second;
  // The masks give 0 or the bit itself, and #if takes any value but 0 as true: kPlain with kNight
  // is 6, which defines WATER 0, NIGHT 2 and LABELS 0. The defines must precede the shader text
  // that tests them.
  const std::string common =
      fmt::format("#define WATER {}\n#define NIGHT {}\n#define LABELS {}\n{}", features & kWater,
                  features & kNight, (features & kPlain) ? 0 : 1, Lighting::kShaderInputs);
  return surfaces_
      .try_emplace(features, common + MeshStore::kShaderInputs + kSurfaceVertex,
                   common + kSurfaceFragment)
      .first->second;
}

void ScenePass::DrawRange(MeshStore& store, MeshStore::Range range, int features, const View& view,
                          const Lighting& lighting) {
  // An empty layer returns before Surfaces, so no program is compiled for water or labels that
  // have not been in view.
  if (range.count == 0) return;
  // Night is added here for all layers alike. By day the lamp loop and the spill of the rooms are
  // not even compiled in.
  const gl::Program& program = Surfaces(features | (lighting.atmosphere.night > 0 ? kNight : 0));
  program.Use();
  program.Set("uNoise", kNoiseUnit);
  lighting.Apply(program, view);
  store.Draw(program, range);
}

void ScenePass::Draw(MeshStore& store, std::span<const DrawItem> items, const View& view,
                     const Lighting& lighting, bool withSky) {
  const Layers layers = QueueLayers(store, store.Begin(items));
  // Kept for DrawNearFigures. Each Draw replaces it, so a range that was not drawn does not linger
  // into the next view.
  nearFigures_ = layers.nearFigures;
  const auto draw = [&](MeshStore::Range range, int features) {
    DrawRange(store, range, features, view, lighting);
  };
  noise_.Bind(kNoiseUnit);

  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  // Draw itself ends with depth writes off, so they have to be switched on again for each view.
  glDepthMask(GL_TRUE);
  draw(layers.plain, kPlain);
  draw(layers.labelled, 0);
  // Water takes plain and labelled triangles in one range, so kPlain is left out and its shader
  // does read labels.
  draw(layers.water, kWater);

  // From here on depth is tested but not written: solid surfaces still cut off what lies behind
  // them, while seen-through ones do not cut each other and rely on their order.
  glDepthMask(GL_FALSE);
  // Drawn while blending is still off, and before the seen-through layers, which have to mix with
  // the sky behind them.
  if (withSky) DrawSky(view, lighting);

  // The offset lets shadows and labels win against the surface that they lie on.
  glEnable(GL_BLEND);
  glEnable(GL_POLYGON_OFFSET_FILL);
  draw(layers.blendedWater, kWater);
  draw(layers.blended, 0);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_CULL_FACE);
}

// Nearest of all, and each by its front only: its own arms and hair do not show through it.
void ScenePass::DrawNearFigures(MeshStore& store, const View& view, const Lighting& lighting) {
  // Emptied as it is read, so a second call draws nothing until Draw has run again.
  const MeshStore::Range range = std::exchange(nearFigures_, {});
  if (range.count == 0) return;
  noise_.Bind(kNoiseUnit);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glDepthMask(GL_TRUE);
  // The first pass writes depth alone and finds the nearest surface at each pixel. The second
  // draws the same triangles in colour, and those farther back now fail the depth test. With one
  // pass, overlapping limbs would blend with each other.
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  DrawRange(store, range, 0, view, lighting);
  // The mask also holds for whatever is drawn later, so it must be opened again before the colour
  // pass.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_FALSE);
  DrawRange(store, range, 0, view, lighting);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_CULL_FACE);
}

void ScenePass::DrawSky(const View& view, const Lighting& lighting) {
  // Half the picture's extent at one metre ahead, which spans the directions of the sky: 1280 by
  // 720 at 620 pixels per metre gives about 1.03 by 0.58. An orthographic view has a single
  // direction, so it borrows a lens with half a metre of height, here 0.89 by 0.5.
  const Vec2 half = view.size / (view.orthographic ? view.size.y : view.pixelsPerMetre) / 2.f;
  sky_.Use();
  lighting.Apply(sky_, view);
  sky_.Set("uNoise", kNoiseUnit);
  sky_.Set("uAhead", view.rotation * kForward);
  sky_.Set("uRight", view.rotation * kRight * half.x);
  sky_.Set("uUp", view.rotation * kUp * half.y);
  // The three vertices have no attributes, but a core profile still demands a bound vertex array.
  glBindVertexArray(noInputs_.Id());
  gl::DrawArrays(0, 3);
}

}  // namespace dunholt
