#pragma once

#include <memory>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/ui/Text.h"
#include "game/Shared/Views/Windows/IReviveOffers.h"
#include "game/Shared/Views/Buttons/AdButtons.h"
#include "game/Shared/Views/Effects/ShellEffects.h"

namespace Game {

// The level-failed window's rewarded extra moves ("+{0} Moves", the template's text as a format). A
// watched ad grants them and counts the offer; either way the button fades out. Without the challenges
// it offers nothing.
class AdditionalMovesButton final : public RwAdButton {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signalBus,
              std::vector<std::shared_ptr<Corvath::Ads::IAdvertiser>> advertiser,
              std::vector<std::shared_ptr<IExtraMovesOffer>> offer) {
    RwAdButton::Inject(std::move(signalBus), std::move(advertiser));
    offer_ = offer.empty() ? nullptr : std::move(offer.front());
  }
  void SetParts(engine::Text* text, AlphaFader* fader) {
    text_ = engine::MakeWeak(text);
    fader_ = engine::MakeWeak(fader);
  }

  std::int32_t MovesToGrant() const { return movesToGrant_; }
  // The button's action.
  engine::Task<void> WatchAd() override;
  void UpdateButtonInteractivity(bool ready) override {
    RwAdButton::UpdateButtonInteractivity(ready && offer_ != nullptr);
  }
  void Show();
  void Hide();

 protected:
  void Start() override;
  void OnAdWatched() override {}
  void OnAdSkipped() override {}

 private:
  std::shared_ptr<IExtraMovesOffer> offer_;
  engine::WeakRef<engine::Text> text_;
  engine::WeakRef<AlphaFader> fader_;
  std::int32_t movesToGrant_ = 3;
};

}  // namespace Game
