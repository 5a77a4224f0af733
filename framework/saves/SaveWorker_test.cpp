#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>
#include <mutex>

#include "engine/loop/testing/TestEngine.h"
#include "framework/saves/SaveWorker.h"

namespace Corvath::Saves {
namespace {

using ::testing::ElementsAre;

// Packs a save as its version number; the save of version 1 waits until released.
class GatedPacker final : public ISavePacker {
 public:
  std::optional<Json> Unpack(std::span<const std::uint8_t>) const override { return std::nullopt; }
  engine::Bytes Pack(const Json& document) const override {
    const int version = document["version"];
    if (version == 1) release.wait();
    return {static_cast<std::uint8_t>(version)};
  }
  std::shared_future<void> release;
};

class VersionParser final : public ISaveParser {
 public:
  std::optional<SaveModel> FromJson(const std::optional<Json>&) const override { return std::nullopt; }
  Json ToJson(const SaveModel& model) const override { return {{"version", model.header.version}}; }
};

class RecordingIo final : public ISaveIoWorker {
 public:
  std::optional<engine::Bytes> Read(std::string_view) override { return std::nullopt; }
  bool Write(const engine::Bytes& data, std::string_view) override {
    // The local commit holds the process-wide lock; another thread cannot take it meanwhile.
    lockedDuringWrite.push_back(!std::async(std::launch::async, [] { return SaveWorker::LockingObject().try_lock() && (SaveWorker::LockingObject().unlock(), true); }).get());
    written.push_back(data.at(0));
    return !failing;
  }
  std::string Name() const override { return "recording"; }
  std::vector<int> written;
  std::vector<bool> lockedDuringWrite;
  bool failing = false;
};

SaveData SaveOfVersion(int version) {
  SaveModel model;
  model.header.version = version;
  return SaveData::Local(model);
}

TEST(SaveWorkerTest, CommitsFollowTheOrderOfTheSavesAndNeverGoBack) {
  engine::testing::TestEngine engine;
  std::promise<void> release;
  auto packer = std::make_shared<GatedPacker>();
  packer->release = release.get_future().share();
  auto local = std::make_shared<RecordingIo>();
  auto remote = std::make_shared<RecordingIo>();
  SaveWorker worker(engine.Get().Async(), local, remote, packer, std::make_shared<VersionParser>());

  worker.Write(SaveOfVersion(1), {});  // held on the pool
  worker.Write(SaveOfVersion(2), {});
  for (int i = 0; i < 2000 && local->written.empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::microseconds(200));
    engine.Frame();
  }
  release.set_value();
  worker.Flush();
  engine.Frames(2);
  EXPECT_THAT(local->written, ElementsAre(2));  // the older save, packed last, is not written
  EXPECT_THAT(remote->written, ElementsAre(2));
  EXPECT_THAT(local->lockedDuringWrite, ElementsAre(true));
  EXPECT_THAT(remote->lockedDuringWrite, ElementsAre(false));

  worker.Write(SaveOfVersion(3), {});
  worker.Flush();
  EXPECT_THAT(local->written, ElementsAre(2, 3));
}

// A save's notice is told on the main thread once the local file holds it, also when a newer save that
// holds it was the one committed; a save the local file refused is told false.
TEST(SaveWorkerTest, TellsEachSaveWhetherTheLocalFileHoldsIt) {
  engine::testing::TestEngine engine;
  std::promise<void> release;
  auto packer = std::make_shared<GatedPacker>();
  packer->release = release.get_future().share();
  auto local = std::make_shared<RecordingIo>();
  SaveWorker worker(engine.Get().Async(), local, std::make_shared<RecordingIo>(), packer,
                    std::make_shared<VersionParser>());
  std::vector<std::pair<int, bool>> told;
  const auto noticeOf = [&told](int version) {
    return [&told, version](bool committed) { told.emplace_back(version, committed); };
  };

  worker.Write(SaveOfVersion(1), noticeOf(1));  // held on the pool
  worker.Write(SaveOfVersion(2), noticeOf(2));
  for (int i = 0; i < 2000 && told.empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::microseconds(200));
    engine.Frame();  // told on the main thread
  }
  EXPECT_THAT(told, ElementsAre(std::pair{1, true}, std::pair{2, true}));
  release.set_value();
  worker.Flush();

  local->failing = true;
  worker.Write(SaveOfVersion(3), noticeOf(3));
  worker.Flush();
  engine.Frame();
  EXPECT_THAT(told, ElementsAre(std::pair{1, true}, std::pair{2, true}, std::pair{3, false}));
}

}  // namespace
}  // namespace Corvath::Saves
