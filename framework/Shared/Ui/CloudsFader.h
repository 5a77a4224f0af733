#pragma once

#include "engine/core/Lifetime.h"
#include "framework/Shared/Ui/CloudsTransition.h"
#include "framework/Shared/Ui/UiFader.h"

namespace Corvath::Ui {

// Hides the window's change behind the clouds of the loaded scenes: the clouds close, `duration` seconds of
// real time pass, the change is reported, the clouds open. Without clouds it is instant.
class CloudsFader final : public UiFader {
 public:
  void SetDuration(float duration) { duration_ = duration; }

  void FadeIn(std::function<void()> onFinished = {}) override;
  void FadeOut(std::function<void()> onFinished = {}) override;

 protected:
  void Awake() override;

 private:
  // `restore` undoes what the transition changed on the window, should a new one stop it.
  void Cover(std::function<void()> whenCovered, std::function<void()> restore);

  float duration_ = 1;
  engine::WeakRef<CloudsTransition> clouds_;
};

}  // namespace Corvath::Ui
