#pragma once

#include <stdexcept>

namespace Corvath::Ui {

// No template exists for a window class.
class WindowNotFoundException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Corvath::Ui
