// Comma-separated tables with a header row. Every fault names its file, row and column.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/enum_names.h"

namespace dunholt {

// Cells are trimmed and addressed by their column's name. Every reader throws for a bad cell.
class CsvRow {
 public:
  bool IsEmpty(std::string_view column) const { return Text(column).empty(); }
  const std::string& Text(std::string_view column) const;
  int Int(std::string_view column) const;
  float Float(std::string_view column) const;
  // "true" or "false", "yes" or "no", "1" or "0"; an empty cell is false.
  bool Bool(std::string_view column) const;
  // "#RRGGBB".
  Color Colour(std::string_view column) const;
  int IntOr(std::string_view column, int whenEmpty) const;
  float FloatOr(std::string_view column, float whenEmpty) const;

  // By value name, ignoring case.
  template <NamedEnum E>
  E Enum(std::string_view column) const {
    const std::optional<E> value = ParseEnum<E>(Text(column));
    Require(value.has_value(), column, "is not one of the allowed names");
    return *value;
  }

  // For the rules of a table: `row.Require(price > 0, "price", "must be above 0")`.
  void Require(bool holds, std::string_view column, std::string_view complaint) const;

 private:
  friend class CsvTable;

  struct Header {
    std::string file;
    std::vector<std::string> columns;
  };

  std::shared_ptr<const Header> header_;
  int line_ = 0;
  std::vector<std::string> cells_;
};

// Cells may be quoted. Blank lines and lines that begin with "#" are skipped; rows are numbered as
// the lines of the file.
class CsvTable {
 public:
  // A file of the data folder.
  static CsvTable Load(std::string_view file);
  CsvTable(std::string_view file, std::string_view text);

  // For a rule about the table as a whole.
  void Require(bool holds, std::string_view complaint) const;

  const CsvRow& operator[](std::size_t index) const { return rows_[index]; }
  std::size_t size() const { return rows_.size(); }
  auto begin() const { return rows_.begin(); }
  auto end() const { return rows_.end(); }

 private:
  std::string file_;
  std::vector<CsvRow> rows_;
};

}  // namespace dunholt
