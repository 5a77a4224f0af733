#pragma once

#include <memory>

#include "engine/signals/SignalBus.h"
#include "framework/Shared/Input/IInputProvider.h"
#include "framework/Shared/Ui/Window.h"

namespace Game::Gdpr {

// The game's own consent window. Play input is off while it is up; accepting completes the consent flow
// and closes it.
class GdprWindow final : public Corvath::Ui::Window {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signals, std::shared_ptr<VelloricGames::Input::IInputProvider> input) {
    signals_ = std::move(signals);
    input_ = std::move(input);
  }

  void Accept();

 protected:
  void Start() override { input_->Disable(); }
  void BeforeClosing() override;

 private:
  std::shared_ptr<engine::SignalBus> signals_;
  std::shared_ptr<VelloricGames::Input::IInputProvider> input_;
};

}  // namespace Game::Gdpr
