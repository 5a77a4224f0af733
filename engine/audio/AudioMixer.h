#pragma once

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A mixer channel: its level in decibels, applied on top of its parent's.
class AudioMixerGroup {
 public:
  AudioMixerGroup(std::string name, std::shared_ptr<const AudioMixerGroup> parent, float volumeDb);

  const std::string& Name() const { return name_; }
  const AudioMixerGroup* Parent() const { return parent_.get(); }
  float VolumeDb() const { return volumeDb_; }
  // Linear gain of this group and every group above it.
  float Gain() const;

 private:
  friend class AudioMixer;
  std::string name_;
  std::shared_ptr<const AudioMixerGroup> parent_;
  float authoredDb_;
  float volumeDb_;
};

// Groups under a "Master" group, and named parameters exposing group levels in decibels. -80 dB and below
// is silence; otherwise linear gain = 10^(dB / 20).
class AudioMixer {
 public:
  static constexpr float kSilentDb = -80;
  static float DecibelsToLinear(float decibels);

  AudioMixer();

  // A new group under `parent` (null: under the master group). Throws std::invalid_argument for a name in use.
  std::shared_ptr<const AudioMixerGroup> AddGroup(std::string name, float volumeDb = 0,
                                                  std::string_view parent = "Master");
  std::shared_ptr<const AudioMixerGroup> FindGroup(std::string_view name) const;
  const std::shared_ptr<const AudioMixerGroup>& Master() const { return master_; }

  // Exposes the group's level as a parameter. Throws std::invalid_argument for an unknown group.
  void ExposeVolume(std::string parameter, std::string_view group);
  // False when no parameter has the name.
  bool SetFloat(std::string_view parameter, float decibels);
  std::optional<float> GetFloat(std::string_view parameter) const;
  // Back to the group's authored level.
  bool ClearFloat(std::string_view parameter);

  // JSON: {"groups": [{"name": "Music", "parent": "Master", "volume": 0}, ...],
  //        "exposed": [{"name": "music", "group": "Music"}, ...]}
  // Groups are listed after their parents.
  static std::shared_ptr<AudioMixer> FromJson(const nlohmann::json& json);

 private:
  AudioMixerGroup* Exposed(std::string_view parameter) const;

  std::shared_ptr<const AudioMixerGroup> master_;
  std::map<std::string, std::shared_ptr<AudioMixerGroup>, std::less<>> groups_;
  std::map<std::string, AudioMixerGroup*, std::less<>> exposed_;
};

}  // namespace engine
