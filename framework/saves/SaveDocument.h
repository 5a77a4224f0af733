#pragma once

#include <nlohmann/json.hpp>

namespace Corvath::Saves {

// The JSON view of a save. Ordered: "header" comes first and records keep the order they were written in.
using Json = nlohmann::ordered_json;

}  // namespace Corvath::Saves
