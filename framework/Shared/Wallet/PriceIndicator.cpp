/*
 * Picks the label once on waking, then on every update repaints it from the wallet's current
 * balance, so it needs no subscription to balance changes.
 */
#include "framework/Shared/Wallet/PriceIndicator.h"

#include "engine/math/Color.h"
#include "engine/objects/GameObject.h"
#include "framework/Currencies/Money.h"

namespace Corvath::Wallet {

void PriceIndicator::Awake() {
  if (!text) {
    if (auto* own = GetComponent<engine::Text>()) text = engine::MakeWeak(own);
  }
}

void PriceIndicator::Update() {
  const auto* priced = GetComponent<Currencies::IHasPrice>();
  engine::Text* label = text.Get();
  // With the priced component, label or wallet absent, the label keeps whatever it last showed.
  if (priced == nullptr || label == nullptr || !wallet_) return;
  const Currencies::Money price = priced->Price();
  label->SetColor(wallet_->CanSpend(price) ? engine::Color{0, 1, 0, 1} : engine::Color{1, 0, 0, 1});
  label->SetText(price.GetAmount().ToString() + "$");
}

}  // namespace Corvath::Wallet
