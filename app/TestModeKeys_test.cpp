// The test-mode program's keys beside the development hot keys of the same build.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/testing/TestMode.h"
#include "game/Shared/LevelFlow/LevelHotKeys.h"

namespace app {
namespace {

TEST(TestModeKeysTest, NoKeyIsAlsoADevelopmentHotKeyAndEachActsOnce) {
  // The table is only read for its letters; no key's action is run.
  const testing::TestModeKeys keys = testing::TestModeKeyTable({});
  std::vector<std::string> letters;
  for (const testing::TestModeKey& key : keys) letters.push_back(key.key);
  for (const std::string& hotKey : {Game::LevelFailAction().Key(), Game::LevelCompleteAction().Key(),
                                    Game::LevelRestartAction().Key()}) {
    // The comparison is exact, so upper and lower case count as different keys.
    EXPECT_EQ(std::count(letters.begin(), letters.end(), hotKey), 0) << "Ctrl+Alt+" << hotKey;
  }
  // adjacent_find sees only neighbours, so equal letters must first be brought together: K, F, K
  // becomes F, K, K and is caught.
  std::sort(letters.begin(), letters.end());
  EXPECT_EQ(std::adjacent_find(letters.begin(), letters.end()), letters.end());
}

}  // namespace
}  // namespace app
