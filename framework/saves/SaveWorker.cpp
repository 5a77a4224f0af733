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
  std::multimap<std::uint64_t, SaveCommitNotice> notices;       // by the sequence of their save

  // Tells, on the main thread, the notices of every save up to `sequence`.
  void Notify(std::uint64_t sequence, bool committed) {
    std::vector<SaveCommitNotice> due;
    {
      std::lock_guard lock(mutex);
      const auto end = notices.upper_bound(sequence);
      for (auto it = notices.begin(); it != end; ++it) due.push_back(std::move(it->second));
      notices.erase(notices.begin(), end);
    }
    if (due.empty()) return;
    runtime.Dispatcher().Post([due = std::move(due), committed] {
      for (const auto& notice : due) notice(committed);
    });
  }

  // The notices of that one save only: it could not be packed.
  void NotifyFailed(std::uint64_t sequence) {
    std::vector<SaveCommitNotice> due;
    {
      std::lock_guard lock(mutex);
      const auto [first, last] = notices.equal_range(sequence);
      for (auto it = first; it != last; ++it) due.push_back(std::move(it->second));
      notices.erase(first, last);
    }
    if (due.empty()) return;
    runtime.Dispatcher().Post([due = std::move(due)] {
      for (const auto& notice : due) notice(false);
    });
  }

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
    for (const auto& [sequence, bytes] : taken) {
      if (!bytes) NotifyFailed(sequence);
    }
    for (auto it = taken.rbegin(); it != taken.rend(); ++it) {
      if (it->first <= lastCommitted) break;
      if (!it->second) continue;
      lastCommitted = it->first;
      Notify(it->first, Commit(*it->second));
      return;
    }
    // What was taken is older than the last commit, which holds it.
    if (!taken.empty()) Notify(lastCommitted, true);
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

  // Whether the local file holds the save.
  bool Commit(const engine::Bytes& bytes) {
    bool written = false;
    {
      std::lock_guard lock(LockingObject());
      written = localWorker->Write(bytes, {});
    }
    remoteWorker->Write(bytes, {});
    return written;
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

void SaveWorker::Write(const SaveData& saveData, SaveCommitNotice notice) {
  if (!saveData.Result()) {
    if (notice) notice(false);
    return;
  }
  const std::uint64_t sequence = ++state_->nextSequence;
  {
    std::lock_guard lock(state_->mutex);
    ++state_->inFlight;
    if (notice) state_->notices.emplace(sequence, std::move(notice));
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
