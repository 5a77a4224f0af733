/*
 * Checks that the selected shop tab survives a restart: with nothing stored the provider gives
 * SortCubes, each shown tab is stored by its enum name, and a second provider on the same store
 * reads it back.
 */
#include "game/Shop/Logic/ShopGroupProvider.h"

#include <gtest/gtest.h>

#include "engine/io/testing/TempDir.h"
#include "game/Shop/Logic/ShopSignals.h"

namespace Game::Shop {
namespace {

TEST(ShopGroupProviderTest, StartsOnTheCubesAndKeepsEveryShownTabAcrossRuns) {
  engine::testing::TempDir folder;
  engine::AsyncFileWriter writer;
  engine::PreferencesStore store{folder.Path() / "preferences.json", writer};
  engine::Preferences::Scope scope{store};
  auto signals = std::make_shared<engine::SignalBus>();
  signals->DeclareSignal<GroupTabSwitched>();
  {
    // The block ends the first provider's life, so the next one has to take its tab from the
    // store.
    ShopGroupProvider provider(signals);
    provider.Initialize();
    EXPECT_EQ(provider.SelectedGroup(), ShopGroup::SortCubes);
    signals->Fire(GroupTabSwitched{ShopGroup::Backgrounds});
    EXPECT_EQ(store.GetString("local:shop_tab"), "Backgrounds");
  }
  ShopGroupProvider next(signals);
  next.Initialize();
  EXPECT_EQ(next.SelectedGroup(), ShopGroup::Backgrounds);
  next.SelectGroup(ShopGroup::BottleCaps);
  EXPECT_EQ(store.GetString("local:shop_tab"), "BottleCaps");
}

}  // namespace
}  // namespace Game::Shop
