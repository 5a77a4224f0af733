#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Vector.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/tweens/Tween.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/SpriteRenderer.h"
#include "game/JigsawPuzzle/GridSetup.h"

namespace Game {

// The objects of a tile's template: the back shown while closed, the picture piece shown once open, the glow
// of the highlight and the tap target.
struct ChipParts {
  engine::GameObject* closedChip = nullptr;
  engine::GameObject* openedChip = nullptr;
  engine::SpriteRenderer* openedChipRenderer = nullptr;
  engine::SpriteRenderer* highlight = nullptr;
  engine::BoxCollider* collider = nullptr;
};

// One tile of the current picture: closed until a chip opens it; tappable only while highlighted.
class Chip final : public engine::Component {
 public:
  static constexpr float kGlowSeconds = 0.6f;

  void SetParts(const ChipParts& parts) { parts_ = parts; }
  const ChipParts& Parts() const { return parts_; }

  std::int32_t Id() const { return id_; }
  const ChipPosition& Position() const { return position_; }
  bool Opened() const { return opened_; }
  bool Interactive() const { return interactive_; }
  bool Highlighted() const { return fadeAnimation_.IsActive(); }

  void Initialize(std::int32_t id, const ChipPosition& position, engine::Vector3 worldPosition,
                  const std::string& texture);
  void MoveToPosition(engine::Vector3 worldPosition) { GetTransform().SetPosition(worldPosition); }
  void SetClosedState();
  void SetOpenedState();
  // The piece's sprite, seen only in the open state.
  void SetTexture(const std::string& texture);
  void SetInteractive() { SetInteractivity(true); }
  void SetNotInteractive() { SetInteractivity(false); }
  // Tappable, glowing.
  void Show();
  void EnableHighlight();
  void DisableHighLight();
  void Open();

 protected:
  void OnDestroy() override { fadeAnimation_.Kill(); }

 private:
  void SetInteractivity(bool interactive);

  ChipParts parts_;
  std::int32_t id_ = 0;
  ChipPosition position_;
  bool opened_ = false;
  bool interactive_ = false;
  engine::Tween fadeAnimation_;
};

}  // namespace Game
