#pragma once

#include <memory>

#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"
#include "framework/Scripts/Flow/CommandStep.h"
#include "framework/Scripts/Flow/SignalCommandWrapper.h"

namespace Corvath::Commands {

// Builds one sequence: BindSignalToCommand<S>(container).To<A>().To<B>(). The first To binds the
// sequence's one wrapper, made when the container finishes installing (wrappers are made, and so subscribe,
// in binding order); later To calls add to the same list. Without any To nothing is bound.
template <class TSignal>
class BindSignalCommandToBinder {
 public:
  explicit BindSignalCommandToBinder(engine::DiContainer& container) : container_(&container) {}

  template <class TCommand>
  BindSignalCommandToBinder& To() {
    if (!commands_) BindWrapper();
    commands_->push_back(CommandStep::Of<TSignal, TCommand>());
    return *this;
  }

 private:
  void BindWrapper() {
    commands_ = std::make_shared<CommandList>();
    container_->Bind<SignalCommandWrapper>()
        .FromMethod([commands = commands_](engine::DiContainer& container) {
          return std::make_shared<SignalCommandWrapper>(container, *container.Resolve<engine::SignalBus>(),
                                                        SignalBindInfo::Of<TSignal>(), commands);
        })
        .AsCached()
        .NonLazy();
  }

  engine::DiContainer* container_;
  std::shared_ptr<CommandList> commands_;
};

template <class TSignal>
BindSignalCommandToBinder<TSignal> BindSignalToCommand(engine::DiContainer& container) {
  return BindSignalCommandToBinder<TSignal>(container);
}

}  // namespace Corvath::Commands
