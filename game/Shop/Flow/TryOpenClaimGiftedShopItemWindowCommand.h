#pragma once

#include <memory>
#include <vector>

#include "engine/signals/SignalBus.h"
#include "framework/Scripts/Flow/LockableCommand.h"
#include "framework/Shared/Ui/UiBuilder.h"

namespace Game::Shop {

// Opens the claim window of a box-gifted item over the level-end window, a moment after the gift, and after
// any rate-us window over it has finished. Without a level-end window the item only stays open for purchase
// in the shop. The sequence is held until the window is opened or given up.
class TryOpenClaimGiftedShopItemWindowCommand final
    : public Corvath::Commands::LockableCommand,
      public std::enable_shared_from_this<TryOpenClaimGiftedShopItemWindowCommand> {
 public:
  static constexpr float OpenDelaySeconds = 0.35f;

  void Inject(std::shared_ptr<Corvath::Ui::UiBuilder> builder, std::shared_ptr<engine::SignalBus> signals) {
    builder_ = std::move(builder);
    signals_ = std::move(signals);
  }

  // After the delay: gives up, waits for the rate-us window in front, or opens the claim window.
  void Decide();

 protected:
  void Perform() override;

 private:
  bool IsLevelEndWindowOpen() const;
  // Waits for the first of the signals, then opens the claim window.
  template <class... Signals>
  void WaitFor();
  void OpenClaimWindow();

  std::shared_ptr<Corvath::Ui::UiBuilder> builder_;
  std::shared_ptr<engine::SignalBus> signals_;
  std::vector<engine::Subscription> rateUs_;
};

}  // namespace Game::Shop
