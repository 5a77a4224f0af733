#include "framework/Shared/Tools/VectorTools.h"

#include <gtest/gtest.h>

namespace Corvath::Tools {
namespace {

TEST(VectorToolsTest, CosineInterpolationIsClampedAndHalfwayAtTheMiddle) {
  const engine::Vector3 a{0, 10, -4};
  const engine::Vector3 b{8, 20, 4};
  EXPECT_EQ(VectorTools::CosineInterpolate(a, b, -1.0f), a);
  EXPECT_EQ(VectorTools::CosineInterpolate(a, b, 2.0f), b);
  const engine::Vector3 middle = VectorTools::CosineInterpolate(a, b, 0.5f);
  EXPECT_FLOAT_EQ(middle.x, 4);
  EXPECT_FLOAT_EQ(middle.y, 15);
  EXPECT_NEAR(middle.z, 0, 1e-6);
  // Slow near the ends: a quarter of the time covers less than a quarter of the way.
  EXPECT_LT(VectorTools::CosineInterpolate(a, b, 0.25f).x, 2);
}

TEST(VectorToolsTest, APlanePointLiesOnTheGround) {
  EXPECT_EQ(VectorTools::ToXZVector3({3, -2}), (engine::Vector3{3, 0, -2}));
}

}  // namespace
}  // namespace Corvath::Tools
