/*
 * Keeps a tree of volume groups under a master and lets exposed parameter names change their
 * volume at run time. Groups are found by name; a parameter leads straight to its group. Volumes
 * are held in decibels and become a linear factor only when a gain is asked for, so a change to a
 * parent reaches its children at their next Gain().
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace engine {

// The authored volume is kept beside the current one so that ClearFloat can return to it.
AudioMixerGroup::AudioMixerGroup(std::string name, std::shared_ptr<const AudioMixerGroup> parent, float volumeDb)
    : name_(std::move(name)), parent_(std::move(parent)), authoredDb_(volumeDb), volumeDb_(volumeDb) {}

// Multiplies the factors up to the root: -20 dB under a parent at -20 dB gives 0.1 * 0.1 = 0.01.
// One silent ancestor makes the result 0.
float AudioMixerGroup::Gain() const {
  const float own = AudioMixer::DecibelsToLinear(volumeDb_);
  return parent_ ? own * parent_->Gain() : own;
}

float AudioMixer::DecibelsToLinear(float decibels) {
  // At or below the silence limit the factor is exactly 0, where the formula alone would leave a
  // small remainder.
  return decibels <= kSilentDb ? 0.0f : std::pow(10.0f, decibels / 20.0f);
}

AudioMixer::AudioMixer() {
  auto master = std::make_shared<AudioMixerGroup>("Master", nullptr, 0.0f);
  master_ = master;
  groups_.emplace("Master", std::move(master));
}

// The parent must exist already, so a new group can't form a cycle. Both checks come before the
// insertion, so a refused group leaves the mixer unchanged.
std::shared_ptr<const AudioMixerGroup> AudioMixer::AddGroup(std::string name, float volumeDb, std::string_view parent) {
  if (groups_.contains(name)) throw std::invalid_argument("mixer group '" + name + "' exists already");
  auto above = FindGroup(parent);
  if (!above)
    throw std::invalid_argument("mixer group '" + name + "' has unknown parent '" + std::string(parent) + "'");
  auto group = std::make_shared<AudioMixerGroup>(name, std::move(above), volumeDb);
  groups_.emplace(std::move(name), group);
  return group;
}

std::shared_ptr<const AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const {
  auto it = groups_.find(name);
  return it == groups_.end() ? nullptr : it->second;
}

void AudioMixer::ExposeVolume(std::string parameter, std::string_view group) {
  auto it = groups_.find(group);
  if (it == groups_.end()) throw std::invalid_argument("exposed parameter '" + parameter + "' names unknown group");
  // Exposing a parameter again points it at the new group. The raw pointer relies on groups_ to
  // keep the group alive.
  exposed_[std::move(parameter)] = it->second.get();
}

AudioMixerGroup* AudioMixer::Exposed(std::string_view parameter) const {
  auto it = exposed_.find(parameter);
  return it == exposed_.end() ? nullptr : it->second;
}

// Returns false and changes nothing when the parameter isn't exposed. The value is stored as
// given, without clamping.
bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
  AudioMixerGroup* group = Exposed(parameter);
  if (group) group->volumeDb_ = decibels;
  return group != nullptr;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
  const AudioMixerGroup* group = Exposed(parameter);
  return group ? std::optional(group->volumeDb_) : std::nullopt;
}

bool AudioMixer::ClearFloat(std::string_view parameter) {
  AudioMixerGroup* group = Exposed(parameter);
  if (group) group->volumeDb_ = group->authoredDb_;
  return group != nullptr;
}

// Groups are added in array order, so a parent must be listed before its children, and the
// parameters come last because they look up finished groups. A missing array counts as empty; a
// missing name throws.
std::shared_ptr<AudioMixer> AudioMixer::FromJson(const nlohmann::json& json) {
  auto mixer = std::make_shared<AudioMixer>();
  for (const auto& group : json.value("groups", nlohmann::json::array())) {
    mixer->AddGroup(group.at("name").get<std::string>(), group.value("volume", 0.0f), group.value("parent", "Master"));
  }
  for (const auto& parameter : json.value("exposed", nlohmann::json::array())) {
    mixer->ExposeVolume(parameter.at("name").get<std::string>(), parameter.at("group").get<std::string>());
  }
  return mixer;
}

}  // namespace engine
