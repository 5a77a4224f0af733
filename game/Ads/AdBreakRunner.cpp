/*
 * Runs one ad break from the pause to the result. Run blocks input, pauses the game and opens the
 * window; the end of the opening animation leads to ShowAd, which waits, asks for the ad, resumes
 * the game and reports. The window's listeners and the coroutine share one Break, whose two flags
 * keep the early close and the ad from both ending it.
 */
#include "game/Ads/AdBreakRunner.h"

#include "engine/core/Log.h"
#include "framework/AsyncTools/AsyncTools.h"
#include "game/Ads/AdBreakWindow.h"
#include "game/Shared/ShellSignals.h"

namespace Game::Ads {

struct AdBreakRunner::Break {
  AdBreakRequest request;
  std::shared_ptr<engine::SignalBus> signalBus;
  std::shared_ptr<Corvath::Ads::IAdvertiser> advertiser;
  std::shared_ptr<AdPlacementProvider> placements;
  bool resumed = false;
  // Set by whichever comes first, the end of the opening or an early close; the other then does
  // nothing.
  bool adStarted = false;

  void Resume() {
    if (resumed) return;
    // Set before the signals go out, so that a listener leading back here cannot resume twice.
    resumed = true;
    signalBus->Fire<ResumeInput>();
    signalBus->Fire<ResumeGame>();
  }
};

void AdBreakRunner::Run(AdBreakRequest request) {
  // The other break's window goes first, so that its own resume comes before this break's pause.
  if (AdBreakWindow* open = windows_->FindWindow<AdBreakWindow>()) open->Close();
  auto run = std::make_shared<Break>();
  // Both callbacks of the request must be set: they are called without a check for empty.
  run->request = std::move(request);
  run->signalBus = signalBus_;
  run->advertiser = advertiser_;
  run->placements = placements_;
  signalBus_->Fire<BlockInput>();
  signalBus_->Fire<PauseGame>();
  AdBreakWindow* window = nullptr;
  try {
    window = &windows_->CreateWindow<AdBreakWindow>(Corvath::Ui::UiRootType::Global);
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("The ad-break window could not open: ") + error.what());
    run->Resume();
    run->request.finished(Corvath::Ads::AdResult::NULL_);
    return;
  }
  window->SetupWindow(run->request.rewardAmount, run->request.rewardType);
  // A window closed before its ad started ends the break here: nothing else would resume the game.
  window->Closing().AddListener([run] {
    if (run->adStarted) return;
    run->adStarted = true;
    run->Resume();
    run->request.finished(Corvath::Ads::AdResult::NULL_);
  });
  window->ActivateWindow([run] {
    if (run->adStarted) return;
    run->adStarted = true;
    ShowAd(run);
  });
}

// Takes the pointer by value, so the coroutine's own copy keeps the Break alive across both waits.
engine::Task<void> AdBreakRunner::ShowAd(std::shared_ptr<Break> run) {
  engine::Log::Info(run->request.createdLog);
  co_await Corvath::Utils::AsyncTools::GetAwaiter(AdDelaySeconds);
  // Read after the delay, so it names what is played now: "SortLvl" and "IdleAd" give
  // "SortLvlIdleAd".
  const std::string placement = run->placements->GetAdPlacement() + run->request.placementSuffix;
  engine::Task<Corvath::Ads::ShownAdResult> shown = run->advertiser->ShowAppOpenAd(placement, !run->request.useAppOpenAds);
  const Corvath::Ads::ShownAdResult result = co_await shown;
  run->Resume();
  run->request.fireClose();
  run->request.finished(result.AdResult);
}

}  // namespace Game::Ads
