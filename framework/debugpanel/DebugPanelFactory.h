#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Lifetime.h"
#include "engine/templates/TemplateStore.h"
#include "framework/debugpanel/DebugPanel.h"
#include "framework/debugpanel/IDebugPanelFactory.h"

namespace Corvath::DebugPanel {

// Builds panels from the template under the root, each drawn over everything there.
class DebugPanelFactoryNormal final : public IDebugPanelFactory {
 public:
  DebugPanelFactoryNormal(engine::TemplateStore& templates, std::string panelTemplate, DebugPanelRoot& root)
      : templates_(templates), panelTemplate_(std::move(panelTemplate)), root_(engine::MakeWeak(&root)) {}

  // Null once the root is gone.
  DebugPanel* Create() override;

 private:
  engine::TemplateStore& templates_;
  std::string panelTemplate_;
  engine::WeakRef<DebugPanelRoot> root_;
};

// The factory the container binds: on first use it finds the panel template "Debug Panel" and the panel root
// of the loaded scenes, and hands every request to a DebugPanelFactoryNormal over them.
class DebugPanelFactoryProxy final : public IDebugPanelFactory {
 public:
  static constexpr std::string_view PanelTemplate = "Debug Panel";

  void Inject(engine::TemplateStore& templates) { templates_ = &templates; }
  // Null without a panel root in the loaded scenes.
  DebugPanel* Create() override;

 private:
  engine::TemplateStore* templates_ = nullptr;
  std::unique_ptr<DebugPanelFactoryNormal> normal_;
};

}  // namespace Corvath::DebugPanel
