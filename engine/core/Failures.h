#pragma once

#include <exception>
#include <string_view>

namespace engine {

// Failures that nothing handled: a lifecycle hook, a frame hook, a routine or a task nobody awaited that
// threw. Each is logged with where it happened; the count decides the process's exit status.
class Failures {
 public:
  static void ReportUncaught(std::string_view where, std::exception_ptr error);
  static int UncaughtCount();
  static void ResetForTests();
};

}  // namespace engine
