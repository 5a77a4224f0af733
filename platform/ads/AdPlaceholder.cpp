/*
 * Draws simulated ads on canvases of their own: a full-screen one that follows a timeline while
 * the engine is paused, and a small box that is shown and hidden. Open builds the full-screen ad
 * and pauses; Update then compares the time since opening with the timeline, grants the reward and
 * ends the ad, unless the close button does so sooner. Both endings meet in Close, where closed_
 * limits the resume, the destruction and the callback to one run. The box starts inactive with
 * zero size and gets its place and text from Show.
 */
#include "platform/ads/AdPlaceholder.h"

#include <algorithm>
#include <cmath>

#include "engine/loop/Engine.h"
#include "engine/objects/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "platform/placeholders/PlaceholderWidgets.h"

namespace platform::ads {

using placeholders::AddButton;
using placeholders::AddLabel;
using placeholders::CreateCanvas;

namespace {

// Real time, because the ad pauses the engine and its own timeline has to go on meanwhile.
double Now() { return engine::Engine::Current().Clock().RealtimeSeconds(); }

}  // namespace

FullScreenAdPlaceholder& FullScreenAdPlaceholder::Open(const std::string& format, const std::string& placement,
                                                       Timeline timeline, Callbacks callbacks) {
  engine::GameObject& root = CreateCanvas("AdPlaceholder", SortingOrder, true);
  auto& placeholder = root.AddComponent<FullScreenAdPlaceholder>();
  placeholder.timeline_ = timeline;
  placeholder.callbacks_ = std::move(callbacks);
  placeholder.openedAt_ = Now();
  placeholder.Build(format, placement);
  // Has to follow Build, which creates the label this writes to.
  placeholder.UpdateCountdown(0);
  engine::Engine::Current().SetPaused(true);
  return placeholder;
}

void FullScreenAdPlaceholder::Build(const std::string& format, const std::string& placement) {
  engine::GameObject& root = GetGameObject();
  // The backdrop is the raycast target that keeps every tap and drag from the game below.
  auto& backdrop = root.AddComponent<engine::Image>();
  backdrop.SetSprite("white");
  backdrop.SetColor(engine::Color::FromRgba8(0x10, 0x10, 0x18));
  AddLabel(root, "Format", {60, 180, 960, 110}, format + " ad", 72).SetFontStyle(engine::Text::FontStyle::Bold);
  AddLabel(root, "Placement", {60, 300, 960, 70}, "Placement: " + (placement.empty() ? "-" : placement), 44);
  countdown_ = &AddLabel(root, "Countdown", {60, 380, 960, 70}, "", 44);
  auto& body = AddButton(root, "AdBody", {140, 560, 800, 900}, engine::Color::FromRgba8(0x3A, 0x6E, 0xD8), [this] {
    if (!closed_ && callbacks_.clicked) callbacks_.clicked();
  });
  AddLabel(body.GetGameObject(), "Text", {0, 380, 800, 140}, "Simulated ad\nTap to visit", 56);
  // The root's child 4, after three labels and the body. The test finds it by that index, so a
  // child added earlier would shift it.
  auto& close =
      AddButton(root, "Close", {900, 60, 120, 120}, engine::Color::FromRgba8(0x60, 0x60, 0x68), [this] { Close(); });
  AddLabel(close.GetGameObject(), "Text", {0, 0, 120, 120}, "X", 64).SetFontStyle(engine::Text::FontStyle::Bold);
}

void FullScreenAdPlaceholder::Update() {
  if (closed_) return;
  const double elapsed = Now() - openedAt_;
  // The reward time must have come and must lie strictly before the planned close, or before the
  // length when no close is planned. With a reward at 2 s, a close at 1 s gives none and a close
  // at 10 s gives one. This stands ahead of the closing check, so one long frame that passes both
  // times still grants the reward before the ad ends.
  if (timeline_.rewardAtSeconds && !rewarded_ && elapsed >= *timeline_.rewardAtSeconds &&
      *timeline_.rewardAtSeconds < timeline_.closedAtSeconds.value_or(timeline_.lengthSeconds)) {
    rewarded_ = true;
    if (callbacks_.rewarded) callbacks_.rewarded();
  }
  // Whichever end comes first wins: with a length of 3 s and a close at 10 s, the ad ends at 3 s.
  if (elapsed >= timeline_.closedAtSeconds.value_or(timeline_.lengthSeconds) || elapsed >= timeline_.lengthSeconds) {
    Close();
    return;
  }
  UpdateCountdown(elapsed);
}

void FullScreenAdPlaceholder::UpdateCountdown(double elapsed) {
  // Clamped at zero and rounded up below, so 2.1 s left reads as 3.
  const double left = std::max(0.0, timeline_.lengthSeconds - elapsed);
  countdown_->SetText("Closes in " + std::to_string(static_cast<int>(std::ceil(left))) + " s");
}

void FullScreenAdPlaceholder::Close() {
  if (closed_) return;
  // Set before the steps below, so a nested or later call to Close returns at once.
  closed_ = true;
  engine::Engine::Current().SetPaused(false);
  engine::World::Current().Destroy(GetGameObject());
  // Told after the resume: if the callback opens another ad, that ad's pause stands instead of
  // being undone here.
  if (callbacks_.closed) callbacks_.closed();
}

AdViewPlaceholder& AdViewPlaceholder::Create(const std::string& name, std::function<void()> clicked) {
  engine::GameObject& root = CreateCanvas(name, SortingOrder, false);
  auto& view = root.AddComponent<AdViewPlaceholder>();
  view.clicked_ = std::move(clicked);
  auto& box = AddButton(root, "AdView", {0, 0, 0, 0}, engine::Color::FromRgba8(0xE8, 0xC5, 0x47), [&view] {
    if (view.clicked_) view.clicked_();
  });
  view.box_ = engine::RectTransform::Of(box.GetGameObject());
  view.label_ = &AddLabel(box.GetGameObject(), "Text", {0, 0, 0, 0}, "", 32);
  view.label_->SetColor(engine::Color::FromRgba8(0x20, 0x20, 0x20));
  root.SetActive(false);
  return view;
}

void AdViewPlaceholder::Show(const AdViewRect& rectDp, float density, const std::string& label) {
  engine::GameObject& root = GetGameObject();
  const engine::Rect pixels{rectDp.x * density, rectDp.y * density, rectDp.width * density, rectDp.height * density};
  box_->SetSizeDelta(pixels.Size());
  // The rectangle counts y downwards from the top, the anchored position upwards, hence the sign:
  // 100 dp at density 2 becomes -200.
  box_->SetAnchoredPosition({pixels.x, -pixels.y});
  auto& text = *engine::RectTransform::Of(label_->GetGameObject());
  // The label was created with zero size, so it has to be given the box's size as well.
  text.SetSizeDelta(pixels.Size());
  label_->SetText(label);
  root.SetActive(true);
}

void AdViewPlaceholder::Hide() { GetGameObject().SetActive(false); }

}  // namespace platform::ads
