/*
 * Checks quoting, escaping of control and non-ASCII bytes, the cut with its byte count, and the
 * empty text.
 */
#include "engine/core/LogText.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(LogTextTest, QuotesEscapesAndCutsOutsideText) {
  EXPECT_EQ(LogText("plain {\"a\": 1}"), R"("plain {\"a\": 1}")");
  EXPECT_EQ(LogText("two\nlines\x1b[31m\xC3\xA9"), R"("two\nlines\x1B[31m\xC3\xA9")");
  EXPECT_EQ(LogText(std::string(500, 'x'), 4), "\"xxxx\"... (500 bytes)");
  EXPECT_EQ(LogText(""), "\"\"");
}

}  // namespace
}  // namespace engine
