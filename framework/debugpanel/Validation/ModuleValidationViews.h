#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/math/Color.h"
#include "engine/objects/Component.h"
#include "engine/objects/Routine.h"
#include "engine/templates/TemplateStore.h"
#include "engine/tweens/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/debugpanel/DebugComponent.h"
#include "framework/debugpanel/LastTabIndexProvider.h"
#include "framework/debugpanel/Validation/DebugModuleVerifier.h"

namespace Corvath::DebugPanel {

struct VerificationImage {
  Core::Modules::MessageSeverity severity = Core::Modules::MessageSeverity::Log;
  engine::WeakRef<engine::Image> image;
};

struct VerificationColor {
  Core::Modules::MessageSeverity severity = Core::Modules::MessageSeverity::Log;
  engine::Color color;
};

// One row of the validation page: the module's short name in the colour of its severity, the image of that
// severity, and each message in the colour of its own severity.
class VerificationView final : public engine::Component {
 public:
  std::vector<VerificationImage> images;
  engine::WeakRef<engine::Text> nameText;
  engine::WeakRef<engine::Text> messageText;
  std::vector<VerificationColor> colors;

  void Init(const Verification& verification);
  // The row's height becomes the message text's distance from the row's top plus its height; returns it.
  float SetSize();

 private:
  const engine::Color* ColorOf(Core::Modules::MessageSeverity severity) const;
};

// The sum of the rows' heights and the spacing between them.
float ValidationPageHeight(const std::vector<float>& rowHeights, float spacing);

// The validation page: a row for each verification, then the footer.
class ModuleValidation final : public DebugComponent {
 public:
  std::string rowTemplate;
  engine::WeakRef<engine::Transform> footer;
  engine::WeakRef<engine::RectTransform> panelRect;
  engine::WeakRef<engine::HorizontalOrVerticalLayoutGroup> layoutGroup;

  void Inject(std::shared_ptr<IDebugModuleVerifier> verifier, engine::TemplateStore& templates) {
    verifier_ = std::move(verifier);
    templates_ = &templates;
  }
  const std::vector<VerificationView*>& Views() const { return views_; }

 protected:
  void Start() override;

 private:
  engine::Routine ResizeNextFrame();
  void Resize();

  std::shared_ptr<IDebugModuleVerifier> verifier_;
  engine::TemplateStore* templates_ = nullptr;
  std::vector<VerificationView*> views_;
};

// A pulsing mark on the system tab's button while some module is not valid; it opens the panel on that tab.
class ValidationIndicator final : public engine::Component {
 public:
  float scaleAmount = 0.2f;
  float duration = 0.5f;
  engine::WeakRef<engine::Button> debugButton;

  void Inject(std::shared_ptr<IDebugModuleVerifier> verifier, std::shared_ptr<LastTabIndexProvider> lastTab) {
    verifier_ = std::move(verifier);
    lastTab_ = std::move(lastTab);
  }
  bool IsPulsing() const { return pulse_.IsActive(); }

  // The tab the indicator points at: the fourth.
  static constexpr int ValidationTabIndex = 3;

 protected:
  void Start() override;
  void OnDestroy() override { pulse_.Kill(); }

 private:
  std::shared_ptr<IDebugModuleVerifier> verifier_;
  std::shared_ptr<LastTabIndexProvider> lastTab_;
  engine::Tween pulse_;
};

}  // namespace Corvath::DebugPanel
