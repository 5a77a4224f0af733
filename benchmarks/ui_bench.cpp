#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

constexpr int kElements = 500;

struct UiScene {
  UiScene() : engine(EngineSettings{std::make_shared<ManualClock>()}) {
    GameObject& root = RectTransform::CreateObject("Canvas");
    root.AddComponent<CanvasScaler>();
    canvas = &root.AddComponent<Canvas>();
  }
  RectTransform& Add(const std::string& name, RectTransform& parent, Vector2 size) {
    RectTransform& rect = *RectTransform::Of(RectTransform::CreateObject(name, &parent));
    rect.SetSizeDelta(size);
    return rect;
  }

  Engine engine;
  Canvas* canvas;
};

// A column of 500 rows, each a background image with a label, as a long list would be.
void BM_VerticalLayoutRebuild500(benchmark::State& state) {
  UiScene scene;
  RectTransform& column = scene.Add("column", scene.canvas->GetRectTransform(), {1000, 1800});
  auto& group = column.GetGameObject().AddComponent<VerticalLayoutGroup>();
  group.SetSpacing(4);
  group.SetChildForceExpandHeight(false);
  for (int i = 0; i < kElements; ++i) {
    RectTransform& row = scene.Add("row" + std::to_string(i), column, {100, 60});
    row.GetGameObject().AddComponent<Image>();
    row.GetGameObject().AddComponent<LayoutElement>().SetPreferredHeight(60);
    RectTransform& label = scene.Add("label", row, {100, 60});
    label.GetGameObject().AddComponent<Text>().SetText("Row <b>" + std::to_string(i) + "</b>");
  }
  for (auto _ : state) {
    LayoutRebuilder::ForceRebuildLayoutImmediate(column);
    benchmark::DoNotOptimize(column.GetChild(kElements - 1));
  }
}
BENCHMARK(BM_VerticalLayoutRebuild500)->Unit(benchmark::kMicrosecond);

// 500 overlapping images in a 20 x 25 grid of panels; the pointer lands where several overlap.
void BM_Raycast500(benchmark::State& state) {
  UiScene scene;
  RectTransform& root = scene.canvas->GetRectTransform();
  for (int i = 0; i < kElements; ++i) {
    RectTransform& rect = scene.Add("image" + std::to_string(i), root, {200, 200});
    rect.SetAnchoredPosition({static_cast<float>(i % 20) * 50 - 500, static_cast<float>(i / 20) * 70 - 900});
    rect.GetGameObject().AddComponent<Image>();
  }
  for (auto _ : state) {
    auto hits = GraphicRaycaster::RaycastAll({540, 960});
    benchmark::DoNotOptimize(hits.data());
  }
}
BENCHMARK(BM_Raycast500)->Unit(benchmark::kMicrosecond);

}  // namespace
