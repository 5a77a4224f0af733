#pragma once

#include "game/Shared/TutorialsSystem/GameStartTutorialView.h"
#include "game/Shared/TutorialsSystem/HomePageTutorialView.h"
#include "game/Shared/TutorialsSystem/Tutorial.h"

// The two tutorials of the home screen, both switched by the home-page tutorial configuration. Their
// windows open on the Global root: a Local-root window would draw under the home window.
namespace Game {

class IGameStartTutorial : public virtual ITutorial {};
class IHomePageTutorial : public virtual ITutorial {};

template <class TView>
class HomeScreenTutorial : public Tutorial<TView, HomePageTutorialConfig> {
 public:
  const HomePageTutorialConfig& Config() const override { return this->Configs().TutorialsConfig.homePageTutorialConfig; }
  void Activate() override {
    if (this->IsConfigsPassed() && this->IsCustomConditionsPassed()) this->CreateView(true);
  }
  bool IsCustomConditionsPassed() const override { return true; }
};

class GameStartTutorial final : public HomeScreenTutorial<GameStartTutorialView>, public IGameStartTutorial {
 public:
  bool IsConfigsPassed() const override { return Config().isGameStartTutorialEnabled; }
};

class HomePageTutorial final : public HomeScreenTutorial<HomePageTutorialView>, public IHomePageTutorial {
 public:
  bool IsConfigsPassed() const override { return Config().isHomePageTutorialEnabled; }
};

}  // namespace Game
