#pragma once

#include <exception>

namespace engine {

// Ends a task whose owner has gone (thrown at the resume point, unwinding the coroutine) or whose work was
// canceled before it began. Never logged as an unobserved failure.
class TaskCanceled : public std::exception {
 public:
  explicit TaskCanceled(const char* reason = "task canceled: its owner is gone") : reason_(reason) {}
  const char* what() const noexcept override { return reason_; }

 private:
  const char* reason_;
};

}  // namespace engine
