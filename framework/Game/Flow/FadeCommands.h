#pragma once

#include "engine/core/Lifetime.h"
#include "framework/Game/Flow/Fader.h"
#include "framework/Scripts/Flow/Command.h"

namespace Game::Flow::Commands {

// Plays the flow's fader and completes when the fade ends. Fails when the fader is gone.
class FadeCommand : public Corvath::Commands::Command {
 public:
  void Inject(engine::WeakRef<Fader> fader) { fader_ = std::move(fader); }
  engine::Task<void> Execute() override;

 protected:
  virtual void Play(Fader& fader, std::function<void()> onEnd) = 0;

 private:
  engine::WeakRef<Fader> fader_;
};

class FadeInCommand final : public FadeCommand {
 protected:
  void Play(Fader& fader, std::function<void()> onEnd) override { fader.FadeIn(std::move(onEnd)); }
};

class FadeOutCommand final : public FadeCommand {
 protected:
  void Play(Fader& fader, std::function<void()> onEnd) override { fader.FadeOut(std::move(onEnd)); }
};

}  // namespace Game::Flow::Commands
