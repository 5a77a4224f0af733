/*
 * Measures the level's bottles, asks BottleLayout for a plan within the play field, then applies
 * scale, position and cube size to each bottle. The extents and placements are matched to bottles
 * by index.
 */
#include "game/SortGame/Views/BottleSetup.h"

#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "game/SortGame/Views/Bottle.h"
#include "game/SortGame/Views/VantrelLevel.h"

namespace Game {
namespace {

BottleExtent ExtentOf(const Bottle& bottle) {
  const FigureBounds* bounds = bottle.Bounds();
  // A bottle without bounds still yields a default extent, which keeps the later indices aligned.
  return bounds ? BottleExtent{bounds->GetWidth(), bounds->GetHeight()} : BottleExtent{};
}

void FitCubes(const Bottle& bottle) {
  const GapsRoot* gaps = bottle.Gaps();
  // Slot 0's marker sets the size for all cubes; without it they keep their scale.
  const BottleGap* first = gaps ? gaps->Gap(0) : nullptr;
  if (first == nullptr) return;
  const engine::Vector3 scale = first->GetTransform().LocalScale();
  for (SortCube* cube : bottle.CubesStack()) {
    if (cube != nullptr) cube->GetTransform().SetLocalScale(scale);
  }
}

}  // namespace

void BottleSetup::Setup() {
  VantrelLevel* level = level_.Get();
  GameFieldBoundaries* field = field_->Instance();
  if (level == nullptr || field == nullptr) return;
  const std::vector<Bottle*> bottles = level->Bottles();
  std::vector<BottleExtent> extents;
  for (const Bottle* bottle : bottles) extents.push_back(ExtentOf(*bottle));
  const SortFieldArea area{field->GetWidth(), field->GetHeight(), field->GetMinX(), field->GetZ()};
  const BottleLayoutPlan plan = layout_.Plan(configs_->SortLevelSetupConfig, area, extents);
  if (!plan.problemToLog.empty()) engine::Log::Error(plan.problemToLog);
  for (std::size_t i = 0; i < bottles.size() && i < plan.placements.size(); ++i) {
    engine::Transform& transform = bottles[i]->GetTransform();
    // The factors multiply the present scale, so repeated calls build on each other: 0.5 with
    // factors 0.8 and 0.5 becomes 0.2.
    transform.SetLocalScale(transform.LocalScale() * (plan.heightFactor * plan.widthFactor));
    transform.SetPosition({plan.placements[i].x, 0, plan.placements[i].z});
    FitCubes(*bottles[i]);
  }
}

}  // namespace Game
