/*
 * Takes a gift box from its first animation to the granting of its gifts, and runs the ad, delayed
 * and info buttons that go with it. Initialize must come before the animations, because it stores
 * the box and picks the gift animation they play. The public sequence methods kill the sequence
 * held in running_ and put their own in its place. Granting and declining both end in Settle,
 * which reports the box once. The tween callbacks hold weak references, since a component can go
 * before they run.
 */
#include "game/Shared/Views/GiftBox/GiftBoxViews.h"

#include "ads/Advertiser/AdSignals.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"
#include "engine/tweens/UiTweens.h"
#include "framework/Shared/Ui/UiTweenExtensions.h"
#include "game/Shared/ShellSignals.h"

namespace Game {
namespace {

constexpr float FadeSeconds = 0.3f;

}  // namespace

void GiftItemView::SetCount(const std::string& count) {
  if (parts_.count != nullptr) parts_.count->SetText(count);
}

void GiftItemView::HideText() {
  if (parts_.count != nullptr) parts_.count->GetGameObject().SetActive(false);
  if (parts_.title != nullptr) parts_.title->GetGameObject().SetActive(false);
}

// The box stays pending (and saved) until its gifts are granted or it is declined: a window that goes
// before either, by a quit or a scene switch, leaves it for the next chance.
void GiftBoxView::Initialize(const GiftBoxModel& box) {
  // Only the box and its animation are replaced here: granted_ and settled_ keep their values, so
  // a view that has granted its gifts does not grant those of a second box.
  box_ = box;
  initialized_ = true;
  for (engine::Button* button : parts_.buttons) button->GetGameObject().SetActive(true);
  // Two gifts or more take the double animation when the template has one; a single gift, or a
  // template without the double one, takes the single animation, which may itself be null.
  giftAnimation_ = box_.Gifts.size() > 1 && parts_.doubleGiftAnimation != nullptr ? parts_.doubleGiftAnimation
                                                                                  : parts_.singleGiftAnimation;
  if (giftAnimation_ != nullptr) giftAnimation_->Initialize(box_);
  // They show once the box's presentation has run.
  HideButtons();
}

void GiftBoxView::OnDestroy() { running_.Kill(); }

// A view that was never initialized has no box to report. The flag is set before the signal goes
// out, so a listener that calls back into the view cannot report the box twice.
void GiftBoxView::Settle() {
  if (!initialized_ || settled_) return;
  settled_ = true;
  signalBus_->Fire(ClaimGiftBox{box_});
}

// An empty sequence stands in for a missing animation, so callers can append the step without
// checking; the next three methods do the same.
engine::Sequence GiftBoxView::Touched() {
  if (parts_.giftBoxAnimation == nullptr) return engine::Tweens::NewSequence();
  return parts_.giftBoxAnimation->TouchedAnimationSequence();
}

engine::Sequence GiftBoxView::Started() {
  if (parts_.giftBoxAnimation == nullptr) return engine::Tweens::NewSequence();
  return parts_.giftBoxAnimation->StartAnimation();
}

engine::Sequence GiftBoxView::Opened() {
  if (parts_.giftBoxAnimation == nullptr) return engine::Tweens::NewSequence();
  return parts_.giftBoxAnimation->PlayOpenAnimation();
}

engine::Sequence GiftBoxView::ShowGifts() {
  if (giftAnimation_ == nullptr) return engine::Tweens::NewSequence();
  return giftAnimation_->ShowGift();
}

// The gifts are granted only by the callback at the end, so killing the sequence earlier leaves
// the box ungranted.
engine::Sequence GiftBoxView::StartGiftAnimation() {
  running_.Kill();
  HideButtons();
  auto self = engine::MakeWeak(this);
  running_ = engine::Tweens::NewSequence().Append(Touched()).Append(Started()).Append(ShowGifts()).AppendCallback([self] {
    if (!self) return;
    self->Claim("Claim");
    self->ShowButtons();
  });
  return running_.SetTarget(*this);
}

// Stops short of the gifts: nothing is shown or granted, the buttons come back, and the box keeps
// jiggling until ShowGiftAndClaim or Lose stops it.
engine::Sequence GiftBoxView::StarRewardedGiftAnimation() {
  running_.Kill();
  HideButtons();
  auto self = engine::MakeWeak(this);
  running_ = engine::Tweens::NewSequence().Append(Touched()).Append(Started()).AppendCallback([self] {
    if (!self) return;
    self->ShowButtons();
    if (self->parts_.giftBoxAnimation != nullptr) self->parts_.giftBoxAnimation->PlayRepetitiveJellyBox();
  });
  return running_.SetTarget(*this);
}

// The second half of the rewarded path. It grants nothing itself: the last step raises
// rewardedClaim_, and a listener has to call Claim or Grant.
engine::Sequence GiftBoxView::ShowGiftAndClaim() {
  running_.Kill();
  if (parts_.giftBoxAnimation != nullptr) parts_.giftBoxAnimation->StopRepetitiveJellyBox();
  HideButtons();
  auto self = engine::MakeWeak(this);
  running_ = engine::Tweens::NewSequence().Append(Opened()).Append(ShowGifts()).AppendCallback([self] {
    if (self) self->rewardedClaim_.Invoke();
  });
  return running_.SetTarget(*this);
}

engine::Sequence GiftBoxView::Present() {
  running_.Kill();
  HideButtons();
  running_ = engine::Tweens::NewSequence().Append(Touched()).Append(Started()).Append(ShowGifts());
  return running_.SetTarget(*this);
}

void GiftBoxView::Claim(const std::string& buttonName) {
  // Grant has the same check, but without this one a repeated claim would fire the animation
  // signal and write the log again.
  if (granted_) return;
  signalBus_->Fire<GiveGiftAnimationStart>();
  for (const GiftModel& gift : box_.Gifts) {
    if (gift.Type == GiftType::JigsawPuzzle) {
      // The number logged is one below the current level: with level 12 current, the line says 11.
      engine::Log::Info("[GiftBox] jigsaw piece from the " + buttonName + " button at level " +
                        std::to_string(levels_->CurrentLevelNumber() - 1));
    }
  }
  Grant();
}

void GiftBoxView::Grant() {
  if (granted_) return;
  // Set ahead of the signals, so a listener that calls Grant or Claim again gets no second round
  // of gifts.
  granted_ = true;
  for (const GiftModel& gift : box_.Gifts) {
    // One signal goes out for each entry, so two gifts of the same type are sent as two signals
    // with a count of 1, not one with a count of 2.
    signalBus_->Fire(ClaimGift{.Gift = gift.Type, .Count = 1, .RouletteGift = false});
  }
  Settle();
}

void GiftBoxView::Lose() {
  Settle();
  if (parts_.giftBoxAnimation != nullptr) parts_.giftBoxAnimation->StopRepetitiveJellyBox();
  if (!jigsawTutorial_ || !jigsawTutorial_->NeedShowTutorial(false)) Hide();
}

void GiftBoxView::Show() {
  GetGameObject().SetActive(true);
  if (parts_.viewFader != nullptr) Corvath::Ui::UiTweenExtensions::FadeIn(*parts_.viewFader, FadeSeconds);
}

void GiftBoxView::Hide() {
  if (parts_.viewFader != nullptr) {
    Corvath::Ui::UiTweenExtensions::FadeOut(*parts_.viewFader, FadeSeconds);
  } else {
    GetGameObject().SetActive(false);
  }
}

void GiftBoxView::HideButtons() {
  for (engine::Button* button : parts_.buttons) button->SetInteractable(false);
  if (parts_.buttonsFader != nullptr) parts_.buttonsFader->SetAlpha(0);
}

// The buttons take presses only when the fade has completed. Without a fader they are enabled at
// once and the returned tween is empty.
engine::Tween GiftBoxView::ShowButtons() {
  auto enable = [self = engine::MakeWeak(this)] {
    if (!self) return;
    for (engine::Button* button : self->parts_.buttons) button->SetInteractable(true);
  };
  if (parts_.buttonsFader == nullptr) {
    enable();
    return {};
  }
  return engine::UiTweens::Fade(*parts_.buttonsFader, 1, FadeSeconds).SetTarget(*this).OnComplete(enable);
}

void GetRewardForAd::Start() {
  // The signal only reports changes, so the first state has to be asked from the advertiser.
  ShowAvailability(Ready());
  if (parts_.button != nullptr) {
    parts_.button->OnClick().AddListener([self = engine::MakeWeak(this)] {
      if (self) self->TryGetRewardedGiftBox();
    });
  }
  if (signalBus_->IsDeclared<Corvath::Ads::RewardedAdAvailabilityChanged>()) {
    availability_ = signalBus_->Subscribe<Corvath::Ads::RewardedAdAvailabilityChanged>(
        [this](const Corvath::Ads::RewardedAdAvailabilityChanged& changed) { ShowAvailability(changed.IsAvailable); });
  }
}

void GetRewardForAd::ShowAvailability(bool ready) {
  if (parts_.button != nullptr) parts_.button->SetInteractable(ready);
  if (parts_.adsText != nullptr) parts_.adsText->SetText(ready ? "AD" : "NO AD");
}

engine::Task<void> GetRewardForAd::TryGetRewardedGiftBox() {
  co_await engine::OwnedBy(Token());
  // Asked again at the press, since the button shows the state of the last update. If no ad is
  // ready, neither event is raised.
  if (!Ready()) co_return;
  auto showing = advertiser_->ShowRewardedAd(parts_.placement);
  const Corvath::Ads::ShownAdResult result = co_await showing;
  engine::Log::Info("[GiftBox] Rewarded result: " + engine::EnumToName(result.AdResult));
  // Only a fully watched ad earns the reward; every other result takes the skip path.
  if (result.AdResult == Corvath::Ads::AdResult::Watched) {
    rewardAction_.Invoke();
  } else {
    skipAdAction_.Invoke();
  }
}

void HiddenButton::ShowButton() {
  pending_.Kill();
  if (button_) button_->SetActive(true);
}

// Does nothing until Configure has given it a button, so one configured after enabling waits for
// the next enable. The earlier call is killed so the delay starts over: with a delay of 1 second
// and a second enable at 0.6, the button appears at 1.6, not at 1.0.
void HiddenButton::ShowButtonAfterDelay() {
  if (!button_) return;
  button_->SetActive(false);
  pending_.Kill();
  pending_ = engine::Tweens::DelayedCall(
                 delay_,
                 [button = button_] {
                   if (button) button->SetActive(true);
                 },
                 true)
                 .SetTarget(*this);
}

// The preference is created on first use and kept for later calls; its default of false means the
// mark shows until something is stored.
Corvath::Utils::StoredPreference<bool>& GiftBoxInfoButton::Shown() {
  if (!shown_) shown_.emplace(ShownKey, false);
  return *shown_;
}

void GiftBoxInfoButton::Start() {
  if (mark_) mark_->SetActive(!Shown().Value());
}

void GiftBoxInfoButton::OpenInfoWindow() {
  builder_->CreateWindow<GiftBoxesInfoWindow>(Corvath::Ui::UiRootType::Local);
  // Stored on opening rather than on closing, so the window counts as seen however it goes away.
  Shown().SetValue(true);
  if (mark_) mark_->SetActive(false);
}

}  // namespace Game

