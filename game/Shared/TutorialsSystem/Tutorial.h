#pragma once

#include <memory>

#include "framework/Shared/Ui/UiBuilder.h"
#include "game/Shared/Configs/MordaneConfigs.h"
#include "game/Shared/LevelFlow/WindowCommands.h"
#include "game/Shared/TutorialsSystem/ITutorial.h"
#include "game/Shared/TutorialsSystem/TutorialView.h"

namespace Game {

// A tutorial that opens its window T when its switches in the configuration (TC) and its own conditions
// allow. One shared instance per tutorial for the whole process; the window does the guiding.
template <std::derived_from<TutorialView> T, std::derived_from<TutorialConfig> TC>
class Tutorial : public virtual ITutorial {
 public:
  void Inject(std::shared_ptr<Corvath::Ui::UiBuilder> windowFactory, std::shared_ptr<MordaneConfigs> configs) {
    windowFactory_ = std::move(windowFactory);
    configs_ = std::move(configs);
  }

  virtual const TC& Config() const = 0;
  void Activate() override {
    if (IsConfigsPassed() && IsCustomConditionsPassed()) CreateView(false);
  }
  virtual bool IsConfigsPassed() const = 0;
  virtual bool IsCustomConditionsPassed() const = 0;
  void Deactivate() override { DestroyView(); }

  // Opens a T unless one is open; under the Global root when asked, else under the Local root.
  void CreateView(bool useGlobalRoot) {
    OpenUnlessOpen<T>(*windowFactory_, useGlobalRoot ? Corvath::Ui::UiRootType::Global : Corvath::Ui::UiRootType::Local);
  }
  void DestroyView() {
    if (T* window = GetWindow()) window->Close();
  }
  T* GetWindow() const { return windowFactory_->template FindWindow<T>(); }

 protected:
  const MordaneConfigs& Configs() const { return *configs_; }

 private:
  std::shared_ptr<Corvath::Ui::UiBuilder> windowFactory_;
  std::shared_ptr<MordaneConfigs> configs_;
};

// A tutorial of one level number of its family.
template <std::derived_from<TutorialView> T, std::derived_from<TutorialConfig> TC>
class LevelTutorial : public Tutorial<T, TC>, public virtual ILevelTutorial {};

}  // namespace Game
