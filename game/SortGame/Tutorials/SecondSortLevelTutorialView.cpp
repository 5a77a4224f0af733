/*
 * Guides one move from the second bottle to the third and, while a cube is held, marks the other
 * bottles as matching or not. Start opens the second bottle, its first selection opens the third,
 * and RefreshMarkers redraws the hints on each selection. The landed move reports completion and
 * stops the guidance but leaves the window open; the level's completion or failure closes it.
 */
#include "game/SortGame/Tutorials/SecondSortLevelTutorialView.h"

#include "engine/objects/GameObject.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/TutorialsSystem/TutorialSignals.h"
#include "game/Shared/TutorialsSystem/TutorialTargets.h"
#include "game/SortGame/SortSignals.h"

namespace Game {
namespace {

constexpr int FirstBottle = 0;
constexpr int SecondBottle = 1;
constexpr int ThirdBottle = 2;

void ShowMarkers(const std::vector<engine::WeakRef<engine::RectTransform>>& markers, bool shown) {
  for (const auto& marker : markers) {
    if (marker) marker->GetGameObject().SetActive(shown);
  }
}

}  // namespace

void SecondSortLevelTutorialView::Start() {
  // Comes before the check so that markers left active in the template are hidden even when there
  // is nothing to guide.
  HideMarkers();
  if (!HasServices() || !RequireBottles(3)) return;
  guiding_ = true;
  SubscribeQuitting([this] { FireEnded(TutorialResult::Uncompleted); });
  FireStarted();
  Signals().Fire(DisableButtons{});
  ShowCaption(Config().isPlaceBlocksSameColorTextEnabled);
  SetShown(clickingHand.Get(), true);
  SubscribeSelection([this](int bottle) { OnBottleSelected(bottle); }, [this] { OnMoveLanded(); });
  SetBlocked({FirstBottle, ThirdBottle}, true);
  // The first and third bottles are already blocked when ResumeInput goes out.
  Signals().Fire(ResumeInput{});
  PointAt(SecondBottle);
  levelFailing_ = Signals().Subscribe<LevelFailing>([this] { Close(); }, Token());
  levelCompleting_ = Signals().Subscribe<LevelCompleting>([this] { Close(); }, Token());
  RepeatDisableButtons();
}

void SecondSortLevelTutorialView::OnBottleSelected(int bottle) {
  RefreshMarkers();
  // The markers follow every selection, but the switch to the third bottle happens once.
  if (bottle != SecondBottle || isFirstTutorialStagePassed_) return;
  isFirstTutorialStagePassed_ = true;
  SetBlocked({SecondBottle}, true);
  SetBlocked({ThirdBottle}, false);
  PointAt(ThirdBottle);
  rightBottleSelected_ = Signals().Subscribe<RightBottleSelected>([this] { RefreshMarkers(); }, Token());
}

// Each marker list serves its bottles in list order; bottles past the end of a list get no marker.
void SecondSortLevelTutorialView::RefreshMarkers() {
  HideMarkers();
  const std::optional<std::int32_t> held = Field().HeldColor();
  if (!held) return;
  std::size_t targets = 0;
  std::size_t wrongs = 0;
  const float offset = hintOffset * TutorialTargets::CanvasScale(*this);
  for (int bottle = 0; bottle < Field().BottleCount(); ++bottle) {
    const ISortTutorialField::Top top = Field().TopOf(bottle);
    // Empty bottles have no top colour to compare, and the held cube's own bottle is not a
    // destination.
    if (top.empty || top.held) continue;
    auto& markers = top.color == *held ? targetBottleHints : wrongBottleHints;
    std::size_t& used = top.color == *held ? targets : wrongs;
    if (used >= markers.size()) continue;
    // With colour 3 held from bottle 1 and tops 5, 3 and 5 on bottles 0, 2 and 3, bottle 0 takes
    // the first wrong marker, bottle 2 the first target marker and bottle 3 the second wrong one.
    // A dead reference still uses up its slot.
    engine::RectTransform* marker = markers[used++].Get();
    if (marker == nullptr) continue;
    marker->SetPosition(Field().MarkerPosition(bottle) + engine::Vector3{0, offset, 0});
    marker->GetGameObject().SetActive(true);
  }
}

void SecondSortLevelTutorialView::HideMarkers() {
  ShowMarkers(targetBottleHints, false);
  ShowMarkers(wrongBottleHints, false);
}

// The guided move ends the guidance: the markers stop following the held cube as well.
void SecondSortLevelTutorialView::OnMoveLanded() {
  // Goes first so that no later selection can show the markers again after StopGuidance hides
  // them.
  DropSubscriptions();
  StopGuidance();
  FireEnded(TutorialResult::Completed);
}

void SecondSortLevelTutorialView::StopGuidance() {
  if (!guiding_) return;
  guiding_ = false;
  HideHand();
  ShowCaption(false);
  HideMarkers();
  UnblockAll();
  Signals().Fire(EnableButtons{});
}

void SecondSortLevelTutorialView::DropSubscriptions() {
  DropSelection();
  rightBottleSelected_ = {};
}

void SecondSortLevelTutorialView::BeforeClosing() {
  // Closing before the guided move landed still unblocks the bottles and enables the buttons, but
  // sends no completed result.
  if (HasServices()) StopGuidance();
}

void SecondSortLevelTutorialView::OnDestroy() {
  rightBottleSelected_ = {};
  levelFailing_ = {};
  levelCompleting_ = {};
  BottleGuidanceView::OnDestroy();
}

}  // namespace Game
