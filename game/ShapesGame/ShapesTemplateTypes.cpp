/*
 * Teaches the component registry how to build the shapes mode's components from template JSON.
 * Register pairs a component name with a function that receives the new component, its JSON and
 * the template context. The helpers turn object paths in that JSON into pointers, and the function
 * passes them to the component's own setter. A key that is left out gives a null pointer, while a
 * path that TransformAt cannot find stops the build with a TemplateError.
 */
#include "game/ShapesGame/ShapesTemplateTypes.h"

#include <string>
#include <vector>

#include "engine/templates/TemplateInstantiator.h"
#include "engine/templates/TemplateNumber.h"
#include "engine/ui/Text.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/SpriteRenderer.h"
#include "game/ShapesGame/Animation/PhraseSetter.h"
#include "game/ShapesGame/Field/Disableable.h"
#include "game/ShapesGame/Field/FigureForm.h"
#include "game/ShapesGame/Figures/Cube.h"
#include "game/ShapesGame/Figures/Figure.h"
#include "game/ShapesGame/Figures/FigureBounds.h"
#include "game/ShapesGame/Figures/GatheredFigure.h"
#include "game/ShapesGame/Figures/MordaneScoreCounter.h"

namespace Game::Shapes {
namespace {

using nlohmann::json;

// The contains check has to come first, because operator[] on a const json must not be given a
// missing key. A key that is present but holds null still counts as present, and get then throws.
template <class T>
T* ComponentAt(const json& p, const char* key, const engine::TemplateContext& context) {
  return p.contains(key) ? &context.RequireComponent<T>(p[key].get<std::string>()) : nullptr;
}

engine::Transform* TransformAt(const json& p, const char* key, const engine::TemplateContext& context) {
  if (!p.contains(key)) return nullptr;
  const std::string path = p[key].get<std::string>();
  engine::GameObject* object = context.FindObject(path);
  if (object == nullptr) throw engine::TemplateError(context.Describe("no such object at '" + path + "'"));
  return &object->GetTransform();
}

// Goes through TransformAt, so it has the same two outcomes for a bad key: null when it is absent,
// a TemplateError when its path leads nowhere.
engine::GameObject* ObjectAt(const json& p, const char* key, const engine::TemplateContext& context) {
  engine::Transform* transform = TransformAt(p, key, context);
  return transform ? &transform->GetGameObject() : nullptr;
}

// Builds the matrix from an array of integer arrays: "rows": [[1,0],[1,1]] gives two Rows of two
// numbers each. Width and height are read from their own keys and not derived from the rows.
// Prepare runs last, once the form has its data.
void ConfigureForm(FigureForm& form, const json& p, const engine::TemplateContext&) {
  std::vector<FigureMatrix::Row> rows;
  for (const json& row : p.value("rows", json::array())) rows.push_back({row.get<std::vector<int>>()});
  form.SetForm(engine::TemplateInt(p, "width", 1), engine::TemplateInt(p, "height", 1), std::move(rows));
  form.Prepare();
}

}  // namespace

void ShapesTemplateTypes::Register(engine::ComponentRegistry& registry) {
  // Each part is optional here: a template that names only "cubeRenderer" passes null for the
  // other three. "bigSparks" is looked up as a whole object, not as a component on it.
  registry.Register<Cube>("Cube", [](Cube& cube, const json& p, const engine::TemplateContext& context) {
    cube.SetParts(ComponentAt<engine::MeshRenderer>(p, "cubeRenderer", context),
                  ComponentAt<engine::SpriteRenderer>(p, "spriteRenderer", context), ObjectAt(p, "bigSparks", context),
                  ComponentAt<engine::BoxCollider>(p, "cubeCollider", context));
  });
  registry.Register<Figure>("Figure", [](Figure& figure, const json& p, const engine::TemplateContext& context) {
    figure.SetRoots(TransformAt(p, "cubesRoot", context), TransformAt(p, "hologramRoot", context));
  });
  registry.Register<MordaneScoreCounter>(
      "MordaneScoreCounter", [](MordaneScoreCounter& counter, const json& p, const engine::TemplateContext& context) {
        counter.SetParts(ComponentAt<Figure>(p, "figure", context), ComponentAt<engine::Text>(p, "text", context));
      });
  registry.Register<FigureForm>("FigureForm", ConfigureForm);
  registry.Register<PhraseSetter>("PhraseSetter", [](PhraseSetter& setter, const json& p, const engine::TemplateContext& context) {
    setter.SetParts(p.value("phrases", std::vector<std::string>{}), ComponentAt<engine::Text>(p, "phrase", context),
                    ComponentAt<engine::Text>(p, "phraseShadow", context));
  });
  // From here on the types are registered by name alone, with no function to read settings from
  // their JSON.
  registry.Register<FigureBounds>("FigureBounds");
  registry.Register<GatheredFigure>("GatheredFigure");
  registry.Register<GridRootBoundsProvider>("GridRootBoundsProvider");
  registry.Register<CubesRoot>("CubesRoot");
  registry.Register<HologramRoot>("HologramRoot");
  registry.Register<BackgroundRoot>("BackgroundRoot");
  registry.Register<Disableable>("Disableable");
}

}  // namespace Game::Shapes
