/*
 * Builds a set of coin objects from one source coin and sends them along waypoints, shrinking as
 * they go. The set is made on the first enable that finds a source coin. MoveToTarget then starts
 * a separate flight for each coin still alive and returns the sequence that fades the text and
 * fader. Coins are held weakly, so destroyed ones are skipped.
 */
#include "game/Shared/Views/Progress/LevelScoreMovementAnimation.h"

#include "engine/objects/GameObject.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"
#include "engine/tweens/UiTweens.h"
#include "engine/ui/RectTransform.h"

namespace Game {

void LevelScoreMovementAnimation::OnEnable() {
  // Keeps a second set from being built when the component is enabled again.
  if (coins_.empty()) MakeCoins();
}

void LevelScoreMovementAnimation::MakeCoins() {
  if (parts_.coin == nullptr) return;
  engine::GameObject& first = parts_.coin->GetGameObject();
  coins_.push_back(engine::MakeWeak(&first));
  const auto* shape = dynamic_cast<const engine::RectTransform*>(&first.GetTransform());
  // The source coin is already in the list, so a setting of 3 makes two clones and 1 or less makes
  // none.
  for (int clone = 0; static_cast<float>(clone) < parts_.numberOfCoins - 1; ++clone) {
    engine::GameObject& copy = engine::RectTransform::CreateObject(first.Name() + " " + std::to_string(clone + 1),
                                                                  &GetTransform());
    auto& rect = static_cast<engine::RectTransform&>(copy.GetTransform());
    if (shape != nullptr) rect.SetSizeDelta({shape->GetRect().width, shape->GetRect().height});
    rect.SetPosition(first.GetTransform().Position());
    auto& image = copy.AddComponent<engine::Image>();
    image.SetSprite(parts_.coin->Sprite());
    image.SetColor(parts_.coin->GetColor());
    image.SetRaycastTarget(false);
    // Clones stay hidden until Fly activates them.
    copy.SetActive(false);
    coins_.push_back(engine::MakeWeak(&copy));
  }
}

engine::Sequence LevelScoreMovementAnimation::MoveToTarget(float delay) {
  for (std::size_t index = 0; index < coins_.size(); ++index) {
    if (coins_[index]) Fly(*coins_[index].Get(), index, delay);
  }
  return engine::Tweens::NewSequence().AppendInterval(delay).Append(FadeOutText());
}

void LevelScoreMovementAnimation::Fly(engine::GameObject& coin, std::size_t index, float delay) {
  engine::Transform& transform = coin.GetTransform();
  coin.SetActive(true);
  transform.SetPosition(parts_.coin->GetTransform().Position());
  transform.SetLocalScale(engine::Vector3::One());
  const auto k = static_cast<float>(index);
  // Both delays grow with the index: with delay 0.2 and 0.05 between coins, the third coin waits 2
  // * 0.2 + 2 * 0.05 = 0.5 s, and the first does not wait at all.
  engine::Sequence flight = engine::Tweens::NewSequence().AppendInterval(k * delay + k * parts_.delayBetweenCoins);
  // Splits the movement time evenly: 0.6 s over three waypoints gives 0.2 s each.
  const float leg = parts_.waypoints.empty() ? parts_.movementDuration
                                             : parts_.movementDuration / static_cast<float>(parts_.waypoints.size());
  const engine::Tween scale = engine::TransformTweens::Scale(transform, 0.3f, parts_.movementDuration).SetEase(parts_.ease);
  bool first = true;
  for (engine::Transform* waypoint : parts_.waypoints) {
    if (waypoint == nullptr) continue;
    flight.Append(engine::TransformTweens::Move(transform, waypoint->Position(), leg).SetEase(parts_.ease));
    if (first) flight.Join(scale);
    first = false;
  }
  // With no usable waypoint the scaling was not joined to a move, so it runs alone and the coin
  // shrinks where it is.
  if (first) flight.Append(scale);
  flight.AppendCallback([weak = engine::MakeWeak(&coin)] {
    if (weak) weak->SetActive(false);
  });
  flight.SetTarget(*this);
}

engine::Sequence LevelScoreMovementAnimation::FadeOutText() {
  engine::Sequence fade = engine::Tweens::NewSequence();
  if (parts_.text != nullptr) fade.Append(engine::UiTweens::Fade(*parts_.text, 0, parts_.fadeOutDuration).SetEase(parts_.ease));
  if (parts_.fader != nullptr) fade.Join(engine::UiTweens::Fade(*parts_.fader, 0, parts_.fadeOutDuration));
  return fade.SetTarget(*this);
}

// The source coin is in the list too and is hidden with its clones.
void LevelScoreMovementAnimation::DisableCoins() {
  for (auto& coin : coins_) {
    if (coin) coin->SetActive(false);
  }
}

engine::Tween LevelScoreMovementAnimation::UpdateLevelReward() {
  if (parts_.textNumberIncreaseAnimation == nullptr || !levelReward_) return {};
  return parts_.textNumberIncreaseAnimation->UpdateViewUpTo(levelReward_->Reward());
}

}  // namespace Game
