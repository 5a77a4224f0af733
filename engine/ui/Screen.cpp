/*
 * Holds one shared record of the screen size, the safe area and the listeners to call when either
 * is set. The setters store the new values before they notify, so a listener that reads the
 * getters sees the new state.
 */
#include "engine/ui/Screen.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct ScreenState {
  int width = Screen::kDefaultWidth;
  int height = Screen::kDefaultHeight;
  Rect safeArea{0, 0, static_cast<float>(Screen::kDefaultWidth), static_cast<float>(Screen::kDefaultHeight)};
  std::vector<std::pair<Screen::ListenerId, std::function<void()>>> listeners;
  Screen::ListenerId nextId = 1;
};

ScreenState& State() {
  static ScreenState state;
  return state;
}

void NotifyChanged() {
  // A copy: a listener may add or remove listeners.
  auto listeners = State().listeners;
  // A listener removed during this round is still called from the copy, and one added waits for
  // the next change.
  for (auto& [id, listener] : listeners) listener();
}

}  // namespace

int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }
Rect Screen::SafeArea() { return State().safeArea; }

void Screen::SetSize(int width, int height) {
  ScreenState& state = State();
  // Zero and negative sizes become 1, so dividing by the width or height stays possible.
  state.width = std::max(1, width);
  state.height = std::max(1, height);
  state.safeArea = {0, 0, static_cast<float>(state.width), static_cast<float>(state.height)};
  NotifyChanged();
}

void Screen::SetSafeArea(Rect area) {
  State().safeArea = area;
  NotifyChanged();
}

void Screen::Reset() { SetSize(kDefaultWidth, kDefaultHeight); }

Screen::ListenerId Screen::AddChangedListener(std::function<void()> listener) {
  ScreenState& state = State();
  state.listeners.emplace_back(state.nextId, std::move(listener));
  // Ids count up and are not reused after a removal.
  return state.nextId++;
}

void Screen::RemoveChangedListener(ListenerId id) {
  std::erase_if(State().listeners, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace engine
