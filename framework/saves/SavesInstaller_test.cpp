/*
 * Runs the installer against a container that holds a test engine, a temporary data folder and the
 * packaged resources, then checks verification, the bound start-up steps and the initial block on
 * saving.
 */
#include <gtest/gtest.h>

#include "engine/io/DataFolder.h"
#include "engine/io/testing/TempDir.h"
#include "engine/loop/testing/TestEngine.h"
#include "engine/resources/ResourceStore.h"
#include "framework/saves/SavesInstaller.h"
#include "framework/saves/SavesStartup.h"

namespace Corvath::Saves {
namespace {

template <class T>
std::shared_ptr<T> Borrowed(T& object) {
  // The aliasing constructor with an empty owner gives a pointer that counts and deletes nothing,
  // so `object` must outlive its use.
  return std::shared_ptr<T>(std::shared_ptr<T>(), &object);
}

TEST(SavesInstallerTest, BindsTheSaveSystemOverTheRunsServicesAndVerifiesThePackagedVersions) {
  engine::testing::TestEngine engine;
  engine::testing::TempDir folder;
  engine::DataFolder dataFolder(folder.Path());
  engine::ResourceStore resources(engine::ResourceStore::PackagedRoot());
  // Declared after the objects it borrows, so it is destroyed before them.
  engine::DiContainer container;
  container.Bind<engine::Engine>().FromInstance(Borrowed(engine.Get()));
  container.Bind<engine::ResourceStore>().FromInstance(Borrowed(resources));
  container.Bind<engine::DataFolder>().FromInstance(Borrowed(dataFolder));

  SavesInstaller installer;
  // FindModuleErrors resolves the resource store from the module's container, so attaching comes
  // before Verify.
  installer.AttachTo(container);
  EXPECT_TRUE(installer.Verify().Verified());
  installer.InstallInto(container);
  EXPECT_EQ(installer.Name(), "Corvath.Saves");
  EXPECT_NE(container.Resolve<SavesStartup>(), nullptr);
  EXPECT_TRUE(container.Resolve<ISaveContext>()->IsBlocked());
}

}  // namespace
}  // namespace Corvath::Saves
