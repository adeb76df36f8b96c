/*
 * Parses comma-separated text into rows whose cells are read by column name. The constructor
 * splits the text into lines and these into cells, takes the first line that is neither blank nor
 * a comment as the header, and gives every row a pointer to it. The typed readers fetch a cell
 * with Text and parse it. Wrong content throws through Fail, with a message that names the file.
 */
#include "engine/data/csv.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/data/data_file.h"

namespace dunholt {
namespace {

// Nothing when a quote is left open. Inside quotes, two quotes stand for one.
std::optional<std::vector<std::string>> SplitCells(std::string_view line) {
  std::vector<std::string> cells(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (quoted && line.substr(i).starts_with("\"\"")) {
      // Adds the first quote and skips the second. Because this needs an open quote, "" on its own
      // still opens and closes an empty cell.
      cells.back() += line[i++];
    } else if (line[i] == '"') {
      quoted = !quoted;
    } else if (line[i] == ',' && !quoted) {
      cells.emplace_back();
    } else {
      cells.back() += line[i];
    }
  }
  if (quoted) return std::nullopt;
  // Also drops the carriage return of Windows line ends, and blanks at either end of a quoted
  // cell.
  for (std::string& cell : cells) cell = std::string(Trim(cell));
  return cells;
}

template <class T>
T Parsed(const CsvRow& row, std::string_view column, std::optional<T> (*parse)(std::string_view),
         std::string_view complaint) {
  const std::optional<T> value = parse(row.Text(column));
  // Throws when there is no value, so the dereference below is reached only with one.
  row.Require(value.has_value(), column, complaint);
  return *value;
}

std::optional<bool> ParseBool(std::string_view text) {
  const std::string word = ToLower(text);
  if (word == "true" || word == "yes" || word == "1") return true;
  // An empty cell is false here, whereas Int and Float refuse one.
  if (word == "false" || word == "no" || word == "0" || word.empty()) return false;
  return std::nullopt;
}

}  // namespace

const std::string& CsvRow::Text(std::string_view column) const {
  const auto found = std::ranges::find(header_->columns, column);
  if (found == header_->columns.end()) Fail("{}: there is no column {}", header_->file, column);
  // In range because the constructor refuses rows whose cell count differs from the header's.
  return cells_[found - header_->columns.begin()];
}

int CsvRow::Int(std::string_view column) const {
  return Parsed(*this, column, ParseInt, "is not a whole number");
}

float CsvRow::Float(std::string_view column) const {
  return Parsed(*this, column, ParseFloat, "is not a number");
}

bool CsvRow::Bool(std::string_view column) const {
  return Parsed(*this, column, ParseBool, "is neither yes nor no");
}

Color CsvRow::Colour(std::string_view column) const {
  return Parsed(*this, column, ParseColor, "is not a colour like #RRGGBB");
}

int CsvRow::IntOr(std::string_view column, int whenEmpty) const {
  return IsEmpty(column) ? whenEmpty : Int(column);
}

float CsvRow::FloatOr(std::string_view column, float whenEmpty) const {
  return IsEmpty(column) ? whenEmpty : Float(column);
}

void CsvRow::Require(bool holds, std::string_view column, std::string_view complaint) const {
  if (holds) return;
  Fail("{}, row {}, column {}: \"{}\" {}", header_->file, line_, column, Text(column), complaint);
}

CsvTable CsvTable::Load(std::string_view file) { return CsvTable(file, ReadDataFile(file)); }

CsvTable::CsvTable(std::string_view file, std::string_view text) : file_(file) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";  // spreadsheets write one
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

  CsvRow row;
  // Lines are split before quotes are looked at, so a quoted cell cannot span lines.
  for (std::string_view line : Split(text, '\n')) {
    // Counted before blank lines and comments are skipped, so that the numbering keeps step with
    // the file.
    ++row.line_;
    if (Trim(line).empty() || line.starts_with('#')) continue;
    std::optional<std::vector<std::string>> cells = SplitCells(line);
    if (!cells) Fail("{}, row {}: a quote is not closed", file, row.line_);
    if (!row.header_) {
      row.header_ = std::make_shared<CsvRow::Header>(CsvRow::Header{file_, std::move(*cells)});
      continue;
    }
    if (cells->size() != row.header_->columns.size()) {
      Fail("{}, row {}: {} cells for {} columns", file, row.line_, cells->size(),
           row.header_->columns.size());
    }
    row.cells_ = std::move(*cells);
    // Stores a copy; row itself goes on to the next line with its header pointer and line count.
    rows_.push_back(row);
  }
  // Fails for a text of nothing but blanks and comments; a header alone gives a table without
  // rows.
  Require(row.header_ != nullptr, "there is no header row");
}

void CsvTable::Require(bool holds, std::string_view complaint) const {
  if (!holds) Fail("{}: {}", file_, complaint);
}

}  // namespace dunholt
