/*
 * Walks an active UI tree and collects readable faults about texts that outgrow their box,
 * interactable siblings that overlap and interactables that stick out of the safe area.
 * CheckTemplateLayout prepares the ground: it sets the global Screen and TextMeasurer,
 * instantiates the template on a canvas, lets it run and hands the result to CheckLayout.
 * CheckLayout turns the current Screen state into two rectangles and passes them down CheckTree
 * with one shared fault list. Since Screen and TextMeasurer are global, they have to be set before
 * the check and are reset after it.
 */
#include "framework/Shared/Ui/testing/LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>

#include "engine/loop/testing/TestEngine.h"
#include "engine/objects/GameObject.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/FontTextMeasurer.h"
#include "engine/resources/ResourceStore.h"
#include "engine/templates/TemplateStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"
#include "framework/AsyncTools/AsyncTools.h"
#include "framework/AsyncTools/NextFrameHelper.h"
#include "framework/Shared/Ui/Components/SafeAreaScaler.h"

namespace Corvath::Ui::testing {
namespace {

// Half a pixel of rounding is no overlap and no overflow.
constexpr float kTolerance = 0.5f;
// Long enough for the opening slides and fades of a window to end.
constexpr double kSettleSeconds = 1.5;

// Climbs from the object to the root, putting each parent's name in front, so a button in a window
// on the canvas reads Canvas/HomeWindow/Button.
std::string PathOf(const engine::Transform& transform) {
  std::string path = transform.GetGameObject().Name();
  for (const engine::Transform* at = transform.Parent(); at != nullptr; at = at->Parent()) {
    path = at->GetGameObject().Name() + "/" + path;
  }
  return path;
}

std::string Describe(const engine::Rect& rect) {
  std::ostringstream out;
  out << "(" << rect.x << ", " << rect.y << ", " << rect.width << " x " << rect.height << ")";
  return out.str();
}

bool IsInteractable(const engine::Transform& transform) {
  const engine::GameObject& object = transform.GetGameObject();
  if (!object.ActiveInHierarchy()) return false;
  const auto* selectable = object.GetComponent<engine::Selectable>();
  return selectable != nullptr && selectable->IsActiveAndEnabled();
}

// Null for a plain Transform, which has no rectangle to compare; callers test for it before use.
const engine::RectTransform* AsRect(const engine::Transform& transform) {
  return dynamic_cast<const engine::RectTransform*>(&transform);
}

// Both axes must share more than the tolerance, so neighbours that touch along an edge or share a
// strip 0.4 wide and 200 high do not count.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  const engine::Rect common = engine::Rect::Intersect(a, b);
  return common.width > kTolerance && common.height > kTolerance;
}

// The screen's safe area, top-left origin, with the bottom inset that SafeAreaScaler honours.
engine::Rect SafeAreaFromTop() {
  // Screen::SafeArea counts y upwards from the bottom, so its YMax is turned into a distance from
  // the top. On 1080 x 1920 with insets 90 and 60, YMax is 1830 and top is 90; the height is 1770
  // as long as the cap leaves the bottom inset at 60.
  const engine::Rect safe = engine::Screen::SafeArea();
  const engine::Vector2 screen = engine::Screen::Size();
  const float bottom = std::min(safe.y, SafeAreaScaler::kMaxBottomInset);
  const float top = screen.y - safe.YMax();
  return {safe.x, top, safe.width, screen.y - top - bottom};
}

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
  return inner.x >= outer.x - kTolerance && inner.y >= outer.y - kTolerance &&
         inner.XMax() <= outer.XMax() + kTolerance && inner.YMax() <= outer.YMax() + kTolerance;
}

// Lines of `text` wrapped at spaces to `width`; the longest word when one word alone is wider.
struct Wrapped {
  int lines = 0;
  float widest = 0;
};

// Greedy wrapping: a word joins the current line while the measured result stays within `width`
// plus half a pixel, so at width 100 a line of 100.4 stays and one of 100.6 breaks. Runs of spaces
// collapse to one. An empty paragraph still takes a line of its own.
Wrapped WrapAtSpaces(const std::string& text, float width, float fontSize, bool bold) {
  const engine::ITextMeasurer& measurer = engine::TextMeasurer::Get();
  Wrapped wrapped;
  std::istringstream paragraphs(text);
  for (std::string paragraph; std::getline(paragraphs, paragraph);) {
    std::istringstream words(paragraph);
    std::string line;
    ++wrapped.lines;
    for (std::string word; words >> word;) {
      const std::string longer = line.empty() ? word : line + " " + word;
      // The first word of a line is never broken off, so a word wider than the box stays on its
      // own line and shows up in `widest`, which CheckText compares with the box.
      if (!line.empty() && measurer.LineWidth(longer, fontSize, bold) > width + kTolerance) {
        ++wrapped.lines;
        line = word;
      } else {
        line = longer;
      }
      wrapped.widest = std::max(wrapped.widest, measurer.LineWidth(line, fontSize, bold));
    }
  }
  return wrapped;
}

// Scaled to nothing on either axis, here or above: nothing of it shows.
bool Collapsed(const engine::Transform& transform) {
  for (const engine::Transform* at = &transform; at != nullptr; at = at->Parent()) {
    const engine::Vector3 scale = at->LocalScale();
    // The absolute value keeps mirrored objects, scaled to -1, among the visible ones.
    if (std::abs(scale.x) < 1e-4f || std::abs(scale.y) < 1e-4f) return true;
  }
  return false;
}

