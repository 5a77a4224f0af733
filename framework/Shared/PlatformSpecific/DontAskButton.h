#pragma once

#include <memory>

#include "engine/core/Lifetime.h"
#include "engine/ui/Button.h"
#include "framework/Shared/PlatformSpecific/RateUsProvider.h"
#include "framework/Shared/PlatformSpecific/RateUsWindow.h"

namespace VelloricGames::PlatformSpecific {

// "Don't ask again": the player is not offered the rate-us window any more, and this one closes.
class DontAskButton final : public engine::Component {
 public:
  void Inject(std::shared_ptr<IRateUsProvider> provider) { provider_ = std::move(provider); }
  void SetRateUsWindow(RateUsWindow* window) { rateUsWindow_ = engine::MakeWeak(window); }

  void SetDontAsk();

 protected:
  void Awake() override;

 private:
  std::shared_ptr<IRateUsProvider> provider_;
  engine::WeakRef<RateUsWindow> rateUsWindow_;
};

}  // namespace VelloricGames::PlatformSpecific
