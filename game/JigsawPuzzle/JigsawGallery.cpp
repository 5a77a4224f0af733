/*
 * Builds the gallery page and keeps its pictures in step with the save. Opening the gallery starts
 * a delayed Build, which spawns one parent per configured picture, puts the saved states on them,
 * fills the passed and current ones and then scrolls to the current picture. The state rules work
 * on plain lists, apart from the scene. While the page is active, scrolling refreshes the setups
 * near the picture in view; closing ends that and lets the tile textures go. A failed build puts
 * the save back as it was.
 */
#include "game/JigsawPuzzle/JigsawGallery.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "game/Shared/ShellSignals.h"

namespace Game {

// Extends a save made when there were fewer pictures. Its last entry may be stored as ComingSoon,
// which no longer holds once others follow it. With five pictures, Passed, Passed, ComingSoon
// becomes Passed, Passed, Current, NotPassed, NotPassed; had the second been Current, the third
// would become NotPassed.
std::vector<PuzzleModel> JigsawGalleryRules::Repaired(const std::vector<PuzzleModel>& saved, std::size_t pictures) {
  if (saved.size() >= pictures) return saved;
  std::vector<PuzzleModel> models = saved;
  if (!models.empty()) {
    const bool previousPassed = models.size() < 2 || models[models.size() - 2].State == PuzzleState::Passed;
    models.back().State = previousPassed ? PuzzleState::Current : PuzzleState::NotPassed;
  }
  for (std::size_t id = models.size(); id < pictures; ++id) {
    models.push_back({static_cast<std::int32_t>(id), {}, PuzzleState::NotPassed});
  }
  return models;
}

// The last picture ends as ComingSoon, and when there is no Current one the first NotPassed takes
// that state. Three NotPassed become Current, NotPassed, ComingSoon; Passed, ComingSoon,
// ComingSoon becomes Passed, Current, ComingSoon. With only Passed ones before the last, none
// becomes Current.
void JigsawGalleryRules::SetInitialStates(std::vector<PuzzleState>& states) {
  if (states.empty()) return;
  states.back() = PuzzleState::ComingSoon;
  if (std::count(states.begin(), states.end(), PuzzleState::ComingSoon) > 1 && states.size() > 1) {
    states[states.size() - 2] = PuzzleState::Current;
  }
  if (std::find(states.begin(), states.end(), PuzzleState::Current) != states.end()) return;
  const auto first = std::find(states.begin(), states.end(), PuzzleState::NotPassed);
  if (first != states.end()) *first = PuzzleState::Current;
}

bool JigsawGalleryRules::NoChipCanBeUsed(const std::vector<PictureProgress>& pictures, std::int32_t walletChips) {
  const auto state = [](PuzzleState wanted) {
    return [wanted](const PictureProgress& picture) { return picture.State == wanted; };
  };
  if (std::any_of(pictures.begin(), pictures.end(), state(PuzzleState::NotPassed))) return false;
  const auto current = std::find_if(pictures.begin(), pictures.end(), state(PuzzleState::Current));
  // The chips in the wallet already cover the closed tiles, so a further chip would have no place:
  // with 9 tiles and 6 open, 3 chips give true and 2 give false.
  return current == pictures.end() || walletChips >= current->ChipsCount - current->OpenedCount;
}

bool JigsawGalleryRules::IsGalleryPassed(const std::vector<PictureProgress>& pictures) {
  const bool allDone = std::all_of(pictures.begin(), pictures.end(), [](const PictureProgress& picture) {
    return picture.State == PuzzleState::Passed || picture.State == PuzzleState::ComingSoon;
  });
  if (allDone) return true;
  // The list has at least one entry from here on, since all_of is true for an empty one, so back()
  // below is valid.
  std::int32_t tiles = 0;
  std::int32_t opened = 0;
  for (const PictureProgress& picture : pictures) {
    tiles += picture.ChipsCount;
    opened += picture.OpenedCount;
  }
  return tiles - pictures.back().ChipsCount == opened;
}

std::vector<PictureProgress> JigsawGalleryRules::ProgressOf(const std::vector<JigsawPuzzleParent*>& puzzles) {
  std::vector<PictureProgress> progress;
  for (const JigsawPuzzleParent* puzzle : puzzles) {
    progress.push_back(
        {puzzle->State, puzzle->ChipsCount, static_cast<std::int32_t>(puzzle->FindOpenedChips().size())});
  }
  return progress;
}

void JigsawGallery::Initialize() {
  parts_.saver->Follow(this);
  engine::SignalBus& bus = *parts_.signalBus;
  subscriptions_.push_back(bus.Subscribe<JigsawGalleryOpened>([this](const auto&) { BuildAfterDelay(); }));
  subscriptions_.push_back(bus.Subscribe<OpenJigsawGalleryGiftBoxWindow>([this](const auto&) { FillPuzzles(); }));
  subscriptions_.push_back(bus.Subscribe<JigsawGalleryClosed>([this](const auto&) { Close(); }));
  subscriptions_.push_back(bus.Subscribe<SwitchingToHome>([this](const auto&) { Close(); }));
  subscriptions_.push_back(bus.Subscribe<JigsawPuzzlePassed>([this](const auto&) {
    if (parts_.giftBoxes) parts_.giftBoxes->PrepareGiftBox(GiftSource::JigsawPuzzlePassing);
  }));
  subscriptions_.push_back(
      parts_.scroller->CurrentPuzzleChanged.Subscribe([this](const PuzzleInView& inView) { KeepImagesNear(inView.Puzzle); }));
}

// Only the side effect of GetGridSetup counts: a cached setup becomes the last to be evicted, and
// an evicted one is loaded again with its full image. The three pictures at most fit within the
// cache's six.
void JigsawGallery::KeepImagesNear(const JigsawPuzzleParent* inView) const {
  if (!active_ || inView == nullptr) return;
  const PuzzleScroller& scroller = *parts_.scroller;
  const std::array<const JigsawPuzzleParent*, 3> near{scroller.FindClosestLeft(*inView), inView,
                                                      scroller.FindClosestRight(*inView)};
  for (const JigsawPuzzleParent* puzzle : near) {
    if (puzzle == nullptr || (puzzle->State != PuzzleState::Passed && puzzle->State != PuzzleState::Current)) continue;
    parts_.setups->GetGridSetup(ConfigOf(puzzle->ConfigPuzzleId).GridSetupId);
  }
}

std::vector<JigsawPuzzleParent*> JigsawGallery::Puzzles() const {
  const JigsawGalleryParent* gallery = parts_.galleryParent->Instance();
  return gallery ? gallery->Puzzles() : std::vector<JigsawPuzzleParent*>{};
}

engine::Task<void> JigsawGallery::BuildAfterDelay() {
  co_await engine::Delay(kBuildDelaySeconds);
  Build();
}

void JigsawGallery::Build() {
  JigsawGalleryParent* gallery = parts_.galleryParent->Instance();
  if (gallery == nullptr) return;
  // A full copy, because RepairSave changes the stored list in place; the catch block writes this
  // back.
  const JigsawSave stored = parts_.saver->CurrentSave();
  const bool wasInitialized = isGalleryInitialized_;
  try {
    Spawn(*gallery);
    if (!isGalleryInitialized_) {
      // Needs the spawned pictures, whose number is the length to repair to, and comes before the
      // states are applied so that the added entries count too.
      RepairSave(*gallery);
      ApplySavedStates(*gallery);
      SetInitialStates(*gallery);
      SettlePositions(*gallery);
      isGalleryInitialized_ = true;
    }
    ApplySavedStates(*gallery);
    SetInitialStates(*gallery);
    const std::vector<JigsawPuzzleParent*> completed = Fill(*gallery);
    SettlePositions(*gallery);
    // Set before scrolling: KeepImagesNear would otherwise ignore a change of the picture in view
    // that the scroll brings.
    active_ = true;
    parts_.signalBus->Fire<JigsawPuzzlesSpawned>();
    parts_.scroller->ScrollToCurrentPuzzle();
    FadeOverlays(*gallery);
    // Pictures whose tiles were all open in the save complete only now, after the page is spawned,
    // scrolled and uncovered.
    for (JigsawPuzzleParent* puzzle : completed) puzzle->UpdatePuzzleState();
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("[Jigsaw] The gallery is not built: ") + error.what());
    active_ = false;
    // After a failed first build the next one repairs the save again.
    isGalleryInitialized_ = wasInitialized;
    parts_.saver->CurrentSave() = stored;
  }
}

