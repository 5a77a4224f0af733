/*
 * Shows one bottle of the sort field and plays its completion show. The colours and the completed
 * state live in the field's BottleStack, found by index, while cubes_ holds weak links to the cube
 * objects, bottom first. Inject, SetParts and Bind must therefore come before Initialize. The show
 * runs from shine to confetti and cap, then to the frame's sealing animation, each stage started
 * by the end of the one before. UnComplete cuts it short and makes the bottle playable as an
 * unfinished one again.
 */
#include "game/SortGame/Views/Bottle.h"

#include <stdexcept>

#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/world/ParticleSystem.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"
#include "game/SortGame/SortSignals.h"

namespace Game {

// Sounds and templates are checked before use and may be null. The factory and the signal bus are
// used unchecked, so a bottle that gets cubes or completes needs them.
void Bottle::Inject(std::shared_ptr<IVantrelFactory> factory, std::shared_ptr<engine::SignalBus> signalBus,
                    std::shared_ptr<ISortAnyColorSystem> anyColor, std::shared_ptr<MordaneGameSounds> sounds,
                    std::shared_ptr<engine::TemplateStore> templates) {
  factory_ = std::move(factory);
  signalBus_ = std::move(signalBus);
  anyColor_ = std::move(anyColor);
  sounds_ = std::move(sounds);
  templates_ = std::move(templates);
}

// The scene parts are held weakly: a part that is absent or destroyed reads as null, and the code
// that uses it skips its work or falls back.
void Bottle::SetParts(Parts parts) {
  sortCubesRoot_ = engine::MakeWeak(parts.sortCubesRoot);
  selectedCubePosition_ = engine::MakeWeak(parts.selectedCubePosition);
  gaps_ = engine::MakeWeak(parts.gaps);
  frame_ = engine::MakeWeak(parts.frame);
  cap_ = engine::MakeWeak(parts.cap);
  collider_ = engine::MakeWeak(parts.collider);
  bounds_ = engine::MakeWeak(parts.bounds);
  confettiPoint_ = engine::MakeWeak(parts.confettiPoint);
  shiningEffectTemplate_ = std::move(parts.shiningEffectTemplate);
  confettiTemplate_ = std::move(parts.confettiTemplate);
}

void Bottle::Bind(std::shared_ptr<SortField> field, int index) {
  field_ = std::move(field);
  index_ = index;
}

SortField& Bottle::Field() const {
  if (field_ == nullptr) throw std::logic_error("a bottle outside a sort field");
  return *field_;
}

const BottleStack& Bottle::Stack() const { return Field().Bottles().at(static_cast<std::size_t>(index_)); }

BottleStack& Bottle::MutableStack() { return Field().Bottles().at(static_cast<std::size_t>(index_)); }

// The stack is filled first, as the cubes are made from its colours. Gaps come before
// ReorganizeView, which takes the cube positions from them. A bottle dealt already complete fires
// BottleCompleted from here.
void Bottle::Initialize(const Glass& glass, int levelStackSize) {
  MutableStack().Initialize(glass, levelStackSize);
  cubes_.clear();
  AddGaps(MaxStackSize());
  for (const std::int32_t colour : Stack().Cubes()) PutCube(factory_->CreateSortCube(colour));
  ReorganizeView();
  CheckCompleting();
  if (BottleFrame* frame = Frame()) frame->Rescale(MaxStackSize());
  UpdateFill();
  if (BottleCap* cap = Cap()) cap->ResetBottleCap();
}

void Bottle::AddGaps(int count) {
  GapsRoot* gaps = Gaps();
  if (gaps == nullptr) return;
  for (int i = 0; i < count; ++i) gaps->AddGap(factory_->CreateGap());
}

void Bottle::ReorganizeView() {
  if (BottleCollider* collider = collider_.Get()) collider->Rescale(MaxStackSize());
  // The slot is the cube's place in cubes_, so a destroyed cube leaves its slot empty and the
  // others do not shift down.
  for (std::size_t slot = 0; slot < cubes_.size(); ++slot) {
    if (SortCube* cube = cubes_[slot].Get()) cube->GetTransform().SetPosition(SlotPosition(static_cast<int>(slot)));
  }
}

std::vector<SortCube*> Bottle::CubesStack() const {
  std::vector<SortCube*> cubes;
  cubes.reserve(cubes_.size());
  for (const auto& cube : cubes_) cubes.push_back(cube.Get());
  return cubes;
}

SortCube* Bottle::FirstCube() const { return cubes_.empty() ? nullptr : cubes_.back().Get(); }

// Runs from the top down: with three cubes and a count of 2 it returns slot 2, then slot 1. The
// count must not exceed the number of shown cubes, or the index wraps below zero.
std::vector<SortCube*> Bottle::SelectSameColorCubes() const {
  std::vector<SortCube*> run;
  const int length = CountSameColorCubes();
  for (int i = 0; i < length; ++i) run.push_back(cubes_[cubes_.size() - 1 - static_cast<std::size_t>(i)].Get());
  return run;
}

// Only the link is dropped, so the cube object lives on for the caller to move. The stack's
// colours are not touched here, and UpdateFill reads the stack, not cubes_.
SortCube* Bottle::TakeAwayFirstCube() {
  if (cubes_.empty()) return nullptr;
  SortCube* cube = cubes_.back().Get();
  cubes_.pop_back();
  UpdateFill();
  return cube;
}

void Bottle::PutCube(SortCube& cube) {
  if (engine::Transform* root = sortCubesRoot_.Get()) cube.GetTransform().SetParent(root, true);
  cubes_.push_back(engine::MakeWeak(&cube));
  UpdateFill();
}

bool Bottle::CheckCompleting() {
  const bool completed = MutableStack().CheckCompleting();
  if (completed) signalBus_->Fire(BottleCompleted{this});
  return completed;
}

void Bottle::UnComplete() {
  if (BottleCap* cap = Cap()) cap->ResetBottleCap();
  // A shine still rising leads on to nothing more.
  if (BottleShiningEffect* shine = Shine()) shine->OnParticleSystemStoppedAction().RemoveAllListeners();
  if (BottleFrame* frame = Frame()) {
    if (BottleCompletedCubesAnimation* bounce = frame->CompletedCubesAnimation()) bounce->ResetAnimation();
  }
  // Lets ShowBottleCompleting play the show again when the bottle is completed a second time.
  completingAnimationStarted_ = false;
  MutableStack().UnComplete();
}

// The collider goes off on each call, but the show starts only once until UnComplete clears the
// flag.
void Bottle::ShowBottleCompleting() {
  DisableBottle();
  if (completingAnimationStarted_) return;
  completingAnimationStarted_ = true;
  PlayCompletionShow();
}

void Bottle::DisableBottle() {
  if (BottleCollider* collider = collider_.Get()) collider->Disable();
}

void Bottle::EnableBottle() {
  if (BottleCollider* collider = collider_.Get()) collider->Enable();
}

bool Bottle::TakesTaps() const {
  const BottleCollider* collider = collider_.Get();
  return collider != nullptr && collider->IsOn() && GetGameObject().ActiveInHierarchy();
}

void Bottle::UpdateMaxStackSize(int value, engine::Vector3 bottleScale) {
  // Scaled before ReorganizeView, since the cubes are placed at the gaps' world positions, which
  // move with the bottle.
  GetTransform().SetLocalScale(bottleScale);
  MutableStack().UpdateMaxStackSize(value);
  ReorganizeView();
  AddGaps(value);
  if (BottleFrame* frame = Frame()) frame->Rescale(MaxStackSize());
  // The fill is a share of the capacity, so it changes even when no cube moves: three cubes go
  // from 0.75 to 0.6 when the capacity grows from 4 to 5.
  UpdateFill();
}

engine::Vector3 Bottle::SelectedCubePosition() const {
  const engine::Transform* point = selectedCubePosition_.Get();
  return point ? point->Position() : GetTransform().Position();
}

engine::Vector3 Bottle::SlotPosition(int slot) const {
  const GapsRoot* gaps = Gaps();
  const BottleGap* gap = gaps ? gaps->Gap(slot) : nullptr;
  return gap ? gap->GetTransform().Position() : GetTransform().Position();
}

// Keeps the spacing the cubes have in the bottle while a run is lifted. With slots at y = 0, 1, 2
// and the selected point at y = 5, the cube one below the top goes to 5 - (2 - 1) = 4. A belowTop
// of zero, or one past the bottom cube, gives the selected point itself.
engine::Vector3 Bottle::LiftedCubePosition(int belowTop) const {
  const int top = ShownCubeCount() - 1;
  if (belowTop <= 0 || top - belowTop < 0) return SelectedCubePosition();
  return SelectedCubePosition() - (SlotPosition(top) - SlotPosition(top - belowTop));
}

void Bottle::UpdateFill() {
  BottleFrame* frame = Frame();
  if (frame == nullptr || MaxStackSize() <= 0) return;
  frame->UpdateAdditionalSpriteView(static_cast<float>(Stack().CubeCount()) / static_cast<float>(MaxStackSize()));
}

template <class T>
T* Bottle::MakeEffect(const std::string& path, engine::Transform* parent) {
  if (templates_ == nullptr || path.empty()) return nullptr;
  engine::GameObject& object = templates_->Instantiate(path, parent);
  T* effect = object.GetComponentInChildren<T>(true);
  // A template without the wanted component is removed at once, as the caller gets null and could
  // not clean it up.
  if (effect == nullptr) engine::Destroy(object);
  return effect;
}

void Bottle::PlayCompletionShow() {
  if (sounds_) {
    sounds_->BottleIsCompleted();
    sounds_->BottleCompletedStage1();
  }
  PlayShine();
}

// The shine sweeps up from the frame's bottom edge in the outline's own axes; when its particles stop, the
// confetti and the cap follow.
void Bottle::PlayShine() {
  if (sounds_) sounds_->BottleCompletedStage2();
  if (BottleShiningEffect* previous = Shine()) engine::Destroy(previous->GetGameObject());
  BottleFrame* frame = Frame();
  engine::SpriteRenderer* outline = frame ? frame->FrameSprite() : nullptr;
  BottleShiningEffect* shine =
      outline ? MakeEffect<BottleShiningEffect>(shiningEffectTemplate_, &outline->GetTransform()) : nullptr;
  shine_ = engine::MakeWeak(shine);
  // With no shine there is no stop event to wait for, so the confetti and the cap follow directly
  // and the bottle still gets sealed.
  if (shine == nullptr) {
    PlayConfetti();
    SealWithCap();
    return;
  }
  const float height = outline->Size().y;
  // For an outline 4 high the sweep starts at y = -2 and covers 4, which assumes an outline
  // centred on its origin.
  shine->Init({0, -height / 2, 0}, height);
  shine->OnParticleSystemStoppedAction().AddListener([this] {
    // Cleared on the first stop, so a later one cannot start the confetti and the cap again.
    if (BottleShiningEffect* done = Shine()) done->OnParticleSystemStoppedAction().RemoveAllListeners();
    PlayConfetti();
    SealWithCap();
  });
  shine->Play();
}

// At the confetti point, unrotated; it goes once the last of its bursts has ended.
void Bottle::PlayConfetti() {
  if (templates_ == nullptr || confettiTemplate_.empty()) return;
  const engine::Transform* point = confettiPoint_.Get();
  engine::GameObject& confetti = templates_->Instantiate(confettiTemplate_, &GetTransform());
  confetti.GetTransform().SetPosition(point ? point->Position() : GetTransform().Position());
  confetti.GetTransform().SetRotation(engine::Quaternion::Identity());
  const std::vector<engine::ParticleSystem*> bursts = confetti.GetComponentsInChildren<engine::ParticleSystem>(true);
  // With no burst, no stop callback would ever come to remove the object.
  if (bursts.empty()) {
    engine::Destroy(confetti);
    return;
  }
  // The callbacks share this counter, which outlives the method. With three bursts it goes 2, 1,
  // 0, and the last one destroys the object, if it still exists.
  auto left = std::make_shared<std::size_t>(bursts.size());
  for (engine::ParticleSystem* burst : bursts) {
    burst->OnStopped([object = engine::MakeWeak(&confetti), left] {
      if (--*left == 0 && object) engine::Destroy(*object.Get());
    });
  }
}

void Bottle::SealWithCap() {
  BottleCap* cap = Cap();
  BottleFrame* frame = Frame();
  if (cap == nullptr || frame == nullptr) return;
  // The listener is added before Seal, so even a cap that seals at once is heard.
  cap->BottleSealed().AddListener([this] { OnSealed(); });
  cap->Seal(frame->FrameBounds());
}

void Bottle::OnSealed() {
  if (sounds_) sounds_->BottleSealedWithCork();
  BottleCap* cap = Cap();
  // SealWithCap adds a listener each time, so it is dropped here to keep one sealing from running
  // this twice.
  if (cap != nullptr) cap->BottleSealed().RemoveAllListeners();
  BottleFrame* frame = Frame();
  if (frame == nullptr) return;
  frame->PlayBottleFrameSealingAnimation(cap ? &cap->GetTransform() : nullptr, CubesStack(), [this] {
    if (sounds_) sounds_->BottleCompletedStage3();
  });
}

// Reads the stack through the field, so a bottle that was never bound throws here.
void Bottle::AddDumpFields(nlohmann::json& entry) const {
  entry["index"] = index_;
  entry["capacity"] = MaxStackSize();
  entry["cubes"] = Stack().Cubes();
  entry["Completed"] = Completed();
  entry["takesTaps"] = TakesTaps();
}

}  // namespace Game
