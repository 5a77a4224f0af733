/*
 * Declares the checker with the state it keeps between frames. Initialize has to run before a
 * CheckConnection signal can reach it. The two public ways to start a check differ in who owns the
 * routine, while the work itself sits in Check and Finish.
 */
#pragma once

#include <functional>
#include <memory>

#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "framework/Scripts/Utils/IRoutineProvider.h"
#include "game/Shared/Configs/MordaneConfigs.h"
#include "game/Shared/Connection/IConnectionChecker.h"
#include "platform/connectivity/ReachabilityVerifier.h"

namespace Game {

// The internet check: asks the reachability verifier for a fresh verdict and goes on with the private-DNS
// check when online, or asks for the connection window when not. Handles CheckConnection.
class ConnectionChecker final : public IConnectionChecker, public engine::IInitializable {
 public:
  using Inject = engine::Constructor<std::shared_ptr<MordaneConfigs>, std::shared_ptr<platform::IReachabilityVerifier>,
                                     std::shared_ptr<Corvath::Utils::IRoutineProvider>, std::shared_ptr<engine::SignalBus>>;
  ConnectionChecker(std::shared_ptr<MordaneConfigs> configs, std::shared_ptr<platform::IReachabilityVerifier> verifier,
                    std::shared_ptr<Corvath::Utils::IRoutineProvider> routines, std::shared_ptr<engine::SignalBus> signalBus)
      : configs_(std::move(configs)),
        verifier_(std::move(verifier)),
        routines_(std::move(routines)),
        signalBus_(std::move(signalBus)) {}

  void Initialize() override;
  void CheckConnection() override;
  engine::Routine CheckConnectionRoutine(std::function<void(bool)> onCompleted) override;

 private:
  // Takes the callback by value because the coroutine lives on after the call returns; a reference
  // could dangle once it has yielded.
  engine::Routine Check(std::function<void(bool)> onCompleted);
  void Finish(bool hasConnection, const std::function<void(bool)>& onCompleted);

  std::shared_ptr<MordaneConfigs> configs_;
  std::shared_ptr<platform::IReachabilityVerifier> verifier_;
  std::shared_ptr<Corvath::Utils::IRoutineProvider> routines_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  // Belongs to CheckConnection alone. A routine handed out by CheckConnectionRoutine is not
  // recorded here, so a later CheckConnection does not stop it.
  engine::RoutineHandle checkRoutine_;
  engine::Subscription subscription_;
};

}  // namespace Game
