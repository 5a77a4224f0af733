/*
 * Sorts each object's hooks into lists of weak references and walks them: initializers are drained
 * through a cursor, tickables scanned by index, disposables moved out and run backwards. Before
 * Start, Add just queues an Initialize; afterwards it drains the queue itself. A target is locked
 * for the length of its call, so it cannot die in the middle of a hook.
 */
#include "engine/di/HookRegistry.h"

#include <algorithm>

#include "engine/di/FailureCollector.h"

namespace engine {

void HookRegistry::Add(const HookSet& hooks) {
  if (hooks.IsEmpty() || IsRegistered(hooks)) return;
  if (!hooks.initializable.expired()) pending_.push_back(hooks.initializable);
  if (!hooks.tickable.expired()) tickables_.push_back(hooks.tickable);
  if (!hooks.lateTickable.expired()) lateTickables_.push_back(hooks.lateTickable);
  if (!hooks.disposable.expired()) disposables_.push_back(hooks.disposable);
  if (started_) RunPendingInitializations();
}

bool HookRegistry::IsRegistered(const HookSet& hooks) {
  auto [it, inserted] = registered_.try_emplace(hooks.identity, hooks.object);
  if (!inserted) {
    // A dead object's address may be reused by a new one.
    if (!it->second.expired()) return true;
    it->second = hooks.object;
  }
  // The next sweep waits until the map doubles: 100 survivors set the limit to 200, while 10 leave
  // it at 64.
  if (registered_.size() >= pruneRegisteredAt_) {
    std::erase_if(registered_, [](const auto& entry) { return entry.second.expired(); });
    pruneRegisteredAt_ = std::max<std::size_t>(64, registered_.size() * 2);
  }
  return false;
}

void HookRegistry::Start() {
  started_ = true;
  RunPendingInitializations();
}

void HookRegistry::RunPendingInitializations() {
  // An Initialize that creates objects appends to the list; the running loop picks them up in order.
  if (initializing_) return;
  initializing_ = true;
  // Clears the flag even when an Initialize throws. The cursor has already moved on, so the next
  // drain resumes after the failed object.
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{initializing_};
  while (nextPending_ < pending_.size()) {
    std::shared_ptr<IInitializable> next = pending_[nextPending_++].lock();
    if (next) next->Initialize();
  }
  pending_.clear();
  nextPending_ = 0;
}

template <class I>
void HookRegistry::CallEach(std::vector<std::weak_ptr<I>>& list, void (I::*hook)(), const char* what) {
  FailureCollector failures(what);
  bool anyExpired = false;
  ++calling_;
  // Objects created during the pass join from the next pass on.
  for (std::size_t i = 0, count = list.size(); i < count && i < list.size(); ++i) {
    std::shared_ptr<I> target = list[i].lock();
    if (!target) {
      anyExpired = true;
      continue;
    }
    failures.Run([&] { (target.get()->*hook)(); });
  }
  // Erasing shifts elements, so a pass nested inside a hook leaves it to a later outermost pass.
  if (--calling_ == 0 && anyExpired) std::erase_if(list, [](const auto& entry) { return entry.expired(); });
  failures.RethrowFirst();
}

void HookRegistry::Tick() { CallEach(tickables_, &ITickable::Tick, "Tick"); }

void HookRegistry::LateTick() { CallEach(lateTickables_, &ILateTickable::LateTick, "LateTick"); }

void HookRegistry::DisposeAll() {
  std::vector<std::weak_ptr<IDisposable>> disposables = std::move(disposables_);
  disposables_.clear();
  tickables_.clear();
  lateTickables_.clear();
  pending_.clear();
  nextPending_ = 0;
  registered_.clear();
  FailureCollector failures("Dispose");
  for (auto it = disposables.rbegin(); it != disposables.rend(); ++it) {
    if (std::shared_ptr<IDisposable> target = it->lock()) failures.Run([&] { target->Dispose(); });
  }
  failures.RethrowFirst();
}

}  // namespace engine
