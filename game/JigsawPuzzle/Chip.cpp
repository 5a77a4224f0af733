/*
 * Switches a tile between its closed and open look and keeps its glow and tap target in step. Show
 * makes it tappable and glowing, and Open ends both for good. Template parts that are not set are
 * skipped.
 */
#include "game/JigsawPuzzle/Chip.h"

#include "engine/tweens/SpriteTweens.h"

namespace Game {

void Chip::Initialize(std::int32_t id, const ChipPosition& position, engine::Vector3 worldPosition,
                      const std::string& texture) {
  id_ = id;
  position_ = position;
  MoveToPosition(worldPosition);
  SetClosedState();
  SetTexture(texture);
  SetNotInteractive();
}

void Chip::SetClosedState() {
  if (parts_.closedChip) parts_.closedChip->SetActive(true);
  if (parts_.openedChip) parts_.openedChip->SetActive(false);
}

void Chip::SetOpenedState() {
  if (parts_.closedChip) parts_.closedChip->SetActive(false);
  if (parts_.openedChip) parts_.openedChip->SetActive(true);
  // The glow ends with the closed state, or it would go on over the picture piece.
  DisableHighLight();
}

void Chip::SetTexture(const std::string& texture) {
  if (parts_.openedChipRenderer) parts_.openedChipRenderer->SetSprite(texture);
}

void Chip::SetInteractivity(bool interactive) {
  interactive_ = interactive;
  if (parts_.collider) parts_.collider->SetEnabled(interactive);
}

void Chip::Show() {
  SetInteractive();
  EnableHighlight();
}

void Chip::EnableHighlight() {
  // A glow already running is left alone, so repeated calls do not restart it.
  if (!parts_.highlight || fadeAnimation_.IsActive()) return;
  parts_.highlight->SetColor(engine::Color::White().WithAlpha(0.25f));
  fadeAnimation_ = engine::SpriteTweens::Fade(*parts_.highlight, 1.0f, kGlowSeconds)
                       .SetEase(engine::Ease::InOutSine)
                       .SetLoops(-1, engine::LoopType::Yoyo);
}

void Chip::DisableHighLight() {
  // Killed before the alpha is set to 0, or the endless tween would write over it.
  fadeAnimation_.Kill();
  fadeAnimation_ = {};
  if (parts_.highlight) parts_.highlight->SetColor(engine::Color::White().WithAlpha(0));
}

void Chip::Open() {
  if (opened_) return;
  opened_ = true;
  SetOpenedState();
  SetNotInteractive();
}

}  // namespace Game
