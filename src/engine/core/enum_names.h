// Enumerations that know the names of their values, for analytics, save keys and tables.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Declares `enum class Type` at namespace scope, together with its names:
//   DUNHOLT_ENUM(Weather, None = -1, Sun, Rain);
// A value given after "=" must be a decimal number. `enum class Type;` forward-declares it.
#define DUNHOLT_ENUM(Type, ...)                                        \
  enum class Type { __VA_ARGS__ };                                     \
  constexpr const char* EnumDeclaration(Type) { return #__VA_ARGS__; } \
  static_assert(true)

namespace dunholt {

template <class E>
concept NamedEnum = requires(E value) {
  EnumDeclaration(value);
};

namespace detail {

class EnumTable {
 public:
  explicit EnumTable(std::string_view declaration);

  std::string NameOf(int value) const;
  std::optional<int> ValueOf(std::string_view name) const;
  const std::vector<int>& Values() const { return values_; }

 private:
  std::vector<std::string_view> names_;
  std::vector<int> values_;
};

template <NamedEnum E>
const EnumTable& TableOf() {
  static const EnumTable table(EnumDeclaration(E{}));
  return table;
}

}  // namespace detail

// The value's name; its number as text when it has none.
template <NamedEnum E>
std::string EnumName(E value) {
  return detail::TableOf<E>().NameOf(static_cast<int>(value));
}

// The value of this name, ignoring case.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  const std::optional<int> value = detail::TableOf<E>().ValueOf(name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

// Every value, in the order of the declaration.
template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (int value : detail::TableOf<E>().Values()) values.push_back(static_cast<E>(value));
  return values;
}

}  // namespace dunholt
