/*
 * Turns clicks on the button beside it into a ShowGDRPWindow signal, from Start until OnDestroy.
 */
#pragma once

#include <memory>

#include "engine/objects/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Button.h"

namespace Game::Gdpr {

// A button that asks for the game's consent window.
class ShowGDRPWindowButton final : public engine::Component {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signals) { signals_ = std::move(signals); }

 protected:
  // Start relies on this lookup; with no Button on the object the pointer stays null and the
  // component does nothing.
  void Awake() override { button_ = GetComponent<engine::Button>(); }
  void Start() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<engine::SignalBus> signals_;
  engine::Button* button_ = nullptr;
  // 0 means that no listener was added, so OnDestroy has none to remove.
  engine::UiEvent<>::ListenerId listener_ = 0;
};

}  // namespace Game::Gdpr
