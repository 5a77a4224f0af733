/*
 * Keeps the gallery page's overlay in step with the row of pictures. The views listen to the
 * signal bus and the scroller, then read the present state from the gallery or scroller instead of
 * taking it from most signals. Two pictures matter and may differ: the gallery's current one,
 * whose progress is shown, and the one the scroller has in view, which sets the name and the lit
 * dot. Services must be injected before Awake or Start, since that is where the subscriptions are
 * made.
 */
#include "game/JigsawPuzzle/Views/JigsawPageViews.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/JigsawPuzzle/JigsawSignals.h"

namespace Game {

void PuzzleName::Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<PuzzleScroller> scroller) {
  signalBus_ = std::move(signalBus);
  scroller_ = std::move(scroller);
}

void PuzzleName::Start() {
  if (!signalBus_ || !scroller_) return;  // a template built without the game's services
  subscriptions_.push_back(signalBus_->Subscribe<JigsawPuzzlesSpawned>([this] { Show(); }));
  subscriptions_.push_back(scroller_->ScrollFinished.Subscribe([this] { Show(); }));
  // Covers a gallery built before this component started; with no picture in view the text is left
  // as it was.
  Show();
}

void PuzzleName::Show() {
  engine::Text* text = text_.Get();
  const JigsawPuzzleParent* inView = scroller_ ? scroller_->GetCurrentScrollPuzzle() : nullptr;
  if (text != nullptr && inView != nullptr) text->SetText(inView->Name);
}

// Stores the image and look first, because Deactivate paints with them at once. The point ends up
// unlit, whatever its state was before.
void ScrollPoint::SetLook(engine::Image* image, const Look& look) {
  image_ = engine::MakeWeak(image);
  look_ = look;
  Deactivate();
}

void ScrollPoint::Activate() {
  activated_ = true;
  if (engine::Image* image = image_.Get()) image->SetColor(look_.activatedColor);
}

void ScrollPoint::Deactivate() {
  activated_ = false;
  if (engine::Image* image = image_.Get()) image->SetColor(look_.deactivatedColor);
}

void ScrollPointBar::Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<PuzzleScroller> scroller,
                            std::shared_ptr<JigsawGallery> gallery) {
  signalBus_ = std::move(signalBus);
  scroller_ = std::move(scroller);
  gallery_ = std::move(gallery);
}

void ScrollPointBar::Awake() {
  if (!signalBus_ || !scroller_) return;
  // The dots follow the change of the current puzzle, whereas PuzzleName waits for the scroll to
  // finish.
  subscriptions_.push_back(
      scroller_->CurrentPuzzleChanged.Subscribe([this](const PuzzleInView& inView) { Light(inView.Puzzle); }));
  subscriptions_.push_back(signalBus_->Subscribe<JigsawPuzzlesSpawned>([this] { Rebuild(); }));
  // The page may come after the gallery's first build.
  if (gallery_ && gallery_->Active()) Rebuild();
}

void ScrollPointBar::Rebuild() {
  // The list holds raw pointers, so it is cleared right after the dots are destroyed; pointers
  // taken earlier from Points() must not be used after a rebuild.
  for (auto point = points_.rbegin(); point != points_.rend(); ++point) engine::Destroy((*point)->GetGameObject());
  points_.clear();
  for (const JigsawPuzzleParent* puzzle : gallery_ ? gallery_->Puzzles() : std::vector<JigsawPuzzleParent*>{}) {
    // Creating the dot with a RectTransform is what makes the static_cast below valid.
    engine::GameObject& dot = engine::GameObject::CreateWith<engine::RectTransform>("Dot", &GetTransform());
    static_cast<engine::RectTransform&>(dot.GetTransform()).SetSizeDelta(look_.size);
    auto& image = dot.AddComponent<engine::Image>();
    image.SetSprite(look_.sprite);
    image.SetRaycastTarget(false);
    auto& point = dot.AddComponent<ScrollPoint>();
    point.Id = puzzle->Id;
    point.SetLook(&image, look_);
    points_.push_back(&point);
  }
  // New dots start unlit, so the one in view has to be lit here without waiting for the next
  // change.
  if (scroller_) Light(scroller_->GetCurrentScrollPuzzle());
}

