#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/AsyncOperation.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/MainThreadDispatcher.h"
#include "engine/async/Task.h"
#include "framework/AsyncTools/Awaiter.h"
#include "framework/AsyncTools/ChildProcess.h"

namespace Corvath::Utils {

// What an asynchronous step awaits: real-time seconds, the next frame, a hop to a pool thread or back to the
// main thread, an engine operation, a set of tasks, a child process; plus two downloads and a diagnostic log
// line. Waits resume on the main thread when started there.
class AsyncTools {
 public:
  // Once the first scene has loaded, on the main thread, with the engine's runtime current: records the main
  // thread and its dispatcher and makes the shared awaiters. A later call records the calling thread and the
  // current runtime again.
  static void Initialize();

  static bool IsMainThread();
  static int MainThreadId();
  static engine::MainThreadDispatcher* MainThreadContext();

  static AwaiterPtr ToMainThread();
  static AwaiterPtr ToThreadPool();

  // Zero or less on the main thread: the next frame; otherwise a real-time wait (see DelayAwaiter).
  static AwaiterPtr GetAwaiter(float seconds);
  static AwaiterPtr GetAwaiter(int seconds) { return GetAwaiter(static_cast<float>(seconds)); }
  // Finishes when every task has, failing if one of them fails.
  static engine::Task<void> GetAwaiter(std::vector<engine::Task<void>> tasks);
  static AwaiterPtr GetAwaiter(engine::MainThreadDispatcher& dispatcher);
  // The process's exit code (128 + the signal for a process ended by a signal); at once when it has exited.
  static engine::Task<int> GetAwaiter(ChildProcess process);
  static AwaiterPtr GetAwaiter(std::shared_ptr<engine::IAsyncOperation> operation);

  // One pool work item fetches `address` with a plain GET; a failed fetch fails the task. The cancellation
  // only keeps the item from starting (the task then ends canceled). Started on the main thread, the task
  // finishes there.
  static engine::Task<std::vector<std::uint8_t>> DownloadAsBytesAsync(std::string address,
                                                                     engine::CancellationToken cancellation = {});
  static engine::Task<std::string> DownloadAsStringAsync(std::string address,
                                                         engine::CancellationToken cancellation = {});

  // Logs "<text>: main thread, frame: <frame>" or "<text>: background thread, id: <thread id>".
  static void WhereAmI(std::string_view text);

  // A small number per thread, handed out in order of first use.
  static int CurrentThreadId();
};

}  // namespace Corvath::Utils
