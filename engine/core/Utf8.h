#pragma once

#include <string>
#include <string_view>

namespace engine {

// Appends one code point to UTF-8 text. The caller gives a Unicode scalar value (at most U+10FFFF).
void AppendUtf8(std::string& text, char32_t code);

// The code points of UTF-8 text; a byte that starts no valid sequence gives U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine
