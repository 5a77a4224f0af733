#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ITickable.h"
#include "framework/Shared/Reporting/ILogProvider.h"

namespace VelloricGames::Reporting {

// The kind of a captured message, numbered as the engine's log types.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

std::string_view ToString(LogType type);
LogType LogTypeOf(engine::LogLevel level);

// One captured message.
struct Log {
  std::string condition;
  std::string stacktrace;
  LogType logType = LogType::Log;
};

// A rolling text of the latest engine log messages. Messages are captured on the thread that wrote them (one
// append under a short lock) and formatted into the text once a frame on the main thread. The text is cut back
// to its last MaxLogLength characters once it passes twice that, and at each read-out.
class LogProvider final : public ILogProvider, public engine::IInitializable, public engine::ITickable {
 public:
  // UTF-16 units.
  static constexpr std::size_t MaxLogLength = 50000;
  static constexpr std::size_t TrimThreshold = 2 * MaxLogLength;

  LogProvider();

  // Subscribes the capture to the engine log, for every thread.
  void Initialize() override;
  // Drains the messages captured since the last frame into the text.
  void Tick() override;
  // Cuts the text to MaxLogLength, echoes it to the engine log (the echo itself is not captured) and
  // answers it in ASCII.
  engine::Bytes GetLogs() override;

  void CaptureLogThread(std::string condition, std::string stacktrace, LogType type);
  void AddLog(const std::string& condition, const std::string& stacktrace, LogType type);
  // The accumulated text, for tests.
  const std::u16string& Text() const { return log_; }

 private:
  struct Pending {
    std::mutex mutex;
    std::vector<Log> logs;
  };
  void KeepLast(std::size_t length);

  std::shared_ptr<Pending> pending_;
  std::u16string log_;
  std::optional<engine::ScopedLogListener> listener_;
};

}  // namespace VelloricGames::Reporting
