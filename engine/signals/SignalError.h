#pragma once

#include <stdexcept>

namespace engine {

// A signal used without being declared.
class SignalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
