/*
 * Creates panels in two stages: the proxy can exist before any scene is loaded, and its first
 * successful lookup of the panel root builds the inner factory that instantiates the template.
 */
#include "framework/debugpanel/DebugPanelFactory.h"

#include "engine/objects/GameObject.h"
#include "framework/Scripts/Context/LoadedScenes.h"

namespace Corvath::DebugPanel {

DebugPanel* DebugPanelFactoryNormal::Create() {
  if (!root_) return nullptr;
  engine::GameObject& made = templates_.Instantiate(panelTemplate_, &root_->GetTransform());
  made.GetTransform().SetAsLastSibling();
  return made.GetComponent<DebugPanel>();
}

DebugPanel* DebugPanelFactoryProxy::Create() {
  if (!normal_) {
    DebugPanelRoot* root = Core::LoadedScenes::FindFirst<DebugPanelRoot>(true);
    // `normal_` stays empty here, so the next call looks for the root again.
    if (root == nullptr || templates_ == nullptr) return nullptr;
    templates_->Load(PanelTemplate);
    normal_ = std::make_unique<DebugPanelFactoryNormal>(*templates_, std::string(PanelTemplate), *root);
  }
  return normal_->Create();
}

}  // namespace Corvath::DebugPanel
