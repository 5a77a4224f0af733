/*
 * Checks how local and world values convert through a small hierarchy, how sibling order changes,
 * and that rotations survive conversion to Euler angles. Comparisons of vectors and rotations are
 * approximate because the results pass through floating-point rotation.
 */
#include "engine/objects/Transform.h"

#include <gtest/gtest.h>

#include "engine/loop/testing/TestEngine.h"
#include "engine/objects/GameObject.h"

namespace engine {
namespace {

class TransformTest : public ::testing::Test {
 protected:
  testing::TestEngine engine;
};

TEST_F(TransformTest, WorldValuesComposeThroughParents) {
  Transform& parent = GameObject::Create("parent").GetTransform();
  parent.SetLocalPosition({10, 0, 0});
  parent.SetLocalEulerAngles({0, 0, 90});
  parent.SetLocalScale({2, 2, 2});
  Transform& child = GameObject::Create("child", &parent).GetTransform();
  child.SetLocalPosition({1, 0, 0});

  // The child's {1, 0, 0} is scaled to {2, 0, 0}, turned by 90 degrees to {0, 2, 0}, then moved by
  // {10, 0, 0}.
  EXPECT_TRUE(ApproximatelyEqual(child.Position(), {10, 2, 0}));
  EXPECT_TRUE(ApproximatelyEqual(child.LossyScale(), {2, 2, 2}));
  EXPECT_TRUE(ApproximatelyEqual(child.InverseTransformPoint(child.Position()), {0, 0, 0}));

  child.SetPosition({10, 0, 0});
  EXPECT_TRUE(ApproximatelyEqual(child.LocalPosition(), {0, 0, 0}));
}

TEST_F(TransformTest, ReparentingKeepsWorldValuesOnlyWhenAsked) {
  Transform& a = GameObject::Create("a").GetTransform();
  a.SetLocalPosition({5, 5, 0});
  Transform& b = GameObject::Create("b").GetTransform();
  b.SetLocalPosition({1, 1, 0});

  b.SetParent(&a);
  EXPECT_TRUE(ApproximatelyEqual(b.Position(), {1, 1, 0}));
  EXPECT_TRUE(ApproximatelyEqual(b.LocalPosition(), {-4, -4, 0}));

  // Back at the root with its world position kept, b has the local position {1, 1, 0} again for
  // the second case.
  b.SetParent(nullptr);
  b.SetParent(&a, false);
  EXPECT_TRUE(ApproximatelyEqual(b.LocalPosition(), {1, 1, 0}));
  EXPECT_TRUE(ApproximatelyEqual(b.Position(), {6, 6, 0}));

  a.SetParent(&b);  // a cycle is refused
  EXPECT_EQ(a.Parent(), nullptr);
}

TEST_F(TransformTest, SiblingOrderCanBeChanged) {
  Transform& parent = GameObject::Create("parent").GetTransform();
  Transform& x = GameObject::Create("x", &parent).GetTransform();
  Transform& y = GameObject::Create("y", &parent).GetTransform();
  Transform& z = GameObject::Create("z", &parent).GetTransform();
  // The order becomes z, x, y here and z, y, x after the next move; the negative index is then
  // clamped to 0.
  z.SetAsFirstSibling();
  EXPECT_EQ(parent.GetChild(0), &z);
  EXPECT_EQ(x.GetSiblingIndex(), 1);
  x.SetAsLastSibling();
  EXPECT_EQ(parent.GetChild(1), &y);
  EXPECT_EQ(parent.GetChild(2), &x);
  y.SetSiblingIndex(-5);
  EXPECT_EQ(y.GetSiblingIndex(), 0);
}

TEST_F(TransformTest, RotationsRoundTripThroughEulerAngles) {
  const Vector3 cases[] = {{0, 0, 0}, {0, 0, 90}, {0, 0, 270}, {30, 45, 60}, {0, 180, 0}};
  for (const Vector3& degrees : cases) {
    const Quaternion q = Quaternion::Euler(degrees);
    // Rotations are compared rather than angles, since different angle triples can describe the
    // same rotation.
    EXPECT_TRUE(ApproximatelyEqual(Quaternion::Euler(q.EulerAngles()), q))
        << degrees.x << "," << degrees.y << "," << degrees.z;
  }
  // A full turn is lost in the conversion: 450 - 360 = 90.
  EXPECT_NEAR(Quaternion::Euler(0, 0, 450).EulerAngles().z, 90, 1e-3);
}

}  // namespace
}  // namespace engine
