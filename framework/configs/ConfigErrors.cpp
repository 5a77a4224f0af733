/*
 * Turns an exception into text by walking its nested causes recursively, one line added for each.
 */
#include "framework/configs/ConfigErrors.h"

#include "engine/core/Log.h"

namespace Corvath::Configs {

std::string DescribeFailure(const std::exception& failure) {
  std::string text = failure.what();
  try {
    // Does nothing when there is no nested cause, which ends the recursion.
    std::rethrow_if_nested(failure);
  } catch (const std::exception& cause) {
    text += "\n  caused by: " + DescribeFailure(cause);
  } catch (...) {
    text += "\n  caused by: unknown failure";
  }
  return text;
}

std::string DescribeFailure(std::exception_ptr failure) {
  try {
    // Rethrowing is the way to reach the object behind an exception_ptr; the pointer must not be
    // null.
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    return DescribeFailure(error);
  } catch (...) {
    return "unknown failure";
  }
}

void LogFailure(std::exception_ptr failure) { engine::Log::Error(DescribeFailure(failure)); }

}  // namespace Corvath::Configs
