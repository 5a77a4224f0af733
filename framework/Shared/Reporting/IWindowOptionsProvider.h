#pragma once

#include <memory>

#include "framework/Shared/Ui/IWindowOptions.h"

namespace VelloricGames::Reporting {

// Makes the options of a support window for the moment it opens.
class IWindowOptionsProvider {
 public:
  virtual ~IWindowOptionsProvider() = default;
  virtual std::shared_ptr<Corvath::Ui::IWindowOptions> Options() = 0;
};

}  // namespace VelloricGames::Reporting
