/*
 * Puts up a modal purchase dialog made of placeholder widgets and hands the player's answer to a
 * callback. Open creates the canvas and the component, stores the callback and calls Build, which
 * wires the buttons to Choose. Choose accepts the first answer, has the dialog destroyed and then
 * reports.
 */
#include "platform/store/StoreDialogPlaceholder.h"

#include "engine/objects/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/placeholders/PlaceholderWidgets.h"

namespace platform::store {

using placeholders::AddButton;
using placeholders::AddChild;
using placeholders::AddLabel;

namespace {

// The name doubles as the button's caption, and the label is given the button's own size.
void AddDialogButton(engine::GameObject& parent, const std::string& name, engine::Rect rect, engine::Color color,
                     std::function<void()> onClick) {
  engine::GameObject& object = AddButton(parent, name, rect, color, std::move(onClick)).GetGameObject();
  AddLabel(object, "Text", {0, 0, rect.width, rect.height}, name, 52, engine::Color::White())
      .SetFontStyle(engine::Text::FontStyle::Bold);
}

}  // namespace

// Use the returned reference until a choice is made and no longer, because Choose destroys the
// object that holds the component.
StoreDialogPlaceholder& StoreDialogPlaceholder::Open(const std::string& title, const std::string& price, int mode,
                                                     std::function<void(StoreDialogChoice)> chosen) {
  engine::GameObject& root = placeholders::CreateCanvas("StoreDialog", SortingOrder);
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
  engine::GameObject& sheet = AddChild(root, "Sheet", {0, 1020, 1080, 900}).GetGameObject();
  auto& sheetImage = sheet.AddComponent<engine::Image>();
  sheetImage.SetSprite("white");
  sheetImage.SetColor(engine::Color::FromRgba8(0xF4, 0xF4, 0xF6));
  const engine::Color dark = engine::Color::FromRgba8(0x20, 0x20, 0x28);
  AddLabel(sheet, "Store", {60, 40, 960, 70}, "Simulated store", 40, dark);
  AddLabel(sheet, "Title", {60, 130, 960, 90}, title, 56, dark).SetFontStyle(engine::Text::FontStyle::Bold);
  AddLabel(sheet, "Price", {60, 230, 960, 90}, price, 64, dark);
  const bool developer = mode >= DeveloperMode;
  // The developer mode needs room for a third row: its rows start at 360, 530 and 680 and end at
  // 800, inside the 900 high sheet. With two rows they start lower, at 420 and 590.
  const float top = developer ? 360 : 420;
  AddDialogButton(sheet, "Buy", {140, top, 800, 140}, engine::Color::FromRgba8(0x1E, 0x88, 0x3C),
                  [this] { Choose(StoreDialogChoice::Buy); });
  AddDialogButton(sheet, "Cancel", {140, top + 170, 800, 120}, engine::Color::FromRgba8(0x70, 0x70, 0x78),
                  [this] { Choose(StoreDialogChoice::Cancel); });
  if (!developer) return;
  // Pending and Fail share one row, 140 to 530 and 550 to 940, which keeps the outer edges of the
  // wide buttons.
  AddDialogButton(sheet, "Pending", {140, top + 320, 390, 120}, engine::Color::FromRgba8(0xC8, 0x8A, 0x1E),
                  [this] { Choose(StoreDialogChoice::Pending); });
  AddDialogButton(sheet, "Fail", {550, top + 320, 390, 120}, engine::Color::FromRgba8(0xB8, 0x2E, 0x2E),
                  [this] { Choose(StoreDialogChoice::Fail); });
}

void StoreDialogPlaceholder::Choose(StoreDialogChoice choice) {
  if (closed_) return;
  closed_ = true;
  // The callback is moved out first because destroying the object ends this component's life; no
  // member is read after that. An empty callback is skipped.
  auto chosen = std::move(chosen_);
  engine::World::Current().Destroy(GetGameObject());
  if (chosen) chosen(choice);
}

}  // namespace platform::store
