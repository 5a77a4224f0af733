#pragma once

#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/signals/SignalBus.h"
#include "framework/AsyncTools/AsyncTools.h"
#include "framework/Scripts/Flow/BinderExtensions.h"

namespace Game {

// Fires the signals in order after `seconds` of real time (the next frame for 0), each logged as
// "[who] Signal", unless the bus is gone by then.
template <class... Signals>
engine::Task<void> FireAfter(std::string who, float seconds, std::weak_ptr<engine::SignalBus> bus, Signals... signals) {
  co_await Corvath::Utils::AsyncTools::GetAwaiter(seconds);
  auto live = bus.lock();
  if (!live) co_return;
  ((engine::Log::Info("[" + who + "] " + Corvath::Commands::BinderExtensions::ShortName(engine::TypeName<Signals>())),
    live->Fire(signals)),
   ...);
}

}  // namespace Game
