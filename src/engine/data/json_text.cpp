// Json to and from text. This is the one source file that pays for the JSON library's header.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/data/data_file.h"
#include "engine/data/json.h"

namespace dunholt {

// Builds the value from the parser's events.
class JsonBuilder : public nlohmann::json::json_sax_t {
 public:
  Json root;
  std::string error;

  bool null() override { return Add({}); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(std::int64_t value) override { return Add(value); }
  // The parser sends whole numbers without a minus sign here, so 5 becomes an Integer; one beyond
  // the signed range, such as 18446744073709551615, becomes the nearest double.
  bool number_unsigned(std::uint64_t value) override {
    return std::in_range<std::int64_t>(value) ? Add(static_cast<std::int64_t>(value))
                                              : Add(static_cast<double>(value));
  }
  bool number_float(double value, const std::string&) override { return Add(value); }
  bool string(std::string& value) override { return Add(std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Open(Json::Object()); }
  bool start_array(std::size_t) override { return Open(Json::Array()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool key(std::string& name) override {
    // Held until the event of its value, where Place uses it; only after that can a nested object
    // overwrite it.
    key_ = std::move(name);
    return true;
  }
  bool parse_error(std::size_t, const std::string&,
                   const nlohmann::json::exception& fault) override {
    error = fault.what();
    return false;
  }

 private:
  // Copying, writing and destroying a value recurse, so a hostile text must not nest without end.
  static constexpr std::size_t kDeepestNesting = 100;

  // Stores a value as the root or in the innermost open container, and returns where it lives. A
  // repeated key replaces the earlier value, because Set does.
  Json& Place(Json value) {
    if (open_.empty()) return root = std::move(value);
    Json& parent = *open_.back();
    return parent.IsArray() ? parent.Push(std::move(value)) : parent.Set(key_, std::move(value));
  }
  bool Add(Json value) {
    Place(std::move(value));
    return true;
  }
  bool Open(Json container) {
    // These pointers into item lists stay valid because only the innermost container grows: a
    // parent gains its next item, which may move the others, after its open child has been closed
    // and popped. Place must run before the push, while the back is still the parent.
    open_.push_back(&Place(std::move(container)));
    // A hundred open containers pass and the next one stops the parser. A handler that returns
    // false brings no parse_error call, so the reason is set here.
    if (open_.size() > kDeepestNesting) error = "nested too deeply";
    return error.empty();
  }
  bool Close() {
    open_.pop_back();
    return true;
  }

  std::vector<Json*> open_;
  std::string key_;
};

// Writes straight to text: every autosave comes this way, within one frame.
class JsonWriter {
 public:
  explicit JsonWriter(bool indented) : indented_(indented) {}

  std::string TextOf(const Json& value) && {
    Write(value, 0);
    return std::move(out_);
  }

 private:
  void Write(const Json& value, int depth) {
    switch (value.kind_) {
      case Json::Kind::Null:
        out_ += "null";
        break;
      case Json::Kind::Bool:
        out_ += value.integer_ ? "true" : "false";
        break;
      case Json::Kind::Integer:
        WriteNumber(value.integer_);
        break;
      case Json::Kind::Real:
        WriteReal(value.real_);
        break;
      case Json::Kind::Text:
        WriteText(value.text_);
        break;
      case Json::Kind::Array:
      case Json::Kind::Object:
        WriteItems(value, depth);
        break;
    }
  }

  template <class Number>
  void WriteNumber(Number number) {
    // Enough for both: at most 20 characters for a 64-bit integer and 24 for the shortest form of
    // a double.
    char digits[32];
    out_.append(digits, std::to_chars(digits, std::end(digits), number).ptr);
  }

  void WriteReal(double number) {
    // Below this bound a whole double converts to an integer exactly; 1e15 itself is left to
    // to_chars and comes out as 1e+15.
    constexpr double kLargestPlain = 1e15;
    if (!std::isfinite(number)) {
      out_ += "null";
    } else if (std::trunc(number) == number && std::abs(number) < kLargestPlain) {
      WriteNumber(static_cast<std::int64_t>(number));  // 100000, not 1e+05; and no "-0"
    } else {
      WriteNumber(number);
    }
  }

  void WriteText(const std::string& text) {
    // Printable ASCII without quotes or backslashes needs no escapes and is copied as it is. The
    // rest goes to the library, which puts a replacement character for invalid UTF-8 instead of
    // throwing.
    const auto isPlain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
    if (std::ranges::all_of(text, isPlain)) {
      out_.append(1, '"').append(text).append(1, '"');
    } else {
      out_ += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
  }

  void WriteItems(const Json& value, int depth) {
    out_ += value.IsObject() ? '{' : '[';
    for (std::size_t i = 0; i < value.Size(); ++i) {
      if (i > 0) out_ += ',';
      NewLine(depth + 1);
      if (value.IsObject()) {
        WriteText(value.keys_[i]);
        out_ += indented_ ? ": " : ":";
      }
      Write(value.items_[i], depth + 1);
    }
    // An empty container stays closed up as {} or [], even when indented.
    if (value.Size() > 0) NewLine(depth);
    out_ += value.IsObject() ? '}' : ']';
  }

  void NewLine(int depth) {
    if (indented_) out_.append(1, '\n').append(2 * depth, ' ');
  }

  bool indented_;
  std::string out_;
};

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
  JsonBuilder builder;
  // Anything but blanks after the value fails too. The caller's `error` is written only on
  // failure.
  if (nlohmann::json::sax_parse(text, &builder)) return std::move(builder.root);
  if (error) *error = builder.error;
  return std::nullopt;
}

std::string Json::Dump() const { return JsonWriter(false).TextOf(*this); }
std::string Json::Pretty() const { return JsonWriter(true).TextOf(*this); }

Json LoadDataJson(std::string_view file) {
  std::string error;
  std::optional<Json> json = Json::Parse(ReadDataFile(file), &error);
  if (!json) Fail("{}: {}", file, error);
  return std::move(*json);
}

}  // namespace dunholt
