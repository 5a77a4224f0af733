/*
 * Reads keyframe clips from JSON and samples their tracks. Loading sorts the keys by time, and
 * both Evaluate and Length rely on that order.
 */
#include "engine/world/AnimationClip.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace engine {

float AnimationTrack::Evaluate(float time) const {
  if (keys.empty()) return 0;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // Finds the first key later than `time`. The returns above rule out both ends, so `next` and the
  // key before it exist. With keys (0, 0) and (0.5, 2), time 0.2 gives t = 0.4 and the value 0.8.
  auto next =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& key) { return t < key.time; });
  auto previous = next - 1;
  const float span = next->time - previous->time;
  const float t = span > 0 ? (time - previous->time) / span : 1;
  return previous->value + (next->value - previous->value) * t;
}

float AnimationClip::Length() const {
  // An explicit length wins, even when keys lie beyond it.
  if (length > 0) return length;
  float last = 0;
  for (const AnimationTrack& track : tracks) {
    if (!track.keys.empty()) last = std::max(last, track.keys.back().time);
  }
  return last;
}

void from_json(const nlohmann::json& json, Keyframe& key) {
  json.at("time").get_to(key.time);
  json.at("value").get_to(key.value);
}

void from_json(const nlohmann::json& json, AnimationTrack& track) {
  track.path = json.value("path", "");
  json.at("property").get_to(track.property);
  json.at("keys").get_to(track.keys);
  // Stable, so keys sharing a time keep their file order and can form a step.
  std::stable_sort(track.keys.begin(), track.keys.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

void from_json(const nlohmann::json& json, AnimationClip& clip) {
  json.at("name").get_to(clip.name);
  clip.length = json.value("length", 0.0f);
  clip.loop = json.value("loop", false);
  clip.tracks = json.value("tracks", std::vector<AnimationTrack>{});
}

}  // namespace engine
