/*
 * Turns each line-break marker into CR LF; a marker at index 1 makes the search resume at 3.
 */
#include "framework/configs/IConfigServiceWrapper.h"

namespace Corvath::Configs {

std::string ReplaceNewLineMarks(std::string text) {
  static constexpr std::string_view Mark = "<NEWLINE>";
  for (std::size_t at = text.find(Mark); at != std::string::npos; at = text.find(Mark, at + 2)) {
    text.replace(at, Mark.size(), "\r\n");
  }
  return text;
}

}  // namespace Corvath::Configs
