/*
 * Prepares the two shapes tutorials in one pass: window types go to the component registry,
 * signals to the bus, and loaders and tutorials to the container. The loaders are bound as
 * initializables and created without waiting to be asked for, while each tutorial is bound behind
 * the interface its loader is written against. The registry must already be resolvable from the
 * container when the bindings are installed.
 */
#include "game/ShapesGame/Tutorials/ShapesTutorialInstaller.h"

#include "engine/di/IInitializable.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "framework/Scripts/Utils/TemplateProperties.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "game/ShapesGame/Tutorials/ShapesTutorialSignals.h"
#include "game/ShapesGame/Tutorials/ShapesTutorials.h"

namespace Game::Shapes {
namespace {

using nlohmann::json;
using Corvath::Utils::TemplateProperties;

// One template serves both windows because each view has the same two public fields; a view
// lacking either name fails to compile here. The references are looked up from the template's
// properties.
template <class TView>
void ConfigureHand(TView& view, const json& properties, const engine::TemplateContext& context) {
  view.clickingHand = TemplateProperties::ComponentAt<engine::Transform>(properties, "clickingHand", context);
  view.clickingHandAnimation =
      TemplateProperties::ComponentAt<ClickingHandAnimation>(properties, "clickingHandAnimation", context);
}

}  // namespace

void ShapesTutorialInstaller::RegisterTemplateTypes(engine::ComponentRegistry& registry) {
  Corvath::Ui::UiTemplateTypes::RegisterWindow<FirstShapesLevelTutorialView>(
      registry, "FirstShapesLevelTutorialView", ConfigureHand<FirstShapesLevelTutorialView>);
  Corvath::Ui::UiTemplateTypes::RegisterWindow<ShapesHintTutorialView>(registry, "ShapesHintTutorialView",
                                                                        ConfigureHand<ShapesHintTutorialView>);
}

void ShapesTutorialInstaller::InstallBindings() {
  engine::DiContainer& container = Container();
  RegisterTemplateTypes(*container.Resolve<engine::ComponentRegistry>());
  DeclareSignal<HintTutorialSignal>().OptionalSubscriber();
  DeclareSignal<ShapesLevelTutorialEnded>().OptionalSubscriber();
  DeclareSignal<ShapesLevelTutorialStarted>().OptionalSubscriber();
  BindTutorials(container);
}

// Needs nothing but the container, so a caller that has registered the templates and declared the
// signals itself can bind the tutorials alone. NonLazy matters for the loaders, since no binding
// here asks for them.
void ShapesTutorialInstaller::BindTutorials(engine::DiContainer& container) {
  container.BindInterfacesAndSelfTo<ShapesHintTutorialLoader, engine::IInitializable>().AsSingle().NonLazy();
  container.Bind<IShapesHintTutorial>().To<ShapesHintTutorial>().AsSingle();
  container.BindInterfacesAndSelfTo<FirstShapesLevelTutorialLoader, engine::IInitializable>().AsSingle().NonLazy();
  container.Bind<IShapesLevelTutorial>().To<FirstShapesLevelTutorial>().AsSingle();
}

}  // namespace Game::Shapes

// After the private-DNS check and before the jigsaw tutorials in the module order.
MORDANE_AUTO_INSTALLED_MODULE(Game::Shapes::ShapesTutorialInstaller, 210)
