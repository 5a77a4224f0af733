/*
 * Shows the module verifications as rows on a debug page and draws attention to them while a
 * module is invalid. ModuleValidation makes a row from the template for each verification, fills
 * it through Init and, a frame later, measures the rows to set the page's height.
 * ValidationIndicator asks the same verifier and either hides itself or pulses.
 */
#include "framework/debugpanel/Validation/ModuleValidationViews.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "engine/objects/GameObject.h"
#include "engine/tweens/TransformTweens.h"

namespace Corvath::DebugPanel {
namespace {

using Core::Modules::MessageSeverity;

// The part after the last dot ("Corvath.DebugPanel" gives "DebugPanel").
std::string ShortModuleName(std::string_view module) {
  const auto dot = module.rfind('.');
  return std::string(dot == std::string_view::npos ? module : module.substr(dot + 1));
}

std::string HexRgb(const engine::Color& color) {
  // The clamp keeps each channel within two hex digits, so six digits and the terminator fit the
  // eight bytes of text. A channel of 0.5 becomes 127.5, which lround takes to 128, written as 80.
  auto channel = [](float value) { return static_cast<unsigned>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); };
  char text[8];
  std::snprintf(text, sizeof text, "%02X%02X%02X", channel(color.r), channel(color.g), channel(color.b));
  return text;
}

}  // namespace

// Null means that the severity has no configured colour: the name then keeps its colour and a
// message falls back to white. The result points into colors, so it is valid only while that
// vector is unchanged.
const engine::Color* VerificationView::ColorOf(MessageSeverity severity) const {
  const auto found =
      std::find_if(colors.begin(), colors.end(), [&](const auto& each) { return each.severity == severity; });
  return found == colors.end() ? nullptr : &found->color;
}

void VerificationView::Init(const Verification& verification) {
  const MessageSeverity severity = verification.GetSeverity();
  if (nameText) nameText->SetText(ShortModuleName(verification.module));
  // Every image is switched off first, so whatever the template left active, only the one for the
  // highest severity ends up visible.
  for (const VerificationImage& each : images) {
    if (each.image) each.image->GetGameObject().SetActive(false);
  }
  const auto shown =
      std::find_if(images.begin(), images.end(), [&](const auto& each) { return each.severity == severity; });
  if (shown != images.end() && shown->image) shown->image->GetGameObject().SetActive(true);
  if (const engine::Color* color = ColorOf(severity); color != nullptr && nameText) nameText->SetColor(*color);
  if (!verification.HasMessages() || !messageText) return;
  std::string lines;
  for (const auto& message : *verification.messages) {
    const engine::Color* color = ColorOf(message.Severity);
    lines += "<color=#" + HexRgb(color != nullptr ? *color : engine::Color::White()) + ">" + message.Message + "\n";
  }
  // HasMessages held above, so lines ends with a newline here; pop_back on an empty string would
  // be undefined.
  lines.pop_back();
  messageText->SetText(std::move(lines));
}

float VerificationView::SetSize() {
  auto* row = dynamic_cast<engine::RectTransform*>(&GetTransform());
  auto* message = messageText ? dynamic_cast<engine::RectTransform*>(&messageText->GetTransform()) : nullptr;
  if (row == nullptr || message == nullptr) return 0.0f;
  // The offset counts whatever its sign: a text at y -30 that is 50 high gives a row of 80.
  const float height = std::abs(message->AnchoredPosition().y) + message->SizeDelta().y;
  row->SetSizeDelta({row->SizeDelta().x, height});
  return height;
}

float ValidationPageHeight(const std::vector<float>& rowHeights, float spacing) {
  float height = 0.0f;
  for (const float row : rowHeights) height += row;
  // Rows of 40, 60 and 50 with spacing 10 give 150 + 20 = 170. The guard also keeps size() - 1
  // from wrapping round for an empty list.
  if (rowHeights.size() > 1) height += spacing * static_cast<float>(rowHeights.size() - 1);
  return height;
}

void ModuleValidation::Start() {
  if (verifier_ && templates_ != nullptr) {
    for (const Verification& verification : verifier_->Verifications()) {
      engine::GameObject& row = templates_->Instantiate(rowTemplate, &GetTransform());
      VerificationView* view = row.GetComponent<VerificationView>();
      if (view == nullptr) continue;
      view->Init(verification);
      views_.push_back(view);
    }
  }
  // Done after the loop, so that the footer comes behind the rows just added.
  if (footer) footer->SetAsLastSibling();
  StartRoutine(ResizeNextFrame());
}

engine::Routine ModuleValidation::ResizeNextFrame() {
  // The wait gives the layout a frame to work on the new rows and texts before SetSize reads their
  // sizes.
  co_yield engine::WaitForNextFrame{};
  Resize();
}

void ModuleValidation::Resize() {
  std::vector<float> heights;
  for (VerificationView* view : views_) heights.push_back(view->SetSize());
  const float spacing = layoutGroup ? layoutGroup->Spacing() : 0.0f;
  if (auto* page = dynamic_cast<engine::RectTransform*>(&GetTransform())) {
    page->SetSizeDelta({page->SizeDelta().x, ValidationPageHeight(heights, spacing)});
  }
  if (!panelRect) return;
  // Moving the panel out and back makes its layout rebuild with the new height.
  engine::Transform* parent = panelRect->Parent();
  engine::Transform* grandparent = parent != nullptr ? parent->Parent() : nullptr;
  if (grandparent == nullptr) return;
  // The index is read before the moves, because leaving the parent and coming back loses the place
  // among the siblings.
  const int place = GetTransform().GetSiblingIndex();
  panelRect->SetParent(grandparent, false);
  panelRect->SetParent(parent, false);
  panelRect->SetSiblingIndex(place);
}

void ValidationIndicator::Start() {
  // A missing verifier counts as valid: the indicator hides and the stored tab index stays
  // untouched.
  if (!verifier_ || verifier_->AreModulesValid()) {
    GetGameObject().SetActive(false);
    return;
  }
  if (lastTab_) lastTab_->SetLastIndex(ValidationTabIndex);
  if (debugButton) {
    // The button may outlive this component, so the listener holds a weak handle and a late click
    // does nothing.
    debugButton->OnClick().AddListener([self = engine::MakeWeak(this)] {
      if (self) self->GetGameObject().SetActive(false);
    });
  }
  const engine::Vector3 start = GetTransform().LocalScale();
  const engine::Vector3 grown{start.x + scaleAmount, start.y + scaleAmount, start.z + scaleAmount};
  // Yoyo runs the scale back and forth, from 1 to 1.2 and back with the default scaleAmount. The
  // handle is kept so that OnDestroy can kill the tween.
  pulse_ = engine::TransformTweens::Scale(GetTransform(), grown, duration).SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace Corvath::DebugPanel
