/*
 * Draws one phrase at random and writes it to a label and its shadow, skipping whichever label is
 * gone.
 */
#include "game/ShapesGame/Animation/PhraseSetter.h"

#include <random>

#include "engine/objects/Object.h"

namespace Game::Shapes {

void PhraseSetter::SetParts(std::vector<std::string> phrases, engine::Text* phrase, engine::Text* phraseShadow) {
  phrases_ = std::move(phrases);
  phrase_ = engine::MakeWeak(phrase);
  phraseShadow_ = engine::MakeWeak(phraseShadow);
}

void PhraseSetter::SetPhrase() {
  if (phrases_.empty()) return;
  std::mt19937 random(std::random_device{}());
  // Both bounds are inclusive, hence size() - 1; the early return above keeps that from wrapping
  // round on an empty list.
  std::uniform_int_distribution<std::size_t> pick(0, phrases_.size() - 1);
  const std::string text = phrases_[pick(random)] + "!";
  if (engine::Text* phrase = phrase_.Get()) phrase->SetText(text);
  if (engine::Text* shadow = phraseShadow_.Get()) shadow->SetText(text);
}

}  // namespace Game::Shapes
