/*
 * Turns linear progress into eased progress, and a time into the height of an authored curve. The
 * value of a named ease is split into a family and a form, so the enum, the family table and the
 * form table must keep one order. Name lookup counts through the same two tables to find the value
 * again.
 */
#include "engine/motion/ease.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace dunholt {
namespace {

float BounceOut(float t) {
  const auto hop = [t](float middle, float floor) {
    const float x = t - middle / 2.75f;
    return 7.5625f * x * x + floor;
  };
  if (t < 1 / 2.75f) return hop(0, 0);
  if (t < 2 / 2.75f) return hop(1.5f, 0.75f);
  return t < 2.5f / 2.75f ? hop(2.25f, 0.9375f) : hop(2.625f, 0.984375f);
}

// Each family is given by its "In" form; the other two are reflections of it. In the order of Ease.
struct Family {
  std::string_view name;
  float (*in)(float);
};
constexpr Family kFamilies[] = {
    {"Sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Expo", [](float t) { return std::exp2(10 * t - 10); }},
    {"Circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"Back", [](float t) { return t * t * (2.70158f * t - 1.70158f); }},
    {"Elastic",
     [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3); }},
    {"Bounce", [](float t) { return 1 - BounceOut(1 - t); }},
};
constexpr std::string_view kForms[] = {"In", "Out", "InOut"};

}  // namespace

float Evaluate(Ease ease, float t) {
  // The ends skip the formulas, which need not hit them: Expo gives about 0.001 at t = 0.
  if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);
  // OutCubic has the value 8, so the index is 7: 7 / 3 picks family 2, Cubic, and 7 % 3 picks form
  // 1, Out.
  const int index = static_cast<int>(ease) - 1;
  const auto in = kFamilies[index / 3].in;
  if (index % 3 == 0) return in(t);
  if (index % 3 == 1) return 1 - in(1 - t);
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

std::optional<Ease> EaseNamed(std::string_view name) {
  if (name == "Linear") return Ease::Linear;
  int index = 1;
  for (const Family& family : kFamilies) {
    for (const std::string_view form : kForms) {
      if (name == std::string(form).append(family.name)) return static_cast<Ease>(index);
      ++index;
    }
  }
  return std::nullopt;
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return time;
  if (time <= keys.front().x) return keys.front().y;
  if (time >= keys.back().x) return keys.back().y;

  // An inner key's slope runs between its two neighbours; an end key uses its only one.
  const auto slope = [this](std::size_t key) {
    const Vec2 span = keys[std::min(key + 1, keys.size() - 1)] - keys[key > 0 ? key - 1 : 0];
    return span.y / span.x;
  };
  const std::size_t next =
      std::ranges::upper_bound(keys, time, {}, [](Vec2 key) { return key.x; }) - keys.begin();
  const Vec2 a = keys[next - 1];
  const Vec2 span = keys[next] - a;
  const float t = (time - a.x) / span.x;
  // Zero at both keys, so the curve still passes through them. Keys (0, 0), (1, 1) and (2, 0) at
  // time 0.5 give 0.5 + 0.125.
  const float bulge = t * (1 - t) * span.x * ((1 - t) * slope(next - 1) - t * slope(next));
  return a.y + span.y * t * t * (3 - 2 * t) + bulge;
}

}  // namespace dunholt
