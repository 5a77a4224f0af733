/*
 * Turns reached bottle-skin progress into one ClaimGift signal; the null test comes first, so a
 * missing gift answers false without firing.
 */
#include "game/Shared/IBottleSkinGiftProgress.h"

#include "engine/core/Log.h"
#include "game/Shared/ShellSignals.h"

namespace Game {

bool ClaimBottleSkinGiftWhenDue(IBottleSkinGiftProgress* gift, engine::SignalBus& signals) {
  if (gift == nullptr || !gift->IsSkinProgressReached()) return false;
  engine::Log::Info("[BSG] claim gift");
  signals.Fire(ClaimGift{GiftType::SortBottleShopItem, 1, false});
  return true;
}

}  // namespace Game
