// A JSON value whose objects keep their members in order. Reading never throws: what is missing
// reads as null, and a value of the wrong kind gives the caller's fallback.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dunholt {

class Json {
 public:
  enum class Kind : std::uint8_t { Null, Bool, Integer, Real, Text, Array, Object };

  Json();
  Json(bool value);
  Json(int value);
  Json(std::int64_t value);
  Json(std::size_t value);
  // Written in the shortest form that reads back as the same float.
  Json(float value);
  Json(double value);
  Json(std::string value);
  Json(std::string_view value);
  Json(const char* value);
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  static Json Array(std::initializer_list<Json> items = {});
  static Json Object(std::initializer_list<std::pair<std::string_view, Json>> members = {});

  // Nothing for a text that is not JSON; `error` then says where and why.
  static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
  // On one line. A number that is not finite is written as null.
  std::string Dump() const;
  // Indented, for files that people read.
  std::string Pretty() const;

  Kind GetKind() const { return kind_; }
  bool IsNull() const { return kind_ == Kind::Null; }
  bool IsBool() const { return kind_ == Kind::Bool; }
  bool IsNumber() const { return kind_ == Kind::Integer || kind_ == Kind::Real; }
  // A number without a fraction that fits 64 bits.
  bool IsWhole() const;
  bool IsText() const { return kind_ == Kind::Text; }
  bool IsArray() const { return kind_ == Kind::Array; }
  bool IsObject() const { return kind_ == Kind::Object; }

  bool AsBool(bool fallback = false) const;
  int AsInt(int fallback = 0) const;
  std::int64_t AsInt64(std::int64_t fallback = 0) const;
  float AsFloat(float fallback = 0) const;
  double AsDouble(double fallback = 0) const;
  std::string AsText(std::string_view fallback = "") const;

  // The items of an array, or the values of an object.
  std::span<const Json> Items() const { return items_; }
  // The member names of an object, parallel to Items.
  std::span<const std::string> Keys() const { return keys_; }
  std::size_t Size() const { return items_.size(); }

  const Json& operator[](std::size_t index) const;
  const Json& operator[](std::string_view key) const;
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  const Json* Find(std::string_view key) const;
  Json* Find(std::string_view key);
  // By JSON pointer ("/userPrefs/money", "" for the whole); null when nothing is there.
  const Json* AtPointer(std::string_view pointer) const;

  // These make the value an array, or an object, if it is not one, and return what they stored.
  Json& Push(Json item);
  Json& Set(std::string_view key, Json value);
  bool Erase(std::string_view key);
  // Replaces or adds the value at a JSON pointer ("-" appends to an array), making missing
  // objects on the way. False when the path runs through something else.
  bool SetAtPointer(std::string_view pointer, Json value);

  // Numbers compare by value, and objects whatever the order of their members.
  bool operator==(const Json& other) const;

 private:
  friend class JsonWriter;

  Json* Child(const std::string& token);

  Kind kind_ = Kind::Null;
  union {
    std::int64_t integer_ = 0;
    double real_;
  };
  std::string text_;
  std::vector<std::string> keys_;
  std::vector<Json> items_;
};

// Reads a JSON file of the data folder; throws, naming the file and the place of the fault.
Json LoadDataJson(std::string_view file);

}  // namespace dunholt