const PuzzleConfig& JigsawGallery::ConfigOf(const std::string& puzzleId) const {
  if (const PuzzleConfig* config = parts_.configs->Find(puzzleId)) return *config;
  throw std::invalid_argument("the picture '" + puzzleId + "' of \"jigsaw_puzzle_order\" has no \"puzzle_\" entry");
}

void JigsawGallery::Spawn(JigsawGalleryParent& gallery) {
  const std::vector<std::string>& order = PuzzleOrder();
  for (std::size_t i = 0; i < order.size(); ++i) {
    const PuzzleConfig& config = ConfigOf(order[i]);
    JigsawPuzzleParent& puzzle = parts_.factory->CreatePuzzleParent(nullptr);
    puzzle.ConfigPuzzleId = config.PuzzleId;
    puzzle.GetGameObject().SetName(config.PuzzleId);
    // The place in the configured order is also the key to the saved progress, so moving a picture
    // in that order gives it the progress of another place.
    puzzle.Id = static_cast<std::int32_t>(i);
    engine::Transform& transform = puzzle.GetTransform();
    transform.SetPosition(transform.Position() + engine::Vector3(static_cast<float>(i) * DistanceBetweenPuzzles(), 0, 0));
    gallery.AddPuzzle(puzzle);
  }
}

