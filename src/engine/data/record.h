// Turns records into JSON and back from their one list of members:
//
//   void Fields(auto& field) { field("music", music); field("prices", "values", priceById); }
//
// A member is a bool, number, text, enumeration (written as its number), vector, rotation, colour,
// Json, list, set, optional, or another record; with two names it is an OrderedMap that travels as
// two parallel lists. Another type joins by offering `Json ToJson() const` and
// `bool FromJson(const Json&)`. A record with a member `UnknownMembers unknownMembers` keeps what
// it does not declare and writes it back. Only the source files that convert need this header.
#pragma once

#include <algorithm>
#include <concepts>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "engine/data/json.h"
#include "engine/data/unknown_members.h"

namespace dunholt {

enum class Ease;
struct Curve;

template <class T>
Json ToJson(const T& value);

namespace detail {

template <class T>
concept KeepsUnknownMembers = requires(T& record) {
  { record.unknownMembers } -> std::convertible_to<const UnknownMembers&>;
};

template <class T, template <class...> class Family>
inline constexpr bool kIsA = false;
template <template <class...> class Family, class... Args>
inline constexpr bool kIsA<Family<Args...>, Family> = true;

Json WriteValue(const Vec2& value);
Json WriteValue(const Vec3& value);
Json WriteValue(const Quat& value);
Json WriteValue(const Color& value);

bool ReadValue(const Json& json, bool& value);
bool ReadValue(const Json& json, int& value);
bool ReadValue(const Json& json, std::int64_t& value);
bool ReadValue(const Json& json, float& value);
bool ReadValue(const Json& json, double& value);
bool ReadValue(const Json& json, std::string& value);
bool ReadValue(const Json& json, Vec2& value);
bool ReadValue(const Json& json, Vec3& value);
bool ReadValue(const Json& json, Quat& value);
bool ReadValue(const Json& json, Color& value);
bool ReadValue(const Json& json, Json& value);
// For tuning files: an ease by its name, a curve as a list of [time, value].
bool ReadValue(const Json& json, Ease& value);
bool ReadValue(const Json& json, Curve& value);

struct FieldWriter {
  Json object = Json::Object();

  template <class T>
  void operator()(const char* name, const T& value) {
    // A member that holds nothing is absent, as in a record that never had it.
    if constexpr (kIsA<T, std::optional>) {
      if (!value) return;
    }
    object.Set(name, ToJson(value));
  }

  template <class Key, class Value>
  void operator()(const char* keysName, const char* valuesName, const OrderedMap<Key, Value>& map) {
    Json keys = Json::Array();
    Json values = Json::Array();
    for (const auto& [key, value] : map) {
      keys.Push(ToJson(key));
      values.Push(ToJson(value));
    }
    object.Set(keysName, std::move(keys));
    object.Set(valuesName, std::move(values));
  }

  // After the declared members, in the order in which they were read.
  void Append(const UnknownMembers& unknown);
};

// Reads what it can, and notes the places that it had to leave alone.
class RecordReader {
 public:
  // False, with `value` untouched, when the JSON is not of its kind.
  template <class T>
  bool Read(const Json& json, T& value) {
    const bool fits = Convert(json, value);
    if (!fits) Note(wrong);
    return fits;
  }

  // JSON pointers of the values of a wrong kind, and of the members that no record declares.
  std::vector<std::string> wrong;
  std::vector<std::string> unknown;

 private:
  struct FieldReader {
    RecordReader& reader;
    const Json& object;
    std::vector<std::string_view> declared;

    template <class T>
    void operator()(const char* name, T& value) {
      declared.push_back(name);
      const Json* member = object.Find(name);
      if (!member) return;
      reader.path_.push_back(name);
      reader.Read(*member, value);
      reader.path_.pop_back();
    }

    // Entries beyond the shorter list, unreadable ones and repeated keys are dropped.
    template <class Key, class Value>
    void operator()(const char* keysName, const char* valuesName, OrderedMap<Key, Value>& map) {
      std::vector<std::optional<Key>> keys;
      std::vector<std::optional<Value>> values;
      (*this)(keysName, keys);
      (*this)(valuesName, values);
      map.Clear();
      for (std::size_t i = 0; i < std::min(keys.size(), values.size()); ++i) {
        if (keys[i] && values[i]) map.Add(*keys[i], std::move(*values[i]));
      }
    }
  };

