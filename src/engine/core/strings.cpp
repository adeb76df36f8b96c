/*
 * Converts numbers and colours to and from text and offers small text helpers. FixedText rounds by
 * working on decimal digits rather than on the float, and TrimmedText and GroupedText edit its
 * result. The number parsers share ParseNumber, which tidies the text and hands it to ParseWhole,
 * where anything left unread counts as failure; ParseColor uses ParseWhole directly.
 */
#include "engine/core/strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/math.h"

namespace dunholt {
namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }

template <class Number, class... Base>
std::optional<Number> ParseWhole(std::string_view text, Base... base) {
  Number value{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value, base...);
  // from_chars stops at the first character it cannot use, so without the second test "12px" would
  // read as 12.
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  // from_chars takes a minus but no plus. In "+-5" the plus stays, so the text is refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  const std::optional<Number> value = ParseWhole<Number>(text);
  // from_chars also accepts "inf" and "nan".
  return value && std::isfinite(*value) ? value : std::nullopt;
}

// Adds one to the last digit of a run of digits.
void Increment(std::string& digits) {
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    if (*digit != '9') {
      ++*digit;
      return;
    }
    *digit = '0';
  }
  // Reached only when every digit was 9: "99" has become "00" and turns into "100".
  digits.insert(0, 1, '1');
}

}  // namespace

std::string ShortestText(float value) { return fmt::format("{}", value); }
std::string ShortestText(double value) { return fmt::format("{}", value); }

std::string FixedText(float value, int decimals) {
  if (!std::isfinite(value)) return ShortestText(value);
  char buffer[64];  // the smallest float takes 47 characters
  char* end =
      std::to_chars(buffer, std::end(buffer), std::abs(value), std::chars_format::fixed).ptr;
  std::string digits(buffer, end);
  // A whole number has no point, so its place is the end, where erase removes nothing.
  const std::size_t point = std::min(digits.find('.'), digits.size());
  digits.erase(point, 1);

  // Cuts or pads to one digit more than asked for, and that digit decides the rounding. 2.675 with
  // 2 decimals goes from "2675" to "267", "268" and at last "2.68".
  digits.resize(point + decimals + 1, '0');
  const bool roundsUp = digits.back() >= '5';
  digits.pop_back();
  if (roundsUp) Increment(digits);

  // Decided after rounding, so that -0.004 with 2 decimals gives "0.00".
  const bool negative = value < 0 && digits.find_first_not_of('0') != digits.npos;
  // Counted from the end, since a carry may have added a digit in front.
  if (decimals > 0) digits.insert(digits.size() - decimals, 1, '.');
  return negative ? "-" + digits : digits;
}

std::string TrimmedText(float value, int maxDecimals) {
  std::string text = FixedText(value, maxDecimals);
  // Without a point the zeros count: "100" must not shrink to "1".
  if (text.find('.') == text.npos) return text;
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

std::string GroupedText(float value, int decimals) {
  std::string text = FixedText(value, decimals);
  const std::size_t first = text.starts_with('-') ? 1 : 0;
  // In "-1234.50" the point is at 5, so one comma goes in at 2. Starting from first keeps a comma
  // from following the sign.
  for (std::size_t at = std::min(text.find('.'), text.size()); at > first + 3;) {
    at -= 3;
    text.insert(at, 1, ',');
  }
  return text;
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::optional<Color> ParseColor(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  std::string hex(text.substr(1));
  if (hex.size() == 3) hex = {hex[0], hex[0], hex[1], hex[1], hex[2], hex[2]};
  if (hex.size() == 6) hex += "FF";
  const std::optional<std::uint32_t> rgba = ParseWhole<std::uint32_t>(hex, 16);
  // The size is tested too, because "12" is valid hex but no colour.
  if (hex.size() != 8 || !rgba) return std::nullopt;
  return Color::Hex(*rgba >> 8, (*rgba & 255) / 255.f);
}

std::string ColorText(Color color) {
  const auto byte = [](float part) { return std::lround(Clamp01(part) * 255); };
  std::string text =
      fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
  if (byte(color.a) < 255) text += fmt::format("{:02X}", byte(color.a));
  return text;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return "";
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1)) {
    pieces.push_back(text.substr(0, at));
  }
  pieces.push_back(text);
  return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty from would match at 0 forever. Inserted text is not searched again, so "aa" to "a"
  // turns "aaa" into "aa".
  for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string ToLower(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Lower);
  return result;
}

std::string ToUpper(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Upper);
  return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, Lower, Lower);
}

}  // namespace dunholt
