#pragma once

#include <stdexcept>

namespace engine {

// A binding that cannot be resolved: missing, ambiguous, circular, or an object that cannot be made.
class DiError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
