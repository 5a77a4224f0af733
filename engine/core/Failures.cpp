/*
 * Counts uncaught failures process-wide and logs each; ReportUncaught formats the exception
 * through Describe, then leaves counting and logging to RecordUncaught.
 */
#include "engine/core/Failures.h"

#include <atomic>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {
// Atomic, so failures reported from several threads at once are all counted.
std::atomic<int> uncaught{0};
}  // namespace

std::string Failures::Describe(std::exception_ptr error) {
  try {
    // Rethrowing gets at the type behind the pointer, which must not be null.
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
}

void Failures::ReportUncaught(std::string_view where, std::exception_ptr error) {
  RecordUncaught(std::string(where) + " failed: " + Describe(error));
}

void Failures::RecordUncaught(std::string_view logLine) {
  uncaught.fetch_add(1);
  Log::Error(logLine);
}

int Failures::UncaughtCount() { return uncaught.load(); }

void Failures::ResetForTests() { uncaught.store(0); }

}  // namespace engine
