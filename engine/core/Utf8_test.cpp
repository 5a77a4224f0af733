/*
 * Checks the encoder around the values where the byte count changes: 0x7FF still takes two bytes,
 * 0x800 takes three.
 */
#include <gtest/gtest.h>

#include "engine/core/Utf8.h"

namespace engine {
namespace {

TEST(Utf8Test, EachEncodedLengthAtItsBoundaries) {
  const struct {
    char32_t code;
    std::string expected;
  } cases[] = {
      {U'\0', std::string(1, '\0')}, {0x7F, "\x7F"},        {0x80, "\xC2\x80"},           {0x7FF, "\xDF\xBF"},
      {0x800, "\xE0\xA0\x80"},       {0xFFFD, "\xEF\xBF\xBD"}, {0x10000, "\xF0\x90\x80\x80"}, {0x10FFFF, "\xF4\x8F\xBF\xBF"},
  };
  for (const auto& [code, expected] : cases) {
    // The leading "a" shows that the text is appended to, not replaced.
    std::string text = "a";
    AppendUtf8(text, code);
    EXPECT_EQ(text, "a" + expected) << static_cast<unsigned>(code);
  }
}

}  // namespace
}  // namespace engine
