/*
 * Turns each firing of the bound signal into a separate run: the bus hands over an untyped
 * pointer, and a new Sequencer gets a copy of the signal and the shared command list.
 */
#include "framework/Scripts/Flow/SignalCommandWrapper.h"

#include "framework/Scripts/Flow/Sequencer.h"

namespace Corvath::Commands {

SignalCommandWrapper::SignalCommandWrapper(engine::DiContainer& container, engine::SignalBus& signalBus,
                                           SignalBindInfo signal, std::shared_ptr<const CommandList> commands,
                                           bool listens)
    : container_(container), signal_(std::move(signal)), commands_(std::move(commands)) {
  if (listens) subscription_ = signalBus.Subscribe(signal_.Type, [this](const void* fired) { OnSignal(fired); });
}

void SignalCommandWrapper::OnSignal(const void* signal) {
  // The copy is made before Fire returns, while the pointer is still valid.
  Sequencer::Execute(Sequencer(container_, commands_, signal_.Copy(signal), signal_.Name));
}

}  // namespace Corvath::Commands
