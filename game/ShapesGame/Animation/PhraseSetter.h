#pragma once

#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/ui/Text.h"

namespace Game::Shapes {

// A random praise phrase followed by "!", picked when the component first becomes active.
class PhraseSetter final : public engine::Component {
 public:
  // Set by the template.
  void SetParts(std::vector<std::string> phrases, engine::Text* phrase, engine::Text* phraseShadow);
  void SetPhrase();

 protected:
  void Awake() override { SetPhrase(); }

 private:
  std::vector<std::string> phrases_;
  engine::WeakRef<engine::Text> phrase_;
  engine::WeakRef<engine::Text> phraseShadow_;
};

}  // namespace Game::Shapes