// Matches by Id, not by address; a null picture turns all the dots off.
void ScrollPointBar::Light(const JigsawPuzzleParent* inView) {
  for (ScrollPoint* point : points_) {
    if (inView != nullptr && point->Id == inView->Id) {
      point->Activate();
    } else {
      point->Deactivate();
    }
  }
}

void JigsawPuzzleProgressBar::Inject(std::shared_ptr<engine::SignalBus> signalBus,
                                     std::shared_ptr<JigsawGallery> gallery) {
  signalBus_ = std::move(signalBus);
  gallery_ = std::move(gallery);
}

void JigsawPuzzleProgressBar::Start() {
  if (!signalBus_ || !gallery_) return;
  // For the first second JigsawPuzzlePassed is not heard. Nothing is lost, as the delayed call
  // reads the gallery's state itself and subscribes only if it is not yet passed.
  delayedCheck_ = engine::Tweens::DelayedCall(
      kCheckDelaySeconds,
      [this, self = engine::MakeWeak(this)] {
        if (!self) return;
        if (IsGalleryPassed()) {
          CheckGallery();
          return;
        }
        subscriptions_.push_back(signalBus_->Subscribe<JigsawPuzzlePassed>([this] { CheckGallery(); }));
      },
      true);
}

void JigsawPuzzleProgressBar::OnDestroy() {
  // Killed before the subscriptions are cleared, because the delayed call could otherwise add a
  // new one.
  delayedCheck_.Kill();
  subscriptions_.clear();
  BaseProgressBar::OnDestroy();
}

bool JigsawPuzzleProgressBar::IsGalleryPassed() const {
  return gallery_ && JigsawGalleryRules::IsGalleryPassed(JigsawGalleryRules::ProgressOf(gallery_->Puzzles()));
}

// Does nothing while the gallery is unfinished or absent, so callers need not test first. It can
// hide the parent but does not show it again.
void JigsawPuzzleProgressBar::CheckGallery() {
  if (!IsGalleryPassed()) return;
  if (engine::GameObject* parent = parent_.Get()) parent->SetActive(false);
}

void JigsawPanel::Inject(std::shared_ptr<engine::SignalBus> signalBus,
                         std::shared_ptr<Corvath::Core::IProvider<JigsawGalleryParent>> gallery,
                         std::shared_ptr<PuzzleScroller> scroller,
                         std::shared_ptr<Corvath::Core::IRegistry<JigsawPanel>> registry) {
  signalBus_ = std::move(signalBus);
  gallery_ = std::move(gallery);
  scroller_ = std::move(scroller);
  if (registry) registry->Registry(*this);
}

void JigsawPanel::Awake() {
  if (!signalBus_ || !scroller_) return;
  subscriptions_.push_back(signalBus_->Subscribe<JigsawPuzzlesSpawned>([this] { Initialize(); }));
  subscriptions_.push_back(signalBus_->Subscribe<ChipOpened>([this] { UpdateView(); }));
  subscriptions_.push_back(signalBus_->Subscribe<Flow::OpenedNextPuzzle>([this] { UpdateView(); }));
  subscriptions_.push_back(scroller_->ScrollStarted.Subscribe([] {}));
  subscriptions_.push_back(scroller_->ScrollFinished.Subscribe([this] { Fade(); }));
  // Catches up when the gallery already has a current picture, since its JigsawPuzzlesSpawned may
  // have been fired earlier.
  if (CurrentPuzzle() != nullptr) Initialize();
}

// Asks the provider anew on each call, so the result stays null until a gallery instance and its
// current picture exist.
JigsawPuzzleParent* JigsawPanel::CurrentPuzzle() const {
  const JigsawGalleryParent* gallery = gallery_ ? gallery_->Instance() : nullptr;
  return gallery ? gallery->GetCurrentPuzzle() : nullptr;
}

