/*
 * Changes one item's saved entry in place and then reports it through the signal bus. Opening,
 * closing, buying and applying return early when that state is already reached, while returning
 * and unapplying write unconditionally.
 */
#include "game/Shop/Logic/ShopItem.h"

#include "engine/core/Log.h"
#include "game/Shop/Logic/ShopSignals.h"

namespace Game::Shop {

namespace {
const engine::Logger kLog{"Shop"};
}  // namespace

void ShopItem::NotifyAboutUpdate() { signals_->Fire(ShopItemUpdated{Id(), group_}); }

bool ShopItem::OpenToBuy() {
  if (save_.IsOpenedToBuy) {
    kLog.Info(Id() + " was already opened to buy.");
    return false;
  }
  kLog.Info(Id() + " opened to buy.");
  save_.IsOpenedToBuy = true;
  NotifyAboutUpdate();
  return true;
}

void ShopItem::CloseToBuy() {
  if (!save_.IsOpenedToBuy) {
    kLog.Info(Id() + " was already closed to buy.");
    return;
  }
  kLog.Info(Id() + " closed to buy.");
  save_.IsOpenedToBuy = false;
  NotifyAboutUpdate();
}

void ShopItem::Buy(std::int32_t payment, bool apply, bool notifyAbout) {
  if (IsBought()) {
    kLog.Info(Id() + " was already bought.");
    return;
  }
  kLog.Info(Id() + " bought.");
  save_.Payment = payment;
  if (apply) {
    // Apply sends the update itself, so notifyAbout matters just for a purchase without applying.
    Apply();
  } else if (notifyAbout) {
    NotifyAboutUpdate();
  }
}

void ShopItem::Return(bool notifyAbout) {
  kLog.Info(Id() + " return.");
  save_.Payment = -1;
  if (notifyAbout) NotifyAboutUpdate();
}

void ShopItem::Apply() {
  if (IsApplied()) {
    kLog.Info(Id() + " was already applied.");
    return;
  }
  // With this mark cleared and Payment above 0, the saver counts the entry as paid by the player
  // and keeps it when defaults move.
  save_.IsBoughtByDefault = false;
  save_.IsAppliedByDefault = false;
  save_.IsAppliedByPlayer = true;
  // Fired after the flags are written, so handlers already see the item as applied.
  signals_->Fire(ShopItemApplied{Id(), group_});
  kLog.Info("Applied " + Id());
  NotifyAboutUpdate();
}

void ShopItem::Unapply() {
  kLog.Info("Unapplied " + Id());
  save_.IsAppliedByDefault = false;
  save_.IsAppliedByPlayer = false;
  NotifyAboutUpdate();
}

}  // namespace Game::Shop
