/*
 * Runs one visit to the roulette from opening to closing. Start fills the wheel and plays the
 * opening; Spin locks the buttons and awaits RouletteSpin, which answers with a sector and a gift
 * or with nothing. A won spin goes through StartTurn, ShowResult and TakeGift to BackToIdle, while
 * an unpaid one returns to idle directly. isIdleState_ and canSpin_ carry the state between these
 * steps: both drop in Spin and rise again at the end of either path. Timer callbacks and the
 * coroutine reach the window through weak references, and OnDestroy kills the remaining tweens.
 */
#include "game/Shared/Roulette/Views/RouletteWindow.h"

#include <optional>

#include "ads/Advertiser/AdSignals.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/objects/World.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"
#include "framework/Scripts/Utils/TemplateProperties.h"
#include "game/Shared/Roulette/RouletteSignals.h"
#include "game/Shared/Roulette/Views/RouletteViewRules.h"
#include "game/Shared/ShellSignals.h"

namespace Game {

void ElementsContainer::SetElementsActive(bool active) const {
  for (engine::GameObject* element : Elements) {
    if (element) element->SetActive(active);
  }
}

void RouletteWindow::Inject(std::shared_ptr<engine::SignalBus> signalBus,
                            std::vector<std::shared_ptr<Corvath::Ads::IAdvertiser>> advertiser,
                            std::shared_ptr<RouletteSettings> settings, std::shared_ptr<RouletteConfigs> configs,
                            std::shared_ptr<RouletteSaver> saver, std::shared_ptr<IRoulette> roulette,
                            std::shared_ptr<RouletteSpin> spin,
                            std::vector<std::shared_ptr<Ads::HideMRecCommand>> hideMrec,
                            engine::TemplateStore& templates) {
  signalBus_ = std::move(signalBus);
  // The vector stands for an optional service: empty means there is none, otherwise the first
  // entry is used.
  hideMrec_ = hideMrec.empty() ? nullptr : std::move(hideMrec.front());
  // Kept as a plain pointer, so the store has to outlive the window.
  templates_ = &templates;
  advertiser_ = OptionalAdvertiser(std::move(advertiser));
  settings_ = std::move(settings);
  configs_ = std::move(configs);
  saver_ = std::move(saver);
  roulette_ = std::move(roulette);
  spin_ = std::move(spin);
}

void RouletteWindow::Start() {
  // Built without the application's services (a template check) the template's state stays.
  if (!signalBus_ || !roulette_ || !spin_) return;
  // The ad signal may be undeclared in an application, and then the window works without
  // refreshing on ad changes.
  if (signalBus_->IsDeclared<Corvath::Ads::RewardedAdAvailabilityChanged>()) {
    availability_ = signalBus_->Subscribe<Corvath::Ads::RewardedAdAvailabilityChanged>(
        [this](const Corvath::Ads::RewardedAdAvailabilityChanged&) { UpdateSpinButtonState(); }, Token());
  }
  UpdateSpinButtonState();
  if (hideMrec_) hideMrec_->Run();
  signalBus_->Fire<BlockInput>();
  signalBus_->Fire<RouletteWindowOpened>();
  updated_ = signalBus_->Subscribe<RouletteUpdated>(
      [this] {
        // Updates during a spin are dropped. The draw already changes the counts, and showing them
        // would swap the button's labels while the wheel turns. TakeGift refreshes both parts
        // itself.
        if (!isIdleState_) return;
        UpdateTimerText();
        UpdateSpinsInfo();
      },
      Token());
  BuildSectorViews();
  if (engine::CanvasGroup* group = parts_.canvasGroup) {
    // Taps are refused during the opening animation; OnOpened allows them again.
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
  }
  parts_.mainWindowElements.Show();
  parts_.giftWindowElements.Hide();
  UpdateTimerText();
  UpdateSpinsInfo();
  engine::Tween opening =
      parts_.windowOpeningAnimation ? parts_.windowOpeningAnimation->Play() : engine::Tween{};
  // An inactive tween would not report completion, so OnOpened is called directly. It has to run
  // in either case, or the window would stay locked.
  if (opening.IsActive()) {
    opening.OnComplete([self = engine::MakeWeak(this)] {
      if (self) self->OnOpened();
    });
  } else {
    OnOpened();
  }
}

void RouletteWindow::OnOpened() {
  isIdleState_ = true;
  RestartSpinButtonAnimation();
  StartIdle();
  if (engine::CanvasGroup* group = parts_.canvasGroup) {
    group->SetInteractable(true);
    group->SetBlocksRaycasts(true);
  }
}

void RouletteWindow::BuildSectorViews() {
  const RouletteGiftsConfigs& gifts = configs_->Gifts;
  if (!parts_.mainWindowElements.SectorsContainer || !templates_) return;
  for (std::size_t i = 0; i < gifts.GiftsList.size(); ++i) {
    const RouletteGiftsData& sector = gifts.GiftsList[i];
    engine::GameObject& object =
        templates_->Instantiate(settings_->SectorGiftTemplate, parts_.mainWindowElements.SectorsContainer);
    engine::Transform& transform = object.GetTransform();
    const engine::Vector3 angles = transform.LocalEulerAngles();
    // Adds the sector's angle to the rotation the template already has. With sectors of 45
    // degrees, index 2 gets 112.5.
    transform.SetLocalEulerAngles(
        {angles.x, angles.y, angles.z + RouletteViewRules::SectorViewAngle(static_cast<int>(i), parts_.tuning.sectorSizeAngle)});
    auto* view = object.GetComponent<RouletteGiftView>();
    if (!view) continue;
    view->Initialize(static_cast<int>(sector.GiftType), settings_->IconOf(sector.GiftType), RouletteViewRules::SectorText(sector.Value),
                     false);
    sectorViews_.push_back(view);
  }
}

// canSpin_ is passed along because this also runs when an ad becomes available, which can happen
// in mid-spin.
void RouletteWindow::UpdateSpinButtonState() const {
  if (engine::Button* button = parts_.mainWindowElements.SpinButton) {
    button->SetInteractable(IsSpinButtonInteractable(*roulette_, canSpin_, advertiser_.IsRewardedAdReady()));
  }
}

void RouletteWindow::UpdateTimerText() const {
  const RouletteSpinsInfo info = SpinsInfoOf(*roulette_);
  if (engine::CanvasGroup* timer = parts_.timerTextCanvas) timer->SetAlpha(info.TimerText ? 1.0f : 0.0f);
  if (engine::GameObject* description = parts_.descriptionGO) description->SetActive(info.Description);
}

void RouletteWindow::UpdateSpinsInfo() const {
  const MainWindowElementsContainer& main = parts_.mainWindowElements;
  const RouletteSpinsInfo info = SpinsInfoOf(*roulette_);
  if (main.NoSpinsAvailableElement) main.NoSpinsAvailableElement->SetActive(info.NoSpinsAvailableElement);
  if (main.SpinButton) main.SpinButton->GetGameObject().SetActive(info.SpinButton);
  if (main.AdIndicator) main.AdIndicator->SetActive(info.AdIndicator);
  // The ad text shares the flag of the ad mark, so the two appear together.
  if (main.AdSpinText) main.AdSpinText->SetActive(info.AdIndicator);
  if (main.FreeSpinText) main.FreeSpinText->SetActive(info.FreeSpinText);
}

void RouletteWindow::SetInteractable(engine::Button* button, bool interactable) const {
  if (button) button->SetInteractable(interactable);
}

void RouletteWindow::RestartSpinButtonAnimation() {
  // Dropping the pending call first keeps a single loop alive, since each run schedules the next
  // one.
  spinButtonLoop_.Kill();
  if (!parts_.spinButtonAnimation) return;
  parts_.spinButtonAnimation->Restart(parts_.spinButtonAnimation->Id());
  spinButtonLoop_ = engine::Tweens::DelayedCall(parts_.tuning.delaySpinButtonAnimation, [self = engine::MakeWeak(this)] {
    if (self) self->RestartSpinButtonAnimation();
  });
}

void RouletteWindow::StartIdle() {
  StopIdle();
  PlayIdleSwing();
}

void RouletteWindow::PlayIdleSwing() {
  engine::Transform* wheel = parts_.mainWindowElements.Wheel;
  if (!wheel) return;
  const RouletteWindowTuning& t = parts_.tuning;
  const auto swing = [wheel, &t](float angle, float duration) {
    return engine::TransformTweens::LocalRotate(*wheel, {0, 0, angle}, duration).SetEase(t.rouletteIdleAnimEase);
  };
  // The middle leg covers twice the distance in twice the time, so the pace stays even. With an
  // angle of 5 and a duration of 2 it goes to -5 in 1 second, to 5 in 2 and back to 0 in 1, so a
  // loop lasts 4 seconds.
  idleSwing_ = engine::Tweens::NewSequence()
                   .Append(swing(-t.rouletteIdleAnimAngle, t.rouletteIdleAnimDuration / 2))
                   .Append(swing(t.rouletteIdleAnimAngle, t.rouletteIdleAnimDuration))
                   .Append(swing(0, t.rouletteIdleAnimDuration / 2));
  idleSwing_.SetLoops(t.rouletteIdleAnimLoops).SetTarget(*this).OnComplete([self = engine::MakeWeak(this)] {
    if (!self) return;
    self->idleDelay_ = engine::Tweens::DelayedCall(self->parts_.tuning.idleAnimDelay, [self] {
      if (self) self->PlayIdleSwing();
    });
  });
}

// The idle motion is either swinging or waiting for the next swing, so both have to be stopped, or
// the wait would start a swing during the turn.
void RouletteWindow::StopIdle() {
  idleDelay_.Kill();
  idleSwing_.Kill();
}

// canSpin_ drops before the asynchronous part starts, so a second tap while an ad is showing
// returns at once.
void RouletteWindow::Spin() {
  if (!canSpin_ || !spin_) return;
  isIdleState_ = false;
  canSpin_ = false;
  StopIdle();
  SetInteractable(parts_.mainWindowElements.SpinButton, false);
  SetInteractable(parts_.mainWindowElements.CloseButton, false);
  SpinAsync();
}

engine::Task<void> RouletteWindow::SpinAsync() {
  const engine::WeakRef<RouletteWindow> self = engine::MakeWeak(this);
  const std::optional<RouletteSpinResult> result = co_await spin_->TrySpin();
  // The window may be destroyed while the spin is awaited, so no member may be touched before this
  // test.
  if (!self) co_return;
  if (result) {
    rouletteGift_ = result->Gift;
    StartTurn(result->Sector);
    co_return;
  }
  // Not paid: nothing was counted, and the wheel is back to idle.
  canSpin_ = true;
  UpdateSpinButtonState();
  SetInteractable(parts_.mainWindowElements.CloseButton, true);
  StartIdle();
  isIdleState_ = true;
}

void RouletteWindow::StartTurn(std::int32_t sector) {
  spinDelay_ = engine::Tweens::DelayedCall(
      SpinStartDelay,
      [self = engine::MakeWeak(this), sector] {
        if (!self) return;
        const MainWindowElementsContainer& main = self->parts_.mainWindowElements;
        const GiftWindowElementsContainer& giftPage = self->parts_.giftWindowElements;
        // The steps run in this order: the turn with the first fade beside it, the gift page
        // switched on, the main page faded out, the gift faded in, and then the result filled. The
        // number of turns is drawn while the sequence is built.
        self->spinSequence_ = engine::Tweens::NewSequence()
                                  .Append(self->Fade(1, 0, main.ElementsHideAtSpin))
                                  .Join(self->ResultTurn(sector))
                                  .AppendCallback([self] {
                                    if (self) self->parts_.giftWindowElements.Show();
                                  })
                                  .Append(self->Fade(1, 0, main.ElementsHideAtResult))
                                  .Append(self->Fade(0, 1, giftPage.ElementsShowAtResult))
                                  .AppendCallback([self] {
                                    if (self) self->ShowResult();
                                  });
        self->spinSequence_.SetTarget(*self.Get());
      },
      true);
}

engine::Tween RouletteWindow::ResultTurn(int sector) {
  const RouletteWindowTuning& t = parts_.tuning;
  const int turns = DrawFullTurns(t.minRouletteAnimatedSpins, t.maxRouletteAnimatedSpins, engine::Random::Shared());
  // For sector 3 of 45 degrees and two turns this is -157.5 - 720 = -877.5.
  resultAngle_ = ResultTurnAngle(sector, t.sectorSizeAngle, turns);
  engine::Transform* wheel = parts_.mainWindowElements.Wheel;
  // Without a wheel an empty tween of the same length keeps the timing of the sequence.
  if (!wheel) return engine::Tweens::Value(0.0f, 1.0f, t.rouletteSpinDuration, [](float) {});
  // The beyond-360 mode keeps the whole turns; otherwise the wheel would take the short way to the
  // final angle.
  auto turn = engine::TransformTweens::LocalRotate(*wheel, {0, 0, resultAngle_}, t.rouletteSpinDuration,
                                                   engine::RotateMode::FastBeyond360);
  if (!t.rouletteMainAnimCurve.Keys().empty()) turn.SetEase(t.rouletteMainAnimCurve);
  return turn;
}

engine::Tween RouletteWindow::Fade(float from, float to, const std::vector<engine::CanvasGroup*>& groups) const {
  // The list is copied into the callback, so the tween does not depend on the caller's vector.
  return engine::Tweens::Value(from, to, parts_.tuning.fadeDuration, [groups](float alpha) {
    for (engine::CanvasGroup* group : groups) {
      if (group) group->SetAlpha(alpha);
    }
  });
}

void RouletteWindow::ShowResult() {
  GiftWindowElementsContainer& giftPage = parts_.giftWindowElements;
  // Enabled before the checks below, so the gift can still be taken if its view cannot be built.
  SetInteractable(giftPage.TakeGiftButton, true);
  if (!rouletteGift_ || !giftPage.GiftContainer || !templates_) return;
  engine::GameObject& object = templates_->Instantiate(settings_->ResultGiftTemplate, giftPage.GiftContainer);
  auto* view = object.GetComponent<RouletteGiftView>();
  if (!view) return;
  resultView_ = engine::MakeWeak(view);
  const RouletteGiftType type = rouletteGift_->GiftType();
  view->Initialize(static_cast<int>(type), settings_->IconOf(type),
                   RouletteViewRules::ResultText(rouletteGift_->Count(), rouletteGift_->MinCount()), true);
  view->PlayResultAnimation();
}

// Resetting the gift makes a second tap return at the first line, while isIdleState_ stays false
// and blocks closing until the fades end in BackToIdle.
void RouletteWindow::TakeGift() {
  if (!rouletteGift_ || isIdleState_) return;
  rouletteGift_->AnimateApply();
  rouletteGift_.reset();
  // The wheel still stands at the drawn sector; zero is the centre of the idle swing.
  if (engine::Transform* wheel = parts_.mainWindowElements.Wheel) wheel->SetLocalEulerAngles({0, 0, 0});
  SetInteractable(parts_.giftWindowElements.TakeGiftButton, false);
  UpdateTimerText();
  UpdateSpinsInfo();
  takeSequence_ = engine::Tweens::NewSequence()
                      .Append(Fade(1, 0, parts_.giftWindowElements.ElementsHideBeforeSpin))
                      .Append(Fade(0, 1, parts_.mainWindowElements.ElementsShowBeforeSpin))
                      .AppendCallback([self = engine::MakeWeak(this)] {
                        if (self) self->BackToIdle();
                      });
  takeSequence_.SetTarget(*this);
}

// Runs after the fades, so the gift page is already transparent when it is switched off and its
// view destroyed. canSpin_ has to be set before the button state is worked out.
void RouletteWindow::BackToIdle() {
  canSpin_ = true;
  UpdateSpinButtonState();
  SetInteractable(parts_.mainWindowElements.CloseButton, true);
  parts_.giftWindowElements.Hide();
  if (RouletteGiftView* view = resultView_.Get()) engine::Destroy(view->GetGameObject());
  resultView_ = {};
  StartIdle();
  isIdleState_ = true;
}

// Ignored during the opening, a spin and the showing of a gift, and when closing has already
// begun.
void RouletteWindow::CloseWindow() {
  if (!isIdleState_ || IsClosing()) return;
  Close();
}

int RouletteWindow::OverallUsedSpins() const { return saver_ ? saver_->GetOverallUsedSpinsNumber() : 0; }

// Input is released before the closing is announced, and the last signal carries the number of
// spins used. A window built without services sends nothing.
void RouletteWindow::BeforeClosing() {
  StopIdle();
  if (!signalBus_) return;
  signalBus_->Fire<ResumeInput>();
  signalBus_->Fire<RouletteWindowClosed>();
  signalBus_->Fire(CloseRouletteWindow{OverallUsedSpins()});
}

// Killing the tweens here also covers a window destroyed in the middle of a spin, when
// BeforeClosing may not have run.
void RouletteWindow::OnDestroy() {
  availability_.Reset();
  updated_.Reset();
  StopIdle();
  spinButtonLoop_.Kill();
  spinDelay_.Kill();
  spinSequence_.Kill();
  takeSequence_.Kill();
  Window::OnDestroy();
}

}  // namespace Game
