#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/signals/SignalBus.h"
#include "engine/templates/TemplateStore.h"
#include "engine/world/DumpFields.h"
#include "game/Shared/Sounds/MordaneGameSounds.h"
#include "game/Shared/World/FigureBounds.h"
#include "game/SortGame/ISortAnyColorSystem.h"
#include "game/SortGame/Rules/BottleStack.h"
#include "game/SortGame/Rules/LevelContent.h"
#include "game/SortGame/Rules/SortField.h"
#include "game/SortGame/Views/BottleCap.h"
#include "game/SortGame/Views/BottleCollider.h"
#include "game/SortGame/Views/BottleFrame.h"
#include "game/SortGame/Views/BottleGaps.h"
#include "game/SortGame/Views/BottleShiningEffect.h"
#include "game/SortGame/Views/IVantrelFactory.h"
#include "game/SortGame/Views/SortCube.h"

namespace Game {

// One bottle of the field: the view of one stack of its level's sort field, with a cube view for each colour
// id, its slot markers, frame, cap and tap target, and its completion show (a shine up the bottle, confetti
// over it, the cap sealing it and the bounce of frame, cap and cubes). The field's stack changes when a
// move starts; the cube views catch up through the selection's tweens.
class Bottle final : public engine::Component, public engine::IDumpFields {
 public:
  struct Parts {
    engine::Transform* sortCubesRoot = nullptr;
    engine::Transform* selectedCubePosition = nullptr;
    GapsRoot* gaps = nullptr;
    BottleFrame* frame = nullptr;
    BottleCap* cap = nullptr;
    BottleCollider* collider = nullptr;
    FigureBounds* bounds = nullptr;
    engine::Transform* confettiPoint = nullptr;
    std::string shiningEffectTemplate;
    std::string confettiTemplate;
  };
  void Inject(std::shared_ptr<IVantrelFactory> factory, std::shared_ptr<engine::SignalBus> signalBus,
              std::shared_ptr<ISortAnyColorSystem> anyColor, std::shared_ptr<MordaneGameSounds> sounds,
              std::shared_ptr<engine::TemplateStore> templates);
  void SetParts(Parts parts);

  // Shows stack `index` of the field (the bottle's place in its level's list).
  void Bind(std::shared_ptr<SortField> field, int index);
  // Its stack made afresh from the glass (its length the capacity), its slot markers and cubes, then the view.
  void Initialize(const Glass& glass, int levelStackSize);
  // The collider for the capacity, each cube at its slot.
  void ReorganizeView();

  // The field the bottle shows, and its stack there.
  SortField& Field() const;
  const BottleStack& Stack() const;
  int MaxStackSize() const { return Stack().MaxStackSize(); }
  int LevelStackSize() const { return Stack().LevelStackSize(); }
  bool Completed() const { return Stack().Completed(); }
  bool Empty() const { return Stack().Empty(); }
  bool NotEmpty() const { return Stack().NotEmpty(); }
  int CountFreeSpots() const { return Stack().CountFreeSpots(); }
  int CountSameColorCubes() const { return Stack().CountSameColorCubes(); }
  // Whether the any-colour rule is on for a pour into the bottle.
  bool TakesAnyColour() const { return anyColor_ != nullptr && anyColor_->Active(); }
  // The cube views from the bottom up; while a pour's cubes are handed over they may lag the stack.
  std::vector<SortCube*> CubesStack() const;
  int ShownCubeCount() const { return static_cast<int>(cubes_.size()); }
  // The top cube; null when empty.
  SortCube* FirstCube() const;
  // The top run, from the top down.
  std::vector<SortCube*> SelectSameColorCubes() const;
  // The top cube view handed over to another bottle, and a cube view taken in (the stacks have poured).
  SortCube* TakeAwayFirstCube();
  void PutCube(SortCube& cube);
  bool IsCompleted() const { return Stack().IsCompleted(); }
  // Fires BottleCompleted when it finds the bottle complete.
  bool CheckCompleting();
  // The cap and the completed show reset, no longer complete.
  void UnComplete();
  // The tap target off; the completion show, once per completion.
  void ShowBottleCompleting();
  void DisableBottle();
  void EnableBottle();
  bool TakesTaps() const;
  // Extra parts: the new scale, `value` more slots (with their markers) and the frame for the capacity.
  void UpdateMaxStackSize(int value, engine::Vector3 bottleScale);

  // Where a lifted cube hovers, and where the cube of a slot stands (world points).
  engine::Vector3 SelectedCubePosition() const;
  engine::Vector3 SlotPosition(int slot) const;
  // Where the cube view `belowTop` places under the top one hovers while the top run is lifted: the hover
  // point, less the distance between their slots.
  engine::Vector3 LiftedCubePosition(int belowTop) const;
  // The bottle's place in its level's list and field (set by the level).
  int Index() const { return index_; }
  GapsRoot* Gaps() const { return gaps_.Get(); }
  BottleFrame* Frame() const { return frame_.Get(); }
  BottleCap* Cap() const { return cap_.Get(); }
  FigureBounds* Bounds() const { return bounds_.Get(); }
  bool CompletingAnimationStarted() const { return completingAnimationStarted_; }
  // The last completion's shine; null before the first.
  BottleShiningEffect* Shine() const { return shine_.Get(); }

  // index, capacity, cubes bottom-up, Completed, whether it takes taps.
  void AddDumpFields(nlohmann::json& entry) const override;

 private:
  BottleStack& MutableStack();
  void AddGaps(int count);
  void UpdateFill();
  void PlayCompletionShow();
  void PlayShine();
  void PlayConfetti();
  void SealWithCap();
  void OnSealed();

  template <class T>
  T* MakeEffect(const std::string& path, engine::Transform* parent);

  std::shared_ptr<IVantrelFactory> factory_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<ISortAnyColorSystem> anyColor_;
  std::shared_ptr<MordaneGameSounds> sounds_;
  std::shared_ptr<engine::TemplateStore> templates_;
  engine::WeakRef<engine::Transform> sortCubesRoot_;
  engine::WeakRef<engine::Transform> selectedCubePosition_;
  engine::WeakRef<GapsRoot> gaps_;
  engine::WeakRef<BottleFrame> frame_;
  engine::WeakRef<BottleCap> cap_;
  engine::WeakRef<BottleCollider> collider_;
  engine::WeakRef<FigureBounds> bounds_;
  engine::WeakRef<engine::Transform> confettiPoint_;
  std::string shiningEffectTemplate_;
  std::string confettiTemplate_;
  engine::WeakRef<BottleShiningEffect> shine_;
  // Shared with the level, so that a bottle destroyed with its level still shows the stack it had.
  std::shared_ptr<SortField> field_;
  std::vector<engine::WeakRef<SortCube>> cubes_;
  int index_ = -1;
  bool completingAnimationStarted_ = false;
};

}  // namespace Game
