/*
 * Runs a particle effect as a small state machine over playing_, emitting_ and playPending_.
 * Update either performs the deferred Play or passes the frame's time to Simulate, which ages the
 * living particles, emits the due ones and, once neither emission nor particles remain, ends the
 * effect and calls the listeners. Disabling the component resets all of this without calling them.
 */
#include "engine/world/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "engine/objects/Transform.h"
#include "engine/world/WorldRegistry.h"

namespace engine {

void ParticleSystem::Play() {
  playPending_ = false;
  playing_ = true;
  emitting_ = true;
  cycleTime_ = 0;
  emittedInCycle_ = 0;
  // A step of no time still spawns the first particle, or the whole count when the duration is 0.
  Emit(0);
}

void ParticleSystem::Stop(bool clear) {
  emitting_ = false;
  if (clear) particles_.clear();
}

const std::vector<ParticleSystem*>& ParticleSystem::All(const World& world) {
  return WorldRegistry<ParticleSystem>::In(world);
}

void ParticleSystem::OnEnable() {
  WorldRegistry<ParticleSystem>::Add(*this);
  // Deferred to the first frame so that code adding the component can still set it up.
  playPending_ = playOnAwake_;
}

void ParticleSystem::OnDisable() {
  WorldRegistry<ParticleSystem>::Remove(*this);
  // Deactivated effects vanish silently, as they do on screen.
  playPending_ = false;
  playing_ = false;
  emitting_ = false;
  particles_.clear();
}

void ParticleSystem::Update() {
  if (playPending_) {
    Play();
    return;
  }
  Simulate(unscaledTime_ ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void ParticleSystem::Simulate(float seconds) {
  if (!playing_) return;
  // Ageing comes first so that particles born in this step do not also move and age in it.
  Age(seconds);
  if (emitting_) Emit(seconds);
  if (emitting_ || !particles_.empty()) return;
  // Cleared before the listeners run, so that one of them may call Play again. The loop walks a
  // copy, as a listener may also register another.
  playing_ = false;
  for (const auto& listener : std::vector(stoppedListeners_)) {
    try {
      listener();
    } catch (const std::exception& error) {
      Log::Exception(error);
    }
  }
}

void ParticleSystem::Age(float seconds) {
  std::erase_if(particles_, [&](Particle& particle) {
    particle.age += seconds;
    if (particle.age >= particle.lifetime) return true;
    particle.velocity += gravity_ * seconds;
    particle.position += particle.velocity * seconds;
    return false;
  });
}

int ParticleSystem::DueInCycle() const {
  if (duration_ <= 0) return emissionCount_;
  // With 4 particles in 1 s, a cycle time of 0.5 gives floor(2) + 1 = 3 due, namely those of 0,
  // 0.25 and 0.5.
  const int due = static_cast<int>(std::floor(cycleTime_ / duration_ * static_cast<float>(emissionCount_))) + 1;
  return std::min(due, emissionCount_);
}

void ParticleSystem::Emit(float seconds) {
  cycleTime_ += seconds;
  while (true) {
    const bool cycleOver = cycleTime_ >= duration_;
    const int due = cycleOver ? emissionCount_ : DueInCycle();
    for (; emittedInCycle_ < due; ++emittedInCycle_) Spawn();
    if (!cycleOver) return;
    if (!loop_ || duration_ <= 0) {
      emitting_ = false;
      return;
    }
    // The remainder carries over, so a long step catches up: at 2.5 s with a duration of 1, two
    // full cycles are emitted and the third starts at 0.5.
    cycleTime_ -= duration_;
    emittedInCycle_ = 0;
  }
}

void ParticleSystem::Spawn() {
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
  std::uniform_real_distribution<float> turn(0.0f, 2.0f * std::numbers::pi_v<float>);
  // Height and angle both drawn uniformly spread the directions evenly over the sphere.
  const float z = unit(random_);
  const float angle = turn(random_);
  const float ring = std::sqrt(std::max(0.0f, 1 - z * z));
  const Vector3 direction{ring * std::cos(angle), ring * std::sin(angle), z};
  particles_.push_back(
      {GetTransform().Position(), direction * startSpeed_, 0, startLifetime_, startSize_, startColor_});
}

}  // namespace engine
