/*
 * Writes the number of moves one ad grants into the button's text, then awaits the ad, counts a
 * watched offer, reports watched or skipped and fades the button out.
 */
#include "game/Shared/Views/Windows/ReviveButtons.h"

#include "game/Shared/Views/Windows/OfferText.h"

namespace Game {

void AdditionalMovesButton::Start() {
  RwAdButton::Start();
  if (!offer_) return;
  movesToGrant_ = offer_->MovesPerAd();
  if (engine::Text* text = text_.Get()) text->SetText(FillOfferAmount(text->GetText(), movesToGrant_));
}

engine::Task<void> AdditionalMovesButton::WatchAd() {
  if (!offer_) co_return;
  // The button may be destroyed during the ad. The local offer still lets a watched ad be counted,
  // and members are touched again only after `self` is checked.
  const engine::WeakRef<AdditionalMovesButton> self = engine::MakeWeak(this);
  const std::shared_ptr<IExtraMovesOffer> offer = offer_;
  const bool watched = co_await offer->WatchAdForMoves(movesToGrant_);
  if (watched) offer->CountTakenOffer();
  if (!self) co_return;
  if (watched) {
    WatchedAd().Invoke();
  } else {
    SkippedAd().Invoke();
  }
  Hide();
}

void AdditionalMovesButton::Show() {
  if (AlphaFader* fader = fader_.Get()) fader->FadeIn();
}

void AdditionalMovesButton::Hide() {
  if (AlphaFader* fader = fader_.Get()) fader->FadeOut();
}

}  // namespace Game