  template <class T>
  bool Convert(const Json& json, T& value) {
    if constexpr (requires { ReadValue(json, value); }) {
      return ReadValue(json, value);
    } else if constexpr (std::is_enum_v<T>) {
      return ConvertEnum(json, value);
    } else if constexpr (kIsA<T, std::optional>) {
      typename T::value_type present{};
      if (!json.IsNull() && !Convert(json, present)) return false;
      value = json.IsNull() ? T() : T(std::move(present));
      return true;
    } else if constexpr (kIsA<T, std::vector> || kIsA<T, std::set>) {
      return ConvertList(json, value);
    } else if constexpr (requires { value.FromJson(json); }) {
      return value.FromJson(json);
    } else {
      if (!json.IsObject()) return false;
      FieldReader fields{*this, json};
      value.Fields(fields);
      NoteUnknown(json, fields.declared);
      if constexpr (KeepsUnknownMembers<T>)
        value.unknownMembers = Undeclared(json, fields.declared);
      return true;
    }
  }

  // Hand-written files may give the value's name.
  template <class E>
  static bool ConvertEnum(const Json& json, E& value) {
    if constexpr (NamedEnum<E>) {
      if (const std::optional<E> named = ParseEnum<E>(json.AsText())) {
        value = *named;
        return true;
      }
    }
    int number = 0;
    if (!ReadValue(json, number)) return false;
    value = static_cast<E>(number);
    return true;
  }

  // An unreadable item becomes a default one, so that the others keep their positions.
  template <class List>
  bool ConvertList(const Json& json, List& list) {
    if (!json.IsArray()) return false;
    list.clear();
    for (const Json& stored : json.Items()) {
      typename List::value_type item{};
      Read(stored, item);
      list.insert(list.end(), std::move(item));
    }
    return true;
  }

  void Note(std::vector<std::string>& places) const;
  void NoteUnknown(const Json& object, const std::vector<std::string_view>& declared);
  static UnknownMembers Undeclared(const Json& object,
                                   const std::vector<std::string_view>& declared);

  std::vector<std::string_view> path_;
};

void RequireCleanRead(std::string_view file, const RecordReader& reader);

}  // namespace detail

template <class T>
Json ToJson(const T& value) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<int>(value);
  } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string> ||
                       std::is_same_v<T, Json>) {
    return value;
  } else if constexpr (detail::kIsA<T, std::optional>) {
    return value ? ToJson(*value) : Json();
  } else if constexpr (detail::kIsA<T, std::vector> || detail::kIsA<T, std::set>) {
    Json list = Json::Array();
    for (const typename T::value_type& item : value) list.Push(ToJson(item));
    return list;
  } else if constexpr (requires { value.ToJson(); }) {
    return value.ToJson();
  } else if constexpr (requires { detail::WriteValue(value); }) {
    return detail::WriteValue(value);
  } else {
    detail::FieldWriter writer;
    // The one member list serves both ways, so it cannot be const; the writer only reads.
    const_cast<T&>(value).Fields(writer);
    if constexpr (detail::KeepsUnknownMembers<T>) writer.Append(value.unknownMembers);
    return std::move(writer.object);
  }
}

// Members that are absent or of a wrong kind keep their values, and unknown ones are ignored unless
// the record keeps them. False when something was of a wrong kind.
template <class T>
bool FromJson(const Json& json, T& value) {
  detail::RecordReader reader;
  reader.Read(json, value);
  return reader.wrong.empty();
}

// Reads a tuning file of the data folder; throws, naming the file and the member, for a value of a
// wrong kind or a member that the record does not declare.
template <class T>
T LoadTuning(std::string_view file) {
  T record{};
  detail::RecordReader reader;
  reader.Read(LoadDataJson(file), record);
  detail::RequireCleanRead(file, reader);
  return record;
}

}  // namespace dunholt
