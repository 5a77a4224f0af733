/*
 * Checks the save provider on a temporary folder: a missing file, one exactly at the cap and one a
 * byte over.
 */
#include "framework/Shared/Reporting/SaveProvider.h"

#include <gtest/gtest.h>

#include "engine/io/testing/TempDir.h"

namespace VelloricGames::Reporting {
namespace {

TEST(SaveProviderTest, TheFileAsStoredUpToTheCap) {
  engine::testing::TempDir folder;
  const SaveProvider saves(folder / "save.dat");
  EXPECT_THROW(saves.GetSave(), engine::FileError);
  // The cap itself passes: 2097152 bytes are returned, 2097153 are refused.
  folder.Write("save.dat", std::string(SaveProvider::MaxSaveBytes, '\xAB'));
  EXPECT_EQ(saves.GetSave().size(), SaveProvider::MaxSaveBytes);
  folder.Write("save.dat", std::string(SaveProvider::MaxSaveBytes + 1, '\xAB'));
  EXPECT_THROW(saves.GetSave(), SaveTooLargeError);
}

}  // namespace
}  // namespace VelloricGames::Reporting
