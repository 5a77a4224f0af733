/*
 * Draws the offer ladder: its cards, the connectors between them, the window of collected rewards
 * and the twinkling stars. A card is filled by Init, which keeps its state and builds the reward
 * rows, and then by SetupView, which sets the price, the lock and the click listener. A click on
 * an unlocked card goes out through onClicked_; the card doesn't collect itself but waits for
 * Unlock, UpdateView or SetProposalCollected. A connector instead follows the reward signal on its
 * own. Looping and delayed tweens are kept in fields, so that OnDestroy can kill them.
 */
#include "game/InAppPurchases/ProposalsLadder/Views/LadderProposalViews.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/math/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"
#include "engine/tweens/UiTweens.h"
#include "game/Shared/ShellSignals.h"

namespace Game::InAppPurchases {
namespace {

void SetLadderObjectActive(engine::GameObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

void SetLadderText(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->SetText(value);
}

// An empty name keeps the sprite that the template already has, so a missing icon or look in the
// settings doesn't blank the image.
void SetLadderSprite(engine::Image* image, const std::string& sprite) {
  if (image != nullptr && !sprite.empty()) image->SetSprite(sprite);
}

void PlayLadderAnimation(engine::TweenAnimation* animation) {
  if (animation != nullptr) animation->Restart(animation->Id());
}

// Plays the animation after the delay in real seconds; at once for no delay.
engine::Tween PlayLadderAnimationAfter(engine::TweenAnimation* animation, float delay) {
  if (animation == nullptr) return {};
  if (delay <= 0) {
    PlayLadderAnimation(animation);
    return {};
  }
  // The call holds the animation weakly, so it does nothing if the object is destroyed during the
  // delay. The caller keeps the tween to kill it earlier.
  return engine::Tweens::DelayedCall(
      delay, [target = engine::MakeWeak(animation)] { PlayLadderAnimation(target.Get()); }, /*unscaled=*/true);
}

}  // namespace

// Puts values[i] in each place marked {i}. The format "{0}/{1}" with the values 1 and 3 gives
// "1/3"; a place without a value stays as it is.
std::string FillLadderFormat(const std::string& format, const std::vector<std::string>& values) {
  std::string out = format;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::string place = "{" + std::to_string(i) + "}";
    // The search goes on after the inserted value, so a value that contains its own mark can't
    // make the loop endless.
    for (std::size_t at = out.find(place); at != std::string::npos; at = out.find(place, at + values[i].size())) {
      out.replace(at, place.size(), values[i]);
    }
  }
  return out;
}

// The checkmark and the count exclude each other: a collected reward shows the first, an open one
// the second.
void LadderProposalItemView::Init(const std::string& sprite, std::int32_t count, bool showCheckmark) {
  SetLadderObjectActive(parts_.checkmarkImage, showCheckmark);
  if (parts_.countText != nullptr) {
    parts_.countText->GetGameObject().SetActive(!showCheckmark);
    parts_.countText->SetText(FillLadderFormat(parts_.counterTextFormat, {std::to_string(count)}));
  }
  SetLadderSprite(parts_.iconImage, sprite);
}

// Rows are added to the container and none are removed, so a second call on the same card would
// show its rewards twice.
void LadderProposalView::Init(const std::string& ladderProposalId, bool isProposalCollected, bool isProposalUnlocked,
                              const std::vector<LadderProposalItemData>& items, const std::string& itemViewTemplate) {
  ladderProposalId_ = ladderProposalId;
  items_ = items;
  collected_ = isProposalCollected;
  unlocked_ = isProposalUnlocked;
  // The id, items and state are already kept at this point, so a card without a row container
  // still answers for its proposal.
  if (templates_ == nullptr || parts_.itemContainer == nullptr) return;
  for (const LadderProposalItemData& item : items_) {
    engine::GameObject& row = templates_->Instantiate(itemViewTemplate, parts_.itemContainer);
    if (auto* view = row.GetComponent<LadderProposalItemView>()) view->Init(item.Icon, item.Count, isProposalCollected);
  }
}

void LadderProposalView::SetupView(bool isProposalCollected, LadderProposalPriceType priceType, std::int32_t payment,
                                   const std::string& price, const std::string& backgroundSprite,
                                   bool isProposalUnlocked, float animationDelay) {
  collected_ = isProposalCollected;
  unlocked_ = isProposalUnlocked;
  SetLadderObjectActive(parts_.fader, collected_);
  SetLadderObjectActive(parts_.collectedIcon, collected_);
  // A card that is already collected plays no icon animation here, so the icon is put straight to
  // its full size.
  if (parts_.collectedIcon != nullptr) parts_.collectedIcon->GetTransform().SetLocalScale(engine::Vector3::One());
  SetLadderSprite(parts_.proposalBackgroundImage, backgroundSprite);
  // Both icons go off first, and the price type below turns on the one it needs.
  SetLadderObjectActive(parts_.adIcon, false);
  SetLadderObjectActive(parts_.coinsIcon, false);
  engine::Button* button = parts_.getProposalButton;
  if (button != nullptr) button->GetGameObject().SetActive(!collected_);
  if (!collected_) {
    // Zero stands for no listener. The check keeps a repeated SetupView from adding a second one,
    // which would report each click twice.
    if (button != nullptr && clickListener_ == 0) {
      clickListener_ = button->OnClick().AddListener([this] { OnGetProposalButtonClicked(); });
    }
    ShowButtonUnlocked(unlocked_);
    switch (priceType) {
      case LadderProposalPriceType::Free:
        SetPriceText("Free");
        break;
      case LadderProposalPriceType::RewardedAds:
        SetPriceText(FillLadderFormat(parts_.rewardedPriceTextFormat, {std::to_string(payment), price}));
        // From here on UpdateRewardedAvailability may switch this button; for the other price
        // types it does nothing.
        trackRewardedAds_ = true;
        SetLadderObjectActive(parts_.adIcon, true);
        break;
      case LadderProposalPriceType::Coins:
        SetPriceText(FillLadderFormat(parts_.coinsPriceTextFormat, {price}));
        SetLadderObjectActive(parts_.coinsIcon, true);
        break;
      case LadderProposalPriceType::Iap:
        SetPriceText(FillLadderFormat(parts_.iapPriceTextFormat, {price}));
        StartGlare();
        break;
    }
    if (unlocked_) PlayButtonAnimation();
  }
  // The entrance plays for collected cards too, and the delay lets the caller bring the cards in
  // one after another.
  mainBodyDelay_ = PlayLadderAnimationAfter(parts_.mainBodyAnimation, animationDelay);
}

void LadderProposalView::SetPriceText(const std::string& text) {
  SetLadderText(parts_.getProposalButtonPriceText, text);
}

// Alpha, lock icon and interactability change together here, and each part may be absent.
void LadderProposalView::ShowButtonUnlocked(bool unlocked) {
  if (parts_.getProposalButtonCanvasGroup != nullptr) {
    parts_.getProposalButtonCanvasGroup->SetAlpha(unlocked ? 1.0f : LockedButtonAlpha);
  }
  SetLadderObjectActive(parts_.getProposalButtonLockIcon, !unlocked);
  if (parts_.getProposalButton != nullptr) parts_.getProposalButton->SetInteractable(unlocked);
}

void LadderProposalView::PlayButtonAnimation() {
  // The old loop goes first, so that two of them never punch the same scale at once.
  buttonIdleAnimation_.Kill();
  if (parts_.getProposalButton == nullptr) return;
  engine::Transform& button = parts_.getProposalButton->GetTransform();
  const engine::Vector3 punch{0.04f, 0.04f, 0.04f};
  // One round is the cooldown and two short punches, repeated without end until the tween is
  // killed.
  buttonIdleAnimation_ =
      engine::Tweens::NewSequence()
          .AppendInterval(parts_.buttonIdleAnimationCooldown)
          .Append(engine::TransformTweens::PunchScale(button, punch, parts_.buttonIdleAnimationDuration, 1, 0))
          .Append(engine::TransformTweens::PunchScale(button, punch, parts_.buttonIdleAnimationDuration, 1, 0))
          .SetLoops(-1)
          .SetTarget(*this);
}

void LadderProposalView::StopButtonAnimation() { buttonIdleAnimation_.Kill(/*complete=*/true); }

void LadderProposalView::StartGlare() {
  if (parts_.glareAnimation == nullptr) return;
  glareRoutine_.Kill();
  // The callback comes before the interval, so the first glare plays at once and the next ones
  // follow every delayGlareAnimation seconds.
  glareRoutine_ =
      engine::Tweens::NewSequence()
          .AppendCallback([glare = engine::MakeWeak(parts_.glareAnimation)] { PlayLadderAnimation(glare.Get()); })
          .AppendInterval(parts_.delayGlareAnimation)
          .SetLoops(-1)
          .SetTarget(*this);
}

void LadderProposalView::StopGlare() {
  glareRoutine_.Kill();
  if (parts_.glareAnimation != nullptr) parts_.glareAnimation->Stop();
}

// A locked card's button takes clicks only once rewarded availability has made it interactable.
void LadderProposalView::OnGetProposalButtonClicked() {
  // A click on a locked card only plays the locked animation and is not passed on, so no payment
  // can start from it.
  if (!unlocked_) {
    if (parts_.buttonAnimation != nullptr) parts_.buttonAnimation->Restart(parts_.lockedButtonAnimation);
    return;
  }
  onClicked_.Invoke(*this);
}

// Changes only whether the button takes clicks; its alpha and lock icon stay as ShowButtonUnlocked
// left them.
void LadderProposalView::UpdateRewardedAvailability(bool isRewardedAvailable) {
  if (trackRewardedAds_ && parts_.getProposalButton != nullptr) {
    parts_.getProposalButton->SetInteractable(isRewardedAvailable);
  }
}

void LadderProposalView::Unlock() {
  unlocked_ = true;
  ShowButtonUnlocked(true);
  PlayButtonAnimation();
}

// Always uses the rewarded format, so it suits cards paid with ads: after one of three ads the
// values are 1 and 3.
void LadderProposalView::UpdateView(std::int32_t payment, std::int32_t price) {
  SetPriceText(FillLadderFormat(parts_.rewardedPriceTextFormat, {std::to_string(payment), std::to_string(price)}));
}

void LadderProposalView::SetProposalCollected() {
  collected_ = true;
  StopGlare();
  // Cleared so that later news of rewarded availability can't make the button of a collected card
  // interactable again.
  trackRewardedAds_ = false;
  if (engine::Button* button = parts_.getProposalButton) {
    button->OnClick().RemoveListener(clickListener_);
    clickListener_ = 0;
    button->SetInteractable(false);
    // The idle loop and the shrinking both drive the button's scale, so the loop must end before
    // the other starts.
    buttonIdleAnimation_.Kill();
    buttonScaleOutAnimation_ =
        engine::TransformTweens::Scale(button->GetTransform(), 0.0f, parts_.buttonScaleOutAnimationDuration)
            .SetEase(engine::Ease::Linear);
  }
  // The fader and the icon end up as SetupView shows them for a collected card, but here the icon
  // comes in with its animation.
  SetLadderObjectActive(parts_.fader, true);
  SetLadderObjectActive(parts_.collectedIcon, true);
  PlayLadderAnimation(parts_.collectedIconAnimation);
}

void LadderProposalView::OnDestroy() {
  StopGlare();
  buttonIdleAnimation_.Kill();
  mainBodyDelay_.Kill();
  buttonScaleOutAnimation_.Kill();
  // The listener captures this card by a raw pointer, so it must not outlive it on the button.
  if (parts_.getProposalButton != nullptr && clickListener_ != 0) {
    parts_.getProposalButton->OnClick().RemoveListener(clickListener_);
  }
  clickListener_ = 0;
}

// Needs a bus that is not null. The connector opens when the reward of its tracked proposal is
// collected, with the ids compared regardless of case; signals for other proposals are ignored.
void LadderProposalConnection::Init(const std::string& trackedLadderProposalId, bool isLocked, float animationDelay,
                                    std::shared_ptr<engine::SignalBus> signalBus) {
  trackedLadderProposalId_ = trackedLadderProposalId;
  signalBus_ = std::move(signalBus);
  collected_ = signalBus_->Subscribe<ProposalsLadderRewardCollected>([this](const ProposalsLadderRewardCollected& s) {
    if (engine::EqualsIgnoringCase(s.LadderProposalId, trackedLadderProposalId_)) UpdateView(false);
  });
  UpdateView(isLocked);
  mainBodyDelay_ = PlayLadderAnimationAfter(parts_.mainBodyAnimation, animationDelay);
}

void LadderProposalConnection::UpdateView(bool isLocked) {
  locked_ = isLocked;
  SetLadderSprite(parts_.line, isLocked ? parts_.lockedLine : parts_.unlockedLine);
  SetLadderSprite(parts_.background, isLocked ? parts_.lockedBg : parts_.unlockedBg);
  SetLadderSprite(parts_.mainIcon, isLocked ? parts_.lockImage : parts_.checkmarkImage);
}

// The subscription calls back into this object, so it is dropped before the object goes.
void LadderProposalConnection::OnDestroy() {
  mainBodyDelay_.Kill();
  collected_.Reset();
}

void LadderProposalRewardItemView::Init(const std::string& icon, const std::string& count) {
  SetLadderSprite(parts_.iconImage, icon);
  SetLadderText(parts_.counter, FillLadderFormat(parts_.counterTextFormat, {count}));
}

// Shows the rewards one by one and holds the button back until its fade is over. The row animation
// and the button's fade run on separate delays, so neither waits for the other.
void LadderProposalRewardsWindow::Init(const std::vector<LadderProposalItemData>& items) {
  itemsSequence_.Kill();
  itemsSequence_ = engine::Tweens::NewSequence().SetUpdate(true).SetTarget(*this);
  for (const LadderProposalItemData& item : items) {
    if (templates_ == nullptr || parts_.itemsParent == nullptr) break;
    engine::GameObject& row = templates_->Instantiate(parts_.itemView, parts_.itemsParent);
    if (auto* view = row.GetComponent<LadderProposalRewardItemView>())
      view->Init(item.Icon, std::to_string(item.Count));
    // Rows start flat in x and y, so each is unseen until its turn. The scales are appended, not
    // joined: three rows take three times itemScaleInDuration, after the common delay.
    row.GetTransform().SetLocalScale({0, 0, 1});
    itemsSequence_.Append(engine::TransformTweens::Scale(row.GetTransform(), 1.0f, parts_.itemScaleInDuration)
                              .SetEase(parts_.itemScaleInEase));
  }
  itemsSequence_.SetDelay(parts_.itemsAnimationsDelay);
  if (engine::CanvasGroup* group = parts_.buttonCanvasGroup) {
    // No click gets through during the fade; the completion callback gives the button back, unless
    // the group has been destroyed by then.
    group->SetInteractable(false);
    buttonFadeInTween_ = engine::UiTweens::Fade(*group, 1.0f, parts_.buttonFadeInDuration)
                             .SetEase(engine::Ease::Linear)
                             .SetDelay(parts_.buttonFadeInDelay)
                             .SetUpdate(true)
                             .OnComplete([group = engine::MakeWeak(group)] {
                               if (engine::CanvasGroup* live = group.Get()) live->SetInteractable(true);
                             });
  }
}

// Listeners are told after the base class has done its own part of the closing.
void LadderProposalRewardsWindow::BeforeClosing() {
  Window::BeforeClosing();
  onClose_.Invoke();
}

void LadderProposalRewardsWindow::OnDestroy() {
  buttonFadeInTween_.Kill();
  itemsSequence_.Kill();
  Window::OnDestroy();
}

void StarsAnimation::Start() {
  engine::Random& random = engine::Random::Effects();
  // The first two entries are the range of the random fade time. One entry gives every star that
  // same time, and an empty list gives one second.
  const float shortest = fadeDuration_.empty() ? 1.0f : fadeDuration_.front();
  const float longest = fadeDuration_.size() < 2 ? shortest : fadeDuration_[1];
  for (engine::Image* star : stars_) {
    if (star == nullptr) continue;
    const float duration = random.Range(shortest, longest);
    // Each star dims and returns to the alpha it has now, read once while the sequence is built,
    // so its designed brightness is kept. Separate random times let the stars drift out of step.
    tweens_.push_back(engine::Tweens::NewSequence()
                          .Append(engine::UiTweens::Fade(*star, DimmedAlpha, duration))
                          .Append(engine::UiTweens::Fade(*star, star->GetColor().a, duration))
                          .SetLoops(-1)
                          .SetTarget(*this));
  }
}

void StarsAnimation::OnDestroy() {
  // The loops have no end of their own, so they are killed with the object.
  for (engine::Sequence& tween : tweens_) tween.Kill();
  tweens_.clear();
}

}  // namespace Game::InAppPurchases
