#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/objects/Component.h"
#include "framework/Shared/Input/IInputProvider.h"

namespace VelloricGames::Input {

// Logs the play events that its switches select, from its first frame until it is destroyed.
class InputLogger final : public engine::Component {
 public:
  void Inject(std::shared_ptr<IInputProvider> input) { input_ = std::move(input); }

  bool logTap = true;
  bool logPointer = true;
  bool logPointerMove = false;
  bool logDrag = true;
  bool logDragMove = false;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void LogPositions(PointerEvent& event, const char* what);
  void LogDrags(DragEvent& event, const char* what);

  std::shared_ptr<IInputProvider> input_;
  std::vector<std::function<void()>> unsubscribers_;
};

}  // namespace VelloricGames::Input
