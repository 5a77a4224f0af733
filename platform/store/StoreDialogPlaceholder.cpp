#include "platform/store/StoreDialogPlaceholder.h"

#include "engine/objects/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace platform::store {

namespace {

// A child covering `rect` of the reference screen, given from its top-left corner.
engine::RectTransform& AddDialogChild(engine::GameObject& parent, const std::string& name, engine::Rect rect) {
  engine::RectTransform& child =
      *engine::RectTransform::Of(engine::RectTransform::CreateObject(name, &parent.GetTransform()));
  child.SetAnchors({0, 1}, {0, 1});
  child.SetPivot({0, 1});
  child.SetSizeDelta(rect.Size());
  child.SetAnchoredPosition({rect.x, -rect.y});
  return child;
}

engine::Text& AddDialogLabel(engine::GameObject& parent, const std::string& name, engine::Rect rect,
                             std::string text, int size, engine::Color color) {
  auto& label = AddDialogChild(parent, name, rect).GetGameObject().AddComponent<engine::Text>();
  label.SetText(std::move(text));
  label.SetFontSize(size);
  label.SetAlignment(engine::TextAnchor::MiddleCenter);
  label.SetColor(color);
  label.SetRaycastTarget(false);
  return label;
}

void AddDialogButton(engine::GameObject& parent, const std::string& name, engine::Rect rect, engine::Color color,
                     std::function<void()> onClick) {
  engine::GameObject& object = AddDialogChild(parent, name, rect).GetGameObject();
  auto& image = object.AddComponent<engine::Image>();
  image.SetSprite("rounded");
  image.SetType(engine::Image::Type::Sliced);
  image.SetColor(color);
  object.AddComponent<engine::Button>().OnClick().AddListener(std::move(onClick));
  AddDialogLabel(object, "Text", {0, 0, rect.width, rect.height}, name, 52, engine::Color::White())
      .SetFontStyle(engine::Text::FontStyle::Bold);
}

}  // namespace

StoreDialogPlaceholder& StoreDialogPlaceholder::Open(const std::string& title, const std::string& price, int mode,
                                                     std::function<void(StoreDialogChoice)> chosen) {
  engine::GameObject& root = engine::RectTransform::CreateObject("StoreDialog");
  engine::DontDestroyOnLoad(root);
  root.AddComponent<engine::CanvasScaler>().SetReferenceResolution({1080, 1920});
  root.AddComponent<engine::Canvas>().SetSortingOrder(SortingOrder);
  auto& dialog = root.AddComponent<StoreDialogPlaceholder>();
  dialog.chosen_ = std::move(chosen);
  dialog.Build(title, price, mode);
  return dialog;
}

void StoreDialogPlaceholder::Build(const std::string& title, const std::string& price, int mode) {
  engine::GameObject& root = GetGameObject();
  // The dimmed backdrop takes every tap and drag from the game below.
  auto& backdrop = root.AddComponent<engine::Image>();
  backdrop.SetSprite("white");
  backdrop.SetColor(engine::Color::FromRgba8(0x00, 0x00, 0x00, 0xB0));
  engine::GameObject& sheet = AddDialogChild(root, "Sheet", {0, 1020, 1080, 900}).GetGameObject();
  auto& sheetImage = sheet.AddComponent<engine::Image>();
  sheetImage.SetSprite("white");
  sheetImage.SetColor(engine::Color::FromRgba8(0xF4, 0xF4, 0xF6));
  const engine::Color dark = engine::Color::FromRgba8(0x20, 0x20, 0x28);
  AddDialogLabel(sheet, "Store", {60, 40, 960, 70}, "Simulated store", 40, dark);
  AddDialogLabel(sheet, "Title", {60, 130, 960, 90}, title, 56, dark).SetFontStyle(engine::Text::FontStyle::Bold);
  AddDialogLabel(sheet, "Price", {60, 230, 960, 90}, price, 64, dark);
  const bool developer = mode >= DeveloperMode;
  const float top = developer ? 360 : 420;
  AddDialogButton(sheet, "Buy", {140, top, 800, 140}, engine::Color::FromRgba8(0x1E, 0x88, 0x3C),
                  [this] { Choose(StoreDialogChoice::Buy); });
  AddDialogButton(sheet, "Cancel", {140, top + 170, 800, 120}, engine::Color::FromRgba8(0x70, 0x70, 0x78),
                  [this] { Choose(StoreDialogChoice::Cancel); });
  if (!developer) return;
  AddDialogButton(sheet, "Pending", {140, top + 320, 390, 120}, engine::Color::FromRgba8(0xC8, 0x8A, 0x1E),
                  [this] { Choose(StoreDialogChoice::Pending); });
  AddDialogButton(sheet, "Fail", {550, top + 320, 390, 120}, engine::Color::FromRgba8(0xB8, 0x2E, 0x2E),
                  [this] { Choose(StoreDialogChoice::Fail); });
}

void StoreDialogPlaceholder::Choose(StoreDialogChoice choice) {
  if (closed_) return;
  closed_ = true;
  auto chosen = std::move(chosen_);
  engine::World::Current().Destroy(GetGameObject());
  if (chosen) chosen(choice);
}

}  // namespace platform::store
