/*
 * Keeps a root's containers by weak reference and builds window backgrounds from its template.
 */
#include "framework/Shared/Ui/UiRoot.h"

#include <stdexcept>

#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"

namespace Corvath::Ui {

void UiRoot::SetParents(engine::Transform& windowsParent, engine::Transform& popUpsParent) {
  windowsParent_ = engine::MakeWeak(&windowsParent);
  popUpsParent_ = engine::MakeWeak(&popUpsParent);
}

UiBackground& UiRoot::SpawnBackground(engine::Transform& parent, engine::TemplateStore& templates) const {
  engine::GameObject& object = templates.Instantiate(back_, &parent);
  if (auto* background = object.GetComponent<UiBackground>()) return *background;
  // The instance already hangs under `parent`, so it is removed before throwing; otherwise each
  // failed attempt would leave an object behind.
  engine::Destroy(object);
  throw std::runtime_error("the background template " + back_ + " has no UiBackground");
}

}  // namespace Corvath::Ui