void CheckText(const engine::Text& text, std::vector<std::string>& faults) {
  const std::string shown = text.DisplayedText();
  if (shown.empty() || text.ResizeTextForBestFit() || !text.IsActiveAndEnabled() || Collapsed(text.GetTransform())) {
    return;
  }
  const engine::Rect box = text.GetRectTransform().GetRect();
  const bool bold = text.GetFontStyle() == engine::Text::FontStyle::Bold ||
                    text.GetFontStyle() == engine::Text::FontStyle::BoldAndItalic;
  const auto fontSize = static_cast<float>(text.FontSize());
  const bool wraps = text.GetHorizontalOverflow() == engine::Text::HorizontalOverflow::Wrap;
  // Wrapped height is lines times line height times spacing: 3 lines of height 20 at spacing 1.5
  // need 90. Without wrapping, the text's own preferred size is taken, and its width is reported
  // but not judged.
  const Wrapped wrapped = wraps ? WrapAtSpaces(shown, box.width, fontSize, bold) : Wrapped{1, text.PreferredWidth()};
  const float height = wraps ? static_cast<float>(wrapped.lines) * engine::TextMeasurer::Get().LineHeight(fontSize) *
                                   text.LineSpacing()
                             : text.PreferredHeight();
  const bool widthFits = !wraps || wrapped.widest <= box.width + kTolerance;
  const bool heightFits = text.GetVerticalOverflow() == engine::Text::VerticalOverflow::Overflow ||
                          height <= box.height + kTolerance;
  if (widthFits && heightFits) return;
  std::ostringstream out;
  out << PathOf(text.GetTransform()) << ": the text \"" << shown << "\" needs " << wrapped.widest << " x " << height
      << " but has " << box.width << " x " << box.height;
  faults.push_back(out.str());
}

void CheckTree(const engine::Transform& node, const engine::Rect& screen, const engine::Rect& safe,
               std::vector<std::string>& faults) {
  if (!node.GetGameObject().ActiveInHierarchy()) return;
  if (const auto* text = node.GetGameObject().GetComponent<engine::Text>()) CheckText(*text, faults);
  if (IsInteractable(node)) {
    if (const auto* rect = AsRect(node)) {
      const engine::Rect area = rect->ScreenRect();
      if (Overlap(area, screen) && !Inside(area, safe)) {
        faults.push_back(PathOf(node) + ": interactable " + Describe(area) + " outside the safe area " + Describe(safe));
      }
    }
  }
  const auto& children = node.Children();
  for (std::size_t i = 0; i < children.size(); ++i) {
    if (!IsInteractable(*children[i]) || AsRect(*children[i]) == nullptr) continue;
    // Starting j after i reports each pair once. Just direct siblings are compared, so two buttons
    // under different parents can overlap without a fault from this loop.
    for (std::size_t j = i + 1; j < children.size(); ++j) {
      if (!IsInteractable(*children[j]) || AsRect(*children[j]) == nullptr) continue;
      const engine::Rect a = AsRect(*children[i])->ScreenRect();
      const engine::Rect b = AsRect(*children[j])->ScreenRect();
      if (Overlap(a, b)) faults.push_back(PathOf(*children[i]) + " overlaps " + children[j]->GetGameObject().Name());
    }
  }
  for (const engine::Transform* child : children) CheckTree(*child, screen, safe, faults);
}

}  // namespace

std::string LayoutScreen::Describe() const {
  std::ostringstream out;
  out << width << " x " << height << " (safe area insets top " << safeTop << ", bottom " << safeBottom << ")";
  return out.str();
}

std::vector<LayoutScreen> StandardLayoutScreens() {
  return {{1080, 1920, 0, 0}, {720, 1280, 0, 0}, {1080, 1920, 90, 60}, {720, 1280, 90, 60}};
}

std::vector<std::string> CheckLayout(const engine::RectTransform& root) {
  std::vector<std::string> faults;
  const engine::Rect screen{0, 0, engine::Screen::Size().x, engine::Screen::Size().y};
  CheckTree(root, screen, SafeAreaFromTop(), faults);
  return faults;
}

std::vector<std::string> CheckTemplateLayout(const std::string& path, const engine::ComponentRegistry& registry,
                                             const LayoutScreen& screen) {
  engine::testing::TestEngine engine;
  Utils::AsyncTools::Initialize();
  Utils::NextFrameHelper::Initialize();
  engine::Screen::SetSize(screen.width, screen.height);
  // Counted from the bottom, as SafeAreaFromTop expects: 720 x 1280 with insets 90 and 60 becomes
  // {0, 60, 720, 1130}.
  engine::Screen::SetSafeArea({0, screen.safeBottom, static_cast<float>(screen.width),
                               static_cast<float>(screen.height) - screen.safeTop - screen.safeBottom});
  engine::FontLibrary fonts(engine::FontFiles::Locate());
  // Set before the template is built, so that layout during the settling frames and CheckText
  // later measure with the same fonts.
  engine::TextMeasurer::Set(std::make_shared<engine::FontTextMeasurer>(fonts));

  engine::GameObject& canvasObject = engine::RectTransform::CreateObject("Canvas");
  auto& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
  scaler.SetReferenceResolution({1080, 1920});
  scaler.SetMatchWidthOrHeight(0.5f);
  canvasObject.AddComponent<engine::Canvas>();
  const engine::ResourceStore resources(engine::ResourceStore::PackagedRoot());
  engine::TemplateStore templates(resources, registry);
  templates.Instantiate(path, &canvasObject.GetTransform());
  engine.Seconds(kSettleSeconds);
  // Rectangles are read right after this, so a layout still pending from the last frames is worked
  // out first.
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*engine::RectTransform::Of(canvasObject));
  auto faults = CheckLayout(*engine::RectTransform::Of(canvasObject));
  // The measurer was built on the local `fonts`, so it is taken out of the global slot before they
  // go out of scope.
  engine::TextMeasurer::Set(nullptr);
  engine::Screen::Reset();
  return faults;
}

}  // namespace Corvath::Ui::testing
