#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
};

// One animated property of one object: `path` names the object below the animator's own ("" for the
// animator's object, "a/b" for a grandchild), `property` a name of the AnimatedProperties registry.
struct AnimationTrack {
  std::string path;
  std::string property;
  std::vector<Keyframe> keys;  // sorted by time

  // Linear between keys, held before the first and after the last.
  float Evaluate(float time) const;
};

struct AnimationClip {
  std::string name;
  float length = 0;  // 0: the time of the last key
  bool loop = false;
  std::vector<AnimationTrack> tracks;

  float Length() const;
};

// JSON: {"name": "Open", "length": 0.5, "loop": false,
//        "tracks": [{"path": "Lid", "property": "localScale.y", "keys": [{"time": 0, "value": 0}, ...]}]}
void from_json(const nlohmann::json& json, Keyframe& key);
void from_json(const nlohmann::json& json, AnimationTrack& track);
void from_json(const nlohmann::json& json, AnimationClip& clip);

}  // namespace engine
