/*
 * Leads the row from a passed picture to the next one. A passed picture first opens its
 * successor's state and asks for the gift box window; closing that window scrolls the row, fades
 * the new current picture's overlay and then fires `Flow::OpenedNextPuzzle`. The index of the
 * passed picture carries over between the two signals.
 */
#include "game/JigsawPuzzle/JigsawGalleryParent.h"

#include <algorithm>

#include "engine/async/Awaiters.h"
#include "engine/tweens/Tweens.h"
#include "game/JigsawPuzzle/PuzzleScroller.h"
#include "game/Shared/ShellSignals.h"

namespace Game {

void JigsawGalleryParent::Inject(std::shared_ptr<engine::SignalBus> signalBus,
                                 std::shared_ptr<Corvath::Core::IRegistry<JigsawGalleryParent>> registry,
                                 std::shared_ptr<PuzzleScroller> scroller) {
  signalBus_ = std::move(signalBus);
  registry_ = std::move(registry);
  scroller_ = std::move(scroller);
  if (registry_) registry_->Registry(*this);
}

void JigsawGalleryParent::Start() {
  // Pictures added before this point are dropped, so the row has to be filled after Start.
  puzzles_.clear();
  subscriptions_.push_back(
      signalBus_->Subscribe<JigsawPuzzlePassed>([this](const JigsawPuzzlePassed& passed) { OnPuzzlePassed(passed); }));
  subscriptions_.push_back(
      signalBus_->Subscribe<CloseJigsawGalleryGiftBoxWindow>([this](const auto&) { OnGiftBoxWindowClosed(); }));
  AnnounceOpened();
}

void JigsawGalleryParent::OnDestroy() {
  subscriptions_.clear();
  // The bus is null when the row is destroyed without having been injected.
  if (signalBus_) signalBus_->Fire<JigsawGalleryClosed>();
}

engine::Task<void> JigsawGalleryParent::AnnounceOpened() {
  // Bound to the component's token ahead of the delay, since the code after it uses members.
  co_await engine::OwnedBy(Token());
  co_await engine::Delay(kOpenedDelaySeconds);
  signalBus_->Fire<JigsawGalleryOpened>();
}

std::vector<JigsawPuzzleParent*> JigsawGalleryParent::Puzzles() const {
  std::vector<JigsawPuzzleParent*> alive;
  for (const engine::WeakRef<JigsawPuzzleParent>& puzzle : puzzles_) {
    if (JigsawPuzzleParent* live = puzzle.Get()) alive.push_back(live);
  }
  return alive;
}

JigsawPuzzleParent* JigsawGalleryParent::Puzzle(std::size_t index) const {
  return index < puzzles_.size() ? puzzles_[index].Get() : nullptr;
}

JigsawPuzzleParent* JigsawGalleryParent::GetCurrentPuzzle() const {
  const std::vector<JigsawPuzzleParent*> puzzles = Puzzles();
  // Two passes over the row: a `Current` picture wins even when a `ComingSoon` one stands before
  // it.
  for (const PuzzleState wanted : {PuzzleState::Current, PuzzleState::ComingSoon}) {
    const auto found = std::find_if(puzzles.begin(), puzzles.end(),
                                    [wanted](const JigsawPuzzleParent* puzzle) { return puzzle->State == wanted; });
    if (found != puzzles.end()) return *found;
  }
  return nullptr;
}

bool JigsawGalleryParent::OpenNextJigsaw(std::size_t index) {
  JigsawPuzzleParent* next = Puzzle(index + 1);
  if (next == nullptr) return false;
  // The placeholder keeps its state but still counts as a follower, so the row scrolls on to it.
  if (next->State != PuzzleState::ComingSoon) next->State = PuzzleState::Current;
  return true;
}

void JigsawGalleryParent::OnPuzzlePassed(const JigsawPuzzlePassed& passed) {
  if (passed.JigsawPuzzle == nullptr) return;
  const std::vector<JigsawPuzzleParent*> puzzles = Puzzles();
  const auto found = std::find_if(puzzles.begin(), puzzles.end(), [&passed](const JigsawPuzzleParent* puzzle) {
    return puzzle->Id == passed.JigsawPuzzle->Id;
  });
  if (found == puzzles.end()) return;
  passedPuzzleIndex_ = static_cast<std::size_t>(found - puzzles.begin());
  // The state changes before the window opens; the call after the window closes repeats it for its
  // answer.
  OpenNextJigsaw(passedPuzzleIndex_);
  signalBus_->Fire<OpenJigsawGalleryGiftBoxWindow>();
}

void JigsawGalleryParent::OnGiftBoxWindowClosed() {
  if (!OpenNextJigsaw(passedPuzzleIndex_)) return;
  engine::Sequence move = engine::Tweens::NewSequence();
  // A scroll that can't start is left out, and the fade then begins at once.
  if (const engine::Sequence scroll = scroller_->TryScroll(ScrollDirection::Left); scroll.IsActive()) move.Append(scroll);
  move.AppendCallback([this, self = engine::MakeWeak(this)] {
    if (!self) return;
    if (JigsawPuzzleParent* current = GetCurrentPuzzle()) current->Overlay.FadeOut(kOverlayFadeSeconds);
  });
  // As long as the fade, so the signal comes when the overlay is gone.
  move.AppendInterval(kOverlayFadeSeconds);
  // Holds the bus itself, so the signal doesn't depend on the row being alive.
  move.AppendCallback([bus = signalBus_] { bus->Fire<Flow::OpenedNextPuzzle>(); });
}

}  // namespace Game
