/*
 * Connects component names used in JSON templates to the UI classes and copies their properties
 * into the new components. Register hands the registry a configure function or lambda for the
 * types that take properties; each gets the component, its JSON object and a context that finds
 * other components by path. In most optional settings a missing key leaves the component's own
 * default, while some flags and values are set from a default given here. Enumerations are written
 * by name and looked up in tables whose order must match the enum.
 */
#include "engine/ui/UiTemplateTypes.h"

#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/templates/JsonMath.h"
#include "engine/templates/TemplateInstantiator.h"
#include "engine/templates/TemplateNumber.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {
namespace {

using nlohmann::json;

// An enumeration written by name; `names` in the order of its values.
template <class E, std::size_t N>
E NamedValue(const json& value, const std::array<std::string_view, N>& names) {
  // Throws for a value that is not a string, so numbers are not accepted as enumeration values.
  const std::string text = value.get<std::string>();
  for (std::size_t index = 0; index < N; ++index) {
    // The index becomes the enum value, which needs enums that count up from 0 without gaps.
    // "MiddleCenter" is at index 4, the value of TextAnchor::MiddleCenter. Case matters in the
    // comparison.
    if (names[index] == text) return static_cast<E>(index);
  }
  throw std::invalid_argument("unknown value '" + text + "'");
}

// When an enum gains or reorders values, its table must change with it: a mismatch still compiles
// but picks the wrong value.
constexpr std::array<std::string_view, 9> TextAnchorNames{"UpperLeft",  "UpperCenter",  "UpperRight",
                                                          "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                          "LowerLeft",  "LowerCenter",  "LowerRight"};
constexpr std::array<std::string_view, 4> FontStyleNames{"Normal", "Bold", "Italic", "BoldAndItalic"};
constexpr std::array<std::string_view, 4> ImageTypeNames{"Simple", "Sliced", "Tiled", "Filled"};
// The two overflow tables stay separate because index 0 differs: Wrap for the horizontal enum,
// Truncate for the vertical one.
constexpr std::array<std::string_view, 2> HorizontalOverflowNames{"Wrap", "Overflow"};
constexpr std::array<std::string_view, 2> VerticalOverflowNames{"Truncate", "Overflow"};
constexpr std::array<std::string_view, 4> CornerNames{"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"};
constexpr std::array<std::string_view, 2> AxisNames{"Horizontal", "Vertical"};
constexpr std::array<std::string_view, 3> ConstraintNames{"Flexible", "FixedColumnCount", "FixedRowCount"};
constexpr std::array<std::string_view, 3> FitModeNames{"Unconstrained", "MinSize", "PreferredSize"};
constexpr std::array<std::string_view, 3> MovementTypeNames{"Unrestricted", "Elastic", "Clamped"};

// Calls `apply` with the value under `key` converted to T, or does nothing if the key is missing,
// so the component keeps what it had.
template <class T, class F>
void IfPresent(const json& properties, const char* key, F&& apply) {
  // Reading a missing key from a const JSON object is undefined behaviour, so this check has to
  // come first. A key holding null does count as present, and converting null to a float, bool or
  // string throws.
  if (!properties.contains(key)) return;
  // Whole numbers take the template's own integer conversion instead of the JSON library's get.
  // The choice is made at compile time, so T must be exactly int for it.
  if constexpr (std::is_same_v<T, int>) {
    apply(TemplateInt(properties[key]));
  } else {
    apply(properties[key].get<T>());
  }
}

void ConfigureRect(RectTransform& rect, const json& p, const TemplateContext&) {
  // Stretch is a shorthand for filling the parent: anchors at opposite corners and no extra size.
  // It is applied first so that explicit keys below can override parts of it, such as stretch with
  // a sizeDelta of [-20, 0] for a narrower rectangle.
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

// The part shared by images and texts; both call it before they read their own keys.
void ConfigureGraphic(Graphic& graphic, const json& p) {
  IfPresent<Color>(p, "color", [&](Color c) { graphic.SetColor(c); });
  IfPresent<bool>(p, "raycastTarget", [&](bool b) { graphic.SetRaycastTarget(b); });
}

void ConfigureImage(Image& image, const json& p, const TemplateContext&) {
  ConfigureGraphic(image, p);
  IfPresent<std::string>(p, "sprite", [&](std::string s) { image.SetSprite(std::move(s)); });
  // An unknown name throws out of the configure function, after the colour and sprite have already
  // been set.
  if (p.contains("imageType")) image.SetType(NamedValue<Image::Type>(p["imageType"], ImageTypeNames));
}

void ConfigureText(Text& text, const json& p, const TemplateContext&) {
  ConfigureGraphic(text, p);
  // Setting the text, font size, style or spacing only drops the cached size. Measuring waits
  // until a preferred size is asked for, so the order of these setters does not matter.
  IfPresent<std::string>(p, "text", [&](std::string s) { text.SetText(std::move(s)); });
  IfPresent<int>(p, "fontSize", [&](int size) { text.SetFontSize(size); });
  IfPresent<bool>(p, "bestFit", [&](bool b) { text.SetResizeTextForBestFit(b); });
  if (p.contains("alignment")) text.SetAlignment(NamedValue<TextAnchor>(p["alignment"], TextAnchorNames));
  if (p.contains("fontStyle")) text.SetFontStyle(NamedValue<Text::FontStyle>(p["fontStyle"], FontStyleNames));
  // One bound may be given alone and the other keeps its current value. On a new label with 10 to
  // 40, a bestFitMaxSize of 60 gives 10 to 60, while a bestFitMinSize of 50 gives 40 to 50, since
  // SetResizeTextRange sorts the two.
  if (p.contains("bestFitMinSize") || p.contains("bestFitMaxSize")) {
    text.SetResizeTextRange(TemplateInt(p, "bestFitMinSize", text.ResizeTextMinSize()),
                            TemplateInt(p, "bestFitMaxSize", text.ResizeTextMaxSize()));
  }
  IfPresent<float>(p, "lineSpacing", [&](float spacing) { text.SetLineSpacing(spacing); });
  if (p.contains("horizontalOverflow")) {
    text.SetHorizontalOverflow(NamedValue<Text::HorizontalOverflow>(p["horizontalOverflow"], HorizontalOverflowNames));
  }
  if (p.contains("verticalOverflow")) {
    text.SetVerticalOverflow(NamedValue<Text::VerticalOverflow>(p["verticalOverflow"], VerticalOverflowNames));
  }
}

// Padding as [left, right, top, bottom].
RectOffset PaddingFrom(const json& value) {
  // The array needs four numbers: a shorter list throws, and entries after the fourth are ignored.
  const auto sides = value.get<std::array<float, 4>>();
  return {sides[0], sides[1], sides[2], sides[3]};
}

// Reads the keys that linear and grid layouts have in common. The spacing is left to the callers
// because its type differs: one number for a row or column, a vector for a grid.
void ConfigureLayoutGroup(LayoutGroup& group, const json& p) {
  if (p.contains("padding")) group.SetPadding(PaddingFrom(p["padding"]));
  if (p.contains("childAlignment")) {
    group.SetChildAlignment(NamedValue<TextAnchor>(p["childAlignment"], TextAnchorNames));
  }
}

// Takes the common base class, so one function serves both the horizontal and the vertical group.
void ConfigureLinearLayout(HorizontalOrVerticalLayoutGroup& group, const json& p, const TemplateContext&) {
  ConfigureLayoutGroup(group, p);
  IfPresent<float>(p, "spacing", [&](float spacing) { group.SetSpacing(spacing); });
  IfPresent<bool>(p, "childControlWidth", [&](bool b) { group.SetChildControlWidth(b); });
  IfPresent<bool>(p, "childControlHeight", [&](bool b) { group.SetChildControlHeight(b); });
  IfPresent<bool>(p, "childForceExpandWidth", [&](bool b) { group.SetChildForceExpandWidth(b); });
  IfPresent<bool>(p, "childForceExpandHeight", [&](bool b) { group.SetChildForceExpandHeight(b); });
}

// Also reached from ReadGrid, so a change to the keys here affects grids configured outside the
// registry too.
void ConfigureGrid(GridLayoutGroup& grid, const json& p, const TemplateContext&) {
  ConfigureLayoutGroup(grid, p);
  IfPresent<Vector2>(p, "cellSize", [&](Vector2 v) { grid.SetCellSize(v); });
  IfPresent<Vector2>(p, "spacing", [&](Vector2 v) { grid.SetSpacing(v); });
  if (p.contains("startCorner")) grid.SetStartCorner(NamedValue<GridLayoutGroup::Corner>(p["startCorner"], CornerNames));
  if (p.contains("startAxis")) grid.SetStartAxis(NamedValue<GridLayoutGroup::Axis>(p["startAxis"], AxisNames));
  if (p.contains("constraint")) {
    grid.SetConstraint(NamedValue<GridLayoutGroup::Constraint>(p["constraint"], ConstraintNames));
  }
  IfPresent<int>(p, "constraintCount", [&](int count) { grid.SetConstraintCount(count); });
}

// The two axes are independent: a template may fit just the height and leave the width as it is.
void ConfigureFitter(ContentSizeFitter& fitter, const json& p, const TemplateContext&) {
  if (p.contains("horizontalFit")) {
    fitter.SetHorizontalFit(NamedValue<ContentSizeFitter::FitMode>(p["horizontalFit"], FitModeNames));
  }
  if (p.contains("verticalFit")) {
    fitter.SetVerticalFit(NamedValue<ContentSizeFitter::FitMode>(p["verticalFit"], FitModeNames));
  }
}

void ConfigureLayoutElement(LayoutElement& element, const json& p, const TemplateContext&) {
  // A size that is not mentioned is not set at all, rather than set to 0, so the element's own
  // default for it stays in force.
  IfPresent<bool>(p, "ignoreLayout", [&](bool b) { element.SetIgnoreLayout(b); });
  IfPresent<float>(p, "minWidth", [&](float v) { element.SetMinWidth(v); });
  IfPresent<float>(p, "minHeight", [&](float v) { element.SetMinHeight(v); });
  IfPresent<float>(p, "preferredWidth", [&](float v) { element.SetPreferredWidth(v); });
  IfPresent<float>(p, "preferredHeight", [&](float v) { element.SetPreferredHeight(v); });
  IfPresent<float>(p, "flexibleWidth", [&](float v) { element.SetFlexibleWidth(v); });
  IfPresent<float>(p, "flexibleHeight", [&](float v) { element.SetFlexibleHeight(v); });
  IfPresent<int>(p, "layoutPriority", [&](int priority) { element.SetLayoutPriority(priority); });
}

// "graphic" and "group" are paths from the template's root to the check mark and the toggle group.
void ConfigureToggle(Toggle& toggle, const json& p, const TemplateContext& context) {
  // Unlike IfPresent, this writes a value even when the key is missing, so a toggle configured
  // without it becomes interactable.
  toggle.SetInteractable(p.value("interactable", true));
  if (p.contains("graphic")) toggle.SetGraphic(&context.RequireComponent<Graphic>(p["graphic"].get<std::string>()));
  // The group is joined before the state is set. If the toggle is active by then, an "isOn" of
  // true also switches the group's other toggles off; if not, OnEnable does that later.
  if (p.contains("group")) toggle.SetGroup(&context.RequireComponent<ToggleGroup>(p["group"].get<std::string>()));
  // Set without notifying, so building a template does not look like a user's click to the
  // listeners. The check mark follows all the same, as the graphic was assigned above.
  toggle.SetIsOnWithoutNotify(p.value("isOn", false));
}

// "captionText" is a path from the template's root; "options" the texts in order.
void ConfigureDropdown(Dropdown& dropdown, const json& p, const TemplateContext& context) {
  dropdown.SetInteractable(p.value("interactable", true));
  if (p.contains("captionText")) dropdown.SetCaptionText(&context.RequireComponent<Text>(p["captionText"].get<std::string>()));
  // The options go in before the value is set, so the value is applied to a dropdown that already
  // has its list.
  dropdown.AddOptions(p.value("options", std::vector<std::string>{}));
  dropdown.SetItemHeight(p.value("itemHeight", 0.0f));
  // Goes through TemplateInt like the other whole numbers and, as with toggles, calls no
  // listeners.
  dropdown.SetValueWithoutNotify(TemplateInt(p, "value", 0));
}

// "textComponent" and "placeholder" are paths from the template's root.
void ConfigureInputField(InputField& field, const json& p, const TemplateContext& context) {
  field.SetInteractable(p.value("interactable", true));
  if (p.contains("textComponent")) field.SetTextComponent(&context.RequireComponent<Text>(p["textComponent"].get<std::string>()));
  if (p.contains("placeholder")) field.SetPlaceholder(&context.RequireComponent<Graphic>(p["placeholder"].get<std::string>()));
  // The limit is in place before the text arrives, and the text component and placeholder are
  // known by then as well.
  field.SetCharacterLimit(TemplateInt(p, "characterLimit", 0));
  field.SetTextWithoutNotify(p.value("text", std::string()));
}

// "content" and "viewport" are paths from the template's root to rectangles; the viewport defaults to the
// scroll rect's own rectangle.
void ConfigureScrollRect(ScrollRect& scroll, const json& p, const TemplateContext& context) {
  // The path is resolved while configuring, so the content object must already exist in the
  // template's tree at this point.
  if (p.contains("content")) scroll.SetContent(&context.RequireComponent<RectTransform>(p["content"].get<std::string>()));
  if (p.contains("viewport")) {
    scroll.SetViewport(&context.RequireComponent<RectTransform>(p["viewport"].get<std::string>()));
  }
  // Each direction can be set alone; naming one does not switch the other off.
  IfPresent<bool>(p, "horizontal", [&](bool b) { scroll.SetHorizontal(b); });
  IfPresent<bool>(p, "vertical", [&](bool b) { scroll.SetVertical(b); });
  if (p.contains("movementType")) {
    scroll.SetMovementType(NamedValue<ScrollRect::MovementType>(p["movementType"], MovementTypeNames));
  }
  IfPresent<float>(p, "elasticity", [&](float v) { scroll.SetElasticity(v); });
  IfPresent<bool>(p, "inertia", [&](bool b) { scroll.SetInertia(b); });
  IfPresent<float>(p, "decelerationRate", [&](float v) { scroll.SetDecelerationRate(v); });
}

}  // namespace

// The strings are the names that templates use for the types, so renaming one breaks the templates
// that mention it. The C++ class names may change freely.
void UiTemplateTypes::Register(ComponentRegistry& registry) {
  // Registered by a call of its own because it is the object's transform rather than an added
  // component.
  registry.RegisterTransform<RectTransform>("RectTransform", ConfigureRect);
  registry.Register<Canvas>("Canvas", [](Canvas& canvas, const json& p, const TemplateContext&) {
    canvas.SetSortingOrder(TemplateInt(p, "sortingOrder", 0));
  });
  registry.Register<CanvasScaler>("CanvasScaler", [](CanvasScaler& scaler, const json& p, const TemplateContext&) {
    // Both settings are optional, so a scaler without properties keeps its built-in resolution and
    // match.
    IfPresent<Vector2>(p, "referenceResolution", [&](Vector2 v) { scaler.SetReferenceResolution(v); });
    IfPresent<float>(p, "match", [&](float match) { scaler.SetMatchWidthOrHeight(match); });
  });
  registry.Register<Image>("Image", ConfigureImage);
  registry.Register<Text>("Text", ConfigureText);
  registry.Register<Button>("Button", [](Button& button, const json& p, const TemplateContext&) {
    // A button reads this one key here; its look comes from the graphic, which has its own entry
    // in the template.
    button.SetInteractable(p.value("interactable", true));
  });
  registry.Register<Mask>("Mask", [](Mask& mask, const json& p, const TemplateContext&) {
    mask.SetShowMaskGraphic(p.value("showMaskGraphic", true));
    mask.SetInverted(p.value("inverted", false));
  });
  // Takes no configure function, so nothing here reads properties for it.
  registry.Register<RectMask2D>("RectMask2D");
  registry.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup", ConfigureLinearLayout);
  registry.Register<VerticalLayoutGroup>("VerticalLayoutGroup", ConfigureLinearLayout);
  registry.Register<GridLayoutGroup>("GridLayoutGroup", ConfigureGrid);
  registry.Register<ContentSizeFitter>("ContentSizeFitter", ConfigureFitter);
  registry.Register<LayoutElement>("LayoutElement", ConfigureLayoutElement);
  registry.Register<ToggleGroup>("ToggleGroup", [](ToggleGroup& group, const json& p, const TemplateContext&) {
    // Without the key the group insists on keeping one toggle on, as Toggle::Set refuses to switch
    // the last one off.
    group.SetAllowSwitchOff(p.value("allowSwitchOff", false));
  });
  registry.Register<Toggle>("Toggle", ConfigureToggle);
  registry.Register<Dropdown>("Dropdown", ConfigureDropdown);
  registry.Register<InputField>("InputField", ConfigureInputField);
  registry.Register<ScrollRect>("ScrollRect", ConfigureScrollRect);
  registry.Register<CanvasGroup>("CanvasGroup", [](CanvasGroup& group, const json& p, const TemplateContext&) {
    // The defaults describe a group that changes nothing: fully opaque, interactable and blocking
    // raycasts.
    group.SetAlpha(p.value("alpha", 1.0f));
    group.SetInteractable(p.value("interactable", true));
    group.SetBlocksRaycasts(p.value("blocksRaycasts", true));
  });
}

void UiTemplateTypes::ReadGrid(GridLayoutGroup& grid, const json& properties, const TemplateContext& context) {
  // Gives code outside this unnamed namespace the same reading of grid properties that the
  // registry uses, so the two cannot drift apart.
  ConfigureGrid(grid, properties, context);
}

}  // namespace engine
