/*
 * Turns engine log messages into a bounded rolling text and reads it out as ASCII bytes. Messages
 * land in a mutex-guarded list from the thread that logs them, and Tick formats them into log_,
 * which has no lock of its own and so belongs to the thread that ticks and reads. Lengths are
 * counted in UTF-16 units, so a cut can split a surrogate pair, and both converters cope with the
 * half that stays. Messages still waiting for a Tick are not in a read-out.
 */
#include "framework/Shared/Reporting/LogProvider.h"

#include "engine/core/Utf8.h"

namespace VelloricGames::Reporting {
namespace {

// Set while the read-out echoes the text, so that the capture on this thread lets the echo pass.
thread_local bool echoingLogs = false;

void AppendUtf16(std::u16string& text, std::string_view utf8) {
  for (const char32_t code : engine::DecodeUtf8(utf8)) {
    if (code < 0x10000) {
      text.push_back(static_cast<char16_t>(code));
    } else {
      // U+1F600 gives the offset 0xF600: its upper ten bits make 0xD83D, its lower ten 0xDE00.
      const char32_t offset = code - 0x10000;
      text.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
      text.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
    }
  }
}

bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

// One byte a character: ASCII as it is, anything else (a surrogate pair counting as one) as "?".
engine::Bytes ToAscii(const std::u16string& text) {
  engine::Bytes bytes;
  bytes.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    if (unit < 128) {
      bytes.push_back(static_cast<std::uint8_t>(unit));
      continue;
    }
    bytes.push_back('?');
    if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) ++i;
  }
  return bytes;
}

std::string ToUtf8(const std::u16string& text) {
  std::string utf8;
  utf8.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t code = text[i];
    if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      // Undoes AppendUtf16: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
      code = 0x10000 + ((code - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (IsHighSurrogate(text[i]) || IsLowSurrogate(text[i])) {
      code = 0xFFFD;  // half of a pair left by a cut
    }
    engine::AppendUtf8(utf8, code);
  }
  return utf8;
}

}  // namespace

std::string_view ToString(LogType type) {
  switch (type) {
    case LogType::Error:
      return "Error";
    case LogType::Assert:
      return "Assert";
    case LogType::Warning:
      return "Warning";
    case LogType::Log:
      return "Log";
    case LogType::Exception:
      return "Exception";
  }
  // Reached only by a value cast from outside the enumerators.
  return "Log";
}

LogType LogTypeOf(engine::LogLevel level) {
  switch (level) {
    case engine::LogLevel::Error:
      return LogType::Error;
    case engine::LogLevel::Warning:
      return LogType::Warning;
    case engine::LogLevel::Debug:
    case engine::LogLevel::Info:
      break;
  }
  return LogType::Log;
}

LogProvider::LogProvider() : pending_(std::make_shared<Pending>()) {}

void LogProvider::Initialize() {
  if (listener_) return;
  // The listener holds the list, not the provider: a message written on another thread while the provider
  // goes still has somewhere to land.
  listener_.emplace([pending = pending_](const engine::LogEntry& entry) {
    // The flag is set on the echoing thread alone, so what other threads log meanwhile is still
    // captured.
    if (echoingLogs) return;
    std::lock_guard lock(pending->mutex);
    pending->logs.push_back(Log{.condition = entry.message, .stacktrace = {}, .logType = LogTypeOf(entry.level)});
  });
}

void LogProvider::CaptureLogThread(std::string condition, std::string stacktrace, LogType type) {
  std::lock_guard lock(pending_->mutex);
  pending_->logs.push_back(Log{.condition = std::move(condition), .stacktrace = std::move(stacktrace), .logType = type});
}

void LogProvider::Tick() {
  std::lock_guard lock(pending_->mutex);
  if (pending_->logs.empty()) return;
  // AddLog runs under the lock, so it must not write to the engine log: the listener would lock
  // the same non-recursive mutex again on this thread.
  for (const Log& entry : pending_->logs) AddLog(entry.condition, entry.stacktrace, entry.logType);
  pending_->logs.clear();
}

void LogProvider::AddLog(const std::string& condition, const std::string& stacktrace, LogType type) {
  const std::string line = "LogType = " + std::string(ToString(type)) + ", stacktrace = " + stacktrace +
                           ", condition = " + condition + "\n";
  AppendUtf16(log_, line);
  // Erasing from the front moves the rest of the text, so the slack between the two limits spares
  // that work for most messages: 100000 units stay, 100001 become 50000.
  if (log_.size() > TrimThreshold) KeepLast(MaxLogLength);
}

void LogProvider::KeepLast(std::size_t length) {
  // Cuts by units, not by lines, so the text may then begin in the middle of a line.
  if (log_.size() > length) log_.erase(0, log_.size() - length);
}

engine::Bytes LogProvider::GetLogs() {
  KeepLast(MaxLogLength);
  echoingLogs = true;
  engine::Log::Info("<color=blue> log => " + ToUtf8(log_) + " </color>");
  echoingLogs = false;
  return ToAscii(log_);
}

}  // namespace VelloricGames::Reporting
