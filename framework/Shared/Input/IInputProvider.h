#pragma once

#include <functional>

#include "engine/math/Vector.h"
#include "framework/Scripts/Utils/SubscriberList.h"
#include "framework/Shared/Input/DragInfo.h"

namespace VelloricGames::Input {

// Subscribe with Add (keep the id), unsubscribe with Remove.
using PointerEvent = Corvath::Utils::SubscriberList<std::function<void(engine::Vector2)>>;
using DragEvent = Corvath::Utils::SubscriberList<std::function<void(const DragInfo&)>>;

// Play input: every pointer event on the screen, whatever UI lies under it. Positions are screen pixels.
class IInputProvider {
 public:
  virtual ~IInputProvider() = default;

  virtual PointerEvent& OnTap() = 0;
  virtual PointerEvent& OnPointerDown() = 0;
  virtual PointerEvent& OnPointerMove() = 0;
  virtual PointerEvent& OnPointerUp() = 0;
  virtual DragEvent& OnDragStart() = 0;
  virtual DragEvent& OnDrag() = 0;
  virtual DragEvent& OnDragEnd() = 0;
  virtual DragEvent& OnLongTap() = 0;

  // Where the most recently used pointer is.
  virtual engine::Vector2 PointerPosition() const = 0;
  // Disabling cancels a press under way (ending its drag at once); enabling starts again from idle.
  // Subscribers stay.
  virtual void Enable() = 0;
  virtual void Disable() = 0;
};

}  // namespace VelloricGames::Input
