#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/objects/Component.h"
#include "engine/ui/Image.h"

namespace Corvath::Ui {

struct ConfettiColor {
  engine::Color frontColor;
  engine::Color backColor;
};

// How one piece of a burst flies.
struct ConfettiFlight {
  engine::Vector3 position;
  ConfettiColor color;
  float terminalVelocity = 3;
  float gravity = 0.3f;
  float drag = 0.075f;
};

// One piece of confetti: flies up, falls with drag and a flutter, flips between its two colours as it
// turns, fades out over its lifetime and then destroys itself. It moves by a fixed step per frame.
class ConfettiPiece final : public engine::Component {
 public:
  float maxConfettiPieceLifetime = 7;

  // Places the piece and draws its size, spin and launch from the shared generator.
  void SetUp(const ConfettiFlight& flight);

  engine::Vector2 Velocity() const { return velocity_; }
  float Lifetime() const { return lifetime_; }
  float ColorAlpha() const { return colorAlpha_; }

 protected:
  void Awake() override { img_ = GetComponent<engine::Image>(); }
  void Update() override;

 private:
  static float LaunchSpeed();
  void Paint(float turn);

  bool launched_ = false;
  int randomModifier_ = 0;
  engine::Vector2 dimensions_;
  ConfettiColor color_;
  engine::Vector2 velocity_;
  float rotation_ = 0;  // degrees
  engine::Image* img_ = nullptr;
  float terminalVelocity_ = 3;
  float gravity_ = 0.3f;
  float drag_ = 0.075f;
  float lifetime_ = 0;
  float colorAlpha_ = 1;
};

}  // namespace Corvath::Ui
