#pragma once

#include <string>

namespace engine {

// Appends one code point to UTF-8 text. The caller gives a Unicode scalar value (at most U+10FFFF).
void AppendUtf8(std::string& text, char32_t code);

}  // namespace engine
