// How a tween's progress follows its time: a named ease or an authored curve.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace dunholt {

// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

float Evaluate(Ease ease, float t);
std::optional<Ease> EaseNamed(std::string_view name);

// A smooth line through (time, value) keys in rising time, flat beyond its ends. Without keys it
// is the identity.
struct Curve {
  std::vector<Vec2> keys;

  float Evaluate(float time) const;
};

}  // namespace dunholt
