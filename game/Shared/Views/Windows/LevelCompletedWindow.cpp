/*
 * Plays the screen shown after a won level as delayed coroutines started side by side from Start.
 * One waits and sets up the bonus offer; the other counts up the coins, pauses and then runs the
 * rank step. The leaving buttons stay off until the answer about trying another mode arrives. The
 * leaving methods share one flag through ClaimLeaving, so the first accepted tap decides where the
 * player goes. Taking the bonus raises the reward first and then ends in Continue.
 */
#include "game/Shared/Views/Windows/LevelCompletedWindow.h"

#include "engine/async/Awaiters.h"
#include "engine/objects/GameObject.h"
#include "engine/tweens/AwaitCompletion.h"
#include "engine/tweens/Tweens.h"
#include "framework/Game/Flow/FlowSignals.h"
#include "framework/Shared/Ui/UiTweenExtensions.h"
#include "game/Shared/Currencies/Coin.h"
#include "game/Shared/ChallengesPageSignals.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/Views/Windows/LevelBonus.h"

namespace Game {
namespace {

constexpr float FaderDuration = 0.3f;
constexpr float LeavingFadeSeconds = 1.0f;
constexpr float AfterCoinsPause = 1.0f;
constexpr float AfterBonusPause = 0.5f;

// Parts default to null, so a template without one of these objects just skips the switch.
void SetActive(engine::GameObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

}  // namespace

void LevelCompletedWindow::Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<ILevelProvider> levels,
                                  std::shared_ptr<IRankSystem> rankSystem,
                                  std::shared_ptr<StagedProgressSystems> stagedSystems,
                                  std::vector<std::shared_ptr<IAdditionalLevelReward>> bonus,
                                  std::shared_ptr<IStandardLevelReward> levelReward,
                                  std::shared_ptr<Corvath::Wallet::IWallet> wallet,
                                  std::vector<std::shared_ptr<MordaneGameSounds>> sounds,
                                  std::vector<std::shared_ptr<IBottleSkinGiftProgress>> bottleSkinGift) {
  signalBus_ = std::move(signalBus);
  levels_ = std::move(levels);
  rankSystem_ = std::move(rankSystem);
  stagedSystems_ = std::move(stagedSystems);
  // Optional services come as lists that may be empty: the first entry is used, otherwise the
  // pointer stays null and is tested before use.
  bonus_ = bonus.empty() ? nullptr : bonus.front();
  levelReward_ = std::move(levelReward);
  wallet_ = std::move(wallet);
  sounds_ = sounds.empty() ? nullptr : sounds.front();
  bottleSkinGift_ = bottleSkinGift.empty() ? nullptr : bottleSkinGift.front();
}

void LevelCompletedWindow::Start() {
  SetUpBonus();
  TurnOffButtons();
  // Subscribed, with the buttons already off, before LevelCompletedWindowOpened fires, so a
  // listener that answers during that call is heard and its TurnOnButtons is not undone.
  optionChecked_ = signalBus_->Subscribe<TryAnotherModeOptionChecked>(
      [this](const TryAnotherModeOptionChecked& checked) { OnTryAnotherModeChecked(checked.NeedShow); });
  signalBus_->Fire<BlockInput>();
  signalBus_->Fire<LevelCompletedWindowOpened>();
  if (sounds_) sounds_->LevelCompleting();
  if (rankSystem_->IsActive() && parts_.rankPanel != nullptr) {
    parts_.rankPanel->InitViewAfterLevelCompleted();
    // Starts from the progress before this level, such as 40, so that RankStep can later move the
    // view to the new value, such as 70.
    parts_.rankPanel->SetRankProgressText(rankSystem_->PreviousRankProgress(), rankSystem_->CurrentRankProgressGoal());
  }
  // A mode without a staged system gives null here, and its panel is hidden.
  auto system = stagedSystems_->For(levels_->CurrentMode());
  if (parts_.stagedProgressPanel != nullptr) {
    if (system) {
      parts_.stagedProgressPanel->InitializeAfterLevelCompleted(system);
      parts_.stagedProgressPanel->UpdateView();
    } else {
      parts_.stagedProgressPanel->GetGameObject().SetActive(false);
    }
  }
  PlayPanels();
}

void LevelCompletedWindow::OnWindowOpened() {
  if (!rankSystem_->IsActive() && parts_.rankPanel != nullptr) parts_.rankPanel->GetGameObject().SetActive(false);
}

void LevelCompletedWindow::OnDestroy() {
  // Both checks matter: a reward not yet calculated has nothing to pay, and one the count-up
  // already applied must not be paid twice.
  if (levelReward_ && levelReward_->Calculated() && !levelReward_->Applied()) levelReward_->Apply();
}

engine::Task<void> LevelCompletedWindow::SetUpBonus() {
  co_await engine::OwnedBy(Token());
  co_await engine::Delay(BonusSetUpDelay);
  // All three choices are hidden first, so each branch below only has to show its own.
  SetActive(parts_.simpleContinueButton, false);
  SetActive(parts_.fixedAmountAdditionalCoinsRewardContainer, false);
  SetActive(parts_.rouletteAdditionalCoinsRewardContainer, false);
  const AdditionalReward found = bonus_ ? bonus_->TryGetAdditionalReward(ToString(levels_->CurrentMode()),
                                                                         levels_->CurrentLevelNumber())
                                        : AdditionalReward{CoinsAdditionalRewardType::None, nullptr};
  // A non-null config is what marks an offer as present. IncreaseOverallLevelReward does nothing
  // without it, and a found type that comes with a null config also falls back to the plain
  // continue button.
  additionalRewardConfig_ = found.first == CoinsAdditionalRewardType::None ? nullptr : found.second;
  if (!additionalRewardConfig_) {
    SetActive(parts_.simpleContinueButton, true);
    co_return;
  }
  if (found.first == CoinsAdditionalRewardType::RouletteRewardMultiplier) {
    SetActive(parts_.rouletteAdditionalCoinsRewardContainer, true);
    // The view takes the roulette config by reference, so it is initialized only when the config
    // really has that type.
    const auto* roulette = dynamic_cast<const RouletteMultiplierConfig*>(additionalRewardConfig_.get());
    if (roulette != nullptr && parts_.rouletteAdditionalLevelRewardView != nullptr) {
      parts_.rouletteAdditionalLevelRewardView->Initialize(*roulette, levelReward_->Reward());
    }
    co_return;
  }
  SetActive(parts_.fixedAmountAdditionalCoinsRewardContainer, true);
  if (parts_.additionalCoinsRewardText != nullptr) {
    parts_.additionalCoinsRewardText->SetText(LevelBonus::OfferLabel(*additionalRewardConfig_, levelReward_->Reward()));
  }
}

engine::Task<void> LevelCompletedWindow::PlayPanels() {
  co_await engine::OwnedBy(Token());
  co_await engine::Delay(CoinsDelay);
  if (parts_.coinsPanel != nullptr) {
    engine::Tween coins = parts_.coinsPanel->UpdateCoins();
    co_await engine::AwaitCompletion(coins);
  } else {
    // With no panel to count the coins up, the reward is applied directly.
    levelReward_->Apply();
  }
  co_await engine::Delay(AfterCoinsPause);
  co_await RankStep();
}

engine::Task<void> LevelCompletedWindow::RankStep() {
  co_await engine::OwnedBy(Token());
  RankPanel* panel = parts_.rankPanel;
  // The level's points are the difference of the two totals: 70 now and 40 before give 30.
  const int points = rankSystem_->CurrentRankProgress() - rankSystem_->PreviousRankProgress();
  if (panel != nullptr) {
    engine::Tween score = panel->UpdateLevelScore(points);
    co_await engine::AwaitCompletion(score);
  }
  if (rankSystem_->IsActive()) {
    // With ranks on, the step ends after the first fader; the gift, the tutorial and the second
    // fader belong to the path with ranks off.
    FadeIn(0);
    if (panel != nullptr) panel->UpdateViewAfterLevelCompleted();
    co_return;
  }
  ClaimBottleSkinGiftWhenDue(bottleSkinGift_.get(), *signalBus_);
  // The jigsaw gallery declares its tutorial's signal; a game without it has none to start.
  if (signalBus_->IsDeclared<TryStartLevelCompletedJigsawTutorial>()) {
    signalBus_->Fire<TryStartLevelCompletedJigsawTutorial>();
  }
  co_await engine::Delay(0.1);
  FadeIn(0);
  FadeIn(1);
}

// A fader index beyond the list, or a null entry, is skipped, so a template may have fewer faders
// than RankStep asks for.
void LevelCompletedWindow::FadeIn(std::size_t fader) {
  if (fader < parts_.alphaFaders.size() && parts_.alphaFaders[fader] != nullptr) {
    Corvath::Ui::UiTweenExtensions::FadeIn(*parts_.alphaFaders[fader], FaderDuration);
  }
}

void LevelCompletedWindow::OnTryAnotherModeChecked(bool needShow) {
  if (!needShow) {
    TurnOnButtons();
    return;
  }
  // The buttons stay off while the other window is up. Closing it brings them back, while choosing
  // the other mode closes this window without firing LevelCompleted.
  anotherModeClosed_ = signalBus_->Subscribe<TryAnotherModeWindowClosed>([this] { TurnOnButtons(); });
  anotherModePressed_ = signalBus_->Subscribe<TryAnotherModeButtonPressed>([this] { Close(); });
}

// Returns true to the first caller only; the flag is not reset, so a second tap or a different
// leaving button gets false.
bool LevelCompletedWindow::ClaimLeaving() {
  if (buttonClicked_) return false;
  buttonClicked_ = true;
  return true;
}

void LevelCompletedWindow::Continue() {
  if (!ClaimLeaving()) return;
  signalBus_->Fire<ResumeInput>();
  signalBus_->Fire<LevelCompleted>();
  Close();
}

// Takes the signal by value, so it lives in the coroutine's frame through the wait. The level is
// not reported as completed on this path.
template <class Signal>
engine::Task<void> LevelCompletedWindow::LeaveAfterFade(Signal signal) {
  co_await engine::OwnedBy(Token());
  // Qualified because the member function FadeIn hides the signal type of the same name inside
  // this class.
  signalBus_->Fire<Game::FadeIn>();
  co_await engine::Delay(LeavingFadeSeconds);
  signalBus_->Fire<ResumeInput>();
  signalBus_->Fire(signal);
  Close();
}

void LevelCompletedWindow::GoToHome() {
  if (ClaimLeaving()) LeaveAfterFade(SwitchingToHomeInitial{});
}

void LevelCompletedWindow::GoToJigsawGallery() {
  if (ClaimLeaving()) LeaveAfterFade(Flow::SwitchToJigsawGallery{Flow::SwitchSource::LevelCompletedWindow});
}

void LevelCompletedWindow::GoToChallenges() {
  if (ClaimLeaving()) LeaveAfterFade(SwitchToChallengesCarouselWindow{});
}

void LevelCompletedWindow::IncreaseOverallLevelReward() {
  if (!additionalRewardConfig_) return;
  RouletteAdditionalLevelRewardView* roulette = parts_.rouletteAdditionalLevelRewardView;
  // The grant holds the difference to add, not the new total: a fixed amount of 100 over a reward
  // of 30 gives an increase of 70. Without a roulette view the multiplier is 1.
  const LevelBonusGrant grant = LevelBonus::Grant(additionalRewardConfig_.get(), levelReward_->Reward(),
                                                  roulette != nullptr ? roulette->GetMultiplier() : 1);
  levelReward_->Increase(grant.increase);
  // The callback runs after the animation and a pause, when the window may already be gone, so it
  // holds a weak reference and checks it.
  auto self = engine::MakeWeak(this);
  engine::Sequence sequence = engine::Tweens::NewSequence();
  if (parts_.levelScoreMovementAnimation != nullptr) sequence.Append(parts_.levelScoreMovementAnimation->UpdateLevelReward());
  sequence.AppendInterval(AfterBonusPause).AppendCallback([self] {
    if (self) self->Continue();
  });
  sequence.SetTarget(*this);
  // Fired at once, without waiting for the sequence, but after Increase, so OverallPlayerReward
  // includes the bonus. The level is reported one below the current number: 2 is sent as 1.
  signalBus_->Fire(AdditionalCoinsOfferAccepted{
      .Mode = ToString(levels_->CurrentMode()),
      .Level = levels_->CurrentLevelNumber() - 1,
      .OfferType = grant.offerType,
      .OfferValue = grant.offerValue,
      .OverallPlayerReward = levelReward_->Reward(),
      .PlayerCoins = static_cast<std::int32_t>(wallet_->GetAmountOf(Coin::Instance()).Value())});
}

void LevelCompletedWindow::TurnOnButtons() {
  for (engine::GameObject* button : parts_.buttons) SetActive(button, true);
}

void LevelCompletedWindow::TurnOffButtons() {
  for (engine::GameObject* button : parts_.buttons) SetActive(button, false);
}

}  // namespace Game
