// The in-level roulette button's corner over the shipped candidates: the edges of the test rectangle and a
// corner the level gives no point for.

#include <gtest/gtest.h>

#include <optional>

#include "game/Shared/LevelFlow/CornerPlacement.h"

namespace Game {
namespace {

// A 160 x 160 button with a 20 outline at (20, -330) from the upper left of a 1080 x 1920 canvas: the test
// rectangle spans x -530..-350 and y 460..640 around the centre (-440, 550).
const std::vector<GameViewElementPlacement> kCandidates = {{Corner::UpperLeft, {20, -330}},
                                                           {Corner::UpperRight, {-20, -330}}};

std::optional<Corner> CornerFor(std::vector<CornerPoint> points) {
  const auto chosen = ChoosePlacement(kCandidates, points, {1080, 1920}, {160, 160}, 20);
  return chosen ? std::optional<Corner>(chosen->Corner) : std::nullopt;
}

TEST(RoulettePlacementTest, HalfOpenEdgesAndPointsAtTheOrigin) {
  struct Row {
    const char* name;
    engine::Vector2 upperLeft;
    std::optional<Corner> corner;
  };
  const Row rows[] = {
      {"below the button", {-466, 168}, Corner::UpperLeft},
      {"on the left edge: inside", {-530, 550}, Corner::UpperRight},
      {"on the bottom edge: inside", {-440, 460}, Corner::UpperRight},
      {"on the right edge: outside", {-350, 550}, Corner::UpperLeft},
      {"on the top edge: outside", {-440, 640}, Corner::UpperLeft},
      // A point exactly at the origin is no point: the next candidate is tried.
      {"at the origin", {0, 0}, Corner::UpperRight},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(CornerFor({{Corner::UpperLeft, row.upperLeft}, {Corner::UpperRight, {300, 100}}}), row.corner) << row.name;
  }
  EXPECT_EQ(CornerFor({{Corner::UpperLeft, {-440, 550}}, {Corner::UpperRight, {440, 550}}}), std::nullopt)
      << "both overlap";
}

}  // namespace
}  // namespace Game
