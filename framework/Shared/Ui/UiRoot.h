#pragma once

#include <string>

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/objects/Transform.h"
#include "engine/templates/TemplateStore.h"
#include "framework/Shared/Ui/UiBackground.h"
#include "framework/Shared/Ui/UiRootType.h"

namespace Corvath::Ui {

// A canvas of a scene that hosts windows: ordinary windows go under one container, pop-ups under another,
// and window backgrounds are made from its background template.
class UiRoot final : public engine::Component {
 public:
  UiRootType Type() const { return type_; }
  void SetType(UiRootType type) { type_ = type; }
  engine::Transform* WindowsParent() const { return windowsParent_.Get(); }
  engine::Transform* PopUpsParent() const { return popUpsParent_.Get(); }
  void SetParents(engine::Transform& windowsParent, engine::Transform& popUpsParent);
  const std::string& BackTemplate() const { return back_; }
  void SetBackTemplate(std::string path) { back_ = std::move(path); }

  // A new background as the last child of `parent`, laid out as its template says.
  UiBackground& SpawnBackground(engine::Transform& parent, engine::TemplateStore& templates) const;

 private:
  UiRootType type_ = UiRootType::Global;
  engine::WeakRef<engine::Transform> windowsParent_;
  engine::WeakRef<engine::Transform> popUpsParent_;
  std::string back_ = "UI/UiBackground";
};

}  // namespace Corvath::Ui
