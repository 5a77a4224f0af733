/*
 * Holds the first failure of a batch and logs later ones at once; both closing calls empty the
 * slot as they report, so no failure is reported twice.
 */
#include "engine/di/FailureCollector.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

void FailureCollector::Record(std::exception_ptr failure) {
  if (!first_) {
    first_ = std::move(failure);
    return;
  }
  Log::Error("Further failure in " + std::string(what_) + ":");
  Log::Exception(failure);
}

void FailureCollector::RethrowFirst() {
  if (first_) std::rethrow_exception(std::exchange(first_, nullptr));
}

void FailureCollector::LogFirst() {
  if (!first_) return;
  Log::Error("Failure in " + std::string(what_) + ":");
  Log::Exception(std::exchange(first_, nullptr));
}

}  // namespace engine
