#pragma once

#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Shared/CsvReader/CsvConfig.h"

namespace Corvath::Shared {

using CsvRow = std::vector<std::string>;

// Reads comma-separated text row by row. A quoted cell may hold delimiters, doubled quotation marks and line
// breaks; a logical line goes on over physical lines while its double quotes are unbalanced, and a last
// line whose quotes never close is dropped. Empty lines and rows whose cells are all empty are skipped;
// empty cells at the end of a row are removed.
class CsvReader {
 public:
  class Rows;

  explicit CsvReader(std::optional<CsvConfig> config = std::nullopt)
      : config_(config.value_or(CsvConfig::Default())) {}

  // The rows are produced as the caller iterates; each begin() reads the text from its start again. The
  // text must outlive the sequence.
  Rows Read(std::string_view csvFileContents) const;

  const CsvConfig& Config() const { return config_; }

 private:
  CsvConfig config_;
};

class CsvReader::Rows {
 public:
  class Iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = CsvRow;
    using difference_type = std::ptrdiff_t;
    using pointer = const CsvRow*;
    using reference = const CsvRow&;

    Iterator() = default;  // the end
    Iterator(const CsvConfig& config, std::string_view text);

    const CsvRow& operator*() const { return row_; }
    const CsvRow* operator->() const { return &row_; }
    Iterator& operator++();
    void operator++(int) { ++*this; }
    bool operator==(const Iterator& other) const { return done_ == other.done_; }

   private:
    std::optional<std::string_view> NextPhysicalLine();
    std::optional<std::string> NextLogicalLine();
    CsvRow ParseRow(std::string_view line) const;

    const CsvConfig* config_ = nullptr;
    std::string_view rest_;
    bool atEnd_ = true;
    bool done_ = true;
    CsvRow row_;
  };

  Rows(const CsvConfig& config, std::string_view text) : config_(config), text_(text) {}
  Iterator begin() const { return Iterator(config_, text_); }
  Iterator end() const { return {}; }

 private:
  CsvConfig config_;
  std::string_view text_;
};

}  // namespace Corvath::Shared
