/*
 * Ties the component names used in level templates to C++ types and to small functions that copy
 * JSON properties into a component just made. Register is the single entry: it adds the parts of
 * cubes and pieces itself, then hands over to RegisterSceneTypes for the level, camera, input and
 * window components and to separate functions for the score points and the HUD. The property
 * functions turn object paths into pointers through the three lookup helpers below, so a component
 * gets its links to other objects of its template here. A type registered with a name alone has
 * none of its properties read here.
 */
#include "game/ShapesGame/Install/ShapesTemplateTypes.h"

#include <string>
#include <vector>

#include "engine/templates/TemplateInstantiator.h"
#include "engine/templates/TemplateNumber.h"
#include "engine/ui/Text.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/Outline.h"
#include "engine/world/Rigidbody.h"
#include "engine/world/SpriteRenderer.h"
#include "game/ShapesGame/Animation/OutOfMovesSpawner.h"
#include "game/ShapesGame/Animation/PhraseSetter.h"
#include "game/ShapesGame/Field/Disableable.h"
#include "game/ShapesGame/Field/FigureForm.h"
#include "game/ShapesGame/Figures/Cube.h"
#include "game/ShapesGame/Figures/Figure.h"
#include "game/ShapesGame/Figures/GatheredFigure.h"
#include "game/ShapesGame/Figures/MordaneScoreCounter.h"
#include "engine/core/JsonMember.h"
#include "engine/ui/RectTransform.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "game/ShapesGame/Camera/CameraSetup.h"
#include "game/ShapesGame/Input/PlayerInput.h"
#include "game/ShapesGame/Level/MordaneLevel.h"
#include "game/ShapesGame/Level/MordaneLevelParent.h"
#include "game/ShapesGame/Level/RowBoundaries.h"
#include "game/ShapesGame/Views/HintView.h"
#include "game/ShapesGame/Views/MordaneProgressWindow.h"
#include "game/ShapesGame/Views/ShapesHudTemplateTypes.h"
#include "game/Shared/Views/Progress/ProgressTemplates.h"
#include "game/Shared/Views/TemplateParts.h"
#include "game/Shared/World/FigureBounds.h"

