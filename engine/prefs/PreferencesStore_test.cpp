#include "engine/prefs/PreferencesStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/testing/TempDir.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

class PreferencesStoreTest : public ::testing::Test {
 protected:
  std::filesystem::path File() const { return dir_ / PreferencesStore::FileName; }
  std::vector<std::string> Warnings() const { return warnings_; }

  testing::TempDir dir_;
  AsyncFileWriter writer_;

 private:
  std::vector<std::string> warnings_;
  ScopedLogListener listener_{[this](const LogEntry& entry) {
    if (entry.level == LogLevel::Warning) warnings_.push_back(entry.message);
  }};
};

TEST_F(PreferencesStoreTest, ValuesSurviveANewStoreWithTheirKinds) {
  {
    PreferencesStore store(File(), writer_);
    store.SetString("local:music", "True");
    store.SetInt("_version", 3);
    store.SetInt("negative", -7);
    store.SetFloat("volume", 0.1f);
    store.SetFloat("whole", 2.0f);
    store.SetString("gone", "x");
    store.DeleteKey("gone");
    store.Save();
    store.Flush();
  }
  EXPECT_FALSE(files::Exists(dir_ / "preferences.json.tmp"));

  PreferencesStore reloaded(File(), writer_);
  EXPECT_EQ(reloaded.GetString("local:music"), "True");
  EXPECT_EQ(reloaded.GetInt("_version"), 3);
  EXPECT_EQ(reloaded.GetInt("negative"), -7);
  EXPECT_EQ(reloaded.GetFloat("volume"), 0.1f);
  EXPECT_EQ(reloaded.GetFloat("whole"), 2.0f);
  EXPECT_FALSE(reloaded.HasKey("gone"));
  // A value answers only to its own kind.
  EXPECT_EQ(reloaded.GetInt("whole", -1), -1);
  EXPECT_EQ(reloaded.GetFloat("_version", -1.0f), -1.0f);
  EXPECT_EQ(reloaded.GetString("_version", "default"), "default");
  EXPECT_THAT(files::ReadAllText(File()), HasSubstr("\"volume\": 0.1"));
}

TEST_F(PreferencesStoreTest, SaveIfDirtyWritesOnlyAfterAChange) {
  std::vector<std::string> written;
  AsyncFileWriter recorder(
      [&](const std::filesystem::path&, const std::string& content) { written.push_back(content); });
  PreferencesStore store(File(), recorder);
  // Flushing after each save, so that queued writes cannot merge and hide an extra one.
  auto saveIfDirty = [&] {
    const bool saved = store.SaveIfDirty();
    store.Flush();
    return saved;
  };
  EXPECT_FALSE(saveIfDirty());
  store.SetInt("count", 1);
  EXPECT_TRUE(saveIfDirty());
  store.SetInt("count", 1);  // unchanged
  store.DeleteKey("absent");
  EXPECT_FALSE(saveIfDirty());
  store.DeleteAll();
  EXPECT_TRUE(saveIfDirty());
  ASSERT_EQ(written.size(), 2u);
  EXPECT_THAT(written[0], HasSubstr("\"count\": 1"));
  EXPECT_EQ(written[1], "{}");
}

TEST_F(PreferencesStoreTest, SaveReturnsWhileTheDiskWriteIsStillRunning) {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  AsyncFileWriter slowDisk([&](const std::filesystem::path& path, const std::string& content) {
    released.wait();
    files::WriteAtomic(path, content);
  });
  PreferencesStore store(File(), slowDisk);
  store.SetInt("count", 5);
  store.Save();  // would deadlock here if it waited for the write
  EXPECT_FALSE(files::Exists(File()));
  release.set_value();
  store.Flush();
  EXPECT_EQ(PreferencesStore(File(), writer_).GetInt("count"), 5);
}

TEST_F(PreferencesStoreTest, CorruptFileIsKeptAsideLoggedAndTheStoreStartsEmpty) {
  files::WriteAllBytes(dir_ / "preferences.json.corrupt-1", "earlier");
  files::WriteAllBytes(File(), "{\"count\": 3,");
  PreferencesStore store(File(), writer_);
  EXPECT_FALSE(store.HasKey("count"));
  EXPECT_FALSE(files::Exists(File()));
  EXPECT_EQ(files::ReadAllText(dir_ / "preferences.json.corrupt-1"), "earlier");
  EXPECT_EQ(files::ReadAllText(dir_ / "preferences.json.corrupt-2"), "{\"count\": 3,");
  ASSERT_EQ(Warnings().size(), 1u);
  EXPECT_THAT(Warnings()[0], HasSubstr(File().string()));
  EXPECT_THAT(Warnings()[0], HasSubstr((dir_ / "preferences.json.corrupt-2").string()));
}

TEST_F(PreferencesStoreTest, ValuesOfOtherKindsAreDroppedAndTheRestKept) {
  files::WriteAllBytes(File(), R"({"flag": true, "list": [1], "big": 3000000000, "name": "x", "n": 4, "f": 1.5})");
  PreferencesStore store(File(), writer_);
  EXPECT_EQ(store.GetString("name"), "x");
  EXPECT_EQ(store.GetInt("n"), 4);
  EXPECT_EQ(store.GetFloat("f"), 1.5f);
  for (const char* dropped : {"flag", "list", "big"}) EXPECT_FALSE(store.HasKey(dropped)) << dropped;
  EXPECT_EQ(Warnings().size(), 3u);
  EXPECT_TRUE(files::Exists(File()));
}

TEST_F(PreferencesStoreTest, AKeyFromTheFileIsLoggedEscaped) {
  files::WriteAllBytes(File(), "{\"\\u001b[2J\u00e9\": true}");
  PreferencesStore store(File(), writer_);
  ASSERT_EQ(Warnings().size(), 1u);
  EXPECT_THAT(Warnings()[0], HasSubstr(R"("\u001b[2J\u00e9")"));
  EXPECT_EQ(Warnings()[0].find('\x1b'), std::string::npos);
}

}  // namespace
}  // namespace engine
