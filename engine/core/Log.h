#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

std::string_view ToString(LogLevel level);

struct LogEntry {
  LogLevel level;
  std::string message;
};

// The process-wide engine log. Lines may be written from any thread; listeners are called on the thread
// that wrote the line, outside the log's lock, so a listener may itself log.
class Log {
 public:
  using Listener = std::function<void(const LogEntry&)>;
  using ListenerId = std::uint64_t;

  static void Write(LogLevel level, std::string_view message);
  static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }
  // Logs the exception's type-less message as an error line.
  static void Exception(const std::exception& error);
  static void Exception(std::exception_ptr error);

  static ListenerId AddListener(Listener listener);
  static void RemoveListener(ListenerId id);

  // The console listener prints lines at or above this level to stderr.
  static void SetConsoleLevel(LogLevel level);
};

// A log with a fixed leading tag: Logger{"GiftBox"}.Info("x") writes "[GiftBox] x".
class Logger {
 public:
  explicit Logger(std::string tag) : prefix_("[" + std::move(tag) + "] ") {}

  void Debug(std::string_view message) const { Log::Debug(prefix_ + std::string(message)); }
  void Info(std::string_view message) const { Log::Info(prefix_ + std::string(message)); }
  void Warning(std::string_view message) const { Log::Warning(prefix_ + std::string(message)); }
  void Error(std::string_view message) const { Log::Error(prefix_ + std::string(message)); }

 private:
  std::string prefix_;
};

// Collects log lines while it lives; for tests and for the support tools' log capture.
class ScopedLogListener {
 public:
  explicit ScopedLogListener(Log::Listener listener) : id_(Log::AddListener(std::move(listener))) {}
  ~ScopedLogListener() { Log::RemoveListener(id_); }
  ScopedLogListener(const ScopedLogListener&) = delete;
  ScopedLogListener& operator=(const ScopedLogListener&) = delete;

 private:
  Log::ListenerId id_;
};

}  // namespace engine
