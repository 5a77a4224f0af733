#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/analytics/AnalyticsRecordSettings.h"
#include "platform/http/HttpClient.h"

namespace platform::analytics {

// One parameter of a recorded call: its key, the kind the service received ("string", "long", "double",
// "bool") and the value.
struct RecordedParameter {
  std::string key;
  std::string type;
  std::variant<std::string, std::int64_t, double, bool> value;
};

// One call that a service client received.
struct RecordedCall {
  std::string call;
  std::string name;
  std::vector<RecordedParameter> params;
};

// The record of one stand-in client: each call one JSON line {"time", "call", "name", "params": [{"key",
// "type", "value"}...]} appended to its file, and POSTed to the settings' address when there is one. The
// caller only formats the line and queues it; the disk and the network are reached from the engine's worker
// pool (or, without a running pool, from the thread that flushes). Lines keep their order. A file past its
// bound is moved aside to "<file>.1". Failures are logged once per kind and never reach the caller.
class AnalyticsCallLog {
 public:
  AnalyticsCallLog(std::filesystem::path file, AnalyticsRecordSettings settings,
                   std::shared_ptr<const HttpClient> http = std::make_shared<HttpClient>());
  // Flush().
  ~AnalyticsCallLog();
  AnalyticsCallLog(const AnalyticsCallLog&) = delete;
  AnalyticsCallLog& operator=(const AnalyticsCallLog&) = delete;

  void Record(const RecordedCall& call);
  // Writes every queued line before it returns (at quit, and for tests); lines still waiting for the pool
  // are written here. Lines written here are not POSTed when called from the main thread.
  void Flush();

  const std::filesystem::path& File() const;
  // The JSON line of a call, without its line break; `time` as the line's "time". Text that is not UTF-8
  // has each bad byte replaced by U+FFFD; reals that are not finite are written as null.
  static std::string FormatLine(const RecordedCall& call, std::string_view time);

  struct State;

 private:
  std::shared_ptr<State> state_;
};

// The current UTC time as "2026-12-28T14:00:00.123Z".
std::string UtcTimestamp();

}  // namespace platform::analytics
