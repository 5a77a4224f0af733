#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/math/Color.h"
#include "engine/objects/Component.h"
#include "engine/resources/ResourceStore.h"
#include "engine/templates/TemplateStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/debugpanel/DebugComponent.h"
#include "framework/debugpanel/DebugComponentTypes.h"
#include "framework/debugpanel/DebugTabSettings.h"
#include "framework/debugpanel/DebugViewParameter.h"
#include "framework/debugpanel/IDebugPanelFactory.h"
#include "framework/debugpanel/LastTabIndexProvider.h"

namespace Corvath::DebugPanel {

class DebugPanel;
class DebugButton;
// Both start at the defaults of the options that set them ("Panel alpha" 1, "Visible debug button" on): those
// options are registered nowhere and never run, and a panel at alpha 0 would be drawn invisible.
class DebugPanelAlphaController final : public DebugViewParameterController<DebugPanel, float> {
 public:
  DebugPanelAlphaController() : DebugViewParameterController(1.0f) {}
};
class DebugButtonVisibilityController final : public DebugViewParameterController<DebugButton, bool> {
 public:
  DebugButtonVisibilityController() : DebugViewParameterController(true) {}
};

// The name shown above a component on a page.
class DebugComponentHeader final : public engine::Component {
 public:
  engine::WeakRef<engine::Text> header;
  void SetName(const std::string& componentName);
};

// One tab of the panel: its button, label and background, and the component templates of its page.
class DebugTab final : public engine::Component {
 public:
  engine::WeakRef<engine::Button> TabButton;
  engine::WeakRef<engine::Text> TabLabel;
  engine::WeakRef<engine::Image> background;
  engine::Color activeColor = engine::Color::White();
  engine::Color disabledColor = engine::Color::Black();
  std::vector<DebugComponentTemplate> components;

  // Active: the background takes activeColor and the label disabledColor; inactive: the two swap.
  void SetActive(bool active);
};

// The page under the tabs: for each component a header, the component and a separation line under `content`.
class DebugPage final : public engine::Component {
 public:
  std::string headerTemplate;
  std::string lineTemplate;
  engine::WeakRef<engine::Transform> content;

  void Inject(engine::TemplateStore& templates) { templates_ = &templates; }
  void AddPanelComponents(const std::vector<DebugComponentTemplate>& components);

 private:
  void DeletePreviousComponents();
  void SetNewComponents(const std::vector<DebugComponentTemplate>& components);

  engine::TemplateStore* templates_ = nullptr;
};

// The overlay of tabs and pages. It builds its tabs from the component templates when it starts and opens
// the remembered tab.
class DebugPanel final : public DebugViewParameter<float> {
 public:
  std::vector<engine::WeakRef<DebugTab>> tabs;
  engine::WeakRef<DebugPage> debugPage;
  engine::WeakRef<engine::CanvasGroup> canvasGroup;

  void Inject(std::shared_ptr<DebugPanelAlphaController> alpha, std::shared_ptr<DebugTabSettings> settings,
              std::shared_ptr<LastTabIndexProvider> lastTab, engine::ResourceStore& resources,
              engine::TemplateStore& templates);

  void ApplyValue(float alpha) override;
  // Removes the panel.
  void Close();
  void ActivateTab(DebugTab& tab);

  DebugTab* CurrentTab() const { return currentTab_.Get(); }
  const std::vector<std::string>& Ids() const { return ids_; }

 protected:
  void Start() override;

 private:
  void InitializeTabs();
  void SetUpTab(DebugTab& tab, const std::string& id);
  // Every template whose tab id is none of the ids, whatever its needToShow.
  std::vector<DebugComponentTemplate> WithUnknownTab() const;
  // The remembered tab when it names one of the tabs; otherwise the first, remembered as 0.
  int OpeningIndex();

  std::shared_ptr<DebugPanelAlphaController> alpha_;
  std::shared_ptr<DebugTabSettings> settings_;
  std::shared_ptr<LastTabIndexProvider> lastTab_;
  const engine::ResourceStore* resources_ = nullptr;
  engine::TemplateStore* templates_ = nullptr;
  engine::WeakRef<DebugTab> currentTab_;
  std::vector<std::string> ids_;
  std::vector<DebugComponentTemplate> components_;
};

// The button that would open the panel. It removes its own object as soon as it wakes, so the panel is never
// opened from the game.
class DebugButton final : public DebugViewParameter<bool> {
 public:
  engine::WeakRef<engine::CanvasGroup> canvasGroup;

  void Inject(std::shared_ptr<IDebugPanelFactory> factory,
              std::shared_ptr<DebugButtonVisibilityController> visibility) {
    factory_ = std::move(factory);
    visibility_ = std::move(visibility);
  }
  void ApplyValue(bool visible) override;
  void ShowDebugPanel();

 protected:
  void Awake() override;
  void Start() override;

 private:
  std::shared_ptr<IDebugPanelFactory> factory_;
  std::shared_ptr<DebugButtonVisibilityController> visibility_;
  engine::WeakRef<DebugPanel> panel_;
};

// Marks the object under which the panel is created.
class DebugPanelRoot final : public engine::Component {};

// Shows the application's version text when it starts.
class BuildVersionDebug final : public DebugComponent {
 public:
  engine::WeakRef<engine::Text> label;

 protected:
  void Start() override;
};

}  // namespace Corvath::DebugPanel
