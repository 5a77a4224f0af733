/*
 * Wraps text for the log in a rich-text colour tag; the fixed-colour helpers and ToColor all go
 * through Tag, which returns a new string and leaves the input as it was.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace Corvath::Tools {

// Rich-text colour tags around log text; the colour's alpha is ignored.
struct StringLogExtensions {
  static std::string ToColor(std::string_view text, engine::Color color);
  static std::string ToRed(std::string_view text) { return Tag(text, "FF0000"); }
  static std::string ToGreen(std::string_view text) { return Tag(text, "00FF00"); }
  static std::string ToBlue(std::string_view text) { return Tag(text, "0000FF"); }
  static std::string ToYellow(std::string_view text) { return Tag(text, "FFEB04"); }
  static std::string ToCyan(std::string_view text) { return Tag(text, "00FFFF"); }
  static std::string ToMagenta(std::string_view text) { return Tag(text, "FF00FF"); }

 private:
  // `hex` comes without the hash sign, which is added here. The text is copied as it is, so markup
  // inside it stays markup.
  static std::string Tag(std::string_view text, std::string_view hex) {
    return "<color=#" + std::string(hex) + ">" + std::string(text) + "</color>";
  }
};

}  // namespace Corvath::Tools
