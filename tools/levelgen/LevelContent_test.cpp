// The validator of the shipped level texts: everything under resources/Configs/ read as the game reads it.

#include <gtest/gtest.h>

#include "tools/levelgen/ContentValidator.h"

namespace levelgen {
namespace {

TEST(ShippedLevelContentTest, EveryLevelTextIsValid) {
  const auto report = ValidateResources(MORDANE_RESOURCES_DIR);
  for (std::size_t i = 0; i < report.errors.size() && i < 50; ++i) {
    ADD_FAILURE() << report.errors[i];
  }
  EXPECT_TRUE(report.Passed()) << report.errors.size() << " problems";
  EXPECT_GE(report.sortLevels, 1000);
  EXPECT_GE(report.shapesFigures, 300);
}

}  // namespace
}  // namespace levelgen
