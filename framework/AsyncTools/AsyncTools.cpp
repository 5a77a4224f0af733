/*
 * Supplies the awaiters and tasks that asynchronous steps wait on, and runs blocking work
 * (downloads, waiting for a child process) away from the main thread. Initialize must come first:
 * it records the calling thread and its dispatcher, and creates the shared awaiters that the hops
 * and next-frame waits hand out. Blocking work goes through one coroutine that hops to the pool,
 * keeps the result or failure, and hops back if it was started on the main thread.
 */
#include "framework/AsyncTools/AsyncTools.h"

#include <sys/wait.h>

#include <atomic>
#include <cerrno>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "engine/async/AsyncRuntime.h"
#include "engine/async/WhenAll.h"
#include "engine/core/Log.h"
#include "framework/AsyncTools/AsyncOperationAwaiter.h"
#include "framework/AsyncTools/DelayAwaiter.h"
#include "framework/AsyncTools/NextFrameAwaiter.h"
#include "framework/AsyncTools/SynchronizationContextAwaiter.h"
#include "framework/AsyncTools/ThreadPoolContextAwaiter.h"
#include "framework/AsyncTools/WebClient.h"

namespace Corvath::Utils {
namespace {

// Written by Initialize, read from any thread.
struct State {
  // Thread numbers start at 1, so until Initialize runs no thread matches -1 and IsMainThread is
  // false everywhere.
  std::atomic<int> mainThreadId{-1};
  std::atomic<engine::MainThreadDispatcher*> mainThreadContext{nullptr};
  std::mutex mutex;
  AwaiterPtr mainThreadAwaiter;
  AwaiterPtr threadPoolAwaiter;
  AwaiterPtr nextFrameAwaiter;
};

State& Shared() {
  static State state;
  return state;
}

// Returns a copy of the pointer taken under the lock, so a caller's awaiter stays alive even if a
// later Initialize replaces the shared one.
AwaiterPtr Initialized(AwaiterPtr State::*awaiter) {
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  if (!(state.*awaiter)) throw std::logic_error("AsyncTools is not initialized");
  return state.*awaiter;
}

// Runs `work` as one pool work item unless canceled first; a step started on the main thread gets the
// outcome back on it.
template <class T>
engine::Task<T> OnPool(std::function<T()> work, engine::CancellationToken cancellation) {
  // Has to be read before the first hop; afterwards the body may be running on a pool thread.
  // Started off the main thread, the hop is already complete and the work runs in the caller's
  // thread.
  const bool fromMainThread = AsyncTools::IsMainThread();
  const AwaiterPtr toPool = AsyncTools::ToThreadPool();
  co_await *toPool;
  std::optional<T> result;
  // A failure is kept rather than thrown at once, because co_await is not allowed inside a catch
  // handler and the hop back must happen for failures too.
  std::exception_ptr failure;
  // The only look at the token: once the work has begun, a cancellation no longer affects it.
  if (cancellation.IsCancellationRequested()) {
    failure = std::make_exception_ptr(engine::TaskCanceled("canceled before it began"));
  } else {
    try {
      result.emplace(work());
    } catch (...) {
      failure = std::current_exception();
    }
  }
  if (fromMainThread) {
    const AwaiterPtr toMain = AsyncTools::ToMainThread();
    co_await *toMain;
  }
  if (failure) std::rethrow_exception(failure);
  co_return std::move(*result);
}

// The exit code once `id` has exited, or nothing while it runs (only with WNOHANG).
std::optional<int> WaitForExit(pid_t id, int options) {
  int status = 0;
  pid_t answer;
  // A signal delivered to this thread can interrupt the wait; that is no answer about the child,
  // so the call is repeated.
  do {
    answer = ::waitpid(id, &status, options);
  } while (answer < 0 && errno == EINTR);
  if (answer < 0) throw std::system_error(errno, std::generic_category(), "waitpid");
  if (answer == 0) return std::nullopt;
  // A child killed by signal 9 gives 128 + 9 = 137; one that calls exit(3) gives 3.
  return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

// Collecting the exit status reaps the child, so a process can be awaited only once; a second wait
// finds no such child and throws.
engine::Task<int> ExitCode(ChildProcess process) {
  if (const std::optional<int> exited = WaitForExit(process.id, WNOHANG)) co_return *exited;
  // Without WNOHANG the wait never reports "still running", so the optional holds a value. It
  // occupies a pool thread until the child exits.
  engine::Task<int> waiting = OnPool<int>([id = process.id] { return *WaitForExit(id, 0); }, {});
  co_return co_await waiting;
}

}  // namespace

int AsyncTools::CurrentThreadId() {
  // fetch_add returns the old value, so the first thread to ask gets 1 and the next 2; the
  // thread_local keeps each thread's number for its lifetime.
  static std::atomic<int> next{1};
  thread_local const int id = next.fetch_add(1);
  return id;
}

void AsyncTools::Initialize() {
  engine::AsyncRuntime& runtime = engine::AsyncRuntime::RequireCurrent();
  State& state = Shared();
  state.mainThreadId.store(CurrentThreadId());
  state.mainThreadContext.store(&runtime.Dispatcher());
  std::lock_guard lock(state.mutex);
  state.mainThreadAwaiter = std::make_shared<SynchronizationContextAwaiter>(&runtime.Dispatcher());
  state.threadPoolAwaiter = std::make_shared<ThreadPoolContextAwaiter>();
  state.nextFrameAwaiter = std::make_shared<NextFrameAwaiter>();
}

bool AsyncTools::IsMainThread() { return CurrentThreadId() == MainThreadId(); }

int AsyncTools::MainThreadId() { return Shared().mainThreadId.load(); }

engine::MainThreadDispatcher* AsyncTools::MainThreadContext() { return Shared().mainThreadContext.load(); }

AwaiterPtr AsyncTools::ToMainThread() { return Initialized(&State::mainThreadAwaiter); }

AwaiterPtr AsyncTools::ToThreadPool() { return Initialized(&State::threadPoolAwaiter); }

AwaiterPtr AsyncTools::GetAwaiter(float seconds) {
  // Off the main thread, -1 gives a DelayAwaiter that is already complete, so the step goes on
  // without waiting.
  if (seconds <= 0 && IsMainThread()) return Initialized(&State::nextFrameAwaiter);
  return std::make_shared<DelayAwaiter>(seconds);
}

engine::Task<void> AsyncTools::GetAwaiter(std::vector<engine::Task<void>> tasks) {
  return engine::WhenAll(std::move(tasks));
}

AwaiterPtr AsyncTools::GetAwaiter(engine::MainThreadDispatcher& dispatcher) {
  return std::make_shared<SynchronizationContextAwaiter>(&dispatcher);
}

engine::Task<int> AsyncTools::GetAwaiter(ChildProcess process) { return ExitCode(process); }

AwaiterPtr AsyncTools::GetAwaiter(std::shared_ptr<engine::IAsyncOperation> operation) {
  return std::make_shared<AsyncOperationAwaiter>(std::move(operation));
}

engine::Task<std::vector<std::uint8_t>> AsyncTools::DownloadAsBytesAsync(std::string address,
                                                                        engine::CancellationToken cancellation) {
  return OnPool<std::vector<std::uint8_t>>(
      [address = std::move(address)] { return WebClient().DownloadData(address); }, std::move(cancellation));
}

engine::Task<std::string> AsyncTools::DownloadAsStringAsync(std::string address,
                                                            engine::CancellationToken cancellation) {
  return OnPool<std::string>(
      [address = std::move(address)] {
        const std::vector<std::uint8_t> body = WebClient().DownloadData(address);
        return std::string(body.begin(), body.end());
      },
      std::move(cancellation));
}

void AsyncTools::WhereAmI(std::string_view text) {
  std::string line(text);
  if (IsMainThread()) {
    line += ": main thread, frame: " + std::to_string(engine::AsyncRuntime::RequireCurrent().FrameCount());
  } else {
    line += ": background thread, id: " + std::to_string(CurrentThreadId());
  }
  engine::Log::Info(line);
}

}  // namespace Corvath::Utils
