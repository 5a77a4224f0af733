/*
 * Launches one piece of confetti and moves it frame by frame. SetUp stores the flight values,
 * draws the random ones and arms Update, which does nothing until then. Velocity counts downwards
 * while the transform's y goes up, hence the turned sign where the position is moved.
 */
#include "framework/Shared/Ui/Components/ConfettiPiece.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/loop/Time.h"
#include "engine/math/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"

namespace Corvath::Ui {

void ConfettiPiece::SetUp(const ConfettiFlight& flight) {
  engine::Random& random = engine::Random::Shared();
  launched_ = true;
  GetTransform().SetPosition(flight.position);
  color_ = flight.color;
  terminalVelocity_ = flight.terminalVelocity;
  gravity_ = flight.gravity;
  drag_ = flight.drag;
  lifetime_ = 0;
  colorAlpha_ = 1;
  // The order of these draws is part of the result: moving one changes the flight that a given
  // seed produces.
  dimensions_ = {random.Range(0.1f, 1.0f), random.Range(0.5f, 1.0f)};
  randomModifier_ = random.Range(0, 99);
  rotation_ = random.Range(0.0f, 2 * std::numbers::pi_v<float>) * 180 / std::numbers::pi_v<float>;
  velocity_ = {random.Range(-9.0f, 9.0f), LaunchSpeed()};
  if (img_ != nullptr) img_->SetColor(color_.frontColor);
}

// Upwards (negative), mostly between 11 and 19 per frame; a slow launch is sometimes slowed a little more.
float ConfettiPiece::LaunchSpeed() {
  engine::Random& random = engine::Random::Shared();
  const float r1 = random.Range(0.0f, -4.0f);
  const float r2 = random.Range(0.0f, -4.0f);
  // The sum with 4 lies between -4 and 4, so the speed lies between -15 and -11: draws of -1 and
  // -2 give -12.
  float speed = -11 - std::abs(r1 + r2 + 4);
  if (speed >= -12 && random.Value() < 0.25f) speed += static_cast<float>(random.Range(1, 3));
  return speed;
}

void ConfettiPiece::Update() {
  if (!launched_) return;
  velocity_.x = velocity_.x * (1 - drag_) + engine::Random::Shared().Range(-1.0f, 1.0f);
  velocity_.y = std::min(velocity_.y + gravity_, terminalVelocity_);
  engine::Transform& transform = GetTransform();
  const engine::Vector3 position = transform.Position() + engine::Vector3{velocity_.x, -velocity_.y, 0};
  transform.SetPosition(position);
  // Height drives the flutter, and the random offset keeps pieces at one height out of step. Below
  // zero the scale is mirrored and Paint shows the back colour.
  const float turn = std::cos((position.y + static_cast<float>(randomModifier_)) * 0.09f);
  transform.SetLocalScale({turn * dimensions_.x, turn * dimensions_.y, 1});
  transform.SetLocalEulerAngles({rotation_, rotation_, 1});
  Paint(turn);
  lifetime_ += engine::Time::DeltaTime();
  colorAlpha_ = 1 - std::min(lifetime_ / maxConfettiPieceLifetime, 1.0f);
  if (lifetime_ >= maxConfettiPieceLifetime) engine::Destroy(GetGameObject());
}

void ConfettiPiece::Paint(float turn) {
  if (img_ == nullptr) return;
  img_->SetColor((turn > 0 ? color_.frontColor : color_.backColor).WithAlpha(colorAlpha_));
}

}  // namespace Corvath::Ui
