#pragma once

#include <memory>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/ui/Text.h"
#include "game/Shared/Views/Buttons/AdButtons.h"
#include "game/Shared/Views/Effects/ShellEffects.h"
#include "game/Shared/Views/GiftBox/GiftBoxViews.h"
#include "game/Shared/Views/Windows/LevelFailedWindow.h"
#include "game/Shared/Views/Windows/IReviveOffers.h"
#include "game/Shared/Views/Windows/OfferText.h"

namespace Game {

// A revive button of the level-failed window: its text (a format with {0}) shows the amount one ad grants;
// a watched ad grants it and counts the offer, either way the button fades out. Interactable while a
// rewarded ad is ready; without the challenges it offers nothing.
// `Default` is the amount shown until the button starts.
template <class TOffer, std::int32_t Default>
class ReviveAdButton : public RwAdButton {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signalBus,
              std::vector<std::shared_ptr<Corvath::Ads::IAdvertiser>> advertiser,
              std::vector<std::shared_ptr<TOffer>> offer) {
    RwAdButton::Inject(std::move(signalBus), std::move(advertiser));
    offer_ = offer.empty() ? nullptr : std::move(offer.front());
  }
  void SetParts(engine::Text* text, AlphaFader* fader) {
    text_ = engine::MakeWeak(text);
    fader_ = engine::MakeWeak(fader);
  }

  std::int32_t AmountToGrant() const { return amount_; }
  // The button's action.
  engine::Task<void> WatchAd() override {
    if (!offer_) co_return;
    const engine::WeakRef<ReviveAdButton> self = engine::MakeWeak(this);
    const std::shared_ptr<TOffer> offer = offer_;
    const bool watched = co_await offer->WatchAdFor(amount_);
    if (watched) offer->CountTakenOffer();
    if (!self) co_return;
    if (watched) {
      WatchedAd().Invoke();
    } else {
      SkippedAd().Invoke();
    }
    Hide();
  }
  void UpdateButtonInteractivity(bool ready) override {
    RwAdButton::UpdateButtonInteractivity(ready && offer_ != nullptr && !hidden_);
  }
  void Show() {
    hidden_ = false;
    if (AlphaFader* fader = fader_.Get()) fader->FadeIn();
  }
  // Faded out, it takes no more taps: an offer used up cannot be bought again unseen.
  void Hide() {
    hidden_ = true;
    UpdateButtonInteractivity(false);
    if (AlphaFader* fader = fader_.Get()) fader->FadeOut();
  }

 protected:
  void Start() override {
    RwAdButton::Start();
    if (!offer_) return;
    amount_ = offer_->AmountPerAd();
    if (engine::Text* text = text_.Get()) text->SetText(FillOfferAmount(text->GetText(), amount_));
  }
  void OnAdWatched() override {}
  void OnAdSkipped() override {}

 private:
  std::shared_ptr<TOffer> offer_;
  engine::WeakRef<engine::Text> text_;
  engine::WeakRef<AlphaFader> fader_;
  std::int32_t amount_ = Default;
  bool hidden_ = false;
};

// "+{0} Moves".
class AdditionalMovesButton final : public ReviveAdButton<IExtraMovesOffer, 3> {};
// "+{0} s".
class AdditionalTimeButton final : public ReviveAdButton<IExtraTimeOffer, 15> {};

// The failed window's give-up control: shown after the base delay while the window offers a revive, and at
// once when it offers none (a challenge's offers used up, a sort level's move packs all bought).
class LevelFailedHiddenButton final : public HiddenButton {
 protected:
  void ShowButtonAfterDelay() override {
    const auto* window = GetGameObject().GetComponentInParent<LevelFailedWindow>();
    if (window != nullptr && !window->OffersRevive()) {
      ShowButton();
      return;
    }
    HiddenButton::ShowButtonAfterDelay();
  }
};

}  // namespace Game
