/*
 * Animates and sizes the small pieces of the shapes HUD. Parts are held weakly and looked up at
 * each use, so one that has died is skipped. The tweened effects keep their running tween in a
 * member, which OnDestroy kills so that it does not outlive its component.
 */
#include "game/ShapesGame/Views/ShapesHudEffects.h"

#include <stdexcept>

#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"
#include "engine/tweens/UiTweens.h"
#include "framework/Scripts/Context/LoadedScenes.h"
#include "framework/Shared/Ui/UiRoot.h"

namespace Game::Shapes {

// The fill's width is the body's current width times the fraction, so a body 300 wide at 0.5 gives
// 150; the fill's height is kept.
void SizeDeltaProgressBarView::UpdateView(float normalized) {
  engine::RectTransform* fill = fillTransform_.Get();
  const engine::RectTransform* body = body_.Get();
  if (fill == nullptr || body == nullptr) return;
  fill->SetSizeDelta({body->GetRect().width * normalized, fill->SizeDelta().y});
}

engine::RectTransform* ScoreEffect::Rect() const { return GetGameObject().GetComponent<engine::RectTransform>(); }

void ScoreEffect::SetPosition(engine::Vector2 position) {
  if (engine::RectTransform* rect = Rect()) rect->SetAnchoredPosition(position);
}

void ScoreEffect::SetText(const std::string& text) {
  for (const auto& label : {scoreText_, shadowText_}) {
    if (engine::Text* alive = label.Get()) alive->SetText(text);
  }
}

void ScoreEffect::Start() {
  sequence_ = engine::Tweens::NewSequence().SetTarget(*this);
  if (engine::RectTransform* rect = Rect()) {
    // The target is worked out here from the current position, so SetPosition has to be called
    // before Start. Inserting at 0 runs the move alongside the fades.
    sequence_.Insert(0, engine::UiTweens::AnchoredMove(*rect, rect->AnchoredPosition() + motion_.moveVector, motion_.duration)
                       .SetEase(motion_.moveAnimation));
  }
  for (const auto& label : {scoreText_, shadowText_}) {
    if (engine::Text* alive = label.Get()) FadeAlso(*alive);
  }
  sequence_.AppendCallback([self = engine::MakeWeak(this)] {
    if (self) engine::Destroy(self->GetGameObject());
  });
}

void ScoreEffect::FadeAlso(engine::Graphic& graphic) {
  sequence_.Insert(0, engine::UiTweens::Fade(graphic, 0, motion_.duration).SetEase(motion_.fadeAnimation));
}

// The base call comes first because it creates the sequence that the coin's fade joins.
void PrizeEffect::Start() {
  ScoreEffect::Start();
  if (engine::Image* coin = coin_.Get()) FadeAlso(*coin);
}

void MRecBackground::Start() {
  const Corvath::Ui::UiRoot* local = nullptr;
  for (const Corvath::Ui::UiRoot* root : Corvath::Core::LoadedScenes::FindAll<Corvath::Ui::UiRoot>()) {
    if (root->Type() == Corvath::Ui::UiRootType::Local) local = root;
  }
  if (local == nullptr) throw std::runtime_error("Can not find UiRoot of type UiRootType.Local");
  engine::RectTransform* background = background_.Get();
  const auto* rootRect = local->GetGameObject().GetComponent<engine::RectTransform>();
  if (background == nullptr || rootRect == nullptr) return;
  // The root's scale is divided out per axis before the margin: width 1080 at scale 0.5 gives
  // 2160, and times 1.15 gives 2484.
  const engine::Vector3 scale = local->GetTransform().LocalScale();
  background->SetSizeDelta(
      {rootRect->GetRect().width / scale.x * Margin, rootRect->GetRect().height / scale.y * Margin});
}

void TryCrossView::Start() {
  if (engine::Image* image = active_.Get()) image->GetTransform().SetLocalScale({0, 0, 0});
}

void TryCrossView::Activate() {
  engine::Image* image = active_.Get();
  if (image == nullptr) return;
  // A repeated activation stops the earlier pop, so two tweens do not drive the same scale.
  pop_.Kill();
  pop_ = engine::TransformTweens::Scale(image->GetTransform(), 1, 0.3f).SetEase(engine::Ease::OutBack);
}

}  // namespace Game::Shapes