void JigsawGallery::RepairSave(const JigsawGalleryParent& gallery) {
  auto& models = parts_.saver->CurrentSave().GalleryState.PuzzlesModels;
  // Without a saved list none is created; the pictures then keep their spawned states until
  // SetInitialStates.
  if (models) models = JigsawGalleryRules::Repaired(*models, gallery.Puzzles().size());
}

void JigsawGallery::ApplySavedStates(const JigsawGalleryParent& gallery) const {
  const auto& models = parts_.saver->CurrentSave().GalleryState.PuzzlesModels;
  if (!models) return;
  const std::vector<JigsawPuzzleParent*> puzzles = gallery.Puzzles();
  for (const PuzzleModel& model : *models) {
    const auto found = std::find_if(puzzles.begin(), puzzles.end(),
                                    [&model](const JigsawPuzzleParent* puzzle) { return puzzle->Id == model.Id; });
    // Entries beyond the configured pictures find no match and are skipped, as with a save longer
    // than the order.
    if (found != puzzles.end()) (*found)->State = model.State;
  }
}

void JigsawGallery::SetInitialStates(const JigsawGalleryParent& gallery) const {
  const std::vector<JigsawPuzzleParent*> puzzles = gallery.Puzzles();
  std::vector<PuzzleState> states;
  for (const JigsawPuzzleParent* puzzle : puzzles) states.push_back(puzzle->State);
  JigsawGalleryRules::SetInitialStates(states);
  for (std::size_t i = 0; i < puzzles.size(); ++i) puzzles[i]->State = states[i];
}

void JigsawGallery::FillPuzzles() {
  if (const JigsawGalleryParent* gallery = parts_.galleryParent->Instance()) Fill(*gallery);
}

std::vector<JigsawPuzzleParent*> JigsawGallery::Fill(const JigsawGalleryParent& gallery) {
  std::vector<JigsawPuzzleParent*> completed;
  for (JigsawPuzzleParent* puzzle : gallery.Puzzles()) {
    // Only these show their setup: loading the others too would evict, beyond the cache's six, the full images
    // of the passed pictures on show.
    if (puzzle->State != PuzzleState::Passed && puzzle->State != PuzzleState::Current) continue;
    const PuzzleConfig& config = ConfigOf(puzzle->ConfigPuzzleId);
    const std::shared_ptr<const GridSetup> setup = parts_.setups->GetGridSetup(config.GridSetupId);
    setup->CheckSquare();
    if (puzzle->State == PuzzleState::Passed) {
      ShowPassed(*puzzle, *setup);
    } else if (puzzle->State == PuzzleState::Current && FillCurrent(*puzzle, config)) {
      completed.push_back(puzzle);
    }
  }
  return completed;
}

