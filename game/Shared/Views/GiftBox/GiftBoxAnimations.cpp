/*
 * Builds the tween sequences that fly a gift box to its place, play its clips and then throw its
 * gifts out. Box sequences reach the clip player through callbacks, and the player gets its
 * animator and controller on the first clip. A gift's view has to be made by Initialize before
 * ShowGift, which builds its moves on the view it finds at that moment. Boxes and single gifts
 * keep their running sequence, so that a new run or destruction can kill it.
 */
#include "game/Shared/Views/GiftBox/GiftBoxAnimations.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"
#include "engine/tweens/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/world/AnimatorController.h"
#include "game/Shared/Views/GiftBox/GiftBoxViews.h"

namespace Game {
namespace {

// These waits stand in for the clips' lengths: the sequences do not ask the animator when a clip
// has ended, so a clip of another length needs its constant changed too.
constexpr float TouchedSeconds = 0.5f;
constexpr float JellySeconds = 0.8f;
constexpr float OpeningSeconds = 1;

}  // namespace

engine::Animator* GiftBoxAnimator::Player() const {
  return player_ ? player_->GetComponent<engine::Animator>() : nullptr;
}

// Adds the animator if the player has none and loads the controller while it is unset. Without
// resources or a path the animator stays without a controller, and the next call tries again.
engine::Animator* GiftBoxAnimator::EnsurePlayer() {
  if (!player_) return nullptr;
  engine::Animator* animator = Player();
  if (animator == nullptr) animator = &player_->AddComponent<engine::Animator>();
  if (animator->Controller() == nullptr && resources_ && !controllerPath_.empty()) {
    animator->SetController(
        std::make_shared<engine::AnimatorController>(resources_->LoadSettings<engine::AnimatorController>(controllerPath_)));
  }
  return animator;
}

void GiftBoxAnimator::Play(const char* clip) {
  if (!player_) return;
  // Happens before the controller is checked, so the object is switched on even when there is no
  // clip to play.
  player_->SetActive(true);
  engine::Animator* animator = EnsurePlayer();
  if (animator != nullptr && animator->Controller() != nullptr) animator->Play(clip);
}

// Returns a callback for later rather than playing now. It holds the animator weakly, so a
// sequence that outlives it does nothing. It keeps only the pointer `clip`, so the text must live
// as long as the sequence; the GiftBoxAnimator constants do.
std::function<void()> BaseGiftBoxAnimation::PlayClip(const char* clip) const {
  return [animator = engine::MakeWeak(settings_.giftBoxAnimator), clip] {
    if (animator) animator->Play(clip);
  };
}

engine::Sequence BaseGiftBoxAnimation::TouchedAnimationSequence() {
  return engine::Tweens::NewSequence()
      .AppendCallback(PlayClip(GiftBoxAnimator::BoxTouched))
      .AppendInterval(TouchedSeconds)
      .SetTarget(*this);
}

engine::Sequence BaseGiftBoxAnimation::PlayOpenAnimation() {
  return engine::Tweens::NewSequence()
      .AppendCallback(PlayClip(GiftBoxAnimator::BoxOpening))
      .AppendInterval(OpeningSeconds)
      .AppendCallback(PlayClip(GiftBoxAnimator::FloatingTop))
      .SetTarget(*this);
}

// A box without a loop returns an empty sequence, so callers can treat both kinds of box alike.
engine::Sequence BaseGiftBoxAnimation::PlayRepetitiveJellyBox() { return engine::Tweens::NewSequence(); }

engine::Sequence BaseGiftBoxAnimation::BeginStart() {
  // Without this, a second start would leave two sequences pulling the same icon.
  start_.Kill();
  start_ = engine::Tweens::NewSequence();
  engine::RectTransform* icon = settings_.giftBoxIcon;
  if (icon != nullptr && settings_.targetTransform != nullptr) {
    // The target is the icon's sibling: its place holds while the window around them still grows in.
    start_.Append(engine::TransformTweens::LocalMove(*icon, settings_.targetTransform->LocalPosition(), settings_.duration)
                      .SetEase(settings_.moveEase));
    engine::Tween scale = engine::TransformTweens::Scale(*icon, settings_.targetScale, settings_.duration);
    // A curve without keys has no shape to follow, so the scale then keeps the tween's default
    // ease.
    if (!settings_.scaleCurve.Keys().empty()) scale.SetEase(settings_.scaleCurve);
    // Joined, not appended: move and scale share the same time, and the flight lasts one
    // `duration`. With no icon or target the sequence stays empty, and what the callers append
    // begins at once.
    start_.Join(scale);
  }
  return start_.SetTarget(*this);
}

engine::Sequence GiftBoxAnimation::StartAnimation() {
  return BeginStart()
      .AppendCallback(PlayClip(GiftBoxAnimator::JellyBox))
      .AppendInterval(JellySeconds)
      .Append(PlayOpenAnimation());
}

// Ends as the jelly begins, without waiting for it to play out.
engine::Sequence RewardedGiftBoxAnimation::StartAnimation() { return BeginStart().AppendCallback(PlayClip(GiftBoxAnimator::JellyBox)); }

engine::Sequence RewardedGiftBoxAnimation::PlayRepetitiveJellyBox() {
  // A second call replaces the loop; two loops would jelly the box out of step. The interval comes
  // first, so the first repeat is two seconds after the call.
  jelly_.Kill();
  jelly_ = engine::Tweens::NewSequence().AppendInterval(JellyEvery).AppendCallback(PlayClip(GiftBoxAnimator::JellyBox));
  return jelly_.SetLoops(-1).SetTarget(*this);
}

void RewardedGiftBoxAnimation::OnDestroy() {
  // The loop has no end of its own, so it is killed here before the base class kills the start.
  jelly_.Kill();
  BaseGiftBoxAnimation::OnDestroy();
}

void SingleGiftAnimation::Initialize(const GiftBoxModel& box) {
  // An empty box leaves the view from an earlier call as it is.
  if (!box.Gifts.empty()) Initialize(box.Gifts.front());
}

void SingleGiftAnimation::Initialize(const GiftModel& gift) {
  // The old view goes before the checks below, so a gift without a view of its own leaves none,
  // rather than the previous gift's.
  if (view_) engine::Destroy(*view_.Get());
  view_ = {};
  if (!views_ || templates_ == nullptr) return;
  const auto view = views_->GiftViewFor(gift.Type);
  if (!view) return;
  engine::GameObject& object = templates_->Instantiate(*view, &GetTransform());
  // Out of sight until its show.
  object.SetActive(false);
  view_ = engine::MakeWeak(&object);
}

// Puts the view back to the beginning of its show: position, full scale and zero alpha for the
// fade in. It runs as the sequence's first callback, so a view waiting its turn stays hidden.
void SingleGiftAnimation::Place() {
  engine::GameObject* view = view_.Get();
  if (view == nullptr) return;
  view->SetActive(true);
  auto* rect = dynamic_cast<engine::RectTransform*>(&view->GetTransform());
  if (rect != nullptr && settings_.initialTransform != nullptr) {
    rect->SetAnchoredPosition(settings_.initialTransform->AnchoredPosition());
  }
  view->GetTransform().SetLocalScale({1, 1, 1});
  if (auto* item = view->GetComponent<GiftItemView>()) item->SetCount("x" + std::to_string(1));
  if (auto* group = view->GetComponent<engine::CanvasGroup>()) group->SetAlpha(0);
}

engine::Sequence SingleGiftAnimation::ShowGift() {
  running_.Kill();
  auto self = engine::MakeWeak(this);
  running_ = engine::Tweens::NewSequence().AppendCallback([self] {
    if (self) self->Place();
  });
  engine::GameObject* view = view_.Get();
  auto* rect = view == nullptr ? nullptr : dynamic_cast<engine::RectTransform*>(&view->GetTransform());
  // With a part missing the sequence holds just the placement and ends without a move.
  if (rect == nullptr || settings_.firstTargetTransform == nullptr || settings_.secondTargetTransform == nullptr) {
    return running_.SetTarget(*this);
  }
  // With the default duration of 0.6 the fade takes 0 to 0.2 seconds, the rise 0.3 more, up to
  // 0.5, and the fall a full 0.6, up to 1.1. The scale is back at 1 by 0.8, before the landing. A
  // view without a canvas group skips the fade and starts 0.2 earlier.
  const float half = settings_.duration * 0.5f;
  if (auto* group = view->GetComponent<engine::CanvasGroup>()) {
    running_.Append(engine::UiTweens::Fade(*group, 1, FadeSeconds));
  }
  running_.Append(engine::UiTweens::AnchoredMove(*rect, settings_.firstTargetTransform->AnchoredPosition(), half)
                      .SetEase(settings_.movementEase));
  running_.Join(engine::TransformTweens::Scale(*rect, JumpScale, half));
  running_.Append(engine::UiTweens::AnchoredMove(*rect, settings_.secondTargetTransform->AnchoredPosition(),
                                                 settings_.duration)
                      .SetEase(engine::Ease::OutBounce));
  running_.Join(engine::TransformTweens::Scale(*rect, 1, half).SetEase(engine::Ease::OutBounce));
  return running_.SetTarget(*this);
}

// Gifts beyond the second are ignored. With fewer than two, the part left over keeps whatever view
// it had.
void DoubleGiftAnimation::Initialize(const GiftBoxModel& box) {
  if (first_ && !box.Gifts.empty()) first_->Initialize(box.Gifts[0]);
  if (second_ && box.Gifts.size() > 1) second_->Initialize(box.Gifts[1]);
}

// Both shows are built now, but the second one's placement waits inside the outer sequence until
// the first has ended.
engine::Sequence DoubleGiftAnimation::ShowGift() {
  engine::Sequence sequence = engine::Tweens::NewSequence();
  if (first_) sequence.Append(first_->ShowGift());
  if (second_) sequence.Append(second_->ShowGift());
  return sequence.SetTarget(*this);
}

}  // namespace Game
