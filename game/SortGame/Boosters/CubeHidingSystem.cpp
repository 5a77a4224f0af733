/*
 * Keeps the covers of a hidden sort level in step with play. Creating or restarting the level lays
 * them afresh, while taken cubes and filled bottles update the existing ones; each change goes to
 * the logical covers first and then to the views through ShowCovers. The handlers do not look at
 * challenges themselves, so staying quiet during one rests on the Follow call in Initialize.
 */
#include "game/SortGame/Boosters/CubeHidingSystem.h"

#include "game/Shared/ShellSignals.h"

namespace Game {

CubeHidingSystem::CubeHidingSystem(std::shared_ptr<ISortLevelField> field, std::shared_ptr<SortPourEvents> pours,
                                   std::shared_ptr<const IChallengesLevelProvider> challenges,
                                   std::shared_ptr<engine::SignalBus> signalBus)
    : field_(std::move(field)),
      pours_(std::move(pours)),
      challenges_(std::move(challenges)),
      signalBus_(std::move(signalBus)) {}

void CubeHidingSystem::Initialize() {
  play_.Follow<Flow::SwitchToMordane, SwitchingToHome, Flow::SwitchToJigsawGallery, Flow::SwitchToDailyChallenges>(
      *signalBus_, challenges_, true, [this](std::vector<engine::Subscription>& subscriptions) {
        subscriptions.push_back(signalBus_->Subscribe<LevelCreated>([this] { TryUpdateHiddenCubes(); }));
        subscriptions.push_back(signalBus_->Subscribe<LevelRestarted>([this] { TryUpdateHiddenCubes(); }));
        subscriptions.push_back(
            pours_->Subscribe<SortCubesTaken>([this](const SortCubesTaken& taken) { OnCubesTaken(taken); }));
        subscriptions.push_back(
            pours_->Subscribe<SortBottleFilled>([this](const SortBottleFilled& filled) { OnBottleFilled(filled); }));
      });
}

void CubeHidingSystem::TryUpdateHiddenCubes() {
  // A level that hides nothing returns here with its covers untouched.
  if (!field_->HasLevel() || !field_->Content().IsHidden()) return;
  field_->Covers().CoverForLevel(field_->Field(), field_->Content());
  field_->ShowCovers();
}

// Bottles added since the covers were laid start uncovered.
void CubeHidingSystem::OnCubesTaken(const SortCubesTaken& taken) {
  if (!field_->HasLevel()) return;
  CubeCovers& covers = field_->Covers();
  // Fit comes before OnPour so that taken.from and taken.to refer to bottles the covers already
  // know, even when one was appended after they were laid.
  covers.Fit(field_->Field());
  covers.OnPour(taken.from, taken.to, taken.cubes);
  field_->ShowCovers();
}

void CubeHidingSystem::OnBottleFilled(const SortBottleFilled& filled) {
  if (!field_->HasLevel()) return;
  field_->Covers().Fit(field_->Field());
  field_->Covers().OnBottleCompleted(filled.bottle);
  field_->ShowCovers();
}

}  // namespace Game
