#pragma once

#ifdef MORDANE_DEVELOPMENT

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/InputField.h"
#include "game/Shared/Roulette/IRoulette.h"

namespace Game {

// What the weights field of the testers' panel reads: none for an empty text (the computed weights apply
// again), else the weights split at ';'. `Valid` is false when a piece is no number: nothing changes then.
struct CustomProbsText {
  bool Valid = true;
  std::optional<std::vector<float>> Weights;
};
CustomProbsText ParseCustomProbs(std::string_view text);

// The testers' roulette panel (development builds only): a new day's counts, spins without ads, forced
// weights.
class RouletteDebugMiniPanel final : public engine::Component {
 public:
  void Inject(std::shared_ptr<IRoulette> roulette, std::shared_ptr<engine::SignalBus> signalBus) {
    roulette_ = std::move(roulette);
    signalBus_ = std::move(signalBus);
  }
  void SetProbabilitiesText(engine::InputField* field) { probabilitiesText_ = engine::MakeWeak(field); }

  // Every used-spin count to 0 (the day start stays), then the window and the buttons redraw.
  void ResetRoulette();
  void ApplyFakeRewarded();
  void DeclineFakeRewarded();
  // Sets the forced weights from the text field.
  void SaveProbabilities();

 private:
  std::shared_ptr<IRoulette> roulette_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  engine::WeakRef<engine::InputField> probabilitiesText_;
};

}  // namespace Game

#endif
