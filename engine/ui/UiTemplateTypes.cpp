#include "engine/ui/UiTemplateTypes.h"

#include <array>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/templates/JsonMath.h"
#include "engine/templates/TemplateInstantiator.h"
#include "engine/templates/TemplateNumber.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"

namespace engine {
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

constexpr std::array<std::string_view, 9> TextAnchorNames{"UpperLeft",  "UpperCenter",  "UpperRight",
                                                          "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                          "LowerLeft",  "LowerCenter",  "LowerRight"};
constexpr std::array<std::string_view, 4> FontStyleNames{"Normal", "Bold", "Italic", "BoldAndItalic"};
constexpr std::array<std::string_view, 4> ImageTypeNames{"Simple", "Sliced", "Tiled", "Filled"};

template <class T, class F>
void IfPresent(const json& properties, const char* key, F&& apply) {
  if (!properties.contains(key)) return;
  if constexpr (std::is_same_v<T, int>) {
    apply(TemplateInt(properties[key]));
  } else {
    apply(properties[key].get<T>());
  }
}

void ConfigureRect(RectTransform& rect, const json& p, const TemplateContext&) {
  if (p.value("stretch", false)) {
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
  }
  IfPresent<Vector2>(p, "anchorMin", [&](Vector2 v) { rect.SetAnchorMin(v); });
  IfPresent<Vector2>(p, "anchorMax", [&](Vector2 v) { rect.SetAnchorMax(v); });
  IfPresent<Vector2>(p, "pivot", [&](Vector2 v) { rect.SetPivot(v); });
  IfPresent<Vector2>(p, "sizeDelta", [&](Vector2 v) { rect.SetSizeDelta(v); });
  IfPresent<Vector2>(p, "anchoredPosition", [&](Vector2 v) { rect.SetAnchoredPosition(v); });
  IfPresent<Vector3>(p, "scale", [&](Vector3 v) { rect.SetLocalScale(v); });
}

void ConfigureGraphic(Graphic& graphic, const json& p) {
  IfPresent<Color>(p, "color", [&](Color c) { graphic.SetColor(c); });
  IfPresent<bool>(p, "raycastTarget", [&](bool b) { graphic.SetRaycastTarget(b); });
}

void ConfigureImage(Image& image, const json& p, const TemplateContext&) {
  ConfigureGraphic(image, p);
  IfPresent<std::string>(p, "sprite", [&](std::string s) { image.SetSprite(std::move(s)); });
  if (p.contains("imageType")) image.SetType(NamedValue<Image::Type>(p["imageType"], ImageTypeNames));
}

void ConfigureText(Text& text, const json& p, const TemplateContext&) {
  ConfigureGraphic(text, p);
  IfPresent<std::string>(p, "text", [&](std::string s) { text.SetText(std::move(s)); });
  IfPresent<int>(p, "fontSize", [&](int size) { text.SetFontSize(size); });
  IfPresent<bool>(p, "bestFit", [&](bool b) { text.SetResizeTextForBestFit(b); });
  if (p.contains("alignment")) text.SetAlignment(NamedValue<TextAnchor>(p["alignment"], TextAnchorNames));
  if (p.contains("fontStyle")) text.SetFontStyle(NamedValue<Text::FontStyle>(p["fontStyle"], FontStyleNames));
}

}  // namespace

void UiTemplateTypes::Register(ComponentRegistry& registry) {
  registry.RegisterTransform<RectTransform>("RectTransform", ConfigureRect);
  registry.Register<Canvas>("Canvas", [](Canvas& canvas, const json& p, const TemplateContext&) {
    canvas.SetSortingOrder(TemplateInt(p, "sortingOrder", 0));
  });
  registry.Register<CanvasScaler>("CanvasScaler", [](CanvasScaler& scaler, const json& p, const TemplateContext&) {
    IfPresent<Vector2>(p, "referenceResolution", [&](Vector2 v) { scaler.SetReferenceResolution(v); });
    IfPresent<float>(p, "match", [&](float match) { scaler.SetMatchWidthOrHeight(match); });
  });
  registry.Register<Image>("Image", ConfigureImage);
  registry.Register<Text>("Text", ConfigureText);
  registry.Register<Button>("Button", [](Button& button, const json& p, const TemplateContext&) {
    button.SetInteractable(p.value("interactable", true));
  });
  registry.Register<CanvasGroup>("CanvasGroup", [](CanvasGroup& group, const json& p, const TemplateContext&) {
    group.SetAlpha(p.value("alpha", 1.0f));
    group.SetInteractable(p.value("interactable", true));
    group.SetBlocksRaycasts(p.value("blocksRaycasts", true));
  });
}

}  // namespace engine
