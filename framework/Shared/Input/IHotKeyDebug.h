#pragma once

#include <memory>

#include "framework/Shared/Input/DebugAction.h"

namespace VelloricGames::Input {

class IHotKeyDebug {
 public:
  virtual ~IHotKeyDebug() = default;
  // The container fills the action's own dependencies, then it joins the registry for good.
  virtual void RegisterAction(std::shared_ptr<DebugAction> action) = 0;
};

}  // namespace VelloricGames::Input
