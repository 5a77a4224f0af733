/*
 * Writes the selected play events to the info log. Start reads the switches once and subscribes
 * through LogPositions and LogDrags; each of these stores a matching unsubscribe closure, which
 * OnDestroy runs.
 */
#include "framework/Shared/Input/InputLogger.h"

#include <string>

#include "engine/core/Log.h"

namespace VelloricGames::Input {
namespace {

const std::string kPrefix = "<color=green>Input:</color> ";

}  // namespace

void InputLogger::Start() {
  if (!input_) return;
  if (logTap) LogPositions(input_->OnTap(), "Tap at position: ");
  if (logPointer) {
    LogPositions(input_->OnPointerDown(), "Pointer down at position: ");
    LogPositions(input_->OnPointerUp(), "Pointer up at position: ");
    // Move logging needs logPointer as well; logPointerMove alone has no effect.
    if (logPointerMove) LogPositions(input_->OnPointerMove(), "Pointer move at position: ");
  }
  if (logDrag) {
    LogDrags(input_->OnDragStart(), "Drag start event, info: ");
    LogDrags(input_->OnDragEnd(), "Drag end event, info: ");
    if (logDragMove) LogDrags(input_->OnDrag(), "Drag event, info: ");
  }
}

void InputLogger::OnDestroy() {
  for (const auto& unsubscribe : unsubscribers_) unsubscribe();
  unsubscribers_.clear();
}

void InputLogger::LogPositions(PointerEvent& event, const char* what) {
  // The callback keeps the bare `what` pointer, so pass string literals or text that lives as
  // long.
  const auto id =
      event.Add([what](engine::Vector2 position) { engine::Log::Info(kPrefix + what + VectorText(position)); });
  // The event is held by reference; input_ shares ownership of the provider it came from.
  unsubscribers_.push_back([&event, id] { event.Remove(id); });
}

void InputLogger::LogDrags(DragEvent& event, const char* what) {
  const auto id = event.Add([what](const DragInfo& drag) { engine::Log::Info(kPrefix + what + drag.ToString()); });
  unsubscribers_.push_back([&event, id] { event.Remove(id); });
}

}  // namespace VelloricGames::Input
