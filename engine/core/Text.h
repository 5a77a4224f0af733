#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace engine {

// The text without ASCII white space (blank, tab, line breaks, form feed, vertical tab) at either end.
inline std::string_view Trim(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";
  const auto first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

// Equal once ASCII letters are folded; other bytes (UTF-8 included) compare as they are, whatever the
// device's locale.
constexpr char FoldAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

inline bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return FoldAscii(x) == FoldAscii(y); });
}

// Whether `text` holds `part`, ASCII letters folded as above.
inline bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
  return std::search(text.begin(), text.end(), part.begin(), part.end(),
                     [](char x, char y) { return FoldAscii(x) == FoldAscii(y); }) != text.end();
}

// The text with its ASCII letters in lower case.
inline std::string ToLowerAscii(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), FoldAscii);
  return text;
}

}  // namespace engine
