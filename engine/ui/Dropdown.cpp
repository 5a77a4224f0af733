/*
 * Builds the open list out of ordinary UI objects and takes it down again. Show puts a screen-wide
 * transparent button and then the list under the root canvas; a click on an item sets the value
 * and hides both, while a click on the blocker only hides them. Both are held through weak
 * references, and being expanded means that the list object is alive. Set clamps a value to the
 * options before the caption looks it up.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/objects/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Fills the parent: with the anchors at opposite corners, the size delta is what is added to the
// parent's size, here nothing.
RectTransform& Stretch(RectTransform& rect) {
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetSizeDelta({0, 0});
  rect.SetAnchoredPosition({0, 0});
  return rect;
}

}  // namespace

void Dropdown::SetOptions(std::vector<OptionData> options) {
  options_ = std::move(options);
  // Fits the old value to the new options without telling listeners: value 4 becomes 2 when three
  // options are given.
  Set(value_, false);
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const std::string& text : texts) options_.push_back({text, ""});
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options_.clear();
  // Goes back to 0 without telling listeners.
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::SetCaptionText(Text* caption) {
  caption_ = MakeWeak(caption);
  RefreshShownValue();
}

void Dropdown::Set(int value, bool notify) {
  // The empty case is split off because clamp needs an upper bound that is not below the lower
  // one.
  const int clamped = options_.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
  // Compared after clamping: with three options and value 2, setting 7 stays at 2 and notifies
  // nobody.
  const bool changed = clamped != value_;
  value_ = clamped;
  RefreshShownValue();
  // Comes last, so that listeners find the new value and caption in place.
  if (changed && notify) onValueChanged_.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
  Text* caption = caption_.Get();
  if (caption == nullptr) return;
  caption->SetText(options_.empty() ? std::string() : options_[static_cast<std::size_t>(value_)].text);
}

void Dropdown::OnPointerClick(PointerEventData&) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  if (IsExpanded()) Hide();
  else Show();
}

void Dropdown::OnDisable() {
  // The list and the blocker hang under the canvas, not under this object, so they would outlast
  // it on screen.
  Hide();
  Selectable::OnDisable();
}

void Dropdown::Show() {
  if (IsExpanded() || options_.empty()) return;
  Canvas* canvas = nullptr;
  // Finds the nearest canvas, starting at the dropdown's own object; the root above it then
  // becomes the parent, so the list is not tied to a nested canvas. Without any canvas nothing
  // opens.
  for (Transform* at = &GetTransform(); at != nullptr && canvas == nullptr; at = at->Parent()) {
    canvas = at->GetGameObject().GetComponent<Canvas>();
  }
  if (canvas == nullptr) return;
  RectTransform& root = canvas->RootCanvas().GetRectTransform();
  const auto* own = RectTransform::Of(GetGameObject());

  // Last children of the canvas draw over everything on it: first the blocker, then the list.
  GameObject& blocker = RectTransform::CreateObject("Blocker", &root);
  Stretch(*RectTransform::Of(blocker));
  // Invisible, but the image gives the button an area that can be hit.
  blocker.AddComponent<Image>().SetColor(Color::Clear());
  blocker.AddComponent<Button>().OnClick().AddListener([this] { Hide(); });
  blocker_ = MakeWeak(&blocker);

  const float width = own->Size().x;
  const float height = itemHeight_ > 0 ? itemHeight_ : own->Size().y;
  GameObject& list = RectTransform::CreateObject("Dropdown List", &root);
  RectTransform& listRect = *RectTransform::Of(list);
  listRect.SetAnchors({0, 0}, {0, 0});
  // With the pivot in the top-left corner, the position set below is where the list begins, and it
  // extends downwards from there.
  listRect.SetPivot({0, 1});
  listRect.SetSizeDelta({width, height * static_cast<float>(options_.size())});
  listRect.SetLocalRotation(Quaternion::Identity());
  listRect.SetPosition(own->GetWorldCorners()[0]);  // hangs from the dropdown's bottom-left corner
  list.AddComponent<Image>();
  list_ = MakeWeak(&list);
  for (std::size_t i = 0; i < options_.size(); ++i) BuildItem(list, static_cast<int>(i), width, height);
}

GameObject& Dropdown::BuildItem(GameObject& list, int index, float width, float height) {
  const auto& option = options_[static_cast<std::size_t>(index)];
  GameObject& item = RectTransform::CreateObject("Item " + std::to_string(index) + ": " + option.text, &list.GetTransform());
  RectTransform& rect = *RectTransform::Of(item);
  rect.SetAnchors({0, 1}, {0, 1});
  rect.SetPivot({0, 1});
  rect.SetSizeDelta({width, height});
  // Items stack downwards from the list's top edge, where y is negative: item 2 at height 60 sits
  // at -120.
  rect.SetAnchoredPosition({0, -height * static_cast<float>(index)});
  Image& background = item.AddComponent<Image>();
  background.SetSprite(option.sprite);
  item.AddComponent<Button>().OnClick().AddListener([this, index] {
    // Set before hiding, so listeners hear of the choice before the list is taken down.
    SetValue(index);
    Hide();
  });
  GameObject& label = RectTransform::CreateObject("Item Label", &rect);
  Text& text = label.AddComponent<Text>();
  Stretch(*RectTransform::Of(label));
  text.SetText(option.text);
  text.SetColor(Color::Black());
  text.SetAlignment(TextAnchor::MiddleLeft);
  // Leaves the hit to the item's background, which fills the same area.
  text.SetRaycastTarget(false);
  return item;
}

void Dropdown::Hide() {
  if (GameObject* list = list_.Get()) Destroy(*list);
  if (GameObject* blocker = blocker_.Get()) Destroy(*blocker);
  // Cleared right away, so IsExpanded turns false without depending on when the objects are really
  // gone.
  list_.Reset();
  blocker_.Reset();
}

// Empty while the list is closed; otherwise its children, which Show creates one per option.
std::vector<GameObject*> Dropdown::Items() const {
  std::vector<GameObject*> items;
  if (GameObject* list = list_.Get()) {
    for (Transform* child : list->GetTransform().Children()) items.push_back(&child->GetGameObject());
  }
  return items;
}

}  // namespace engine
