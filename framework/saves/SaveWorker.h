#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/AsyncRuntime.h"
#include "framework/saves/SaveIo.h"
#include "framework/saves/SaveModel.h"
#include "framework/saves/SavePacker.h"
#include "framework/saves/SaveParser.h"

namespace Corvath::Saves {

// Told on the main thread whether a save reached the local file: true once it (or a newer save, which holds
// everything it held) is committed there, false when it cannot be (it could not be packed or written).
using SaveCommitNotice = std::function<void(bool committed)>;

class ISaveWorker {
 public:
  virtual ~ISaveWorker() = default;
  // Returns at once; the save reaches the file later, and then the notice, when there is one, is told.
  virtual void Write(const SaveData& saveData, SaveCommitNotice notice) = 0;
  // Returns at once; the save of one record that could not be applied reaches its own file before any
  // save written later is committed.
  virtual void KeepRecord(std::string recordName, SaveModel record) = 0;
};

// Builds and packs each save on the worker pool, then commits it there too, one commit at a time, so the
// main thread never waits for the disk: first through the local worker under the process-wide lock, then
// through the remote one. Commits follow the order the
// saves were made in; a save packed after a newer one was committed is dropped, so the file never goes back.
// Records kept aside are written, by the local worker, before the next commit.
class SaveWorker final : public ISaveWorker {
 public:
  SaveWorker(engine::AsyncRuntime& runtime, std::shared_ptr<ISaveIoWorker> localWorker,
             std::shared_ptr<ISaveIoWorker> remoteWorker, std::shared_ptr<const ISavePacker> packer,
             std::shared_ptr<const ISaveParser> parser);
  ~SaveWorker() override;
  SaveWorker(const SaveWorker&) = delete;
  SaveWorker& operator=(const SaveWorker&) = delete;

  void Write(const SaveData& saveData, SaveCommitNotice notice) override;
  void KeepRecord(std::string recordName, SaveModel record) override;
  // Waits for the saves being packed and commits the newest; for the end of the process. Main thread.
  void Flush();

  // Guards every commit of the save file in the process.
  static std::mutex& LockingObject();

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace Corvath::Saves
