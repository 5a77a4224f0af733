/*
 * Checks how a preference is created, restored, rewritten and announced, using a real store in a
 * temporary folder. The fixture makes that store the current one, so StoredPreference finds it by
 * itself while the tests plant and read raw text directly. Each test has a new fixture and starts
 * without entries.
 */
#include "framework/Scripts/Utils/StoredPreference.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/io/testing/TempDir.h"

namespace sample {
enum class ShopGroup { SortCubes = 0, SortBottles = 1 };
}
// These names are the text that is stored for the enum, so renaming one would leave values saved
// under the old name unreadable.
MORDANE_ENUM_NAMES(sample::ShopGroup, {sample::ShopGroup::SortCubes, "SortCubes"},
                   {sample::ShopGroup::SortBottles, "SortBottles"});

namespace Corvath::Utils {
namespace {

class StoredPreferenceTest : public ::testing::Test {
 protected:
  // The order of these members matters: the store needs the folder and the writer, and the scope
  // needs the store. Destruction runs in reverse, so the scope ends before the store it refers to.
  engine::testing::TempDir folder;
  engine::AsyncFileWriter writer;
  engine::PreferencesStore store{folder.Path() / "preferences.json", writer};
  engine::Preferences::Scope scope{store};
};

TEST_F(StoredPreferenceTest, WritesTheDefaultAtCreationAndReadsTheStoredValueOtherwise) {
  StoredPreference<bool> fresh("sound", true);
  EXPECT_EQ(store.GetString("local:sound"), "True");
  EXPECT_TRUE(fresh.Value());

  // The planted text differs from the default passed below, which shows that the stored value
  // wins.
  store.SetString("local:music", "False");
  StoredPreference<bool> stored("music", true);
  EXPECT_FALSE(stored.Value());
  EXPECT_EQ(store.GetString("local:music"), "False");

  store.SetString("local:vibrations", " tRuE ");
  StoredPreference<bool> loose("vibrations", false);
  EXPECT_TRUE(loose.Value());
  EXPECT_EQ(store.GetString("local:vibrations"), " tRuE ");  // rewritten only by the next set
  loose.SetValue(true);
  EXPECT_EQ(store.GetString("local:vibrations"), "True");
}

TEST_F(StoredPreferenceTest, TextFormsOfEachKind) {
  StoredPreference<int> count("StoredHintCount", 0);
  count.SetValue(-3);
  EXPECT_EQ(store.GetString("local:StoredHintCount"), "-3");
  StoredPreference<sample::ShopGroup> tab("shop_tab", sample::ShopGroup::SortCubes);
  EXPECT_EQ(store.GetString("local:shop_tab"), "SortCubes");
  tab.SetValue(sample::ShopGroup::SortBottles);
  // A second entry with the other value as its default has to read the name back from the store.
  EXPECT_EQ(StoredPreference<sample::ShopGroup>("shop_tab", sample::ShopGroup::SortCubes).Value(),
            sample::ShopGroup::SortBottles);
  StoredPreference<std::string> text("SentDeliveredNotifications", "");
  EXPECT_EQ(store.GetString("local:SentDeliveredNotifications"), "");
  EXPECT_TRUE(store.HasKey("local:SentDeliveredNotifications"));
}

TEST_F(StoredPreferenceTest, CallbackRunsAtCreationAndOnEverySet) {
  std::vector<int> seen;
  store.SetString("local:n", "7");
  StoredPreference<int> entry("n", [&](const int& v) { seen.push_back(v); }, 0);
  entry.SetValue(8);
  entry.SetValue(8);
  // The 7 is the restored value, not the default 0, and the second 8 shows that setting an equal
  // value still notifies.
  EXPECT_THAT(seen, ::testing::ElementsAre(7, 8, 8));
}

TEST_F(StoredPreferenceTest, UnconvertibleStoredTextFailsCreationAndIsLeftAlone) {
  std::vector<std::string> errors;
  engine::ScopedLogListener listener([&](const engine::LogEntry& e) {
    if (e.level == engine::LogLevel::Error) errors.push_back(e.message);
  });
  // "1.5" stops at the dot, "+-2" has two signs and 99999999999 does not fit a 32-bit int.
  for (const char* bad : {"abc", "", "1.5", "+-2", "99999999999"}) {
    errors.clear();
    store.SetString("local:count", bad);
    EXPECT_THROW(StoredPreference<int>("count", 0), std::runtime_error) << bad;
    // TryParseString logs two lines, its own message and the text of the exception it caught.
    ASSERT_EQ(errors.size(), 2u) << bad;
    EXPECT_EQ(errors[0], "Failed to convert type int to string");
    EXPECT_EQ(store.GetString("local:count"), bad);
  }
}

TEST_F(StoredPreferenceTest, EntriesOnOneKeyKeepTheirOwnValues) {
  StoredPreference<int> first("LastNotificationId", 0);
  StoredPreference<int> second("LastNotificationId", 0);
  first.SetValue(5);
  // The value was cached when second was created, so it stays 0; only an entry created afterwards
  // reads the 5.
  EXPECT_EQ(second.Value(), 0);
  EXPECT_EQ(StoredPreference<int>("LastNotificationId", 0).Value(), 5);
}

}  // namespace
}  // namespace Corvath::Utils
