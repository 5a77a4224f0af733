/*
 * Checks the icon registry with small sets written to temporary folders, and the default set with
 * the packaged resources. The registry lasts for the whole process, so the tests use different set
 * types and do not disturb each other's entries.
 */
#include "framework/Shared/Ui/Components/Icons.h"

#include <gtest/gtest.h>

#include "engine/io/testing/TempDir.h"
#include "engine/render/SpriteLibrary.h"

namespace Corvath::Ui {
namespace {

struct ShopTestIcons {
  std::string coin;
};
// Throws when "coin" is absent, so a wrong file cannot pass as an empty name.
void from_json(const nlohmann::json& json, ShopTestIcons& icons) { icons.coin = json.at("coin").get<std::string>(); }
struct MissingTestIcons {
  int unused = 0;
};
// Never run, as the test's folder holds no asset for this set.
void from_json(const nlohmann::json&, MissingTestIcons&) {}
struct NeverRegisteredIcons {};

TEST(IconsTest, ASetIsLoadedByItsClassNameAndReplacedByALaterRegistration) {
  engine::testing::TempDir folder;
  folder.Write("Ui/Icons/ShopTestIcons.json", R"({"coin": "coin_old"})");
  Icons::Register<ShopTestIcons>(engine::ResourceStore(folder.Path()));
  // An assertion that stops the test, because the next line dereferences the pointer.
  ASSERT_NE(Icons::Get<ShopTestIcons>(), nullptr);
  EXPECT_EQ(Icons::Get<ShopTestIcons>()->coin, "coin_old");

  engine::testing::TempDir newer;
  newer.Write("Ui/Icons/ShopTestIcons.json", R"({"coin": "coin_new"})");
  Icons::Register<ShopTestIcons>(engine::ResourceStore(newer.Path()));
  EXPECT_EQ(Icons::Get<ShopTestIcons>()->coin, "coin_new");
}

TEST(IconsTest, AMissingSetIsEmptyAndAnUnregisteredOneFails) {
  engine::testing::TempDir folder;
  Icons::Register<MissingTestIcons>(engine::ResourceStore(folder.Path()));
  EXPECT_EQ(Icons::Get<MissingTestIcons>(), nullptr);
  EXPECT_THROW(Icons::Get<NeverRegisteredIcons>(), IconSetNotRegistered);
}

TEST(IconsTest, ThePackagedNullIconIsADrawnSprite) {
  const engine::ResourceStore resources(engine::ResourceStore::PackagedRoot());
  Icons::Register<DefaultIcons>(resources);
  EXPECT_EQ(Icons::NullImage(), "icon_null");
  engine::SpriteLibrary sprites(resources);
  EXPECT_NE(sprites.Find(Icons::NullImage()), nullptr);
}

}  // namespace
}  // namespace Corvath::Ui
