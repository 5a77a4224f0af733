#include "engine/core/Failures.h"

#include <atomic>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::atomic<int> uncaught{0};

std::string Describe(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
}
}  // namespace

void Failures::ReportUncaught(std::string_view where, std::exception_ptr error) {
  uncaught.fetch_add(1);
  Log::Error(std::string(where) + " failed: " + Describe(error));
}

int Failures::UncaughtCount() { return uncaught.load(); }

void Failures::ResetForTests() { uncaught.store(0); }

}  // namespace engine
