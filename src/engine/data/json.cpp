/*
 * Keeps a JSON value in one class whose kind tells which storage counts: a union for a bool,
 * integer or real, a string for text, and a list of items for arrays and objects. An object also
 * has a list of names parallel to its items, so adding or removing a member must change both at
 * the same position. Reads that miss end at one shared null, while Push and Set turn a value of
 * another kind into the container they need. Pointers are split into tokens, and Child takes one
 * step for reading and writing alike.
 */
#include "engine/data/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/strings.h"

namespace dunholt {
namespace {

const Json& Null() {
  static const Json null;
  return null;
}

// The double with the same shortest digits, so that 0.1f is not written as 0.10000000149.
double Widen(float value) {
  if (!std::isfinite(value) || value == 0) return value;
  char digits[32];
  double wide = 0;
  std::from_chars(digits, std::to_chars(digits, std::end(digits), value).ptr, wide);
  return wide;
}

// Nothing for a pointer that does not begin with a slash; no tokens for an empty one, which names
// the whole value. "/a~1b/c" gives "a/b" and "c".
std::optional<std::vector<std::string>> PointerTokens(std::string_view pointer) {
  std::vector<std::string> tokens;
  if (pointer.empty()) return tokens;
  if (!pointer.starts_with('/')) return std::nullopt;
  for (std::string_view token : Split(pointer.substr(1), '/')) {
    // "~1" must go first: "~01" then becomes "~1", whereas the other order would turn it into a
    // slash.
    tokens.push_back(ReplaceAll(ReplaceAll(token, "~1", "/"), "~0", "~"));
  }
  return tokens;
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : kind_(Kind::Bool), integer_(value) {}
Json::Json(int value) : kind_(Kind::Integer), integer_(value) {}
Json::Json(std::int64_t value) : kind_(Kind::Integer), integer_(value) {}
Json::Json(std::size_t value) : Json(static_cast<std::int64_t>(value)) {}
Json::Json(float value) : Json(Widen(value)) {}
Json::Json(double value) : kind_(Kind::Real), real_(value) {}
Json::Json(std::string value) : kind_(Kind::Text), text_(std::move(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Array(std::initializer_list<Json> items) {
  Json array;
  array.kind_ = Kind::Array;
  array.items_ = items;
  return array;
}

Json Json::Object(std::initializer_list<std::pair<std::string_view, Json>> members) {
  Json object;
  object.kind_ = Kind::Object;
  for (const auto& [key, value] : members) object.Set(key, value);
  return object;
}

bool Json::IsWhole() const {
  if (kind_ != Kind::Real) return kind_ == Kind::Integer;
  // NaN fails the first test and infinity the second; the bound also keeps the cast in AsInt64
  // defined.
  return std::trunc(real_) == real_ && std::abs(real_) < 0x1p63;
}

bool Json::AsBool(bool fallback) const { return IsBool() ? integer_ != 0 : fallback; }

int Json::AsInt(int fallback) const {
  const std::int64_t value = AsInt64(fallback);
  // 3000000000 gives the fallback, not a number cut to 32 bits.
  return std::in_range<int>(value) ? static_cast<int>(value) : fallback;
}

std::int64_t Json::AsInt64(std::int64_t fallback) const {
  if (!IsWhole()) return fallback;
  return kind_ == Kind::Integer ? integer_ : static_cast<std::int64_t>(real_);
}

float Json::AsFloat(float fallback) const {
  const auto value = static_cast<float>(AsDouble(fallback));
  return std::isfinite(value) ? value : fallback;
}

double Json::AsDouble(double fallback) const {
  if (!IsNumber()) return fallback;
  return kind_ == Kind::Real ? real_ : static_cast<double>(integer_);
}

std::string Json::AsText(std::string_view fallback) const {
  return IsText() ? text_ : std::string(fallback);
}

const Json& Json::operator[](std::size_t index) const {
  return index < items_.size() ? items_[index] : Null();
}

const Json& Json::operator[](std::string_view key) const {
  const Json* member = Find(key);
  return member ? *member : Null();
}

const Json* Json::Find(std::string_view key) const {
  const auto found = std::ranges::find(keys_, key);
  // A position in keys_ is the same position in items_. An array has no keys, so no name is found
  // in it.
  return found == keys_.end() ? nullptr : &items_[found - keys_.begin()];
}

Json* Json::Find(std::string_view key) { return const_cast<Json*>(std::as_const(*this).Find(key)); }

Json* Json::Child(const std::string& token) {
  if (!IsArray()) return Find(token);
  const int index = ParseInt(token).value_or(-1);
  return index >= 0 && index < std::ssize(items_) ? &items_[index] : nullptr;
}

const Json* Json::AtPointer(std::string_view pointer) const {
  const auto tokens = PointerTokens(pointer);
  if (!tokens) return nullptr;
  Json* value = const_cast<Json*>(this);
  for (const std::string& token : *tokens) {
    value = value->Child(token);
    if (!value) break;
  }
  return value;
}

Json& Json::Push(Json item) {
  if (!IsArray()) *this = Array();
  return items_.emplace_back(std::move(item));
}

Json& Json::Set(std::string_view key, Json value) {
  if (!IsObject()) *this = Object();
  // A known key keeps its place in the order; only its value changes.
  if (Json* member = Find(key)) return *member = std::move(value);
  keys_.emplace_back(key);
  return items_.emplace_back(std::move(value));
}

bool Json::Erase(std::string_view key) {
  const auto found = std::ranges::find(keys_, key);
  if (found == keys_.end()) return false;
  // The item goes first, since erasing the key would invalidate `found`, from which the position
  // is taken.
  items_.erase(items_.begin() + (found - keys_.begin()));
  keys_.erase(found);
  return true;
}

bool Json::SetAtPointer(std::string_view pointer, Json value) {
  const auto tokens = PointerTokens(pointer);
  if (!tokens) return false;
  Json* place = this;
  for (const std::string& token : *tokens) {
    if (Json* child = place->Child(token)) {
      place = child;
    } else if (place->IsObject() || place->IsNull()) {
      // The new member starts as null, which the next token turns into an object: "/a/b" on a null
      // gives {"a": {"b": value}}. Since a null takes any token, a path that fails does so before
      // anything was added.
      place = &place->Set(token, {});
    } else if (place->IsArray() && (token == "-" || token == std::to_string(place->Size()))) {
      place = &place->Push({});
    } else {
      return false;
    }
  }
  *place = std::move(value);
  return true;
}

bool Json::operator==(const Json& other) const {
  // Whole numbers compare as integers, so 1 equals 1.0 and large ones are not rounded to a double
  // first.
  if (IsWhole() && other.IsWhole()) return AsInt64() == other.AsInt64();
  if (IsNumber() && other.IsNumber()) return AsDouble() == other.AsDouble();
  if (kind_ != other.kind_ || Size() != other.Size()) return false;
  if (!IsObject())
    return integer_ == other.integer_ && text_ == other.text_ && items_ == other.items_;
  // Set keeps keys unique and the sizes are equal here, so looking in one direction is enough.
  return std::ranges::all_of(
      keys_, [&](const std::string& key) { return other.Has(key) && (*this)[key] == other[key]; });
}

}  // namespace dunholt
