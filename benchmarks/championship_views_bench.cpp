// Cost of the championship's bar after a level: one frame that lays out a marker per leaderboard record (the
// player and nine opponents) and draws the scene, as the gift-box window's bar does when it appears.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/io/testing/TempDir.h"
#include "engine/loop/Engine.h"
#include "engine/resources/ResourceStore.h"
#include "engine/templates/TemplateStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTemplateTypes.h"
#include "game/InGameEvents/DailyChampionship/Views/DCInfoView.h"
#include "game/InGameEvents/DailyChampionship/Views/DCViewsTemplateTypes.h"

namespace {

// Builds a canvas with one bar on it, then lays out the same records and steps the engine once per
// iteration. The marker template travels from a temporary folder through the resource store to the
// template store, which the bar receives before its first layout. The folder, engine and stores
// are locals declared ahead of the scene, so they last for the whole loop.
constexpr int kRecords = 10;

// Number and You in the DCPlaceView entry match the names of the two children, so a child and its
// references have to be renamed together.
const char* const kPlaceTemplate = R"({"name": "Place", "transform": {"type": "RectTransform", "sizeDelta": [90, 90]},
    "components": [{"type": "Image"}, {"type": "DCPlaceView", "background": "", "numberText": "Number",
                    "playerIndicator": "You", "playerArrow": "You",
                    "placesSettings": [{"icon": "P1"}, {"icon": "P2"}, {"icon": "P3"}, {"icon": "P4"}]}],
    "children": [{"name": "Number", "transform": {"type": "RectTransform"}, "components": [{"type": "Text"}]},
                 {"name": "You", "transform": {"type": "RectTransform"}, "components": [{"type": "Image"}]}]})";

void BM_ChampionshipBarLayoutFrame(benchmark::State& state) {
  engine::testing::TempDir folder;
  folder.Write("UI/Place.json", kPlaceTemplate);
  engine::Engine engine(engine::EngineSettings{std::make_shared<engine::ManualClock>()});
  engine::ResourceStore resources(folder.Path());
  engine::ComponentRegistry registry;
  // The template uses general components (Image, Text) as well as DCPlaceView, hence the two
  // registrations.
  engine::UiTemplateTypes::Register(registry);
  Game::RegisterDailyChampionshipViewTemplates(registry);
  engine::TemplateStore templates(resources, registry);

  engine::GameObject& root = engine::RectTransform::CreateObject("Canvas");
  root.AddComponent<engine::CanvasScaler>();
  root.AddComponent<engine::Canvas>();
  engine::RectTransform& places = *engine::RectTransform::Of(engine::RectTransform::CreateObject("Bar", &root.GetTransform()));
  // Ten markers of the template's width of 90 add up to exactly these 900 units.
  places.SetSizeDelta({900, 120});
  auto& group = places.GetGameObject().AddComponent<engine::CanvasGroup>();
  auto& bar = places.GetGameObject().AddComponent<Game::DCInfoView>();
  bar.SetParts({.placesContainer = &places, .isLimited = false, .minSpace = 50, .canvasGroup = &group});
  bar.InjectMarkers(templates, "UI/Place");

  std::vector<Game::DCBarRecord> records;
  // The records run from {1, 40, false} to {10, 13, false}; only the fifth, {5, 28, true}, carries
  // the flag.
  for (int i = 0; i < kRecords; ++i) records.push_back({i + 1, 40 - 3 * i, i == 4});
  for (auto _ : state) {
    bar.LayOut(records, 0, true);
    engine.Step();
    benchmark::DoNotOptimize(bar.Markers().data());
  }
  // Counts records, not frames: ten items for each iteration.
  state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_ChampionshipBarLayoutFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
