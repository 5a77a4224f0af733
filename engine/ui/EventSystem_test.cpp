/*
 * Drives taps, drags and raw pointer calls through a small UI scene and checks who receives them:
 * hit order, masks, canvas groups, click against drag, disabled buttons and toggle groups. The
 * fixture holds the scene, the simulated input and a log of clicked button names, which the
 * listeners added by AddButton fill. The log is not cleared within a test, so a later expectation
 * also lists the earlier clicks. Hit tests ask the event system directly, while Tap and Drag take
 * the whole path from input to handler.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/testing/UiInput.h"

namespace engine {
namespace {

// Records the drag events it receives.
class DragRecorder : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
  // The position is cut to a whole number so the expected text is exact: x = 110.0 is recorded as
  // "drag 110".
  void OnDrag(PointerEventData& data) override { events.push_back("drag " + std::to_string(static_cast<int>(data.position.x))); }
  void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
  std::vector<std::string> events;
};

class EventSystemTest : public ::testing::Test {
 protected:
  Button& AddButton(const std::string& name, Rect rect, RectTransform* parent = nullptr) {
    RectTransform& at = scene.Add(name, rect, parent);
    // The raycaster collects Graphic components, so the image is what gives the button an area to
    // hit.
    at.GetGameObject().AddComponent<Image>();
    Button& button = at.GetGameObject().AddComponent<Button>();
    // The name is captured by value because the parameter is gone by the time a click arrives; the
    // log is reached through the fixture.
    button.OnClick().AddListener([this, name] { clicks.push_back(name); });
    return button;
  }
  std::string TopmostAt(Vector2 point) {
    const auto hits = input.Events().RaycastAll(point);
    // Hits come topmost first, so the front one is the object that would take the pointer. Empty
    // text stands for no hit.
    return hits.empty() ? "" : hits.front().gameObject->Name();
  }

  // Must stay declared before the input, which is constructed from it.
  testing::UiTestScene scene;
  testing::UiInput input{scene};
  std::vector<std::string> clicks;
};

TEST_F(EventSystemTest, TheTopmostTargetTakesTheHit) {
  AddButton("under", {0, 0, 400, 400});
  Button& over = AddButton("over", {100, 100, 400, 400});
  EXPECT_EQ(TopmostAt({150, 150}), "over") << "a later sibling draws on top";
  // The upper button starts at 100 on both axes, so (50, 50) lies on the lower one alone.
  EXPECT_EQ(TopmostAt({50, 50}), "under");
  EXPECT_EQ(input.Events().RaycastAll({150, 150}).size(), 2u);

  GameObject& popupRoot = RectTransform::CreateObject("PopupCanvas");
  popupRoot.AddComponent<Canvas>().SetSortingOrder(5);
  AddButton("popup", {0, 0, 200, 200}, RectTransform::Of(popupRoot));
  // Puts the scene's canvas after the popup among its siblings, so sibling order alone would
  // favour it and only the sorting order can put the popup on top.
  scene.GetCanvas().GetTransform().SetAsLastSibling();
  EXPECT_EQ(TopmostAt({150, 150}), "popup") << "a higher sorting order wins over drawing order";

  // From here each step takes one condition for a hit away from the current winner: an active
  // object, then the raycast target flag, then an enabled image.
  popupRoot.SetActive(false);
  EXPECT_EQ(TopmostAt({150, 150}), "over");
  over.GetComponent<Image>()->SetRaycastTarget(false);
  EXPECT_EQ(TopmostAt({150, 150}), "under");
  over.GetComponent<Image>()->SetRaycastTarget(true);
  over.GetComponent<Image>()->SetEnabled(false);
  EXPECT_EQ(TopmostAt({150, 150}), "under");

  // The upper button itself is still enabled, but its image is not, so the tap passes through to
  // the one below.
  input.Tap({150, 150});
  EXPECT_EQ(clicks, (std::vector<std::string>{"under"}));
}

TEST_F(EventSystemTest, MasksClipHitsAndAnInvertedMaskClipsTheInside) {
  RectTransform& window = scene.Add("window", {0, 0, 200, 200});
  // With the window's own image out of the raycast, a hit can come only from the content below the
  // mask.
  window.GetGameObject().AddComponent<Image>().SetRaycastTarget(false);
  Mask& mask = window.GetGameObject().AddComponent<Mask>();
  // Larger than the 200 pixel window on purpose: (300, 300) is on the content but outside the
  // mask, so only clipping decides the result there.
  AddButton("content", {0, 0, 600, 600}, &window);

  EXPECT_EQ(TopmostAt({100, 100}), "content");
  EXPECT_EQ(TopmostAt({300, 300}), "") << "outside the mask";
  mask.SetInverted(true);
  EXPECT_EQ(TopmostAt({100, 100}), "") << "inside an inverted mask";
  EXPECT_EQ(TopmostAt({300, 300}), "content");
  // The mask is still set to inverted, yet once disabled it no longer clips the inside.
  mask.SetEnabled(false);
  EXPECT_EQ(TopmostAt({100, 100}), "content");
}

TEST_F(EventSystemTest, CanvasGroupsLetHitsThroughOrStopClicks) {
  AddButton("under", {0, 0, 400, 400});
  RectTransform& panel = scene.Add("panel", {0, 0, 400, 400});
  CanvasGroup& group = panel.GetGameObject().AddComponent<CanvasGroup>();
  Button& over = AddButton("over", {0, 0, 400, 400}, &panel);

  // Interactable and blocking raycasts are separate settings: the button still takes the hit here,
  // which keeps the tap from reaching the one below.
  group.SetInteractable(false);
  input.Tap({200, 200});
  EXPECT_TRUE(clicks.empty()) << "the hit stops at the non-interactable button";
  EXPECT_EQ(over.CurrentState(), Selectable::State::Disabled);
  EXPECT_EQ(over.GetComponent<Image>()->EffectiveColor(), over.Colors().disabledColor);

  group.SetInteractable(true);
  // Now the panel's subtree is left out of the raycast, although its button is interactable again.
  group.SetBlocksRaycasts(false);
  input.Tap({200, 200});
  EXPECT_EQ(clicks, (std::vector<std::string>{"under"}));

  group.SetBlocksRaycasts(true);
  // This group sits on the button itself and cuts it off from the panel's group, so the panel
  // being non-interactable no longer disables it.
  CanvasGroup& inner = over.GetGameObject().AddComponent<CanvasGroup>();
  inner.SetIgnoreParentGroups(true);
  group.SetInteractable(false);
  input.Tap({200, 200});
  EXPECT_EQ(clicks, (std::vector<std::string>{"under", "over"})) << "a group ignoring its parents";
}

TEST_F(EventSystemTest, AClickNeedsTheReleaseOnTheSameButtonAndNoDrag) {
  RectTransform& list = scene.Add("list", {0, 0, 1000, 1000});
  // The recorder sits above the button, so a drag that starts on the button reaches it by the walk
  // up to the nearest drag handler.
  auto& recorder = list.GetGameObject().AddComponent<DragRecorder>();
  Button& item = AddButton("item", {0, 0, 500, 500}, &list);
  scene.AddWith<Image>("label", {10, 10, 100, 50}, RectTransform::Of(item.GetGameObject()));

  input.Tap({50, 30});  // on the label: the click goes up to the button
  // Moves 8 pixels, less than the default threshold of 10, so no drag begins and the release still
  // clicks.
  input.Drag({100, 100}, {108, 100});  // under the drag threshold: still a click
  EXPECT_EQ(clicks, (std::vector<std::string>{"item", "item"}));
  EXPECT_TRUE(recorder.events.empty());

  input.Drag({100, 100}, {140, 100});
  EXPECT_EQ(clicks.size(), 2u) << "a drag is no click";
  // The 40 pixels arrive in steps of 10. The first step already reaches the threshold, so "begin"
  // and "drag 110" both come from it.
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"begin", "drag 110", "drag 120", "drag 130", "drag 140", "end"}));
  EXPECT_EQ(item.CurrentState(), Selectable::State::Normal) << "the drag ended the button's press";

  // One single step to x = 700 leaves the 500 pixel wide button and passes the threshold at once.
  input.Drag({100, 100}, {700, 100}, 1);
  EXPECT_EQ(clicks.size(), 2u);
  // Sends down and up without a drag between them, so the place of the release is tested by
  // itself. A frame runs after each so that the event system processes them in separate updates.
  input.Sink().PointerDown({100, 100});
  scene.Engine().Frame();
  input.Sink().PointerUp({700, 700});  // released off the button, in the same list
  scene.Engine().Frame();
  EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(EventSystemTest, NonInteractableOrInactiveButtonsIgnoreClicks) {
  Button& button = AddButton("button", {0, 0, 400, 400});
  button.SetInteractable(false);
  input.Tap({200, 200});
  // Calls the button directly, without a raycast, to show that the button itself refuses while
  // non-interactable.
  button.Press();
  EXPECT_TRUE(clicks.empty());
  button.SetInteractable(true);
  // This call gives the one click expected at the end; the tap below finds the object inactive.
  button.Press();
  button.GetGameObject().SetActive(false);
  input.Tap({200, 200});
  EXPECT_EQ(clicks, (std::vector<std::string>{"button"}));
}

TEST_F(EventSystemTest, AToggleGroupKeepsOneOn) {
  ToggleGroup& group = scene.Add("group", {0, 0, 300, 100}).GetGameObject().AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::vector<std::string> changes;
  for (int i = 0; i < 3; ++i) {
    // The toggles stand side by side, 100 pixels wide, so a tap at x = 150 lands on toggle 1. They
    // are not children of the group's object and join it through SetGroup.
    RectTransform& at = scene.Add("t" + std::to_string(i), {static_cast<float>(i) * 100, 0, 100, 100});
    at.GetGameObject().AddComponent<Image>();
    Image& check = scene.AddWith<Image>("check", {0, 0, 10, 10}, &at);
    Toggle& toggle = at.GetGameObject().AddComponent<Toggle>();
    toggle.SetGraphic(&check);
    toggle.SetGroup(&group);
    // The index is copied because the loop variable ends before the listener runs; the log is
    // shared by reference.
    toggle.OnValueChanged().AddListener([&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
    toggles.push_back(&toggle);
  }
  toggles[0]->SetIsOn(true);
  input.Tap({150, 50});
  // The order matters: toggle 0 reports off before toggle 1 reports on.
  EXPECT_EQ(changes, (std::vector<std::string>{"0+", "0-", "1+"}));
  EXPECT_FALSE(toggles[0]->CheckGraphic()->Enabled());
  EXPECT_TRUE(toggles[1]->CheckGraphic()->Enabled());

  input.Tap({150, 50});
  EXPECT_TRUE(toggles[1]->IsOn()) << "the last one on stays on";
  // The same tap that was refused above now turns the last toggle off.
  group.SetAllowSwitchOff(true);
  input.Tap({150, 50});
  EXPECT_FALSE(group.AnyTogglesOn());
}

}  // namespace
}  // namespace engine
