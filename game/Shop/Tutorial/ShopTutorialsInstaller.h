#pragma once

#include "engine/templates/ComponentRegistry.h"
#include "game/Shared/TutorialsSystem/TutorialInstaller.h"

namespace Game::Shop {

// The shop's tutorial windows; it binds nothing.
class ShopTutorialsInstaller final : public TutorialInstaller {
 public:
  void InstallBindings() override;
  // "FirstShopMainTutorialWindow" and "SecondShopMainTutorialWindow": "openShopButton", "coinsPanel" (a
  // CanvasGroup), "coinsPanelFadeInDuration", "mask", "settingsMaskScale", "tutorialText",
  // "tutorialTextFadeInDuration", "clickingHand", "clickingHandAnimation"; "closeButtons" close it.
  static void RegisterTemplateTypes(engine::ComponentRegistry& registry);
};

}  // namespace Game::Shop
