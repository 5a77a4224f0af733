#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/di/IInitializable.h"
#include "engine/signals/SignalBus.h"
#include "framework/Scripts/Context/Provider.h"
#include "game/JigsawPuzzle/ChipCreator.h"
#include "game/JigsawPuzzle/JigsawGalleryParent.h"
#include "game/JigsawPuzzle/JigsawPuzzleConfigs.h"
#include "game/JigsawPuzzle/JigsawSaver.h"
#include "game/JigsawPuzzle/PuzzleScroller.h"
#include "game/Shared/GiftBox/GiftBoxSystem.h"

namespace Game {

// What the rules read of one picture.
struct PictureProgress {
  PuzzleState State = PuzzleState::NotPassed;
  std::int32_t ChipsCount = 0;
  std::int32_t OpenedCount = 0;
};

// The rules of the saved states and of the use of chips, apart from the scene.
struct JigsawGalleryRules {
  // No chip more can be used: no picture is left `NotPassed` and the wallet already covers the closed tiles of
  // the current picture (or there is none).
  static bool NoChipCanBeUsed(const std::vector<PictureProgress>& pictures, std::int32_t walletChips);
  static std::vector<PictureProgress> ProgressOf(const std::vector<JigsawPuzzleParent*>& puzzles);
  // The progress bar's end: every picture passed (or the placeholder), or the tiles of all pictures but the
  // last as many as the open ones.
  static bool IsGalleryPassed(const std::vector<PictureProgress>& pictures);
  // A saved list shorter than the pictures made as long: the old models kept, the old last one `Current` when
  // the one before it (or, for a list of one, none) was passed, else `NotPassed`; the new ones `NotPassed`.
  static std::vector<PuzzleModel> Repaired(const std::vector<PuzzleModel>& saved, std::size_t pictures);
  // The last picture is the placeholder; a former placeholder before it becomes current; without a current
  // picture the first `NotPassed` one becomes current.
  static void SetInitialStates(std::vector<PuzzleState>& states);
};

// Builds the gallery from configuration and save each time its page opens, fills the current picture with
// tiles and lets them go when the page closes.
class JigsawGallery final : public engine::IInitializable {
 public:
  static constexpr double kBuildDelaySeconds = 0.15;

  struct Parts {
    std::shared_ptr<engine::SignalBus> signalBus;
    std::shared_ptr<JigsawPuzzleConfigs> configs;
    std::shared_ptr<JigsawGallerySetupSettings> setup;
    std::shared_ptr<JigsawFieldSettingsData> field;
    std::shared_ptr<IJigsawPuzzleFactory> factory;
    std::shared_ptr<ChipCreator> chipCreator;
    std::shared_ptr<IGridSetupProvider> setups;
    std::shared_ptr<JigsawSaver> saver;
    std::shared_ptr<Corvath::Core::IProvider<JigsawGalleryParent>> galleryParent;
    std::shared_ptr<PuzzleScroller> scroller;
    std::shared_ptr<IGiftBoxSystem> giftBoxes;
  };

  explicit JigsawGallery(Parts parts) : parts_(std::move(parts)) {}

  void Initialize() override;

  bool Active() const { return active_; }
  const std::vector<std::string>& PuzzleOrder() const { return parts_.configs->JigsawPuzzleOrder.PuzzlesOrder; }
  const std::vector<PuzzleConfig>& PuzzleConfigs() const { return parts_.configs->PuzzleConfigs; }
  float DistanceBetweenPuzzles() const { return parts_.setup->DistanceBetweenPuzzles; }
  // The live pictures, none while the page is not built.
  std::vector<JigsawPuzzleParent*> Puzzles() const;

  // The whole build; a configuration fault leaves the gallery inactive (logged).
  void Build();
  void FillPuzzles();
  void Close();

 private:
  engine::Task<void> BuildAfterDelay();
  void Spawn(JigsawGalleryParent& gallery);
  void RepairSave(const JigsawGalleryParent& gallery);
  void ApplySavedStates(const JigsawGalleryParent& gallery) const;
  void SetInitialStates(const JigsawGalleryParent& gallery) const;
  // The pictures whose saved tiles were all open: they complete once the build is done.
  std::vector<JigsawPuzzleParent*> Fill(const JigsawGalleryParent& gallery);
  // True when every tile was open in the save.
  bool FillCurrent(JigsawPuzzleParent& puzzle, const PuzzleConfig& config);
  void TakeNameAndImage(JigsawPuzzleParent& puzzle, const GridSetup& setup) const;
  void ShowPassed(JigsawPuzzleParent& puzzle, const GridSetup& setup) const;
  void SettlePositions(JigsawGalleryParent& gallery) const;
  void FadeOverlays(const JigsawGalleryParent& gallery) const;
  // The setup cache keeps six pictures: the one in view and its neighbours get theirs back, whole image and all,
  // before a scroll can show them.
  void KeepImagesNear(const JigsawPuzzleParent* inView) const;
  const PuzzleConfig& ConfigOf(const std::string& puzzleId) const;

  Parts parts_;
  bool active_ = false;
  bool isGalleryInitialized_ = false;
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace Game
