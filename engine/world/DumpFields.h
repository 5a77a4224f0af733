#pragma once

#include <nlohmann/json.hpp>

namespace engine {

// A component that adds fields of its own to its object's entry when the world's input targets are
// dumped (the headless `dump-ui`), so scripts can tell what they are tapping.
class IDumpFields {
 public:
  virtual ~IDumpFields() = default;
  virtual void AddDumpFields(nlohmann::json& entry) const = 0;
};

}  // namespace engine
