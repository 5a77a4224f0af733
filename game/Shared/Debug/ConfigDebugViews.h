#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/Advertiser/AdsConfigs.h"
#include "engine/async/Task.h"
#include "engine/core/Lifetime.h"
#include "engine/templates/TemplateStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/debugpanel/DebugComponent.h"
#include "framework/notifications/INotificationsProvider.h"
#include "game/Shared/ILevelProvider.h"
#include "game/Shared/LevelConfig.h"
#include "platform/analytics/IAnalyticsServiceClient.h"

namespace Game::Debug {

// One line of the level configuration viewer: its height is its text's line
// count times `lineHeight`.
class LevelConfigElement final : public engine::Component {
 public:
  float lineHeight = 40;

  void SetInscription(engine::Text* inscription) { configInscription_ = engine::MakeWeak(inscription); }
  void Setup(const std::string& text);
  void SetText(const std::string& text);
  float CalculatedHeight() const { return calculatedHeight_; }

 private:
  engine::WeakRef<engine::Text> configInscription_;
  float calculatedHeight_ = 0;
};

// The lines of a level configuration, "Name: <b>value</b>" with the value as
// JSON, in the record's order.
std::vector<std::string> LevelConfigLines(const LevelConfig& config);

// Lists the current level's configuration, one line each, and grows the panel
// by the lines' heights.
class LevelConfigDebug final : public Corvath::DebugPanel::DebugComponent {
 public:
  void Inject(std::shared_ptr<ILevelProvider> levelProvider, engine::TemplateStore& templates) {
    levelProvider_ = std::move(levelProvider);
    templates_ = &templates;
  }
  void SetLayout(std::string lineTemplate, engine::RectTransform* panelRect) {
    lineTemplate_ = std::move(lineTemplate);
    panelRect_ = engine::MakeWeak(panelRect);
  }
  const std::vector<engine::WeakRef<LevelConfigElement>>& Elements() const { return elements_; }
  void ResizeView();

 protected:
  void Start() override;

 private:
  std::shared_ptr<ILevelProvider> levelProvider_;
  engine::TemplateStore* templates_ = nullptr;
  std::string lineTemplate_;
  engine::WeakRef<engine::RectTransform> panelRect_;
  std::vector<engine::WeakRef<LevelConfigElement>> elements_;
};

// The compact JSON text of the whole ad configuration.
std::string AdsConfigsText(const Corvath::Ads::AdsConfigs& configs);

// Shows the ad configuration as JSON when it starts.
class InterstitialConfigDebug final : public Corvath::DebugPanel::DebugComponent {
 public:
  void Inject(std::shared_ptr<Corvath::Ads::AdsConfigs> configs) { InterstitialConfig = std::move(configs); }
  void SetText(engine::Text* text) { text_ = engine::MakeWeak(text); }

  std::shared_ptr<Corvath::Ads::AdsConfigs> InterstitialConfig;

 protected:
  void Start() override;

 private:
  engine::WeakRef<engine::Text> text_;
};

// "Id: 3 Time: 12/28/2026 09:00:00 \n" for each notification, its time in the
// device's local time.
std::string NotificationsListText(const std::vector<Corvath::Notifications::Notification>& notifications);

// The delivered and the intended notifications, as texts.
class NotificationsDebug final : public Corvath::DebugPanel::DebugComponent {
 public:
  void Inject(std::shared_ptr<Corvath::Notifications::INotificationsProvider> notifications) {
    notifications_ = std::move(notifications);
  }
  void SetTexts(engine::Text* delivered, engine::Text* intended) {
    delivered_ = engine::MakeWeak(delivered);
    intended_ = engine::MakeWeak(intended);
  }

 protected:
  void Start() override;

 private:
  std::shared_ptr<Corvath::Notifications::INotificationsProvider> notifications_;
  engine::WeakRef<engine::Text> delivered_;
  engine::WeakRef<engine::Text> intended_;
};

// Writes the analytics service's app instance id to the log once it is known.
class UserIdDebug final : public Corvath::DebugPanel::DebugComponent {
 public:
  void Inject(std::shared_ptr<platform::analytics::IAppInstanceIdSource> source) { source_ = std::move(source); }

 protected:
  void Start() override;

 private:
  engine::Task<void> LogAppInstanceId();

  std::shared_ptr<platform::analytics::IAppInstanceIdSource> source_;
};

// A page that carries the controls of another tool in its children (the version
// label, the medium-rectangle panel's open button, the sort mode's switches,
// the roulette's and the shop's testers' panels, the time attack's extra-bottle
// switches).
class ToolPageDebug final : public Corvath::DebugPanel::DebugComponent {};

}  // namespace Game::Debug
