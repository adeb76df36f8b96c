/*
 * Converts the basic value types to and from JSON, and does the bookkeeping of record reading that
 * needs no template. Most readers work out whether the JSON fits and hand the answer to TakeIf,
 * which leaves the old value standing on a misfit. While a record is read, path_ names the current
 * member, and wrong or unknown places are noted from it; RequireCleanRead then turns the first
 * such note into a failure.
 */
#include "engine/data/record.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/motion/ease.h"

namespace dunholt::detail {
namespace {

constexpr const char* kAxes[] = {"x", "y", "z", "w"};

Json WriteAxes(std::initializer_list<float> parts) {
  Json object = Json::Object();
  for (float part : parts) object.Set(kAxes[object.Size()], part);
  return object;
}

// Each axis is read by itself, so {"x": 1} over (5, 6) gives (1, 6). An axis of a wrong kind keeps
// its value too, and the result tells only whether the JSON is an object.
bool ReadAxes(const Json& json, std::initializer_list<float*> parts) {
  int axis = 0;
  for (float* part : parts) ReadValue(json[kAxes[axis++]], *part);
  return json.IsObject();
}

template <class T>
bool TakeIf(bool fits, T stored, T& value) {
  if (fits) value = std::move(stored);
  return fits;
}

}  // namespace

Json WriteValue(const Vec2& value) { return WriteAxes({value.x, value.y}); }
Json WriteValue(const Vec3& value) { return WriteAxes({value.x, value.y, value.z}); }
Json WriteValue(const Quat& value) { return WriteAxes({value.x, value.y, value.z, value.w}); }
Json WriteValue(const Color& value) { return ColorText(value); }

bool ReadValue(const Json& json, bool& value) {
  return TakeIf(json.IsBool(), json.AsBool(), value);
}
bool ReadValue(const Json& json, int& value) {
  // The range is tested here because AsInt gives 0 for a number too large, which could not be told
  // from a stored 0.
  return TakeIf(json.IsWhole() && std::in_range<int>(json.AsInt64()), json.AsInt(), value);
}
bool ReadValue(const Json& json, std::int64_t& value) {
  return TakeIf(json.IsWhole(), json.AsInt64(), value);
}
bool ReadValue(const Json& json, float& value) {
  // NaN as the fallback marks what is no number or is too large for a float.
  const float stored = json.AsFloat(NAN);
  return TakeIf(std::isfinite(stored), stored, value);
}
bool ReadValue(const Json& json, double& value) {
  return TakeIf(json.IsNumber(), json.AsDouble(), value);
}
bool ReadValue(const Json& json, std::string& value) {
  return TakeIf(json.IsText(), json.AsText(), value);
}
bool ReadValue(const Json& json, Vec2& value) { return ReadAxes(json, {&value.x, &value.y}); }
bool ReadValue(const Json& json, Vec3& value) {
  return ReadAxes(json, {&value.x, &value.y, &value.z});
}
bool ReadValue(const Json& json, Quat& value) {
  // A copy of the old rotation, so that absent parts keep theirs and `value` changes only if the
  // whole passes.
  Quat stored = value;
  const bool fits = ReadAxes(json, {&stored.x, &stored.y, &stored.z, &stored.w});
  // Four zeros are no rotation at all and would collapse whatever took them.
  return TakeIf(fits && std::isnormal(glm::dot(stored, stored)), stored, value);
}
bool ReadValue(const Json& json, Color& value) {
  const std::optional<Color> stored = ParseColor(json.AsText());
  return TakeIf(stored.has_value(), stored.value_or(value), value);
}
bool ReadValue(const Json& json, Json& value) { return TakeIf(true, json, value); }
bool ReadValue(const Json& json, Ease& value) {
  const std::optional<Ease> named = EaseNamed(json.AsText());
  return TakeIf(named.has_value(), named.value_or(value), value);
}
bool ReadValue(const Json& json, Curve& value) {
  Curve curve;
  for (const Json& key : json.Items()) {
    Vec2& point = curve.keys.emplace_back();
    // One bad key rejects the whole curve and leaves `value` alone; [[0, 1], [2, 3]] gives the
    // points (0, 1) and (2, 3).
    if (!ReadValue(key[0], point.x) || !ReadValue(key[1], point.y)) return false;
  }
  return TakeIf(json.IsArray(), std::move(curve), value);
}

// A path of "prices" and "values" becomes "/prices/values". List items add no step, so a bad item
// is noted under its list.
void RecordReader::Note(std::vector<std::string>& places) const {
  places.push_back(fmt::format("/{}", fmt::join(path_, "/")));
}

void RecordReader::NoteUnknown(const Json& object, const std::vector<std::string_view>& declared) {
  for (const std::string& key : object.Keys()) {
    if (std::ranges::find(declared, key) != declared.end()) continue;
    // path_ keeps only a view of the key, which lives in `object` beyond the pop.
    path_.push_back(key);
    Note(unknown);
    path_.pop_back();
  }
}

UnknownMembers RecordReader::Undeclared(const Json& object,
                                        const std::vector<std::string_view>& declared) {
  UnknownMembers unknown;
  for (std::size_t i = 0; i < object.Size(); ++i) {
    const std::string& key = object.Keys()[i];
    if (std::ranges::find(declared, key) == declared.end())
      unknown.members.Set(key, object.Items()[i]);
  }
  return unknown;
}

void FieldWriter::Append(const UnknownMembers& unknown) {
  for (std::size_t i = 0; i < unknown.members.Size(); ++i) {
    const std::string& key = unknown.members.Keys()[i];
    // A member that this build declares under the same name is its own.
    if (!object.Has(key)) object.Set(key, unknown.members.Items()[i]);
  }
}

void RequireCleanRead(std::string_view file, const RecordReader& reader) {
  // Only the first fault is named, and a wrong kind goes before an unknown member.
  if (!reader.wrong.empty()) Fail("{}: {} has a wrong kind of value", file, reader.wrong.front());
  if (!reader.unknown.empty()) Fail("{}: {} is not a known member", file, reader.unknown.front());
}

}  // namespace dunholt::detail
