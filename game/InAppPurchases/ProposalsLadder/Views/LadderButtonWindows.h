#pragma once

#include <memory>
#include <vector>

#include "engine/di/Injection.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "game/InAppPurchases/ProposalsLadder/Views/OpenProposalsLadderButtonWindowLevelCreator.h"
#include "game/Shared/IRouletteWindowState.h"

namespace Game::InAppPurchases {

// The in-level ladder button's windows in the UI roots; the roulette's window state when the roulette is
// there (unbound, no roulette is open).
class LadderButtonWindows final : public ILadderButtonWindows {
 public:
  using Inject =
      engine::Constructor<std::shared_ptr<Corvath::Ui::UiBuilder>, std::vector<std::shared_ptr<IRouletteWindowState>>>;
  LadderButtonWindows(std::shared_ptr<Corvath::Ui::UiBuilder> builder,
                      std::vector<std::shared_ptr<IRouletteWindowState>> roulette)
      : builder_(std::move(builder)), roulette_(std::move(roulette)) {}

  std::vector<ProposalsLadderButtonWindow*> ButtonWindows() override;
  ProposalsLadderButtonWindow& CreateButtonWindow() override;
  bool IsLevelOrHomeWindowOpen() override;
  bool IsLevelEndWindowOpen() override;
  bool IsRouletteWindowOpen() override;

 private:
  std::shared_ptr<Corvath::Ui::UiBuilder> builder_;
  std::vector<std::shared_ptr<IRouletteWindowState>> roulette_;
};

}  // namespace Game::InAppPurchases
