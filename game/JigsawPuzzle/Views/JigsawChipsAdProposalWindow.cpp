/*
 * Decides when to offer chips for a run of rewarded ads, and runs the window that makes the offer.
 * The command checks the save, cooldown, gallery and ad readiness, records the showing and creates
 * the window. The window switches between its two bodies through one shared opening sequence,
 * hands ad presses to the controller and fires a signal with the outcome as it closes. Its canvas
 * group is not interactable during an opening or an ad, and shell input is blocked from Start
 * until OnDestroy.
 */
#include "game/JigsawPuzzle/Views/JigsawChipsAdProposalWindow.h"

#include <algorithm>

#include "ads/Advertiser/AdSignals.h"
#include "engine/core/Log.h"
#include "engine/core/LogText.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"
#include "engine/tweens/UiTweens.h"
#include "game/JigsawPuzzle/JigsawSignals.h"
#include "game/Shared/ShellSignals.h"

namespace Game {
namespace {

// The format with "{0}" and "{1}" replaced.
std::string FormatChipsOffer(std::string format, std::int32_t first, std::int32_t second) {
  for (const auto& [mark, value] : {std::pair{"{0}", first}, std::pair{"{1}", second}}) {
    const std::string text = std::to_string(value);
    // The search resumes behind the inserted number, so replaced text is not scanned again for the
    // same mark. Both marks are 3 characters long, hence the 3 below. "{0}/{1}" with 0 and 3
    // becomes "0/3".
    for (auto at = format.find(mark); at != std::string::npos; at = format.find(mark, at + text.size())) {
      format.replace(at, 3, text);
    }
  }
  return format;
}

void ResetScale(const JigsawChipsAdProposalWindow::Body& body) {
  for (engine::Transform* element : body.scalableElements) {
    // A tween still running on the element would write over the zero scale, so it is killed first.
    engine::Tweens::KillByTarget(*element);
    element->SetLocalScale({0, 0, 0});
  }
}

void ResetTransparency(const JigsawChipsAdProposalWindow::Body& body) {
  for (engine::Image* image : body.fadableImages) {
    engine::Tweens::KillByTarget(*image);
    image->SetAlpha(0);
  }
  for (engine::CanvasGroup* group : body.fadableGroups) {
    engine::Tweens::KillByTarget(*group);
    group->SetAlpha(0);
  }
}

}  // namespace

void JigsawChipsAdProposalWindow::Start() {
  // The reset has to come before ShowCounter, which reads the controller's count.
  controller_->Reset();
  signalBus_->Fire<BlockInput>();
  const JigsawChipsAdProposalConfig& config = controller_->Config();
  if (parts_.descriptionText != nullptr) {
    // The label's own text serves as the format. Its marks are gone after this call, so it can be
    // filled in only once.
    parts_.descriptionText->SetText(
        FormatChipsOffer(parts_.descriptionText->GetText(), config.AdsCount, config.ChipsRewardCount));
  }
  if (parts_.adButton != nullptr) {
    adClick_ = parts_.adButton->OnClick().AddListener([this] { ProcessAdButtonClick(); });
  }
  ShowCounter();
  ResetScale(parts_.dismissBody);
  // The flag turns true at the end of the opening, so a TryClose that comes earlier closes the
  // window outright.
  Open(parts_.mainBody, parts_.dismissBody, [this] {
    SetInteractable(true);
    isMainBodyActive_ = true;
  });
  if (signalBus_->IsDeclared<Corvath::Ads::RewardedAdAvailabilityChanged>()) {
    subscriptions_.push_back(signalBus_->Subscribe<Corvath::Ads::RewardedAdAvailabilityChanged>(
        [this](const Corvath::Ads::RewardedAdAvailabilityChanged& changed) { SetAdAvailable(changed.IsAvailable); }));
  }
  SetAdAvailable(controller_->IsRewardedAdReady());
}

void JigsawChipsAdProposalWindow::Open(Body& body, Body& other, std::function<void()> onOpened) {
  // One sequence is held for both bodies, so the earlier one is stopped before it is replaced.
  StopAnimations();
  SetInteractable(false);
  if (other.root != nullptr) other.root->SetActive(false);
  if (body.root != nullptr) body.root->SetActive(true);
  // Scale is reset here but alpha is not; a caller that wants the body to fade in again clears its
  // alpha beforehand.
  ResetScale(body);
  const float seconds = parts_.openingSeconds;
  opening_ = engine::Tweens::NewSequence();
  // Joined tweens run side by side, so the whole opening lasts openingSeconds, and the appended
  // callback follows them all.
  for (engine::Transform* element : body.scalableElements) {
    opening_.Join(engine::TransformTweens::Scale(*element, 1, seconds).SetEase(engine::Ease::OutBack));
  }
  for (engine::Image* image : body.fadableImages) opening_.Join(engine::UiTweens::Fade(*image, 1, seconds));
  for (engine::CanvasGroup* group : body.fadableGroups) opening_.Join(engine::UiTweens::Fade(*group, 1, seconds));
  // `onOpened` captures a bare `this`, so the weak reference is tested before it is called.
  opening_.AppendCallback([self = engine::MakeWeak(this), onOpened = std::move(onOpened)] {
    if (self) onOpened();
  });
  opening_.SetTarget(*this);
}

void JigsawChipsAdProposalWindow::ShowCounter() {
  if (parts_.adsCounterText == nullptr) return;
  parts_.adsCounterText->SetText(FormatChipsOffer(parts_.adsCounterTextFormat, controller_->CurrentlyWatchedAdsCounter(),
                                                  controller_->Config().AdsCount));
}

void JigsawChipsAdProposalWindow::SetInteractable(bool interactable) {
  if (parts_.canvasGroup != nullptr) parts_.canvasGroup->SetInteractable(interactable);
}

void JigsawChipsAdProposalWindow::SetAdAvailable(bool available) {
  // This is separate from SetInteractable, so making the window interactable again does not enable
  // the ad button while no ad is ready.
  if (parts_.adButton != nullptr) parts_.adButton->SetInteractable(available);
}

void JigsawChipsAdProposalWindow::ProcessAdButtonClick() {
  // Interaction stays off until the ad reports back, which keeps a second press from starting
  // another ad. The window may be gone by then, hence the weak reference.
  SetInteractable(false);
  controller_->ShowAds([self = engine::MakeWeak(this)] {
    if (self) self->OnAdFinished();
  });
}

void JigsawChipsAdProposalWindow::OnAdFinished() {
  const bool completed = controller_->IsProposalCompleted();
  ShowCounter();
  // Close leads to BeforeClosing, which reports the controller's count, so after three watched ads
  // of three it still has to read 3. An ad that does not complete the run makes the window
  // interactable again.
  if (completed) {
    Close();
  } else {
    SetInteractable(true);
  }
}

void JigsawChipsAdProposalWindow::TryClose() {
  SetInteractable(false);
  // The flag is false on the dismiss body and also while the main body is still opening; both
  // cases close at once.
  if (!isMainBodyActive_) {
    Close();
    return;
  }
  // Turns to the dismiss body are counted, not the final closing: close, continue, close, give up
  // reports 2.
  ++dismissProposalCounter_;
  // The main body is made transparent now so that it fades in again if the player continues.
  ResetTransparency(parts_.mainBody);
  isMainBodyActive_ = false;
  Open(parts_.dismissBody, parts_.mainBody, [this] { SetInteractable(true); });
}

void JigsawChipsAdProposalWindow::ContinueToProposal() {
  ResetScale(parts_.dismissBody);
  Open(parts_.mainBody, parts_.dismissBody, [this] {
    SetInteractable(true);
    isMainBodyActive_ = true;
  });
}

void JigsawChipsAdProposalWindow::BeforeClosing() {
  // The command raises the index before creating the window, so this is the number of the offer
  // being closed.
  signalBus_->Fire(JigsawChipsAdsProposalClosed{saver_->CurrentSave().LastChipsAdsProposalIndex,
                                                controller_->CurrentlyWatchedAdsCounter(), dismissProposalCounter_});
}

void JigsawChipsAdProposalWindow::OnDestroy() {
  subscriptions_.clear();
  // Pairs with the BlockInput fired in Start; without it the shell's input would stay blocked.
  if (signalBus_) signalBus_->Fire<ResumeInput>();
  // The sequence is stopped before the resets below, or it could go on changing the same elements.
  StopAnimations();
  ResetScale(parts_.mainBody);
  ResetScale(parts_.dismissBody);
  ResetTransparency(parts_.mainBody);
  // Zero means that no listener was added.
  if (parts_.adButton != nullptr && adClick_ != 0) parts_.adButton->OnClick().RemoveListener(adClick_);
}

void TryShowJigsawChipsAdProposalCommand::Inject(std::shared_ptr<engine::SignalBus> signalBus,
                                                 std::shared_ptr<JigsawSaver> saver,
                                                 std::shared_ptr<JigsawGallery> gallery,
                                                 std::shared_ptr<JigsawChipsAdProposalTimer> timer,
                                                 std::shared_ptr<JigsawChipsAdProposalController> controller,
                                                 std::shared_ptr<Corvath::Ui::UiBuilder> windows) {
  signalBus_ = std::move(signalBus);
  saver_ = std::move(saver);
  gallery_ = std::move(gallery);
  timer_ = std::move(timer);
  controller_ = std::move(controller);
  windows_ = std::move(windows);
}

engine::Task<void> TryShowJigsawChipsAdProposalCommand::Execute() {
  if (ShouldShow()) {
    // The time and the index are recorded before the window exists, because the window reads the
    // index from the save when it closes.
    timer_->SaveProposalShowTime();
    saver_->CurrentSave().LastChipsAdsProposalIndex += 1;
    windows_->CreateWindow<JigsawChipsAdProposalWindow>(Corvath::Ui::UiRootType::Global);
  }
  // ShouldShow requires a ready ad, so without one no window is made and this signal goes out
  // instead. It does so even when the offer is switched off or still cooling down.
  if (!controller_->IsRewardedAdReady()) signalBus_->Fire<CheckConnection>();
  co_return;
}

bool TryShowJigsawChipsAdProposalCommand::ShouldShow() const {
  const JigsawSave& save = saver_->CurrentSave();
  const bool anyOpened = save.GalleryState.HasAnyChipOpened();
  engine::Log::Info(std::string("[JigsawChipsAdProposal] is there any chip opened = ") + (anyOpened ? "True" : "False"));
  if (!controller_->Config().IsEnabled) return false;
  // An empty optional counts as a refusal, just as a gallery with all pictures passed does.
  const std::optional<bool> allPassed = JigsawChipsAdProposalRules::AllPassed(save);
  return anyOpened && timer_->IsCooldownPassed() && allPassed.has_value() && !*allPassed && ChipsCanBeUsed() &&
         controller_->IsRewardedAdReady();
}

bool TryShowJigsawChipsAdProposalCommand::ChipsCanBeUsed() const {
  const std::vector<JigsawPuzzleParent*> puzzles = gallery_->Puzzles();
  const std::vector<PictureProgress> pictures = JigsawGalleryRules::ProgressOf(puzzles);
  const std::int32_t reward = controller_->Config().ChipsRewardCount;
  const auto current = std::find_if(puzzles.begin(), puzzles.end(),
                                    [](const JigsawPuzzleParent* puzzle) { return puzzle->State == PuzzleState::Current; });
  // Only the last picture left: the reward must fit into its closed tiles.
  if (current != puzzles.end() && JigsawChipsAdProposalRules::PicturesLeft(pictures) <= 1) {
    const PictureProgress& progress = pictures[static_cast<std::size_t>(current - puzzles.begin())];
    engine::Log::Info("currPuzzle = " + engine::LogText((*current)->Name) + " has " +
                      std::to_string(progress.ChipsCount) + " chips , opened " + std::to_string(progress.OpenedCount));
  }
  // With a reward of 5, a last picture of 9 tiles with 6 open has room for 3 and is refused; with
  // 4 open it has room for 5 and is accepted.
  return JigsawChipsAdProposalRules::ChipsCanBeUsed(pictures, reward);
}

}  // namespace Game
