#pragma once

namespace Corvath::Ui {

// The options record of a window; each typed window has its own.
class IWindowOptions {
 public:
  virtual ~IWindowOptions() = default;
};

}  // namespace Corvath::Ui
