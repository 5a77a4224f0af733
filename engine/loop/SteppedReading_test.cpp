#include "engine/loop/SteppedReading.h"

#include <gtest/gtest.h>

#include "engine/loop/Engine.h"

namespace engine {
namespace {

TEST(SteppedReading, OnAFixedStepRunTheOutsideClockMovesWithTheFramesFromItsFirstReading) {
  SteppedReading reading;
  EXPECT_EQ(reading.Seconds(1000.0), 1000.0);  // no engine: as read
  {
    auto manual = std::make_shared<ManualClock>();
    Engine engine(EngineSettings{manual, 1});
    EXPECT_EQ(reading.Seconds(1000.5), 1000.5);  // not a fixed-step run
  }
  auto fixed = std::make_shared<FixedStepClock>(4);
  Engine engine(EngineSettings{fixed, 1});
  EXPECT_EQ(reading.Seconds(2000.0), 2000.0);
  fixed->Advance();
  fixed->Advance();
  // However far the outside clock went meanwhile: two frames of a quarter second.
  EXPECT_DOUBLE_EQ(reading.Seconds(2007.0), 2000.5);
  EXPECT_DOUBLE_EQ(reading.Seconds(1990.0), 2000.5);
}

}  // namespace
}  // namespace engine