bool JigsawGallery::FillCurrent(JigsawPuzzleParent& puzzle, const PuzzleConfig& config) {
  // FillPuzzles can come to a picture already filled by Build; its tiles must not be made twice.
  if (!puzzle.Chips().empty()) return false;
  puzzle.SetChips(parts_.chipCreator->CreatePuzzleChips(config, puzzle));
  TakeNameAndImage(puzzle, *parts_.setups->GetGridSetup(config.GridSetupId));
  const PuzzleModel* saved = parts_.saver->CurrentSave().GalleryState.Find(puzzle.Id);
  if (saved == nullptr) return false;
  const std::vector<std::int32_t>& opened = saved->OpenedChips;
  for (Chip* chip : puzzle.Chips()) {
    // Ids count the tiles from 1, row by row, as ChipCreator numbers them; saved ids without a
    // tile have no effect.
    if (std::find(opened.begin(), opened.end(), chip->Id()) != opened.end()) chip->Open();
  }
  // A quit during the last tile's animation saves every tile open: the picture completes as after that tap.
  return puzzle.ChipsCount > 0 && puzzle.AllChipsOpened();
}

void JigsawGallery::TakeNameAndImage(JigsawPuzzleParent& puzzle, const GridSetup& setup) const {
  puzzle.Name = setup.id;
  puzzle.FullImageSprite = setup.fullImage;
  if (puzzle.FullImage == nullptr) return;
  const engine::Vector3 step = parts_.field->chipIndention;
  // One step per tile on each side, so the image spans the whole grid: steps of 2 and 3 with a 3 x
  // 3 grid give 6 x 9.
  puzzle.FullImage->SetSize({step.x * static_cast<float>(setup.width), step.z * static_cast<float>(setup.height)});
  puzzle.FullImage->GetTransform().SetLocalPosition(parts_.field->chipStartPosition);
}

void JigsawGallery::ShowPassed(JigsawPuzzleParent& puzzle, const GridSetup& setup) const {
  TakeNameAndImage(puzzle, setup);
  // No tiles are made for a passed picture here, so the count comes from the grid, 9 for a 3 x 3
  // one.
  puzzle.ChipsCount = setup.width * setup.height;
  puzzle.ActivateFullImage();
}

void JigsawGallery::SettlePositions(JigsawGalleryParent& gallery) const {
  for (JigsawPuzzleParent* puzzle : gallery.Puzzles()) {
    engine::Transform& transform = puzzle->GetTransform();
    // Read before the parent changes: the spawned offset along x then becomes the local position,
    // with z set to 0.
    const engine::Vector3 world = transform.Position();
    transform.SetParent(&gallery.GetTransform(), false);
    transform.SetLocalPosition({world.x, world.y, 0});
  }
}

void JigsawGallery::FadeOverlays(const JigsawGalleryParent& gallery) const {
  for (const JigsawPuzzleParent* puzzle : gallery.Puzzles()) {
    const bool keepOverlay = puzzle->State == PuzzleState::NotPassed;
    const bool keepComingSoon = puzzle->State == PuzzleState::ComingSoon;
    // Passed and Current lose both overlays; the other two states keep just their own.
    if (!keepOverlay) puzzle->Overlay.FadeOut(0);
    if (!keepComingSoon) puzzle->ComingSoonOverlay.FadeOut(0);
  }
}

void JigsawGallery::Close() {
  active_ = false;
  // Only the tile textures go; the grid setups stay in their cache, so a picture still kept there
  // needs no decoding at the next opening.
  parts_.chipCreator->DestroyChipTextures();
}

}  // namespace Game
