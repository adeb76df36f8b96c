// Colours in the forms that shaders take.
#pragma once

#include <glm/gtc/type_precision.hpp>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace dunholt {

inline Vec3 Rgb(Color c) { return {c.r, c.g, c.b}; }
inline Vec4 Rgba(Color c) { return {c.r, c.g, c.b, c.a}; }
inline glm::u8vec4 PackColor(Color c) { return glm::clamp(Rgba(c), 0.f, 1.f) * 255.f + 0.5f; }

}  // namespace dunholt
