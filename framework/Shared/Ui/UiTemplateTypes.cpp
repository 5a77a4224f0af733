#include "framework/Shared/Ui/UiTemplateTypes.h"

#include <array>
#include <string_view>

#include "engine/templates/JsonMath.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "framework/Shared/Ui/BumpCrossFader.h"
#include "framework/Shared/Ui/CloudsFader.h"
#include "framework/Shared/Ui/CloudsTransition.h"
#include "framework/Shared/Ui/InfoPopUp.h"
#include "framework/Shared/Ui/SlideFader.h"
#include "framework/Shared/Ui/UiBackground.h"
#include "framework/Shared/Ui/UiRoot.h"

namespace Corvath::Ui {
namespace {

using nlohmann::json;

// An enumeration written by name; `names` in the order of its values.
template <class E, std::size_t N>
E NamedValue(const json& value, const std::array<std::string_view, N>& names) {
  const std::string text = value.get<std::string>();
  for (std::size_t index = 0; index < N; ++index) {
    if (names[index] == text) return static_cast<E>(index);
  }
  throw std::invalid_argument("unknown value '" + text + "'");
}

constexpr std::array<std::string_view, 9> TextAnchorNames{"UpperLeft",  "UpperCenter", "UpperRight",
                                                          "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                          "LowerLeft",  "LowerCenter", "LowerRight"};
constexpr std::array<std::string_view, 4> FontStyleNames{"Normal", "Bold", "Italic", "BoldAndItalic"};
constexpr std::array<std::string_view, 4> ImageTypeNames{"Simple", "Sliced", "Tiled", "Filled"};

template <class T, class F>
void IfPresent(const json& properties, const char* key, F&& apply) {
  if (properties.contains(key)) apply(properties[key].get<T>());
}

void ConfigureRect(engine::RectTransform& rect, const json& p, const engine::TemplateContext&) {
  if (p.value("stretch", false)) {
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
  }
  IfPresent<engine::Vector2>(p, "anchorMin", [&](engine::Vector2 v) { rect.SetAnchorMin(v); });
  IfPresent<engine::Vector2>(p, "anchorMax", [&](engine::Vector2 v) { rect.SetAnchorMax(v); });
  IfPresent<engine::Vector2>(p, "pivot", [&](engine::Vector2 v) { rect.SetPivot(v); });
  IfPresent<engine::Vector2>(p, "sizeDelta", [&](engine::Vector2 v) { rect.SetSizeDelta(v); });
  IfPresent<engine::Vector2>(p, "anchoredPosition", [&](engine::Vector2 v) { rect.SetAnchoredPosition(v); });
  IfPresent<engine::Vector3>(p, "scale", [&](engine::Vector3 v) { rect.SetLocalScale(v); });
}

void ConfigureGraphic(engine::Graphic& graphic, const json& p) {
  IfPresent<engine::Color>(p, "color", [&](engine::Color c) { graphic.SetColor(c); });
  IfPresent<bool>(p, "raycastTarget", [&](bool b) { graphic.SetRaycastTarget(b); });
}

void ConfigureImage(engine::Image& image, const json& p, const engine::TemplateContext&) {
  ConfigureGraphic(image, p);
  IfPresent<std::string>(p, "sprite", [&](std::string s) { image.SetSprite(std::move(s)); });
  if (p.contains("imageType")) image.SetType(NamedValue<engine::Image::Type>(p["imageType"], ImageTypeNames));
}

void ConfigureText(engine::Text& text, const json& p, const engine::TemplateContext&) {
  ConfigureGraphic(text, p);
  IfPresent<std::string>(p, "text", [&](std::string s) { text.SetText(std::move(s)); });
  IfPresent<int>(p, "fontSize", [&](int size) { text.SetFontSize(size); });
  IfPresent<bool>(p, "bestFit", [&](bool b) { text.SetResizeTextForBestFit(b); });
  if (p.contains("alignment")) text.SetAlignment(NamedValue<engine::TextAnchor>(p["alignment"], TextAnchorNames));
  if (p.contains("fontStyle")) text.SetFontStyle(NamedValue<engine::Text::FontStyle>(p["fontStyle"], FontStyleNames));
}

engine::Transform& RequireTransform(const engine::TemplateContext& context, const std::string& path) {
  engine::GameObject* object = context.FindObject(path);
  if (object == nullptr) throw engine::TemplateError(context.Describe("no object at '" + path + "'"));
  return object->GetTransform();
}

void ConfigureRoot(UiRoot& root, const json& p, const engine::TemplateContext& context) {
  if (p.contains("rootType")) {
    const auto type = engine::EnumFromName<UiRootType>(p["rootType"].get<std::string>());
    if (!type) throw std::invalid_argument("unknown root type");
    root.SetType(*type);
  }
  root.SetParents(RequireTransform(context, p.value("windowsParent", "")),
                  RequireTransform(context, p.value("popUpsParent", "")));
  IfPresent<std::string>(p, "back", [&](std::string path) { root.SetBackTemplate(std::move(path)); });
}

void ConfigureSlide(SlideFader& fader, const json& p, const engine::TemplateContext&) {
  fader.SetInvert(p.value("invert", false));
  fader.SetDuration(p.value("duration", 0.2f));
  fader.SetDelta(p.value("delta", 0));
}

}  // namespace

void UiTemplateTypes::RegisterEngineTypes(engine::ComponentRegistry& registry) {
  registry.RegisterTransform<engine::RectTransform>("RectTransform", ConfigureRect);
  registry.Register<engine::Canvas>("Canvas", [](engine::Canvas& canvas, const json& p, const engine::TemplateContext&) {
    canvas.SetSortingOrder(p.value("sortingOrder", 0));
  });
  registry.Register<engine::CanvasScaler>(
      "CanvasScaler", [](engine::CanvasScaler& scaler, const json& p, const engine::TemplateContext&) {
        IfPresent<engine::Vector2>(p, "referenceResolution", [&](engine::Vector2 v) { scaler.SetReferenceResolution(v); });
        IfPresent<float>(p, "match", [&](float match) { scaler.SetMatchWidthOrHeight(match); });
      });
  registry.Register<engine::Image>("Image", ConfigureImage);
  registry.Register<engine::Text>("Text", ConfigureText);
  registry.Register<engine::Button>("Button", [](engine::Button& button, const json& p, const engine::TemplateContext&) {
    button.SetInteractable(p.value("interactable", true));
  });
  registry.Register<engine::CanvasGroup>(
      "CanvasGroup", [](engine::CanvasGroup& group, const json& p, const engine::TemplateContext&) {
        group.SetAlpha(p.value("alpha", 1.0f));
        group.SetInteractable(p.value("interactable", true));
        group.SetBlocksRaycasts(p.value("blocksRaycasts", true));
      });
}

void UiTemplateTypes::RegisterFrameworkTypes(engine::ComponentRegistry& registry) {
  RegisterInjected<UiRoot>(registry, "UiRoot", ConfigureRoot);
  RegisterInjected<UiBackground>(registry, "UiBackground");
  registry.Register<DefaultFader>("DefaultFader");
  registry.Register<BottomUpFader>("BottomUpFader", ConfigureSlide);
  registry.Register<RightLeftFader>("RightLeftFader", ConfigureSlide);
  registry.Register<BumpCrossFader>("BumpCrossFader", [](BumpCrossFader& fader, const json& p,
                                                         const engine::TemplateContext&) {
    fader.SetScale(p.value("scale", 0.8f));
    fader.SetTime(p.value("time", 0.2f));
  });
  registry.Register<CloudsFader>("CloudsFader", [](CloudsFader& fader, const json& p, const engine::TemplateContext&) {
    fader.SetDuration(p.value("duration", 1.0f));
  });
  registry.Register<CloudsTransition>(
      "CloudsTransition", [](CloudsTransition& clouds, const json& p, const engine::TemplateContext&) {
        clouds.SetKey(p.value("key", std::string("CloudTransitionFX")));
      });
  RegisterWindow<InfoPopUp>(registry, "InfoPopUp", [](InfoPopUp& popUp, const json& p, const engine::TemplateContext& context) {
    popUp.SetLabel(context.FindComponent<engine::Text>(p.value("text", "")));
    popUp.SetLifetime(p.value("lifetime", 3.0f));
  });
}

}  // namespace Corvath::Ui
