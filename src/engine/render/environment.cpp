/*
 * Works out the sky and light for an hour by blending between fixed moments of a day, and keeps
 * the rosters of the components that carry light. AtHour finds the two moments around the hour and
 * hands them to Blend, which mixes field by field. The components do no lighting themselves: being
 * shown or hidden adds them to or takes them from a Roster.
 */
#include "engine/render/environment.h"

#include <array>

#include "engine/render/stage.h"

namespace dunholt {
namespace {

constexpr Atmosphere kDawn{.sunDirection{0.8f, 0.22f, -0.55f},
                           .sunlight{0.52f, 0.36f, 0.2f},
                           .skyLight{0.62f, 0.6f, 0.72f},
                           .groundLight{0.54f, 0.48f, 0.5f},
                           .zenith = Color::Hex(0x6f93d6),
                           .horizon = Color::Hex(0xffd9bd),
                           .clouds = Color::Hex(0xffe6dc),
                           .night = 0.15f};
// Fields that are not named keep the defaults of Atmosphere, here the ambient lights, the clouds
// and the night.
constexpr Atmosphere kMorning{.sunDirection{0.58f, 0.56f, -0.59f},
                              .sunlight{0.52f, 0.44f, 0.3f},
                              .zenith = Color::Hex(0x5aa6ea),
                              .horizon = Color::Hex(0xe6f0ee)};
constexpr Atmosphere kNoon{.sunDirection{0.25f, 0.78f, -0.57f}, .sunlight{0.45f, 0.4f, 0.29f}};
constexpr Atmosphere kAfternoon{.sunDirection{-0.62f, 0.55f, -0.56f},
                                .sunlight{0.54f, 0.43f, 0.26f},
                                .horizon = Color::Hex(0xe9eee2)};
constexpr Atmosphere kSunset{.sunDirection{-0.86f, 0.14f, -0.49f},
                             .sunlight{0.6f, 0.34f, 0.12f},
                             .skyLight{0.66f, 0.56f, 0.64f},
                             .groundLight{0.52f, 0.43f, 0.48f},
                             .zenith = Color::Hex(0x5a68b8),
                             .horizon = Color::Hex(0xffb583),
                             .clouds = Color::Hex(0xffc4b0),
                             .night = 0.35f};
constexpr Atmosphere kNight{.sunDirection{-0.5f, 0.45f, -0.74f},
                            .sunlight{0.12f, 0.14f, 0.19f},
                            .skyLight{0.27f, 0.31f, 0.48f},
                            .groundLight{0.22f, 0.23f, 0.35f},
                            .zenith = Color::Hex(0x0e1538),
                            .horizon = Color::Hex(0x333f73),
                            .clouds = Color::Hex(0x3f4879),
                            .night = 1};

struct Moment {
  float hour;
  Atmosphere atmosphere;
};
// The hours must rise strictly, as AtHour searches them in order and divides by their differences.
// The same night stands at both ends, so midnight has no seam, and night repeated at 4.5 and 21
// holds it steady in between. Every sun direction here has a positive y and a negative z, so no
// blend of two can shrink to zero before it is normalised.
constexpr std::array<Moment, 9> kDay{{{0, kNight},
                                      {4.5f, kNight},
                                      {6, kDawn},
                                      {8, kMorning},
                                      {12, kNoon},
                                      {17.5f, kAfternoon},
                                      {19.5f, kSunset},
                                      {21, kNight},
                                      {24, kNight}}};

}  // namespace

Atmosphere Atmosphere::AtHour(float hour) {
  hour = Repeat(hour, kDay.back().hour);
  // Starting at 1 leaves a moment before it. For hour 7 the search stops at 8, and the result is
  // halfway from dawn to morning; at 20.25 night is halfway from 0.35 to 1, so 0.675.
  std::size_t next = 1;
  while (next + 1 < kDay.size() && kDay[next].hour < hour) ++next;
  const Moment& from = kDay[next - 1];
  const Moment& to = kDay[next];
  return Blend(from.atmosphere, to.atmosphere, InverseLerp(from.hour, to.hour, hour));
}

Atmosphere Atmosphere::Blend(const Atmosphere& a, const Atmosphere& b, float t) {
  // Mixing two directions shortens them, hence the normalising. A field added to Atmosphere must
  // be added here too, or blends would quietly carry its default.
  return {.sunDirection = Normalized(Lerp(a.sunDirection, b.sunDirection, t)),
          .sunlight = Lerp(a.sunlight, b.sunlight, t),
          .skyLight = Lerp(a.skyLight, b.skyLight, t),
          .groundLight = Lerp(a.groundLight, b.groundLight, t),
          .zenith = Lerp(a.zenith, b.zenith, t),
          .horizon = Lerp(a.horizon, b.horizon, t),
          .clouds = Lerp(a.clouds, b.clouds, t),
          .night = Lerp(a.night, b.night, t)};
}

// Joining and leaving must stay paired, or the roster would go on listing a component that is
// hidden.
void Environment::Shown() { Roster<Environment>::Join(*this); }
void Environment::Hidden() { Roster<Environment>::Leave(*this); }
void IndoorLight::Shown() { Roster<IndoorLight>::Join(*this); }
void IndoorLight::Hidden() { Roster<IndoorLight>::Leave(*this); }
void NightLight::Shown() { Roster<NightLight>::Join(*this); }
void NightLight::Hidden() { Roster<NightLight>::Leave(*this); }

}  // namespace dunholt
