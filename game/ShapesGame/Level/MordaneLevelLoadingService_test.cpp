/*
 * Checks the mapping between level numbers and level ids in both directions. Numbers run from 1
 * through the tutorial ids and on through the main ids; past the end the id is drawn from the main
 * list, and a number with no id to give throws. Each case builds its own service from a literal
 * order.
 */
#include "game/ShapesGame/Level/MordaneLevelLoadingService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "engine/math/Random.h"

namespace Game::Shapes {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

MordaneLevelLoadingService Service(ModeLevelsOrder order) {
  auto configs = std::make_shared<MordaneConfigs>();
  configs->MordaneLevelsOrder.Mordane = std::move(order);
  MordaneLevelLoadingService service;
  service.Inject(configs);
  return service;
}

TEST(MordaneLevelLoadingServiceTest, TutorialIdsThenMainIdsThenARandomMainId) {
  const auto service = Service({{"T1", "T2"}, {"M1", "M2", "M3"}});
  const std::vector<std::pair<int, std::string>> cases = {{1, "T1"}, {2, "T2"}, {3, "M1"}, {4, "M2"}, {5, "M3"}};
  for (const auto& [number, id] : cases) EXPECT_EQ(service.GetLevelId(number), id) << number;
  // A fixed state makes draws from the shared generator repeat from run to run. Numbers 6, 7 and 8
  // all lie past the five configured ids.
  engine::Random::Shared().InitState(3);
  std::set<std::string> past;
  for (int draw = 0; draw < 40; ++draw) past.insert(service.GetLevelId(6 + draw % 3));
  EXPECT_EQ(past, (std::set<std::string>{"M1", "M2", "M3"}));
}

TEST(MordaneLevelLoadingServiceTest, NumbersWithoutAnIdAreRefusedNamingTheKeyAndTheNumber) {
  const auto tutorialsOnly = Service({{"T1", "T2"}, {}});
  EXPECT_EQ(tutorialsOnly.GetLevelId(2), "T2");
  // With two tutorials and an empty main list, 3 is past the end with nothing to draw from, while
  // 0 and -4 lie below the first number.
  const std::vector<std::pair<const MordaneLevelLoadingService*, int>> refused = {
      {&tutorialsOnly, 3}, {&tutorialsOnly, 0}, {&tutorialsOnly, -4}};
  for (const auto& [service, number] : refused) {
    try {
      service->GetLevelId(number);
      ADD_FAILURE() << number << " was not refused";
    } catch (const std::invalid_argument& error) {
      EXPECT_THAT(error.what(), AllOf(HasSubstr("mordane_levels_order"), HasSubstr(std::to_string(number))));
    }
  }
}

TEST(MordaneLevelLoadingServiceTest, LevelNumberIsTheFirstPlaceInTutorialsThenMain) {
  const auto service = Service({{"T1", "Both"}, {"M1", "Both", "M3"}});
  EXPECT_EQ(service.GetLevelNumber("T1"), 1);
  // "Both" is at place 2 among the tutorials and at place 2 + 2 = 4 through the main list; the
  // earlier one wins.
  EXPECT_EQ(service.GetLevelNumber("Both"), 2);
  EXPECT_EQ(service.GetLevelNumber("M3"), 5);
  EXPECT_EQ(service.GetLevelNumber("Nowhere"), 0);
  EXPECT_EQ(service.GetLevelNumber("m1"), 0);  // ordinal comparison
}

}  // namespace
}  // namespace Game::Shapes
