#pragma once

#include <exception>
#include <string_view>
#include <utility>

namespace engine {

// Runs a batch of independent calls (subscribers, tickables, disposables) so that one failing call does not
// keep the others from running: the first failure is kept for the caller, later ones are logged.
class FailureCollector {
 public:
  // `what` names the batch in log lines; it must outlive the collector (nothing is copied, so a batch that
  // does not fail costs no allocation).
  explicit FailureCollector(std::string_view what) : what_(what) {}

  template <class F>
  void Run(F&& call) {
    try {
      std::forward<F>(call)();
    } catch (...) {
      Record(std::current_exception());
    }
  }

  // Rethrows the first failure, if any.
  void RethrowFirst();
  // Logs the first failure, if any (for callers that must not throw, such as destructors).
  void LogFirst();

 private:
  void Record(std::exception_ptr failure);

  std::string_view what_;
  std::exception_ptr first_;
};

}  // namespace engine
