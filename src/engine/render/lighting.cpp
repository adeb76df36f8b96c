/*
 * Gathers the light that falls on one view and hands it to the shaders as uniforms. The values
 * come from the scene or, for icons, from constants, and Apply then sends them to a program. Scene
 * lights are tested against the view, sorted by distance and cut to a fixed number, and each one
 * becomes three vectors in a flat list. That layout, the array sizes in the shader text and the
 * counts that Apply sends must change together.
 */
#include "engine/render/lighting.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/color_vectors.h"
#include "engine/render/stage.h"

namespace dunholt {
namespace {

// The shader's arrays hold this many.
constexpr std::size_t kMostLights = 6;
constexpr float kRoomSpill = 5;
// Shader time wraps before a float gets too coarse for it.
constexpr double kTimeWrap = 4000;

Bounds Lit(const IndoorLight& room) {
  // An empty box is passed on as it is, since turning its corners into world space could make it
  // look like a real one.
  return room.box.IsEmpty() ? room.box : room.box.Transformed(room.Object().WorldMatrix());
}

Bounds Lit(const NightLight& lamp) {
  return Bounds::Around(lamp.Object().Position(), Vec3(2 * lamp.range));
}

// The nearest lights that reach into the view, also by `margin` beyond their bounds.
template <class Light>
std::vector<Ref<Light>> NearestInView(const View& view, float margin) {
  const Frustum frustum(view.viewProjection);
  std::vector<Ref<Light>> lights = Roster<Light>::All();
  std::erase_if(lights, [&](const Ref<Light>& light) {
    const Bounds lit = Lit(*light);
    return !frustum.Touches({lit.min - margin, lit.max + margin});
  });
  // The distance runs to the nearest point of the lit box, so it is 0 for a light whose box holds
  // the eye. Ties keep the roster's order, which stops equal lights from changing places between
  // calls.
  std::ranges::stable_sort(lights, {}, [&](const Ref<Light>& light) {
    const Bounds lit = Lit(*light);
    return SquaredDistance(view.eye, glm::clamp(view.eye, lit.min, lit.max));
  });
  lights.resize(std::min(lights.size(), kMostLights));
  return lights;
}

}  // namespace

// The 18 vectors are six lights of three vectors each, so this number follows kMostLights.
const char* const Lighting::kShaderInputs = R"(
uniform vec3 uEye, uSunDirection, uSunlight, uSkyLight, uGroundLight, uZenith, uHorizon, uClouds;
uniform vec2 uHaze;
uniform float uNight, uTime, uCloudCover, uGroundLevel;
uniform int uRoomCount, uLampCount;
uniform vec3 uRooms[18], uLamps[18];

vec3 SkyColor(float height) {
  float low = 1.0 - clamp(height, 0.0, 1.0);
  return mix(uZenith, uHorizon, low * low * low * low);
}
)";

Lighting Lighting::OfScene(const View& view) {
  Lighting lighting;
  // Without an environment the defaults of the struct stay in force.
  if (const Ref<Environment> environment = Roster<Environment>::Newest()) {
    lighting.atmosphere = environment->atmosphere;
    lighting.atmosphere.sunlight = environment->atmosphere.sunlight * environment->sunIntensity;
    lighting.haze = {environment->hazeStart, environment->hazeEnd};
    lighting.cloudCover = environment->cloudCover;
    lighting.groundLevel = environment->groundLevel;
  }
  for (const Ref<IndoorLight>& room : NearestInView<IndoorLight>(view, kRoomSpill)) {
    const Bounds box = Lit(*room);
    lighting.rooms.insert(lighting.rooms.end(), {box.Center(), box.Size() / 2.f, Rgb(room->color)});
  }
  // By day the lamps are left out altogether, so uLampCount is 0.
  if (lighting.atmosphere.night <= 0) return lighting;
  for (const Ref<NightLight>& lamp : NearestInView<NightLight>(view, 0)) {
    lighting.lamps.insert(lighting.lamps.end(),
                          {lamp->Object().Position(), Vec3(1 / lamp->range), Rgb(lamp->color)});
  }
  return lighting;
}

Lighting Lighting::ForIcon(const View& view) {
  constexpr float kOutOfReach = 1e6f;
  // The sun turns with the view, so an icon is lit alike from whichever side it is seen. Haze that
  // starts a million units away and a ground as far below keep both out of the picture.
  return {.atmosphere = {.sunDirection = view.rotation * Vec3(0.3f, 0.68f, -0.67f),
                         .sunlight{0.36f, 0.33f, 0.27f},
                         .skyLight{0.76f, 0.77f, 0.82f},
                         .groundLight{0.68f, 0.65f, 0.66f}},
          .haze{kOutOfReach, 2 * kOutOfReach},
          .groundLevel = -kOutOfReach};
}

void Lighting::Apply(const gl::Program& program, const View& view) const {
  program.Set("uViewProjection", view.viewProjection);
  program.Set("uEye", view.eye);
  program.Set("uSunDirection", Normalized(atmosphere.sunDirection));
  program.Set("uSunlight", Rgb(atmosphere.sunlight));
  program.Set("uSkyLight", Rgb(atmosphere.skyLight));
  program.Set("uGroundLight", Rgb(atmosphere.groundLight));
  program.Set("uZenith", Rgb(atmosphere.zenith));
  program.Set("uHorizon", Rgb(atmosphere.horizon));
  program.Set("uClouds", Rgb(atmosphere.clouds));
  // Sends the start and one over the depth, so the shader need not divide: 30 and 260 give 30 and
  // 1/230. The lower limit covers an end at or before the start.
  program.Set("uHaze", Vec2(haze.x, 1 / std::max(haze.y - haze.x, 0.01f)));
  program.Set("uNight", atmosphere.night);
  // The remainder is taken as a double, before the cast could lose the fraction.
  program.Set("uTime", static_cast<float>(std::fmod(Time::Now(), kTimeWrap)));
  program.Set("uCloudCover", cloudCover);
  program.Set("uGroundLevel", groundLevel);
  program.Set("uRoomCount", static_cast<int>(rooms.size() / 3));
  program.Set("uRooms", rooms);
  program.Set("uLampCount", static_cast<int>(lamps.size() / 3));
  program.Set("uLamps", lamps);
}

}  // namespace dunholt
