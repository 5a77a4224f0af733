#pragma once

#include <memory>

#include "engine/di/Injection.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "game/InAppPurchases/ProposalsLadder/IProposalsLadderWindowOpener.h"

namespace Game::InAppPurchases {

// Opens the ladder window under the global root for the controller, or brings the open one to the front.
class ProposalsLadderWindowOpener final : public IProposalsLadderWindowOpener {
 public:
  using Inject = engine::Constructor<std::shared_ptr<Corvath::Ui::UiBuilder>>;
  explicit ProposalsLadderWindowOpener(std::shared_ptr<Corvath::Ui::UiBuilder> builder)
      : builder_(std::move(builder)) {}

  bool BringOpenWindowToFront() override;
  void CreateWindow(const ProposalsLadderConfig& config) override;

 private:
  std::shared_ptr<Corvath::Ui::UiBuilder> builder_;
};

}  // namespace Game::InAppPurchases
