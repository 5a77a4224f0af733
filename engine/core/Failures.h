#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace engine {

// Failures that nothing handled: a lifecycle hook, a frame hook, a routine or a task nobody awaited that
// threw. Each is logged with where it happened; the count decides the process's exit status.
class Failures {
 public:
  // Logs "<where> failed: <what>" and counts it.
  static void ReportUncaught(std::string_view where, std::exception_ptr error);
  // Logs the line as it stands and counts it.
  static void RecordUncaught(std::string_view logLine);
  static std::string Describe(std::exception_ptr error);
  static int UncaughtCount();
  static void ResetForTests();
};

}  // namespace engine
