/*
 * Builds the challenges page. The screen walks the loaded challenges in order and asks the factory
 * for a card each, which the factory instantiates, prices and gives its play action. Injection and
 * loading therefore come before Initialize; refreshes then go to the cards kept there.
 */
#include "game/Challenges/Views/ChallengesScreen.h"

#include <stdexcept>

#include "engine/objects/World.h"
#include "framework/AsyncTools/AsyncTools.h"
#include "game/Shared/Challenges/ChallengeSignals.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/Views/DelayedSignals.h"
#include "game/SortGame/Tutorials/BuyChallengeButton.h"
#include "game/SortGame/Tutorials/PlayChallengeButton.h"

namespace Game {
namespace {

template <class Marker>
void RemoveMarkers(engine::GameObject& card) {
  for (Marker* marker : card.GetComponentsInChildren<Marker>(true)) engine::Destroy(*marker);
}

engine::Task<void> ScrollToTopAfter(float seconds, engine::WeakRef<engine::ScrollRect> scroll) {
  co_await Corvath::Utils::AsyncTools::GetAwaiter(seconds);
  // The list may be destroyed during the wait, so the weak reference is resolved only now.
  if (engine::ScrollRect* live = scroll.Get()) live->SetNormalizedPosition({live->HorizontalNormalizedPosition(), 1.0f});
}

}  // namespace

ChallengeView& ChallengeViewsFactory::Create(const ChallengeData& data, engine::Transform* parent) {
  engine::GameObject& card = templates_->Instantiate(settings_->challengeViewTemplate, parent);
  ChallengeView* view = card.GetComponent<ChallengeView>();
  if (view == nullptr) throw std::runtime_error(settings_->challengeViewTemplate + " holds no ChallengeView");
  // Pricing carries the previous price forward, so call this once per card, in play order: with 50
  // and 80 listed and a step of 40, the third card costs 120.
  const std::int32_t price = prices_.Next(configs_->ChallengesPricing, data.Config->LevelNumber);
  // The action captures this factory, which must live as long as the card can be pressed.
  view->Initialize(data, price, [this, config = data.Config] { ChallengeViewPlayAction(config); });
  return *view;
}

void ChallengeViewsFactory::ChallengeViewPlayAction(const std::shared_ptr<ChallengeConfig>& config) const {
  signalBus_->Fire<FadeIn>();
  FireAfter("ChallengeView", kPlayDelaySeconds, std::weak_ptr(signalBus_), SwitchToChallenges{},
            ChallengeStarting{config});
}

void ChallengesScreen::Initialize() {
  // Existing cards make a repeated call do nothing; after an empty load a later call tries again.
  if (!factory_ || !cards_.empty()) return;
  engine::GameObject* parent = cardsParent_.Get();
  for (const ChallengeData& data : loader_->ChallengesData()) {
    ChallengeView& card = factory_->Create(data, parent != nullptr ? &parent->GetTransform() : &GetTransform());
    if (!cards_.empty()) {
      RemoveMarkers<BuyChallengeButton>(card.GetGameObject());
      RemoveMarkers<PlayChallengeButton>(card.GetGameObject());
    }
    cards_.push_back(&card);
  }
}

void ChallengesScreen::UpdateView() {
  for (ChallengeView* card : cards_) card->UpdateView();
}

void ChallengesScreen::SendChallengesPageOpened() { signalBus_->Fire<ChallengesScreenOpened>(); }

void ChallengesScreen::SetNormalizedPosition() { ScrollToTopAfter(kScrollDelaySeconds, scroll_); }

}  // namespace Game
