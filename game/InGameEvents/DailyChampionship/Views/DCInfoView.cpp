/*
 * Creates the championship's bar and places its markers by points. The loader checks that an event
 * runs and that this player may see the bar, picks the limited or unlimited template and calls
 * Init. Init hides the bar and waits for the network date; its callback lays out one marker per
 * record and then starts the fade. The bar and its markers are held by weak references, because
 * their objects can be destroyed from elsewhere.
 */
#include "game/InGameEvents/DailyChampionship/Views/DCInfoView.h"

#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "framework/Shared/Ui/UiTweenExtensions.h"
#include "game/InGameEvents/DailyChampionship/Views/DCBarLayout.h"

namespace Game {

void DCInfoView::Hide() {
  GetGameObject().SetActive(false);
  if (parts_.canvasGroup == nullptr) return;
  // Deactivating the object is not enough: LayOut activates it again, and the bar must still be
  // transparent then for the fade to start from.
  parts_.canvasGroup->SetAlpha(0);
  parts_.canvasGroup->SetInteractable(false);
  parts_.canvasGroup->SetBlocksRaycasts(false);
}

// Returns null when there is no template store or container, or when the template has no
// DCPlaceView. In the last case the new object is destroyed again, so no stray child stays in the
// container.
DCPlaceView* DCInfoView::CreateMarker() {
  if (templates_ == nullptr || parts_.placesContainer == nullptr) return nullptr;
  engine::GameObject& object = templates_->Instantiate(placeViewTemplate_, parts_.placesContainer);
  auto* marker = object.GetComponent<DCPlaceView>();
  if (marker == nullptr) {
    engine::Logger{"DailyChampionship"}.Error("The place marker template \"" + placeViewTemplate_ +
                                              "\" holds no marker");
    engine::Destroy(object);
  }
  return marker;
}

void DCInfoView::ClearMarkers() {
  for (auto& marker : markers_) {
    if (marker) engine::Destroy(marker->GetGameObject());
  }
  markers_.clear();
}

void DCInfoView::LayOut(const std::vector<DCBarRecord>& recordsHighestFirst, int maxLevels, bool playerJoined) {
  GetGameObject().SetActive(true);
  ClearMarkers();
  if (parts_.placesContainer == nullptr) return;
  std::vector<int> progress;
  progress.reserve(recordsHighestFirst.size());
  for (const DCBarRecord& record : recordsHighestFirst) progress.push_back(record.progress);
  // A limited bar is scaled by the level goal, an unlimited one by the participants' own points.
  const DCBarScale scale = parts_.isLimited ? DCBarScale::Limited(maxLevels) : DCBarScale::Unlimited(progress);
  const std::vector<float> x =
      DCBarMarkerPositions(progress, parts_.placesContainer->GetRect().width, scale, parts_.minSpace);
  DCPlaceView* playerMarker = nullptr;
  // Runs from the lowest record to the highest, so higher places become later siblings and are
  // drawn over lower ones where markers overlap. Three records give i = 2, 1, 0; an empty list
  // fails the first test and the body never runs.
  for (auto i = recordsHighestFirst.size(); i-- > 0;) {
    DCPlaceView* marker = CreateMarker();
    if (marker == nullptr) return;
    const DCBarRecord& record = recordsHighestFirst[i];
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&marker->GetTransform())) rect->SetAnchoredPosition({x[i], 0});
    marker->Init(record.place, record.isPlayer && playerJoined);
    if (record.isPlayer) playerMarker = marker;
    markers_.push_back(engine::MakeWeak(marker));
  }
  // Done after the loop, since markers created later would otherwise cover the player's.
  if (playerMarker != nullptr) playerMarker->GetTransform().SetAsLastSibling();
}

void DCInfoView::FadeIn(float delay) {
  const DCBarFadeIn when = DCBarFadeInFor(delay);
  if (when == DCBarFadeIn::Never || parts_.canvasGroup == nullptr) return;
  // Ends an earlier fade, so that two tweens do not drive the same alpha.
  fade_.Kill();
  engine::CanvasGroup* group = parts_.canvasGroup;
  // The bar takes taps only once the fade is complete. The callback touches just the group, so it
  // holds that weakly and not the bar.
  fade_ = Corvath::Ui::UiTweenExtensions::FadeIn(*group, parts_.fadeInDuration)
              .SetDelay(when == DCBarFadeIn::AfterDelay ? delay : 0)
              .SetTarget(*group)
              .OnComplete([self = engine::MakeWeak(group)] {
                if (!self) return;
                self->SetInteractable(true);
                self->SetBlocksRaycasts(true);
              });
}

void DCInfoView::OnDestroy() {
  fade_.Kill();
  if (dateWait_) dateWait_->Cancel();
}

