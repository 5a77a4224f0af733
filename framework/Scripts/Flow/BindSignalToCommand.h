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

  // For a signal of a feature that may not be installed, or whose module installs later: the sequence
  // follows the signal only when it is declared by the time the container finishes installing, and is left
  // idle otherwise. Call it before the first To.
  BindSignalCommandToBinder& WhenDeclared() {
    whenDeclared_ = true;
    return *this;
  }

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
        .FromMethod([commands = commands_, whenDeclared = whenDeclared_](engine::DiContainer& container) {
          engine::SignalBus& signalBus = *container.Resolve<engine::SignalBus>();
          const bool listens = !whenDeclared || signalBus.IsDeclared<TSignal>();
          return std::make_shared<SignalCommandWrapper>(container, signalBus, SignalBindInfo::Of<TSignal>(),
                                                        commands, listens);
        })
        .AsCached()
        .NonLazy();
  }

  engine::DiContainer* container_;
  std::shared_ptr<CommandList> commands_;
  bool whenDeclared_ = false;
};

template <class TSignal>
BindSignalCommandToBinder<TSignal> BindSignalToCommand(engine::DiContainer& container) {
  return BindSignalCommandToBinder<TSignal>(container);
}

}  // namespace Corvath::Commands
