/*
 * Turns CSV text into rows lazily, in three steps. NextPhysicalLine cuts the text at line breaks,
 * NextLogicalLine joins the pieces of a quoted cell that spans lines, and ParseRow splits the
 * result into cells. Advancing the iterator repeats this until a row has content or the text runs
 * out.
 */
#include "framework/Shared/CsvReader/CsvReader.h"

#include <algorithm>

namespace Corvath::Shared {
namespace {

bool HasOddQuotes(std::string_view text) { return std::count(text.begin(), text.end(), '"') % 2 != 0; }

}  // namespace

CsvReader::Rows CsvReader::Read(std::string_view csvFileContents) const { return Rows(config_, csvFileContents); }

// Reads the first row at once, so a text without rows equals end() from the start. The iterator
// points at the config held by its Rows and must not outlive it.
CsvReader::Rows::Iterator::Iterator(const CsvConfig& config, std::string_view text)
    : config_(&config), rest_(text), atEnd_(false), done_(false) {
  ++*this;
}

CsvReader::Rows::Iterator& CsvReader::Rows::Iterator::operator++() {
  while (std::optional<std::string> line = NextLogicalLine()) {
    row_ = ParseRow(*line);
    if (!row_.empty()) return *this;
  }
  done_ = true;
  row_.clear();
  return *this;
}

std::optional<std::string_view> CsvReader::Rows::Iterator::NextPhysicalLine() {
  if (atEnd_) return std::nullopt;
  const std::size_t end = rest_.find_first_of("\r\n");
  if (end == std::string_view::npos) {
    const std::string_view line = rest_;
    atEnd_ = true;
    rest_ = {};
    return line.empty() ? std::nullopt : std::optional(line);
  }
  const std::string_view line = rest_.substr(0, end);
  // "\r\n" is one break; counted as two, it would put an extra line break into a quoted cell.
  const std::size_t breakLength = rest_.compare(end, 2, "\r\n") == 0 ? 2 : 1;
  rest_.remove_prefix(end + breakLength);
  // A break at the very end finishes the text, so "a\n" is one line, not two.
  if (rest_.empty()) atEnd_ = true;
  return line;
}

// Joins physical lines while the quotes are unbalanced; the counting always uses the double quote.
std::optional<std::string> CsvReader::Rows::Iterator::NextLogicalLine() {
  const std::optional<std::string_view> first = NextPhysicalLine();
  if (!first) return std::nullopt;
  std::string line(*first);
  while (HasOddQuotes(line)) {
    const std::optional<std::string_view> next = NextPhysicalLine();
    if (!next) return std::nullopt;  // never closed: the unfinished line is dropped
    // Whatever break stood in the text, a quoted cell receives "\n".
    line += '\n';
    line += *next;
  }
  return line;
}

CsvRow CsvReader::Rows::Iterator::ParseRow(std::string_view line) const {
  const char delimiter = config_->Delimiter;
  const char quote = config_->QuotationMark;
  CsvRow cells;
  std::size_t position = 0;
  while (position < line.size()) {
    std::string cell;
    if (line[position] == quote) {
      ++position;
      bool closed = false;  // a closing quote was followed by more text: the cell ends at the delimiter
      while (position < line.size()) {
        const char current = line[position++];
        if (closed && current == delimiter) break;
        if (current != quote || closed) {
          cell += current;
          continue;
        }
        if (position == line.size()) break;
        const char next = line[position++];
        if (next == delimiter) break;
        // In "ab"cd,e the quote after b is followed by c, so closed is set, c and d join the cell
        // and the comma ends it as abcd. In a doubled pair next is itself a quote, so one quote is
        // kept and the cell stays open.
        closed = next != quote;
        cell += next;  // the second of a doubled pair, or text after a closing quote
      }
    } else {
      const std::size_t end = std::min(line.find(delimiter, position), line.size());
      cell.assign(line.substr(position, end - position));
      position = end == line.size() ? end : end + 1;
    }
    cells.push_back(std::move(cell));
  }
  while (!cells.empty() && cells.back().empty()) cells.pop_back();
  return cells;
}

}  // namespace Corvath::Shared
