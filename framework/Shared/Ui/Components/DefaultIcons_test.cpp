/*
 * Checks that the packaged default set names a sprite that can be found, and that both asking for
 * an unregistered set and registering a missing one throw.
 */
#include "framework/Shared/Ui/Components/DefaultIcons.h"

#include <gtest/gtest.h>

#include "engine/io/testing/TempDir.h"
#include "engine/render/SpriteLibrary.h"
#include "framework/Shared/Ui/Icons.h"

namespace Corvath::Ui {
namespace {

struct NeverRegisteredIcons {};

TEST(DefaultIconsTest, ThePackagedNullIconIsADrawnSpriteAndAnUnregisteredSetFails) {
  EXPECT_THROW(Icons::Get<NeverRegisteredIcons>(), std::out_of_range);
  const engine::ResourceStore resources(engine::ResourceStore::PackagedRoot());
  Icons::Register<DefaultIcons>(resources);
  EXPECT_EQ(Icons::NullImage(), "icon_null");
  engine::SpriteLibrary sprites(resources);
  EXPECT_NE(sprites.Find(Icons::NullImage()), nullptr);
}

TEST(DefaultIconsTest, AMissingIconSetIsAnErrorNamingItsPath) {
  engine::testing::TempDir empty;
  // Caught by hand because the path inside the error is checked too; FAIL covers the case where
  // nothing is thrown.
  try {
    Icons::Register<DefaultIcons>(engine::ResourceStore(empty.Path()));
    FAIL() << "registered a missing set";
  } catch (const engine::ResourceError& error) {
    EXPECT_EQ(error.ResourcePath(), "Ui/Icons/DefaultIcons");
  }
}

}  // namespace
}  // namespace Corvath::Ui
