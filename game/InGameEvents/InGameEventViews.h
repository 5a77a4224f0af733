#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/math/Color.h"
#include "engine/objects/Component.h"
#include "engine/templates/TemplateInstantiator.h"
#include "engine/templates/TemplateStore.h"
#include "framework/Shared/Ui/Window.h"

namespace Game {

class InGameEventShortcutReminder;

// The base of the events page's cards: the event it shows and its badge; the card calls the interaction
// listener when it is to open its event.
class InGameEventShortcutView : public engine::Component {
 public:
  const std::string& EventId() const { return eventId_; }
  void SetReminder(InGameEventShortcutReminder* reminder) { reminder_ = reminder; }
  // Also hands the id to the badge, which checks at once.
  virtual void Init(const std::string& eventId);
  virtual void AddInteractionListener(std::function<void()> callback) = 0;
  // The event's title, its card picture and the colour behind the player's place.
  virtual void UpdateData(const std::string& title, const std::string& icon, const engine::Color& colour) = 0;
  virtual void DestroyView();

 private:
  std::string eventId_;
  InGameEventShortcutReminder* reminder_ = nullptr;
};

// The base of the event windows.
class InGameEventWindow : public Corvath::Ui::Window {};

// A live-event page of the home carousel ("DailyEventPage", "InGameEventsPage"): builds its views template
// into itself when it wakes.
class InGameEventPage final : public engine::Component {
 public:
  void Inject(std::shared_ptr<engine::TemplateStore> templates) { templates_ = std::move(templates); }
  void SetViewsTemplate(std::string name) { viewsTemplate_ = std::move(name); }
  // The template reader: "views" names the template built into the page.
  static void Configure(InGameEventPage& page, const nlohmann::json& properties, const engine::TemplateContext&) {
    page.SetViewsTemplate(properties.value("views", std::string()));
  }

 protected:
  void Awake() override;

 private:
  std::shared_ptr<engine::TemplateStore> templates_;
  std::string viewsTemplate_;
};

}  // namespace Game