// Sets the bar and counter straight to the present state: 3 open tiles of 12 give 0.25 and the
// pair 3, 12. A picture without tiles gives 0 and avoids a division by zero.
void JigsawPanel::Initialize() {
  const JigsawPuzzleParent* current = CurrentPuzzle();
  if (current == nullptr) return;
  if (current->State != PuzzleState::Current) {
    if (parts_.progressBar != nullptr) parts_.progressBar->CheckGallery();
    return;
  }
  const int max = current->ChipsCount;
  const int opened = static_cast<int>(current->FindOpenedChips().size());
  if (parts_.progressBar != nullptr) parts_.progressBar->SetCurrentProgressTo(max > 0 ? float(opened) / float(max) : 0);
  if (parts_.counter != nullptr) parts_.counter->SetView(opened, max);
}

void JigsawPanel::UpdateView() {
  const JigsawPuzzleParent* current = CurrentPuzzle();
  if (current == nullptr) return;
  if (current->State != PuzzleState::Current) {
    if (parts_.progressBar != nullptr) parts_.progressBar->CheckGallery();
    return;
  }
  const int max = current->ChipsCount;
  const int opened = static_cast<int>(current->FindOpenedChips().size());
  // The step before is worked out, not remembered: with 4 of 10 open the bar goes from 0.3 to 0.4
  // and the counter from 3 to 4. With none open the lower bound keeps it at 0 instead of -1.
  const int previous = std::clamp(opened - 1, 0, max + 1);
  if (parts_.progressBar != nullptr && max > 0) {
    parts_.progressBar->UpdateView(float(previous) / float(max), float(opened) / float(max));
  }
  if (parts_.counter != nullptr) parts_.counter->UpdateView(previous, opened, max);
}

// If either picture is missing they count as different, and the panel fades out.
void JigsawPanel::Fade() {
  const JigsawPuzzleParent* current = CurrentPuzzle();
  const JigsawPuzzleParent* inView = scroller_ ? scroller_->GetCurrentScrollPuzzle() : nullptr;
  if (current != nullptr && inView != nullptr && current->Id == inView->Id) {
    FadeIn();
  } else {
    FadeOut();
  }
}

// Without a fader the caller still gets a Tween, a default-constructed one.
engine::Tween JigsawPanel::FadeIn() { return parts_.fader != nullptr ? parts_.fader->FadeIn() : engine::Tween(); }

engine::Tween JigsawPanel::FadeOut() { return parts_.fader != nullptr ? parts_.fader->FadeOut() : engine::Tween(); }

void JigsawConfettiSpawner::SetParts(Corvath::Ui::ConfettiEffectGUI* confetti,
                                     std::vector<engine::Transform*> particlesPositions) {
  // Weak references let the effect or an anchor be destroyed before the spawner is.
  confetti_ = engine::MakeWeak(confetti);
  particlesPositions_.clear();
  for (engine::Transform* anchor : particlesPositions) particlesPositions_.push_back(engine::MakeWeak(anchor));
}

void JigsawConfettiSpawner::Start() {
  if (signalBus_) shown_ = signalBus_->Subscribe<ShowJigsawConfetti>([this] { Show(); });
}

void JigsawConfettiSpawner::OnDestroy() {
  // Dropping the subscription first keeps a late signal from starting another sequence after the
  // kill.
  shown_.Reset();
  running_.Kill();
}

void JigsawConfettiSpawner::Show() {
  // A repeated signal restarts the bursts instead of running two sequences at once.
  running_.Kill();
  running_ = engine::Tweens::NewSequence();
  for (const engine::WeakRef<engine::Transform>& anchor : particlesPositions_) {
    // The callback holds weak copies and not this; an anchor that has gone is skipped, and a
    // living one is read for its position when its turn comes.
    running_.AppendCallback([confetti = confetti_, anchor] {
      Corvath::Ui::ConfettiEffectGUI* effect = confetti.Get();
      const engine::Transform* at = anchor.Get();
      if (effect != nullptr && at != nullptr) effect->StartConfetti(at->Position());
    });
  }
  running_.SetTarget(*this);
}

void JigsawGalleryGlobalFader::Awake() {
  // The base class finishes its own Awake before the provider can hand this fader out.
  ScreenFader::Awake();
  if (registry_) registry_->Registry(*this);
}

}  // namespace Game
