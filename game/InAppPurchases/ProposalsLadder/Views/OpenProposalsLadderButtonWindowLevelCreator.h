#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/di/Injection.h"
#include "engine/objects/Routine.h"
#include "engine/signals/SignalBus.h"
#include "framework/Scripts/Utils/IRoutineProvider.h"
#include "game/InAppPurchases/Bundles/OpenBundleButtonPlacementDetector.h"
#include "game/InAppPurchases/ProposalsLadder/IProposalsLaddersController.h"
#include "game/InAppPurchases/ProposalsLadder/ProposalsLaddersSettings.h"

namespace Game::InAppPurchases {

class ProposalsLadderButtonWindow;

// What the in-level ladder button's creator asks of the open windows.
class ILadderButtonWindows {
 public:
  virtual ~ILadderButtonWindows() = default;
  // Every open in-level ladder button window that is not closing.
  virtual std::vector<ProposalsLadderButtonWindow*> ButtonWindows() = 0;
  virtual ProposalsLadderButtonWindow& CreateButtonWindow() = 0;
  // A sort or shapes level's progress window, or the home window (listed, hidden, while a level is played).
  virtual bool IsLevelOrHomeWindowOpen() = 0;
  // The gift box or level-completed window.
  virtual bool IsLevelEndWindowOpen() = 0;
  virtual bool IsRouletteWindowOpen() = 0;
};

// Creates, moves and closes the in-level ladder button while the ladder runs, and opens the ladder window by
// itself once per activation: at a level start, on the way home or at an activation; while the roulette
// window is open, once it has gone.
class OpenProposalsLadderButtonWindowLevelCreator final : public engine::IInitializable {
 public:
  static constexpr float OpeningDelaySeconds = 0.15f;

  using Inject =
      engine::Constructor<std::shared_ptr<engine::SignalBus>, std::shared_ptr<OpenBundleButtonPlacementDetector>,
                          std::shared_ptr<IProposalsLaddersController>, std::shared_ptr<ILadderButtonWindows>,
                          std::shared_ptr<ProposalsLaddersSettings>, std::shared_ptr<Corvath::Utils::IRoutineProvider>>;
  OpenProposalsLadderButtonWindowLevelCreator(std::shared_ptr<engine::SignalBus> signals,
                                              std::shared_ptr<OpenBundleButtonPlacementDetector> detector,
                                              std::shared_ptr<IProposalsLaddersController> controller,
                                              std::shared_ptr<ILadderButtonWindows> windows,
                                              std::shared_ptr<ProposalsLaddersSettings> settings,
                                              std::shared_ptr<Corvath::Utils::IRoutineProvider> routines);
  ~OpenProposalsLadderButtonWindowLevelCreator() override;

  void Initialize() override;
  // Places the button when a level view gives a place; false when the ladder does not run.
  bool CreateWindow();
  void CloseWindow();

 private:
  enum class Then { TryOpenLadder, OnActivation, AfterRoulette };
  void After(Then then);
  engine::Routine Delayed(Then then);
  void OnProposalsLadderStarted();
  void OnLevelRestarted();
  void TryOpenLadder();
  void CallShowProposalsLadderWindow();

  std::shared_ptr<engine::SignalBus> signals_;
  std::shared_ptr<OpenBundleButtonPlacementDetector> detector_;
  std::shared_ptr<IProposalsLaddersController> controller_;
  std::shared_ptr<ILadderButtonWindows> windows_;
  std::shared_ptr<ProposalsLaddersSettings> settings_;
  std::shared_ptr<Corvath::Utils::IRoutineProvider> routines_;
  std::array<std::optional<engine::RoutineHandle>, 3> delayed_;
  std::vector<engine::Subscription> subscriptions_;
  engine::Subscription rouletteClosed_;
};

}  // namespace Game::InAppPurchases
