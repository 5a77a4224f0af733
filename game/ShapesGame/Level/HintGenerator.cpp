/*
 * Builds a cube-only copy of each piece of a gathered figure and links the piece to it. Unwanted
 * components and nodes are cut from the template JSON before anything is instantiated, so they
 * never exist in a copy, not even briefly. Each copy then takes its name and position from the
 * piece, and its cubes take their places and materials from the piece's cubes. Inject must have
 * run before AddHintFigures.
 */
#include "game/ShapesGame/Level/HintGenerator.h"

#include <map>
#include <string>
#include <vector>

#include "engine/templates/TemplateInstantiator.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/SpriteRenderer.h"
#include "game/ShapesGame/Figures/Cube.h"
#include "game/ShapesGame/Figures/Figure.h"
#include "game/ShapesGame/Figures/GatheredFigure.h"
#include "game/ShapesGame/Figures/HintFigure.h"
#include "game/ShapesGame/Level/TemplateTree.h"

namespace Game::Shapes {
namespace {

// An empty path stands for the root object itself, so a renderer on the template's top node needs
// no special case.
engine::Transform* At(engine::GameObject& root, const std::string& path) {
  return path.empty() ? &root.GetTransform() : root.GetTransform().Find(path);
}

// Null both when no node lies at the path and when the node there has no T, so a caller has a
// single result to test.
template <class T>
T* ComponentAt(engine::GameObject& root, const std::string& path) {
  engine::Transform* at = At(root, path);
  return at ? at->GetGameObject().GetComponent<T>() : nullptr;
}

}  // namespace

void HintGenerator::Inject(std::shared_ptr<IMordaneFactory> factory, std::shared_ptr<engine::TemplateStore> templates,
                           std::shared_ptr<engine::ComponentRegistry> registry,
                           std::shared_ptr<GatheredFigureElementsContainer> elements) {
  factory_ = std::move(factory);
  templates_ = std::move(templates);
  registry_ = std::move(registry);
  elements_ = std::move(elements);
}

void HintGenerator::AddHintFigures(GatheredFigure& gatheredFigure) {
  engine::GameObject& hintsRoot = engine::GameObject::Create("HintsRoot", &gatheredFigure.GetTransform());
  const std::vector<Figure*> figures = gatheredFigure.GetGameObject().GetComponentsInChildren<Figure>(true);
  std::map<std::string, HintFigure*> byName;
  for (const Figure* figure : figures) {
    engine::GameObject& copy = BuildCopy(*figure, hintsRoot.GetTransform());
    // Pieces need distinct names: emplace ignores a repeated key, so two pieces sharing a name
    // would both be linked to the first copy.
    byName.emplace(copy.Name(), copy.GetComponent<HintFigure>());
  }
  // BuildCopy named each copy after its piece, so this lookup has an entry for every piece of the
  // list.
  for (Figure* figure : figures) figure->SetHintFigure(byName[figure->GetGameObject().Name()]);
}

engine::GameObject& HintGenerator::BuildCopy(const Figure& figure, engine::Transform& hintsRoot) {
  const engine::TemplateInstantiator instantiator(*registry_);
  const nlohmann::json pieceTree = TemplateTree::WithoutChildrenWith(
      TemplateTree::WithoutComponents(templates_->Load(elements_->BasicFigure),
                                      {"Figure", "MordaneScoreCounter", "ScorePointsTextAnimation"}),
      "HologramRoot");
  const nlohmann::json& cubeTemplate = templates_->Load(elements_->BasicCube);
  // The paths are read from the Cube component of the full template, because cubeTree below no
  // longer has that component to ask.
  const nlohmann::json* cube = TemplateTree::RootComponent(cubeTemplate, "Cube");
  const std::string meshPath = TemplateTree::PathProperty(cube, "cubeRenderer");
  const std::string spritePath = TemplateTree::PathProperty(cube, "spriteRenderer");
  const nlohmann::json cubeTree = TemplateTree::WithoutComponents(
      TemplateTree::WithoutNodeAt(cubeTemplate, TemplateTree::PathProperty(cube, "bigSparks")),
      {"Cube", "BoxCollider", "SphereCollider", "Rigidbody", "Outline"});

  engine::GameObject& copy = instantiator.Instantiate(pieceTree, &hintsRoot, elements_->BasicFigure);
  copy.SetName(figure.GetGameObject().Name());
  copy.GetTransform().SetPosition(figure.GetTransform().Position());
  // Cubes go below the CubesRoot node when the copy has one, otherwise directly below the copy.
  engine::Transform* cubesRoot = copy.GetComponentInChildren<CubesRoot>(true)
                                     ? &copy.GetComponentInChildren<CubesRoot>(true)->GetTransform()
                                     : &copy.GetTransform();
  // The cubes are placed by local position, so their root must have the same offset as the
  // piece's. Without rotation or scale, a root at x 0.5 and a cube at x 1 put the cube 1.5 from
  // the origin of piece and copy alike.
  if (const engine::Transform* pieceRoot = figure.CubesRootTransform()) cubesRoot->SetLocalPosition(pieceRoot->LocalPosition());

  std::vector<HintCube*> hintCubes;
  for (const Cube* pieceCube : figure.Cubes()) {
    engine::GameObject& hint = instantiator.Instantiate(cubeTree, cubesRoot, elements_->BasicCube);
    hint.GetTransform().SetLocalPosition(pieceCube->GetTransform().LocalPosition());
    HintCube& hintCube = hint.AddComponent<HintCube>();
    auto* mesh = ComponentAt<engine::MeshRenderer>(hint, meshPath);
    // The hint cube uses the very material object of the piece's cube. If either renderer is
    // absent, the template's own material stays.
    if (mesh != nullptr && pieceCube->CubeRenderer() != nullptr) mesh->SetSharedMaterial(pieceCube->CubeRenderer()->SharedMaterial());
    hintCube.SetRenderers(mesh, ComponentAt<engine::SpriteRenderer>(hint, spritePath));
    hintCubes.push_back(&hintCube);
  }
  copy.AddComponent<HintFigure>().Setup(std::move(hintCubes), cubesRoot);
  // Injection visits the components an object holds at that moment, so it has to follow the last
  // AddComponent.
  factory_->InjectInObject(copy);
  return copy;
}

}  // namespace Game::Shapes
