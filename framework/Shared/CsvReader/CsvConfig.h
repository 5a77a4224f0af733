#pragma once

#include <string>

namespace Corvath::Shared {

// How a CSV document is written. The line mark is carried for writers; the reader splits lines itself.
struct CsvConfig {
  CsvConfig(char delimiter, std::string newLineMark, char quotationMark)
      : Delimiter(delimiter), NewLineMark(std::move(newLineMark)), QuotationMark(quotationMark) {}

  static CsvConfig Default() { return CsvConfig(',', "\r\n", '"'); }

  char Delimiter;
  std::string NewLineMark;
  char QuotationMark;
};

}  // namespace Corvath::Shared
