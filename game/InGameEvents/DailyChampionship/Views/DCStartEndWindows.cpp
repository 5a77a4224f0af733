/*
 * Runs the two windows around an event: the invitation to join it, and the result with its reward.
 * Both take their services through Inject, which must come before Start, since Start returns at
 * once without them and the button handlers use them unchecked. Start blocks input and fills the
 * view, and each button fires ResumeInput before it closes the window. Other parts of the game
 * learn of joins, claims and page switches by signals.
 */
#include "game/InGameEvents/DailyChampionship/Views/DCStartEndWindows.h"

#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/tweens/TransformTweens.h"
#include "game/InGameEvents/DailyChampionship/DCSignals.h"
#include "game/InGameEvents/DailyChampionship/Views/DCViewRules.h"
#include "game/Shared/GameStatus.h"
#include "game/Shared/ShellSignals.h"

namespace Game {

void DCEventStartedWindow::Inject(std::shared_ptr<engine::SignalBus> signalBus,
                                  std::shared_ptr<DCSaveableComponent> championship, std::shared_ptr<DCConfigs> configs,
                                  std::shared_ptr<DCViewsSettings> views, std::shared_ptr<IGameStatusProvider> status,
                                  std::shared_ptr<InGameEventViewResolver> eventViews,
                                  std::shared_ptr<IDCWindows> windows) {
  signalBus_ = std::move(signalBus);
  championship_ = std::move(championship);
  configs_ = std::move(configs);
  views_ = std::move(views);
  status_ = std::move(status);
  eventViews_ = std::move(eventViews);
  windows_ = std::move(windows);
}

void DCEventStartedWindow::Start() {
  if (!signalBus_) return;  // not injected: a template laid out alone
  signalBus_->Fire<BlockInput>();
  if (parts_.prizesContainer != nullptr) parts_.prizesContainer->SetActive(true);
  FillRewardIcons();
}

// Each reward kind of the running event's set once, by its best place; icons left over are hidden.
void DCEventStartedWindow::FillRewardIcons() {
  // Icons begin at zero scale so that the tween below can grow them into view.
  for (engine::Image* icon : parts_.rewardIcons) icon->GetTransform().SetLocalScale({0, 0, 0});
  const auto running = championship_->CurrentlyRunningEvent();
  // Each lookup depends on the one before: with no running event, no id, no config or no reward
  // set, `types` stays empty and all icons are left over.
  const DCEventConfig* event = running && running->EventId ? configs_->FindEventConfigIgnoringCase(*running->EventId) : nullptr;
  const DCRewardConfig* rewards = event != nullptr ? configs_->GetRewardConfig(event->RewardsSetId) : nullptr;
  const std::vector<RewardType> types =
      rewards != nullptr ? DCDistinctRewardTypesByPlace(rewards->Rewards) : std::vector<RewardType>();
  for (std::size_t i = 0; i < parts_.rewardIcons.size(); ++i) {
    engine::Image& icon = *parts_.rewardIcons[i];
    if (i >= types.size()) {
      // The parent is switched off rather than the icon, so anything else under that parent goes
      // with it.
      if (engine::Transform* parent = icon.GetTransform().Parent()) parent->GetGameObject().SetActive(false);
      continue;
    }
    if (const RewardsIcon* picture = views_->GetRewardIconByType(types[i])) icon.SetSprite(picture->Icon);
    // The starts are staggered by index: the first three icons wait 0, 0.1 and 0.2, so they appear
    // one after another.
    engine::TransformTweens::Scale(icon.GetTransform(), 1.0f, 0.3f).SetDelay(0.1f * static_cast<float>(i)).SetTarget(icon);
  }
}

void DCEventStartedWindow::ReportLevelStart() {
  if (openedFromGame_) signalBus_->Fire<LevelStartedAnalyticsSignal>();
}

void DCEventStartedWindow::PlayEvent() {
  // Registration is saved before the join is announced, so a listener that asks the championship
  // finds the player already registered.
  championship_->SetPlayerRegisteredOnEvent(true);
  signalBus_->Fire<ResumeInput>();
  signalBus_->Fire(PlayerJoinedDCEvent{JoinDCEventResource::EventStartScreen});
  signalBus_->Fire(DCEventStartedWindowClosed{ClosedWindowButtonType::Join});
  ReportLevelStart();
  if (!championship_->IsTutorialShown()) {
    // Set before the tutorial opens; this flag is what sends every later join down the other
    // branch.
    championship_->SetTutorial(true);
    GoToEventsPageTutorial();
  } else {
    // Only a player outside a level is taken to the events page. A join at LevelStarted fires no
    // switch and the level goes on.
    const GameState state = status_->CurrentStatus()->State;
    if (state == GameState::Initial || state == GameState::AtHomeScreen) signalBus_->Fire<SwitchToEventsHomePage>();
  }
  Close();
}

void DCEventStartedWindow::GoToEventsPageTutorial() {
  // From a level the screen fades for the way home; at home nothing would fade it back.
  if (openedFromGame_) signalBus_->Fire<FadeIn>();
  const auto running = championship_->CurrentlyRunningEvent();
  if (running && running->EventId) {
    // The view is opened only to lie ready beneath the tutorial, so it is hidden at once; a null
    // result means there is nothing to hide.
    if (InGameEventWindow* window = eventViews_->OpenEventView(*running->EventId, InGameEventType::DailyChampionshipEvent)) window->Hide();
  }
  // The tutorial opens before the switch signals go out, and it is told whether the player came
  // from a level.
  windows_->OpenEventsPageTutorialWindow(openedFromGame_);
  if (openedFromGame_) signalBus_->Fire<SwitchingToHome>();
  signalBus_->Fire<SwitchToEventsHomePage>();
}

void DCEventStartedWindow::CloseWindow() {
  engine::Log::Info("first level started");
  // Here the level's start is reported before input resumes, while PlayEvent reports it after the
  // closed signal; the tests hold both orders.
  ReportLevelStart();
  signalBus_->Fire<ResumeInput>();
  signalBus_->Fire(DCEventStartedWindowClosed{ClosedWindowButtonType::Later});
  Close();
}

void DCEventEndedWindow::Inject(std::shared_ptr<engine::SignalBus> signalBus,
                                std::shared_ptr<DCSaveableComponent> championship,
                                std::shared_ptr<DCLeaderboard> leaderboard, std::shared_ptr<DCConfigs> configs,
                                std::shared_ptr<DCRewardProvider> rewards, std::shared_ptr<DCViewsSettings> views,
                                std::shared_ptr<DailyChampionshipSettings> icons) {
  signalBus_ = std::move(signalBus);
  championship_ = std::move(championship);
  leaderboard_ = std::move(leaderboard);
  configs_ = std::move(configs);
  rewards_ = std::move(rewards);
  views_ = std::move(views);
  icons_ = std::move(icons);
}

void DCEventEndedWindow::Start() {
  if (!rewards_) return;  // not injected: a template laid out alone
  // Checked before BlockInput, because a window that closes here never reaches Collect, which is
  // what resumes input.
  if (!rewards_->Reward()) {
    Close();
    return;
  }
  signalBus_->Fire<BlockInput>();
  UpdateView();
}

void DCEventEndedWindow::UpdateView() {
  const auto& passed = championship_->LastPassedEvent();
  const std::string eventId = passed && passed->EventId ? *passed->EventId : std::string();
  if (const DCEventConfig* event = configs_->FindEventConfigIgnoringCase(eventId)) {
    if (parts_.title != nullptr) parts_.title->SetText(event->EventName);
    // The picture is found step by step: event, task, icon set, then its first End icon. A gap at
    // any step leaves the image as it was, with the title already set.
    const DCTaskConfig* task = configs_->GetTaskOfEvent(eventId);
    const DCTasksSettings* set = task != nullptr ? icons_->GetTaskSettingsById(task->IconsSetId) : nullptr;
    const EventIconData* end = set != nullptr ? set->FirstIcon(EventIconType::End) : nullptr;
    if (parts_.icon != nullptr && end != nullptr) parts_.icon->SetSprite(end->Icon);
  }
  std::optional<int> playerPlace;
  if (passed) {
    // The leaderboard is asked for the event's own end time, not the present, so the place shown
    // is the one held when the event ended.
    if (const auto record = leaderboard_->GetPlayerRecord(passed->GetEndDateTime())) playerPlace = record->Place;
  }
  const int place = DCEndedWindowPlace(playerPlace);
  // Index i stands for place i + 1, so place 2 lights only index 1. A place beyond the icons
  // lights none and shows only as the number in the text.
  for (std::size_t i = 0; i < parts_.placeIcons.size(); ++i) parts_.placeIcons[i]->SetActive(static_cast<int>(i) + 1 == place);
  if (parts_.placeText != nullptr) parts_.placeText->SetText(std::to_string(place));
  if (const auto& reward = rewards_->Reward()) {
    const RewardsIcon* picture = views_->GetRewardIconByType(reward->RewardType);
    if (parts_.rewardImage != nullptr && picture != nullptr) parts_.rewardImage->SetSprite(picture->Icon);
    if (parts_.rewardAmount != nullptr) parts_.rewardAmount->SetText("+" + std::to_string(reward->RewardAmount));
  }
}

void DCEventEndedWindow::Collect() {
  signalBus_->Fire<ResumeInput>();
  // The window only announces the claim; granting the reward is left to whoever handles the
  // signal.
  signalBus_->Fire<ClaimDCReward>();
  Close();
}

}  // namespace Game
