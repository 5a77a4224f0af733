#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/TypeName.h"
#include "engine/di/DiContainer.h"
#include "framework/Scripts/Flow/ICommand.h"

namespace Corvath::Commands {

// The fired signal, kept for the length of one run of a sequence (its commands are made as the run gets to
// them, possibly frames later).
using SignalObject = std::shared_ptr<const void>;

// The signal type a sequence is bound to.
struct SignalBindInfo {
  engine::TypeId Type;
  std::string Name;  // full type name, for the log
  std::function<SignalObject(const void*)> Copy;

  template <class TSignal>
  static SignalBindInfo Of() {
    return {engine::TypeId::Of<TSignal>(), engine::TypeName<TSignal>(), [](const void* signal) -> SignalObject {
              return std::make_shared<const TSignal>(*static_cast<const TSignal*>(signal));
            }};
  }
};

// One position of a sequence: makes a fresh command through the container, offering it the signal.
struct CommandStep {
  std::string TypeName;
  std::function<std::shared_ptr<ICommand>(engine::DiContainer&, const void* signal)> Create;

  template <class TSignal, class TCommand>
  static CommandStep Of() {
    static_assert(std::is_base_of_v<ICommand, TCommand>, "a command implements ICommand");
    return {engine::TypeName<TCommand>(), [](engine::DiContainer& container, const void* signal) {
              return std::shared_ptr<ICommand>(container.Instantiate<TCommand>(*static_cast<const TSignal*>(signal)));
            }};
  }
};

using CommandList = std::vector<CommandStep>;

}  // namespace Corvath::Commands
