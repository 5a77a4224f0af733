/*
 * Turns the actions of a development panel into calls on the shared roulette object. The weights
 * text is parsed to its end before anything is set, so a bad piece leaves the current weights in
 * force.
 */
#include "game/Shared/Roulette/RouletteDebugMiniPanel.h"

#ifdef MORDANE_DEVELOPMENT

#include <charconv>

#include "engine/core/Log.h"
#include "game/Shared/Roulette/RouletteSignals.h"

namespace Game {

CustomProbsText ParseCustomProbs(std::string_view text) {
  if (text.empty()) return {};
  std::vector<float> weights;
  std::size_t position = 0;
  while (true) {
    // The last piece has no ';' after it, so npos is capped to the text's size.
    const std::size_t end = std::min(text.find(';', position), text.size());
    const std::string_view piece = text.substr(position, end - position);
    float weight = 0;
    const auto [rest, error] = std::from_chars(piece.data(), piece.data() + piece.size(), weight);
    // The number must fill its piece: "1;2x" fails at the 'x', and "1;" fails on the empty piece
    // after the ';'.
    if (piece.empty() || error != std::errc{} || rest != piece.data() + piece.size()) {
      return CustomProbsText{.Valid = false, .Weights = std::nullopt};
    }
    weights.push_back(weight);
    if (end == text.size()) break;
    position = end + 1;
  }
  return CustomProbsText{.Valid = true, .Weights = std::move(weights)};
}

void RouletteDebugMiniPanel::ResetRoulette() {
  roulette_->ResetRoulette();
  signalBus_->Fire<RouletteUpdated>();
}

void RouletteDebugMiniPanel::ApplyFakeRewarded() { roulette_->SetUseFakeRewarded(true); }

void RouletteDebugMiniPanel::DeclineFakeRewarded() { roulette_->SetUseFakeRewarded(false); }

void RouletteDebugMiniPanel::SaveProbabilities() {
  // A missing field reads as an empty text, which is valid and clears the forced weights.
  const std::string text = probabilitiesText_ ? probabilitiesText_->GetText() : std::string();
  CustomProbsText parsed = ParseCustomProbs(text);
  if (!parsed.Valid) {
    engine::Log::Error("[Roulette] The weights '" + text + "' are not numbers separated by ';'.");
    return;
  }
  roulette_->SetCustomProbs(std::move(parsed.Weights));
}

}  // namespace Game

#endif
