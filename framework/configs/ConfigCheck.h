#pragma once

#include <optional>
#include <string>

namespace engine {
class TemplateStore;
}

namespace Corvath::Configs {

// What a check of a filled configuration value may consult besides the object: the templates the value
// names (level areas). Null where a caller has none; a check that needs it then passes.
struct ConfigCheckContext {
  engine::TemplateStore* templates = nullptr;
};

// Why a filled value cannot be played, or none when it can.
using ConfigProblem = std::optional<std::string>;

}  // namespace Corvath::Configs
