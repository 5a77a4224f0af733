#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/objects/Component.h"

namespace engine {

class World;

struct Particle {
  Vector3 position;  // world space
  Vector3 velocity;
  float age = 0;
  float lifetime = 1;
  float size = 1;
  Color color;
};

// A small particle effect: while playing it emits `EmissionCount` particles per cycle of `Duration` seconds,
// spread evenly over the cycle (the first at once), from its object's position in random directions. Each
// particle moves with its velocity plus gravity and dies at the end of its lifetime. When the system has
// stopped emitting (Stop, or the end of a cycle that does not loop) and its last particle died, it stops
// playing and the stopped listeners run, during its Update. With play-on-awake it starts on its first frame
// after being enabled.
class ParticleSystem final : public Component {
 public:
  float Duration() const { return duration_; }
  void SetDuration(float seconds) { duration_ = seconds; }
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  int EmissionCount() const { return emissionCount_; }
  void SetEmissionCount(int count) { emissionCount_ = count; }
  float StartLifetime() const { return startLifetime_; }
  void SetStartLifetime(float seconds) { startLifetime_ = seconds; }
  float StartSpeed() const { return startSpeed_; }
  void SetStartSpeed(float speed) { startSpeed_ = speed; }
  float StartSize() const { return startSize_; }
  void SetStartSize(float size) { startSize_ = size; }
  Color StartColor() const { return startColor_; }
  void SetStartColor(Color color) { startColor_ = color; }
  Vector3 Gravity() const { return gravity_; }
  void SetGravity(Vector3 acceleration) { gravity_ = acceleration; }
  bool PlayOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) {
    playOnAwake_ = play;
    playPending_ = playPending_ && play;
  }
  bool UnscaledTime() const { return unscaledTime_; }
  void SetUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }
  void SetSeed(std::uint32_t seed) { random_.seed(seed); }

  // Starts a new cycle; particles still alive stay.
  void Play();
  // Stops emitting; with `clear` the living particles go too. The system stops playing at its next Update.
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  bool IsPlaying() const { return playing_; }
  bool IsEmitting() const { return emitting_; }
  const std::vector<Particle>& Particles() const { return particles_; }

  void OnStopped(std::function<void()> listener) { stoppedListeners_.push_back(std::move(listener)); }

  // One step of the simulation; Update calls it with the frame's time.
  void Simulate(float seconds);

  // The live systems of a world, in the order they came alive.
  static const std::vector<ParticleSystem*>& All(const World& world);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Age(float seconds);
  void Emit(float seconds);
  void Spawn();
  int DueInCycle() const;

  float duration_ = 1;
  bool loop_ = false;
  int emissionCount_ = 10;
  float startLifetime_ = 1;
  float startSpeed_ = 1;
  float startSize_ = 0.1f;
  Color startColor_ = Color::White();
  Vector3 gravity_;
  bool playOnAwake_ = true;
  bool unscaledTime_ = false;

  bool playPending_ = false;
  bool playing_ = false;
  bool emitting_ = false;
  float cycleTime_ = 0;
  int emittedInCycle_ = 0;
  std::vector<Particle> particles_;
  std::vector<std::function<void()>> stoppedListeners_;
  std::mt19937 random_{1};
};

}  // namespace engine
