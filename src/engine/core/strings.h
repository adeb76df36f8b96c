// Number texts, parsing and small text helpers. None depends on the locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace dunholt {

// The shortest text that reads back as the same number: "3", "2.5".
std::string ShortestText(float value);
std::string ShortestText(double value);
// With exactly this many decimals: "1234.50". Halves of the number as it would be written
// (2.675, not the nearest float) round away from zero, and zero has no sign.
std::string FixedText(float value, int decimals);
// The same without trailing zeros: "1234.5".
std::string TrimmedText(float value, int maxDecimals);
// The same as FixedText with a comma between thousands: "1,234.50".
std::string GroupedText(float value, int decimals = 0);

// These read the whole text, allowing blanks around it and a sign.
std::optional<int> ParseInt(std::string_view text);
// Finite numbers only.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
// "#RGB", "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseColor(std::string_view text);
// "#RRGGBB", or "#RRGGBBAA" unless opaque.
std::string ColorText(Color color);

std::string_view Trim(std::string_view text);
// Empty pieces are kept. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
// These three know the case of ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace dunholt
