/*
 * Fills debug panel pages when they start, with the current level's configuration, the ad
 * configuration and the notification lists; the app instance id goes to the log instead. The level
 * page makes one object per property, lets each work out its height from its text, then grows the
 * panel by the sum. Injection has to come before Start, which uses the injected services directly.
 * Text targets are weak references and are skipped when gone.
 */
#include "game/Shared/Debug/ConfigDebugViews.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "game/Shared/Debug/AdsConfigsJson.h"

namespace Game::Debug {
namespace {

// The property's line: its name, then its value as indented JSON in bold.
std::string ConfigLine(const std::string& name, const nlohmann::json& value) {
  // A list or object with content spreads over several lines here, which is why Setup counts line
  // breaks.
  return name + ": <b>" + value.dump(4) + "</b>";
}

// The platform's general date-and-time form, month/day/year
// hours:minutes:seconds, in local time.
std::string LocalGeneralDateTime(Corvath::Saves::UtcTime time) {
  const std::time_t seconds =
      std::chrono::system_clock::to_time_t(std::chrono::time_point_cast<std::chrono::seconds>(time));
  std::tm local{};
  localtime_r(&seconds, &local);
  // Has room for the 19 characters of a form such as 12/28/2026 09:00:00 and the terminator.
  char text[32];
  const std::size_t length = std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &local);
  return std::string(text, length);
}

}  // namespace

void LevelConfigElement::Setup(const std::string& text) {
  SetText(text);
  // One more than the breaks, so empty text still takes a line; two breaks give 3 lines, or 120 at
  // the default height of 40.
  const auto lines = static_cast<float>(std::count(text.begin(), text.end(), '\n') + 1);
  calculatedHeight_ = lineHeight * lines;
  if (auto* rect = dynamic_cast<engine::RectTransform*>(&GetGameObject().GetTransform())) {
    rect->SetSizeDelta({rect->SizeDelta().x, calculatedHeight_});
  }
}

void LevelConfigElement::SetText(const std::string& text) {
  if (configInscription_) configInscription_->SetText(text);
}

std::vector<std::string> LevelConfigLines(const LevelConfig& config) {
  return {ConfigLine("LevelId", config.LevelId), ConfigLine("AreaId", config.AreaId),
          ConfigLine("GatheredFigureId", config.GatheredFigureId),
          ConfigLine("CharactersAmount", config.CharactersAmount), ConfigLine("IsTutorial", config.IsTutorial)};
}

void LevelConfigDebug::Start() {
  const std::shared_ptr<Level> level = levelProvider_->CurrentLevel();
  if (!level || !level->Config()) return;
  for (const std::string& line : LevelConfigLines(*level->Config())) {
    engine::GameObject& object = templates_->Instantiate(lineTemplate_, &GetGameObject().GetTransform());
    auto* element = object.GetComponent<LevelConfigElement>();
    if (element == nullptr) continue;
    element->Setup(line);
    elements_.push_back(engine::MakeWeak(element));
  }
  // Comes last, because an element has no height until its Setup has run.
  ResizeView();
}

void LevelConfigDebug::ResizeView() {
  if (!panelRect_) return;
  float added = 0;
  for (const auto& element : elements_) {
    if (element) added += element->CalculatedHeight();
  }
  // Adds to the present height, so it is meant for one call per set of lines: a panel of 100 with
  // lines of 40 and 120 becomes 260, and another call would add 160 more.
  panelRect_->SetSizeDelta({panelRect_->SizeDelta().x, panelRect_->SizeDelta().y + added});
}

std::string AdsConfigsText(const Corvath::Ads::AdsConfigs& configs) {
  return Corvath::Saves::SaveJson::ToJson(configs).dump();
}

void InterstitialConfigDebug::Start() {
  if (text_) text_->SetText(AdsConfigsText(*InterstitialConfig));
}

std::string NotificationsListText(const std::vector<Corvath::Notifications::Notification>& notifications) {
  std::string text;
  for (const auto& notification : notifications) {
    text += "Id: " + std::to_string(notification.Id) + " Time: " + LocalGeneralDateTime(notification.ShowTime) + " \n";
  }
  return text;
}

void NotificationsDebug::Start() {
  if (delivered_) delivered_->SetText(NotificationsListText(notifications_->DeliveredNotifications()));
  if (intended_) intended_->SetText(NotificationsListText(notifications_->IntendedNotifications()));
}

void UserIdDebug::Start() { LogAppInstanceId(); }

engine::Task<void> UserIdDebug::LogAppInstanceId() {
  // Binds the task to this component's token before waiting, since the id may arrive after the
  // page is gone.
  co_await engine::OwnedBy(Token());
  const std::string id = co_await source_->GetAppInstanceIdAsync();
  engine::Log::Info("Firebase ID: " + id);
}

}  // namespace Game::Debug
