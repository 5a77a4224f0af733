/*
 * Checks the easing formulas against a table of expected values and the keyframe curves against
 * values worked out by hand. The curve tests cover interpolation, holding outside the keys, steps,
 * sorting and JSON input, including input that must be refused.
 */
#include "engine/tweens/Ease.h"

#include <array>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/tweens/AnimationCurve.h"

namespace engine {
namespace {

TEST(Ease, ValuesAtKnownPoints) {
  // One row per curve. The 0.25 column tells apart the in, out and in-out forms, which share the
  // same ends; the 0.5 column shows that the in-out forms cross the middle at 0.5.
  struct Case {
    Ease ease;
    std::array<float, 4> at;  // t = 0, 0.25, 0.5, 1
  };
  const Case cases[] = {
      {Ease::Linear, {0.000000f, 0.250000f, 0.500000f, 1.000000f}},
      {Ease::InSine, {0.000000f, 0.076120f, 0.292893f, 1.000000f}},
      {Ease::OutSine, {0.000000f, 0.382683f, 0.707107f, 1.000000f}},
      {Ease::InOutSine, {0.000000f, 0.146447f, 0.500000f, 1.000000f}},
      {Ease::InQuad, {0.000000f, 0.062500f, 0.250000f, 1.000000f}},
      {Ease::OutQuad, {0.000000f, 0.437500f, 0.750000f, 1.000000f}},
      {Ease::InOutQuad, {0.000000f, 0.125000f, 0.500000f, 1.000000f}},
      {Ease::InCubic, {0.000000f, 0.015625f, 0.125000f, 1.000000f}},
      {Ease::OutCubic, {0.000000f, 0.578125f, 0.875000f, 1.000000f}},
      {Ease::InOutCubic, {0.000000f, 0.062500f, 0.500000f, 1.000000f}},
      {Ease::InQuart, {0.000000f, 0.003906f, 0.062500f, 1.000000f}},
      {Ease::OutQuart, {0.000000f, 0.683594f, 0.937500f, 1.000000f}},
      {Ease::InOutQuart, {0.000000f, 0.031250f, 0.500000f, 1.000000f}},
      {Ease::InQuint, {0.000000f, 0.000977f, 0.031250f, 1.000000f}},
      {Ease::OutQuint, {0.000000f, 0.762695f, 0.968750f, 1.000000f}},
      {Ease::InOutQuint, {0.000000f, 0.015625f, 0.500000f, 1.000000f}},
      {Ease::InExpo, {0.000000f, 0.005524f, 0.031250f, 1.000000f}},
      {Ease::OutExpo, {0.000000f, 0.823223f, 0.968750f, 1.000000f}},
      {Ease::InOutExpo, {0.000000f, 0.015625f, 0.500000f, 1.000000f}},
      {Ease::InCirc, {0.000000f, 0.031754f, 0.133975f, 1.000000f}},
      {Ease::OutCirc, {0.000000f, 0.661438f, 0.866025f, 1.000000f}},
      {Ease::InOutCirc, {0.000000f, 0.066987f, 0.500000f, 1.000000f}},
      {Ease::InElastic, {0.000000f, -0.005524f, -0.015625f, 1.000000f}},
      {Ease::OutElastic, {0.000000f, 0.911612f, 1.015625f, 1.000000f}},
      {Ease::InOutElastic, {0.000000f, 0.011969f, 0.500000f, 1.000000f}},
      {Ease::InBack, {0.000000f, -0.064137f, -0.087698f, 1.000000f}},
      {Ease::OutBack, {0.000000f, 0.817410f, 1.087697f, 1.000000f}},
      {Ease::InOutBack, {0.000000f, -0.099682f, 0.500000f, 1.000000f}},
      {Ease::InBounce, {0.000000f, 0.027344f, 0.234375f, 1.000000f}},
      {Ease::OutBounce, {0.000000f, 0.472656f, 0.765625f, 1.000000f}},
      {Ease::InOutBounce, {0.000000f, 0.117188f, 0.500000f, 1.000000f}},
  };
  const float points[] = {0, 0.25f, 0.5f, 1};
  for (const Case& c : cases) {
    for (int i = 0; i < 4; ++i) {
      // The tolerance leaves room for the six-decimal rounding of the table and for float error in
      // the formulas.
      EXPECT_NEAR(Evaluate(c.ease, points[i]), c.at[i], 2e-5f) << EaseName(c.ease) << " at " << points[i];
    }
    // Going from enumerator to name and back catches a name that is repeated in the table, since
    // the parser would return the first match.
    EXPECT_EQ(ParseEase(EaseName(c.ease)), c.ease);
  }
  EXPECT_EQ(ParseEase("outback"), std::nullopt);
}

TEST(AnimationCurve, HermiteBetweenKeysAndFlatOutside) {
  const AnimationCurve flat = AnimationCurve::EaseInOut(0, 0, 1, 1);
  // With flat tangents and values 0 and 1 only one term remains: 3 * 0.0625 - 2 * 0.015625 =
  // 0.15625.
  EXPECT_FLOAT_EQ(flat.Evaluate(0.25f), 0.15625f);  // 3s^2 - 2s^3
  EXPECT_FLOAT_EQ(flat.Evaluate(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(flat.Evaluate(-1), 0);
  EXPECT_FLOAT_EQ(flat.Evaluate(2), 1);

  // The slope is (6 - 2) / (2 - 0) = 2, so time 0.5 gives 2 + 1 = 3. The fraction 0.75 of the span
  // is time 1.5, which gives 5.
  const AnimationCurve line = AnimationCurve::Linear(0, 2, 2, 6);
  EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 3);
  EXPECT_FLOAT_EQ(line.EvaluateNormalized(0.75f), 5);

  // Keys added out of order are sorted; an infinite tangent holds the value until the next key.
  AnimationCurve steps{{1, 5, 0, 0}, {0, 1, 0, std::numeric_limits<float>::infinity()}};
  steps.AddKey({2, 9, 0, 0});
  EXPECT_FLOAT_EQ(steps.Evaluate(0.9f), 1);
  // A time exactly on a key belongs to the segment after it, so the step has already ended and the
  // new value shows.
  EXPECT_FLOAT_EQ(steps.Evaluate(1), 5);
  // The segment from 5 to 9 has flat tangents, so halfway along it gives the mean, 7.
  EXPECT_FLOAT_EQ(steps.Evaluate(1.5f), 7);
  EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0);
}

TEST(AnimationCurve, ReadsFromJsonKeysWithOptionalTangents) {
  const auto curve = nlohmann::json::parse(R"([{"time": 1, "value": 2}, {"time": 0, "value": 0, "outTangent": 4},
                                     {"time": 2, "value": 5, "inTangent": "inf"}])")
                         .get<AnimationCurve>();
  ASSERT_EQ(curve.Keys().size(), 3u);
  EXPECT_EQ(curve.Keys()[0].outTangent, 4);  // sorted by time
  // Time 1 opens the segment to the last key, whose incoming tangent is infinite, so the value
  // held is that of the key at 1.
  EXPECT_FLOAT_EQ(curve.Evaluate(1), 2);
  EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 2);  // an infinite tangent holds the value: a step
  // At the last key's time its own value is returned before any segment is looked at, which ends
  // the step.
  EXPECT_FLOAT_EQ(curve.Evaluate(2), 5);
  // In turn: an object instead of an array, a key without a time, a key that is not an object, and
  // a tangent string that is neither "inf" nor "-inf".
  for (const char* bad : {R"({"time": 0})", R"([{"value": 1}])", R"([[0, 1]])", R"([{"time": 0, "value": 0, "inTangent": "up"}])"}) {
    EXPECT_THROW(nlohmann::json::parse(bad).get<AnimationCurve>(), nlohmann::json::exception) << bad;
  }
}

}  // namespace
}  // namespace engine
