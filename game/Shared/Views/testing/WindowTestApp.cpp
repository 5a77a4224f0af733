/*
 * Builds a test application able to open packaged windows, then lets a test press their buttons by
 * path. The constructor loads the template texts into the application, starts it, registers the
 * component types, instantiates the two UI roots, and then resolves the signal bus and window
 * builder used by the header's templates. Every later step goes through the services or container
 * of the started application, so Start comes first.
 */
#include "game/Shared/Views/testing/WindowTestApp.h"

#include "engine/ui/Button.h"
#include "framework/Game/Flow/FlowSignals.h"
#include "framework/sound/SoundComponents.h"
#include "game/Shared/Views/ShellViewTypes.h"
#include "game/Shared/Views/testing/ChampionshipInfoLoaderStandIn.h"
#include "game/Shop/Views/ShopTemplateTypes.h"

namespace Game::testing {
namespace {

// The key carries the .json extension, while LoadText takes the same path without it. The UI roots
// and background are included for every test, so callers list just their own windows' templates.
Corvath::Core::testing::TestApp::ResourceFiles Files(std::initializer_list<const char*> templates) {
  auto files = Corvath::Ui::testing::PackagedFiles({"UI/LocalUiRoot", "UI/GlobalUiRoot", "UI/UiBackground"});
  const engine::ResourceStore packaged(engine::ResourceStore::PackagedRoot());
  for (const char* path : templates) files.emplace(std::string(path) + ".json", packaged.LoadText(path));
  return files;
}

// The jigsaw tutorial's views on the level-end windows, which need the gallery's services.
class JigsawTutorialViewStandIn final : public engine::Component {};

}  // namespace

WindowTestApp::WindowTestApp(std::initializer_list<const char*> templates) : app_(Files(templates)) {
  app_.Start({Corvath::Core::Modules::AutoInstalledModuleAttribute::Of<Corvath::Ui::UiInstaller>(1)});
  RegisterShellWindows(app_.Services().Components);
  RegisterShellViews(app_.Services().Components);
  Shop::RegisterShopButtonTypes(app_.Services().Components);
  Corvath::Sound::RegisterSoundComponents(app_.Services().Components);
  // One empty component type answers to all four names, so a template that holds any of these
  // parts can be built.
  for (const char* part : {"LevelCompletedJigsawTutorialView", "ClickingHandAnimation", "GiftBoxJigsawTutorialView",
                           "GreenGiftBoxJigsawTutorialView"}) {
    app_.Services().Components.Register<JigsawTutorialViewStandIn>(part);
  }
  app_.Services().Components.Register<ChampionshipInfoLoaderStandIn>("DCInfoLoader");
  // Instantiated after the registrations above, so that the component types are known by the time
  // a template asks for them.
  app_.Services().Templates.Instantiate("UI/LocalUiRoot");
  app_.Services().Templates.Instantiate("UI/GlobalUiRoot");
  // Both must be resolved before the Declare calls, which dereference signals_.
  signals_ = app_.Container().Resolve<engine::SignalBus>();
  builder_ = app_.Container().Resolve<Corvath::Ui::UiBuilder>();
  // Declare skips a signal that is already declared, so the list may overlap with what the
  // installer or a test declares.
  Declare<BlockInput>();
  Declare<ResumeInput>();
  Declare<LevelCompleted>();
  Declare<LevelCompletedWindowOpened>();
  Declare<TryAnotherModeOptionChecked>();
  Declare<TryAnotherModeWindowClosed>();
  Declare<TryAnotherModeButtonPressed>();
  Declare<AdditionalCoinsOfferAccepted>();
  Declare<FadeIn>();
  Declare<SwitchingToHomeInitial>();
  Declare<SwitchingToHome>();
  Declare<Flow::SwitchToJigsawGallery>();
  Declare<Flow::BackToDailyChallenges>();
  Declare<DisableButtons>();
  Declare<EnableButtons>();
  Declare<LevelRestarting>();
  Declare<LevelFailing>();
}

// A missing object and an object without a Button throw the same error with the path in it, so a
// mistyped path fails at the call instead of dereferencing null.
void WindowTestApp::Press(const Corvath::Ui::Window& window, const std::string& path) {
  engine::Transform* found = window.GetTransform().Find(path);
  if (found == nullptr) throw std::invalid_argument("no button at " + path);
  auto* button = found->GetGameObject().GetComponent<engine::Button>();
  if (button == nullptr) throw std::invalid_argument("no button at " + path);
  button->Press();
}

}  // namespace Game::testing