void DCInfoView::Inject(std::shared_ptr<DCSaveableComponent> championship, std::shared_ptr<DCConfigs> configs,
                        std::shared_ptr<DCLeaderboard> leaderboard, std::shared_ptr<IGlobalDateTimeProvider> dateTime,
                        std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<InGameEventViewResolver> events,
                        std::vector<std::shared_ptr<IDCWindows>> windows, std::shared_ptr<DCViewsSettings> settings,
                        std::shared_ptr<engine::TemplateStore> templates) {
  championship_ = std::move(championship);
  configs_ = std::move(configs);
  leaderboard_ = std::move(leaderboard);
  events_ = std::move(events);
  // Only the first entry is used. An empty list leaves windows_ null, and a tap by a player who
  // has not joined then does nothing.
  windows_ = windows.empty() ? nullptr : std::move(windows.front());
  dateWait_ = std::make_unique<NetworkDateWait>(std::move(dateTime), std::move(signalBus));
  ownedTemplates_ = std::move(templates);
  // InjectMarkers stores a plain pointer, so ownedTemplates_ has to keep the store alive for as
  // long as the bar uses it.
  InjectMarkers(*ownedTemplates_, settings->DCPlaceView);
}

void DCInfoView::Init(float delay) {
  // Kept in a member because the fade starts later, inside the date callback.
  delay_ = delay;
  Hide();
  if (!championship_ || !championship_->IsCurrentlyRunningEventExists()) return;
  dateWait_->With([self = engine::MakeWeak(this)](Corvath::Saves::UtcTime now) {
    if (!self) return;
    // Layout comes first because it activates the object that Hide switched off.
    self->LayOutWith(now);
    self->FadeIn(self->delay_);
  });
}

void DCInfoView::LayOutWith(Corvath::Saves::UtcTime now) {
  const auto running = championship_->CurrentlyRunningEvent();
  const DCTaskConfig* task = running && running->EventId ? configs_->GetTaskOfEvent(*running->EventId) : nullptr;
  std::vector<DCBarRecord> records;
  // LayOut expects the highest record first, so the list is copied in the order it arrives.
  for (const DCLeaderboardRecord& record : leaderboard_->GetSortedLeaderboard(now)) {
    records.push_back({record.Place, record.Progress, record.IsPlayer});
  }
  LayOut(records, task != nullptr ? task->MaxLevels : 0, championship_->IsPlayerRegistered());
}

void DCInfoView::OpenEventForPlayer() {
  if (!championship_) return;
  if (!championship_->IsPlayerRegistered()) {
    if (windows_) windows_->OpenEventStartedWindow(true);
    return;
  }
  const auto running = championship_->CurrentlyRunningEvent();
  std::optional<std::string> eventId = running ? running->EventId : std::nullopt;
  // The event can end while the bar is still on screen; the last passed event's id then lets the
  // tap open its leaderboard.
  if (!eventId && championship_->LastPassedEvent()) eventId = championship_->LastPassedEvent()->EventId;
  if (eventId && events_) events_->OpenEventView(*eventId, InGameEventType::DailyChampionshipEvent);
}

void DCInfoLoader::Inject(std::shared_ptr<DCSaveableComponent> championship, std::shared_ptr<DCConfigs> configs,
                          std::shared_ptr<DCViewsSettings> settings, std::shared_ptr<engine::TemplateStore> templates) {
  championship_ = std::move(championship);
  configs_ = std::move(configs);
  settings_ = std::move(settings);
  templates_ = std::move(templates);
}

void DCInfoLoader::Start() {
  if (parts_.autoStart) StartLoader();
}

void DCInfoLoader::StartLoader() {
  engine::Log::Info("Championship start loader");
  if (!championship_ || !championship_->IsCurrentlyRunningEventExists()) return;
  if (!configs_->ShowLeaderboardBarIfPlayerNotRegistered() && !championship_->IsPlayerRegistered()) return;
  const auto running = championship_->CurrentlyRunningEvent();
  const DCTaskConfig* task = running->EventId ? configs_->GetTaskOfEvent(*running->EventId) : nullptr;
  // A missing task or a goal of 0 counts as unlimited, while MaxLevels 30 selects the limited
  // template.
  const bool limited = task != nullptr && task->MaxLevels > 0;
  // A repeated call replaces the former bar. The weak reference tests as empty if that bar is
  // already gone.
  if (bar_) engine::Destroy(bar_->GetGameObject());
  engine::GameObject& object = templates_->Instantiate(limited ? settings_->LimitedInfoView : settings_->UnlimitedInfoView,
                                                       parts_.parent != nullptr ? parts_.parent : &GetTransform());
  DCInfoView* bar = object.GetComponent<DCInfoView>();
  if (bar == nullptr) {
    engine::Logger{"DailyChampionship"}.Error("The bar template holds no bar");
    return;
  }
  bar_ = engine::MakeWeak(bar);
  bar->Init(parts_.delay);
}

}  // namespace Game
