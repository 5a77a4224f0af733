#include "framework/saves/SaveWorker.h"

#include "engine/core/Log.h"

namespace Corvath::Saves {

// Shared with the pool jobs and the posted commits, so that neither outlives what it uses.
struct SaveWorker::State {
  State(engine::AsyncRuntime& runtime, std::shared_ptr<ISaveIoWorker> localWorker,
        std::shared_ptr<ISaveIoWorker> remoteWorker, std::shared_ptr<const ISavePacker> packer,
        std::shared_ptr<const ISaveParser> parser)
      : runtime(runtime),
        localWorker(std::move(localWorker)),
        remoteWorker(std::move(remoteWorker)),
        packer(std::move(packer)),
        parser(std::move(parser)) {}

  engine::AsyncRuntime& runtime;
  std::shared_ptr<ISaveIoWorker> localWorker;
  std::shared_ptr<ISaveIoWorker> remoteWorker;
  std::shared_ptr<const ISavePacker> packer;
  std::shared_ptr<const ISaveParser> parser;

  std::uint64_t nextSequence = 0;

  // One commit at a time; never one older than the last.
  std::mutex commitMutex;
  std::uint64_t lastCommitted = 0;

  // Pool side: packed saves waiting for their commit, by sequence.
  std::mutex mutex;
  std::condition_variable packed;
  int inFlight = 0;
  std::map<std::uint64_t, std::optional<engine::Bytes>> ready;  // none: packing failed (already logged)
  std::vector<std::pair<std::string, SaveModel>> toKeep;        // records to keep aside, by save name

  void Pack(std::uint64_t sequence, const SaveModel& model) {
    std::optional<engine::Bytes> bytes;
    try {
      bytes = packer->Pack(parser->ToJson(model));
    } catch (const std::exception& error) {
      engine::Log::Exception(error);
    }
    std::lock_guard lock(mutex);
    ready.emplace(sequence, std::move(bytes));
    --inFlight;
    packed.notify_all();
  }

  // Commits the newest packed save, on the thread that finished packing it (the main thread never waits for
  // the disk). Each commit replaces the whole file, so older ones packed meanwhile have nothing left to add,
  // and none older than the last commit may replace it.
  void CommitReady() {
    std::lock_guard commitLock(commitMutex);
    KeepRecords();
    std::map<std::uint64_t, std::optional<engine::Bytes>> taken;
    {
      std::lock_guard lock(mutex);
      taken.swap(ready);
    }
    for (auto it = taken.rbegin(); it != taken.rend(); ++it) {
      if (it->first <= lastCommitted) return;
      if (!it->second) continue;
      lastCommitted = it->first;
      Commit(*it->second);
      return;
    }
  }

  // Under the commit lock, so that no commit replaces a record before it is kept.
  void KeepRecords() {
    std::vector<std::pair<std::string, SaveModel>> taken;
    {
      std::lock_guard lock(mutex);
      taken.swap(toKeep);
    }
    for (const auto& [name, record] : taken) {
      try {
        const engine::Bytes bytes = packer->Pack(parser->ToJson(record));
        std::lock_guard lock(LockingObject());
        localWorker->KeepRecord(name, bytes);
      } catch (const std::exception& error) {
        engine::Log::Exception(error);
      }
    }
  }

  void Commit(const engine::Bytes& bytes) {
    {
      std::lock_guard lock(LockingObject());
      localWorker->Write(bytes, {});
    }
    remoteWorker->Write(bytes, {});
  }
};

SaveWorker::SaveWorker(engine::AsyncRuntime& runtime, std::shared_ptr<ISaveIoWorker> localWorker,
                       std::shared_ptr<ISaveIoWorker> remoteWorker, std::shared_ptr<const ISavePacker> packer,
                       std::shared_ptr<const ISaveParser> parser)
    : state_(std::make_shared<State>(runtime, std::move(localWorker), std::move(remoteWorker), std::move(packer),
                                     std::move(parser))) {}

SaveWorker::~SaveWorker() = default;

std::mutex& SaveWorker::LockingObject() {
  static std::mutex lock;
  return lock;
}

void SaveWorker::Write(const SaveData& saveData) {
  if (!saveData.Result()) return;
  const std::uint64_t sequence = ++state_->nextSequence;
  {
    std::lock_guard lock(state_->mutex);
    ++state_->inFlight;
  }
  // The model holds copies of the records taken on the main thread; the pool reads nothing else.
  state_->runtime.Pool().Submit([state = state_, sequence, model = *saveData.Result()] {
    state->Pack(sequence, model);
    state->CommitReady();
  });
}

void SaveWorker::KeepRecord(std::string recordName, SaveModel record) {
  {
    std::lock_guard lock(state_->mutex);
    state_->toKeep.emplace_back(std::move(recordName), std::move(record));
  }
  state_->runtime.Pool().Submit([state = state_] {
    std::lock_guard commitLock(state->commitMutex);
    state->KeepRecords();
  });
}

void SaveWorker::Flush() {
  {
    std::unique_lock lock(state_->mutex);
    state_->packed.wait(lock, [this] { return state_->inFlight == 0; });
  }
  state_->CommitReady();
}

}  // namespace Corvath::Saves
