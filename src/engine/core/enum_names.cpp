/*
 * Splits the text of an enumeration's declaration into parallel lists of names and values, which
 * lookups search in either direction.
 */
#include "engine/core/enum_names.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace dunholt::detail {

EnumTable::EnumTable(std::string_view declaration) {
  int next = 0;
  for (std::string_view enumerator : Split(declaration, ',')) {
    const std::size_t equals = enumerator.find('=');
    const std::string_view name = Trim(enumerator.substr(0, equals));
    if (name.empty()) continue;  // after a trailing comma
    if (equals != enumerator.npos) {
      const std::optional<int> given = ParseInt(enumerator.substr(equals + 1));
      if (!given) Fail("The value of the enumerator {} must be a decimal number", name);
      next = *given;
    }
    // Kept as a view, not a copy, so the text behind it must outlive the table.
    names_.push_back(name);
    // Counting goes on from the last given value, as in the language: "None = -1, Sun, Rain"
    // yields -1, 0 and 1.
    values_.push_back(next++);
  }
}

std::string EnumTable::NameOf(int value) const {
  // Where several names share a value, the one declared first is found.
  const auto found = std::ranges::find(values_, value);
  if (found == values_.end()) return std::to_string(value);
  return std::string(names_[found - values_.begin()]);
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
  for (std::size_t i = 0; i < names_.size(); ++i) {
    if (EqualsIgnoringCase(names_[i], name)) return values_[i];
  }
  return std::nullopt;
}

}  // namespace dunholt::detail
