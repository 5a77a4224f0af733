#pragma once

#include <memory>

#include "engine/di/DiContainer.h"
#include "engine/di/IDisposable.h"
#include "engine/signals/SignalBus.h"
#include "framework/Scripts/Flow/CommandStep.h"

namespace Corvath::Commands {

// One bound sequence: subscribed to its signal from creation to disposal, it starts a new run of the
// sequence on every firing. One made not to listen stays idle.
class SignalCommandWrapper final : public engine::IDisposable {
 public:
  SignalCommandWrapper(engine::DiContainer& container, engine::SignalBus& signalBus, SignalBindInfo signal,
                       std::shared_ptr<const CommandList> commands, bool listens = true);

  void Dispose() override { subscription_.Reset(); }

 private:
  void OnSignal(const void* signal);

  engine::DiContainer& container_;
  SignalBindInfo signal_;
  std::shared_ptr<const CommandList> commands_;
  engine::Subscription subscription_;
};

}  // namespace Corvath::Commands
