#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace Corvath::Configs {

// A configuration source has no value for the key. Kept apart from other failures so that a filled
// property can say that the key is missing rather than that its value is broken.
class MissingConfigKeyError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The failure's message followed by those of the failures it carries (std::throw_with_nested), one a line.
std::string DescribeFailure(std::exception_ptr failure);
std::string DescribeFailure(const std::exception& failure);

// Logs the failure with its causes as an error.
void LogFailure(std::exception_ptr failure);

}  // namespace Corvath::Configs
