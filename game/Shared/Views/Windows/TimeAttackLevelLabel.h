#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/ui/Text.h"
#include "game/Shared/IChallengesLevelProvider.h"

namespace Game {

// The home page's time-attack button shows the saved level, "Level {0}", each time the page shows.
class TimeAttackLevelLabel final : public engine::Component {
 public:
  // Without the time attack the label keeps its template text.
  void Inject(std::vector<std::shared_ptr<ITimeAttackLevelProvider>> levels) {
    levels_ = levels.empty() ? nullptr : std::move(levels.front());
  }
  void SetText(engine::Text* text) { text_ = engine::MakeWeak(text); }

 protected:
  void OnEnable() override { Refresh(); }
  void Start() override { Refresh(); }

 private:
  void Refresh() {
    engine::Text* text = text_.Get();
    if (text != nullptr && levels_) text->SetText("Level " + std::to_string(levels_->CurrentLevel()));
  }

  std::shared_ptr<ITimeAttackLevelProvider> levels_;
  engine::WeakRef<engine::Text> text_;
};

}  // namespace Game