namespace Game::Shapes {
namespace {

using nlohmann::json;

// The type argument picks the component wanted at the path stored under key, so one path can serve
// several lookups: a cube reads its renderer, collider and body with separate keys that may name
// the same object.
template <class T>
T* ComponentAt(const json& p, const char* key, const engine::TemplateContext& context) {
  return TemplateParts::Optional<T>(context, p, key);
}

engine::Transform* TransformAt(const json& p, const char* key, const engine::TemplateContext& context) {
  return TemplateParts::Transform(context, p, key);
}

engine::GameObject* ObjectAt(const json& p, const char* key, const engine::TemplateContext& context) {
  return TemplateParts::Object(context, p, key);
}

// Fills the form from width, height and rows. The size is not worked out from the rows: with rows
// [[1, 1], [0, 1]] and no width or height, the form still gets 1 by 1, so a template for a larger
// form must state both numbers.
void ConfigureForm(FigureForm& form, const json& p, const engine::TemplateContext&) {
  std::vector<FigureMatrix::Row> rows;
  // Missing rows give an empty list. A row that is not an array of numbers makes the JSON library
  // throw, which ends the configuring of this form.
  for (const json& row : p.value("rows", json::array())) rows.push_back({row.get<std::vector<int>>()});
  form.SetForm(engine::TemplateInt(p, "width", 1), engine::TemplateInt(p, "height", 1), std::move(rows));
  // Prepare comes after SetForm because the form has no size or rows of its own until then.
  form.Prepare();
}

// Reads a vector written as [x, y, z]. A missing key gives (0, 0, 0), [1, 2, 3] gives x = 1, y =
// 2, z = 3, and a list of another length, such as [1, 2], is dropped as a whole instead of being
// filled up.
engine::Vector3 VectorAt(const json& p, const char* key) {
  const std::vector<float> values = p.value(key, std::vector<float>{0, 0, 0});
  return values.size() == 3 ? engine::Vector3{values[0], values[1], values[2]} : engine::Vector3{};
}

// These types go through the UiTemplateTypes helpers, with PrizeGiver as the exception. The pieces
// and cubes in Register use the plain registry call instead, because the level factory injects
// those after their object is built.
void RegisterSceneTypes(engine::ComponentRegistry& registry) {
  using Corvath::Ui::UiTemplateTypes;
  UiTemplateTypes::RegisterInjected<MordaneLevel>(
      registry, "MordaneLevel", [](MordaneLevel& level, const json& p, const engine::TemplateContext& context) {
        // The two distances sit in a nested object while rowRoot is read from the component's own
        // properties. Without areaSettings an empty object stands in, so both distances fall back
        // to 0.
        const json area = p.value("areaSettings", json::object());
        level.SetAreaParts(TransformAt(p, "rowRoot", context),
                           {.rowXOffset = area.value("rowXOffset", 0.0f),
                            .betweenFiguresDistance = area.value("betweenFiguresDistance", 0.0f)});
      });
  UiTemplateTypes::RegisterInjected<MordaneLevelParent>(registry, "MordaneLevelParent");
  UiTemplateTypes::RegisterInjected<RowBoundaries>(
      registry, "RowBoundaries", [](RowBoundaries& rows, const json& p, const engine::TemplateContext& context) {
        rows.SetRect(ComponentAt<engine::RectTransform>(p, "rectTransform", context));
      });
  UiTemplateTypes::RegisterInjected<CameraSetup>(
      registry, "CameraSetup", [](CameraSetup& camera, const json& p, const engine::TemplateContext&) {
        camera.SetInitialPosition(VectorAt(p, "initialPosition"));
      });
  UiTemplateTypes::RegisterInjected<PlayerInput>(registry, "PlayerInput");
  UiTemplateTypes::RegisterInjected<OutOfMovesSpawner>(
      registry, "OutOfMovesSpawner", [](OutOfMovesSpawner& spawner, const json& p, const engine::TemplateContext& c) {
        // textEffect is passed on as a plain string, not looked up as a path in this template; it
        // is empty when the property is missing.
        spawner.SetParts(ComponentAt<engine::RectTransform>(p, "canvas", c), p.value("textEffect", std::string()));
      });
  registry.Register<PrizeGiver>("PrizeGiver");
  UiTemplateTypes::RegisterWindow<MordaneProgressWindow>(
      registry, "MordaneProgressWindow", [](MordaneProgressWindow& window, const json& p, const engine::TemplateContext& c) {
        window.SetLevelNumber(ComponentAt<LevelNumber>(p, "levelNumber", c));
      });
  UiTemplateTypes::RegisterInjected<MordaneGameWindowButtonsProvider>(
      registry, "MordaneGameWindowButtonsProvider",
      [](MordaneGameWindowButtonsProvider& provider, const json& p, const engine::TemplateContext& c) {
        // Both links point at components that have their own registration, so their type names
        // must be known to the registry as well before a template using them is built.
        provider.SetPauseButton(ComponentAt<PauseButton>(p, "pauseButton", c));
        provider.SetHintView(ComponentAt<HintView>(p, "hintView", c));
      });
  UiTemplateTypes::RegisterInjected<LevelProgressFollower>(
      registry, "LevelProgressFollower", [](LevelProgressFollower& follower, const json& p, const engine::TemplateContext& c) {
        follower.SetBar(ComponentAt<BaseProgressBar>(p, "bar", c));
      });
}

}  // namespace

// The registered strings are the contract with the template data: renaming a C++ class is harmless
// as long as its string stays, while changing a string cuts off the templates that use it.
void ShapesTemplateTypes::Register(engine::ComponentRegistry& registry) {
  RegisterScorePointsTemplate(registry);
  registry.Register<Cube>("Cube", [](Cube& cube, const json& p, const engine::TemplateContext& context) {
    // SetParts takes the parts by position, so the order here must follow its parameters.
    // bigSparks is passed as a whole object, the others as components.
    cube.SetParts(ComponentAt<engine::MeshRenderer>(p, "cubeRenderer", context),
                  ComponentAt<engine::SpriteRenderer>(p, "spriteRenderer", context), ObjectAt(p, "bigSparks", context),
                  ComponentAt<engine::BoxCollider>(p, "cubeCollider", context),
                  ComponentAt<engine::Rigidbody>(p, "rb", context),
                  ComponentAt<engine::Outline>(p, "outline", context));
  });
  registry.Register<Figure>("Figure", [](Figure& figure, const json& p, const engine::TemplateContext& context) {
    // The two roots are what the level setup later moves and fills: solid cubes go under cubesRoot
    // and hologram cubes under hologramRoot.
    figure.SetRoots(TransformAt(p, "cubesRoot", context), TransformAt(p, "hologramRoot", context));
  });
  registry.Register<MordaneScoreCounter>(
      "MordaneScoreCounter", [](MordaneScoreCounter& counter, const json& p, const engine::TemplateContext& context) {
        // The counter gets its piece through a path, so the figure need not sit on the same object
        // as the counter.
        counter.SetParts(ComponentAt<Figure>(p, "figure", context), ComponentAt<engine::Text>(p, "text", context));
      });
  registry.Register<FigureForm>("FigureForm", ConfigureForm);
  registry.Register<PhraseSetter>("PhraseSetter", [](PhraseSetter& setter, const json& p, const engine::TemplateContext& context) {
    // The phrase and its shadow are two separate text components; missing phrases give an empty
    // list.
    setter.SetParts(p.value("phrases", std::vector<std::string>{}), ComponentAt<engine::Text>(p, "phrase", context),
                    ComponentAt<engine::Text>(p, "phraseShadow", context));
  });
  registry.Register<FigureBounds>("FigureBounds");
  registry.Register<GatheredFigure>("GatheredFigure");
  registry.Register<GridRootBoundsProvider>("GridRootBoundsProvider");
  registry.Register<CubesRoot>("CubesRoot");
  registry.Register<HologramRoot>("HologramRoot");
  registry.Register<BackgroundRoot>("BackgroundRoot");
  registry.Register<Disableable>("Disableable");
  RegisterSceneTypes(registry);
  RegisterShapesHudTypes(registry);
}

}  // namespace Game::Shapes
