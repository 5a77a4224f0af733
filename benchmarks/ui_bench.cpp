/*
 * Times UI layout, raycasting and whole frames over scenes built in code. The first two benchmarks
 * fill a plain canvas with 500 rows or images and call the layout rebuilder or the raycaster
 * directly, without running a frame. The last two build a nested screen shaped like a home page,
 * whose constructor runs one frame so that the first layout is already done, and then time
 * complete frames, either idle or with one label changed. Scenes are always built before the timed
 * loop, so construction is not part of the figures.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/testing/UiTestScene.h"

namespace {

using namespace engine;

// The names of the two benchmarks that use this contain the number, so they have to change
// together.
constexpr int kElements = 500;

struct UiScene {
  // The engine is constructed in the initialiser list, before the body creates the first object.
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
  // Points at the component added in the constructor; the struct does not own it.
  Canvas* canvas;
};

// A column of 500 rows, each a background image with a label, as a long list would be.
void BM_VerticalLayoutRebuild500(benchmark::State& state) {
  UiScene scene;
  RectTransform& column = scene.Add("column", scene.canvas->GetRectTransform(), {1000, 1800});
  auto& group = column.GetGameObject().AddComponent<VerticalLayoutGroup>();
  group.SetSpacing(4);
  // Row heights are then left to the 60 each LayoutElement asks for. With the gaps the rows ask
  // for 500 * 60 + 499 * 4 = 31996, far more than the column's 1800.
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
    // The steps of 50 and 70 are smaller than the 200 x 200 images, which is what makes neighbours
    // overlap. Image 45 is in column 5 of row 2, at (-250, -760).
    rect.SetAnchoredPosition({static_cast<float>(i % 20) * 50 - 500, static_cast<float>(i / 20) * 70 - 900});
    rect.GetGameObject().AddComponent<Image>();
  }
  for (auto _ : state) {
    auto hits = GraphicRaycaster::RaycastAll({540, 960});
    benchmark::DoNotOptimize(hits.data());
  }
}
BENCHMARK(BM_Raycast500)->Unit(benchmark::kMicrosecond);

// A home-like screen: a backdrop, a top bar of counters and a bottom bar of tabs, a carousel of three pages
// of card grids, a masked list of laid-out rows that grows until the screen has `elements` UI objects, and a
// dimmed window over it all.
class HomeLikeScreen {
 public:
  // The list grows before the bottom bar and the window exist, so their share is held back from
  // the target. Rows come in fives and can overshoot: for 574, 92 objects stand before the first
  // row, 92 rows bring them to 552, and the last 26 make 578.
  explicit HomeLikeScreen(int elements) {
    Add<Image>("backdrop", {0, 0, 1080, 1920});
    AddBar("top bar", 0, 5, false);
    AddCarousel();
    RectTransform& content = AddList();
    while (elements_ < elements - kFixedAfterList) AddRow(content);
    AddBar("bottom bar", 1720, 5, true);
    AddWindow();
    scene_.Engine().Frame();
  }

  int Elements() const { return elements_; }
  Text& ListLabel(std::size_t row) { return *labels_[row]; }
  std::size_t Rows() const { return labels_.size(); }
  void Frame() { scene_.Engine().Frame(); }

 private:
  // The bar makes 1 + 5 * 3 = 16 objects and the window 10. Keep this in step with AddBar and
  // AddWindow, or the screen misses its target size.
  static constexpr int kFixedAfterList = 26;  // the bottom bar and the window

  // Every object of the screen has to be made through here, since this is where the count is kept.
  RectTransform& Add(const std::string& name, Rect rect, RectTransform* parent = nullptr) {
    ++elements_;
    return scene_.Add(name, rect, parent);
  }
  template <class T>
  T& Add(const std::string& name, Rect rect, RectTransform* parent = nullptr) {
    return Add(name, rect, parent).GetGameObject().AddComponent<T>();
  }
  Text& AddLabel(const std::string& text, RectTransform& parent) {
    Text& label = Add<Text>("label", {0, 0, 100, 50}, &parent);
    label.SetText(text);
    return label;
  }
  static LayoutElement& Element(RectTransform& rect) { return rect.GetGameObject().AddComponent<LayoutElement>(); }

  // An item costs two objects, or three with an icon, so the top bar adds 11 and the bottom bar
  // 16.
  void AddBar(const std::string& name, float top, int items, bool withIcons) {
    auto& bar = Add<Image>(name, {0, top, 1080, 200}).GetRectTransform();
    bar.GetGameObject().AddComponent<HorizontalLayoutGroup>().SetSpacing(10);
    for (int i = 0; i < items; ++i) {
      RectTransform& item = Add<Image>("item" + std::to_string(i), {0, 0, 100, 100}, &bar).GetRectTransform();
      if (withIcons) Add<Image>("icon", {0, 0, 80, 80}, &item);
      AddLabel(std::to_string(i * 1250), item);
    }
  }

  void AddCarousel() {
    RectTransform& view = Add<Image>("carousel", {0, 200, 1080, 600}).GetRectTransform();
    view.GetGameObject().AddComponent<Mask>();
    auto& scroll = view.GetGameObject().AddComponent<ScrollRect>();
    RectTransform& content = Add("pages", {0, 0, 1080, 600}, &view);
    content.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    // Fits the content to its pages: three preferred widths of 1080 make 3240, so there is
    // something to scroll in the 1080-wide view.
    content.GetGameObject().AddComponent<ContentSizeFitter>().SetHorizontalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    scroll.SetContent(&content);
    scroll.SetVertical(false);
    for (int page = 0; page < 3; ++page) {
      RectTransform& cards = Add("page" + std::to_string(page), {0, 0, 1080, 600}, &content);
      Element(cards).SetPreferredWidth(1080);
      auto& grid = cards.GetGameObject().AddComponent<GridLayoutGroup>();
      // Four cards and their gaps take 4 * 250 + 3 * 10 = 1030 of the page's 1080. The grid's cell
      // size replaces the 10 x 10 the cards are created with.
      grid.SetCellSize({250, 280});
      grid.SetSpacing({10, 10});
      for (int card = 0; card < 12; ++card) {
        AddLabel("Card " + std::to_string(card), Add<Image>("card", {0, 0, 10, 10}, &cards).GetRectTransform());
      }
    }
  }

  RectTransform& AddList() {
    RectTransform& view = Add<Image>("list", {0, 800, 1080, 920}).GetRectTransform();
    view.GetGameObject().AddComponent<Mask>();
    auto& scroll = view.GetGameObject().AddComponent<ScrollRect>();
    RectTransform& content = Add("rows", {0, 0, 1080, 920}, &view);
    auto& column = content.GetGameObject().AddComponent<VerticalLayoutGroup>();
    column.SetSpacing(8);
    column.SetChildForceExpandHeight(false);
    // The content grows with its rows: 92 rows of 120 with gaps of 8 come to 11768, against a view
    // 920 high.
    content.GetGameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    scroll.SetContent(&content);
    scroll.SetHorizontal(false);
    return content;
  }

  void AddRow(RectTransform& content) {
    // The label count doubles as the next row's number, so it is read before this row's label is
    // stored.
    const std::string index = std::to_string(labels_.size());
    RectTransform& row = Add<Image>("row" + index, {0, 0, 1080, 120}, &content).GetRectTransform();
    Element(row).SetPreferredHeight(120);
    auto& cells = row.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    cells.SetSpacing(12);
    // With forced expansion off, only the label has a flexible width and takes what the icon, the
    // button and the two gaps leave: 1080 - 100 - 200 - 24 = 756.
    cells.SetChildForceExpandWidth(false);
    Element(Add<Image>("icon", {0, 0, 100, 100}, &row).GetRectTransform()).SetPreferredWidth(100);
    Text& label = AddLabel("Row <b>" + index + "</b>", row);
    Element(label.GetRectTransform()).SetFlexibleWidth(1);
    labels_.push_back(&label);
    RectTransform& button = Add<Image>("button", {0, 0, 200, 100}, &row).GetRectTransform();
    Element(button).SetPreferredWidth(200);
    AddLabel("Play", button);
  }

  void AddWindow() {
    Add<Image>("dim", {0, 0, 1080, 1920}).SetColor({0, 0, 0, 0.6f});
    RectTransform& panel = Add<Image>("window", {90, 560, 900, 800}).GetRectTransform();
    panel.GetGameObject().AddComponent<VerticalLayoutGroup>().SetSpacing(20);
    AddLabel("Daily reward", panel);
    AddLabel("Come back tomorrow for more coins", panel);
    RectTransform& buttons = Add("buttons", {0, 0, 900, 200}, &panel);
    buttons.GetGameObject().AddComponent<HorizontalLayoutGroup>().SetSpacing(20);
    for (const char* name : {"Claim", "Later"})
      AddLabel(name, Add<Image>(name, {0, 0, 10, 10}, &buttons).GetRectTransform());
    // Left out of the panel's vertical layout, so the button keeps its own place at the right edge
    // (820 + 80 = 900) instead of becoming another row.
    Add<Image>("close", {820, 0, 80, 80}, &panel).GetGameObject().AddComponent<LayoutElement>().SetIgnoreLayout(true);
  }

  testing::UiTestScene scene_;
  int elements_ = 1;  // the canvas
  // Row labels only, in row order; the objects themselves belong to the scene.
  std::vector<Text*> labels_;
};

// A whole frame of the home-like screen in which nothing changed: its layout work should be none.
void BM_IdleFrame(benchmark::State& state) {
  HomeLikeScreen screen(static_cast<int>(state.range(0)));
  for (auto _ : state) screen.Frame();
  // Reports the real count, which can exceed the argument: 578 for 574 and 1903 for 1900.
  state.counters["elements"] = screen.Elements();
}
BENCHMARK(BM_IdleFrame)->Arg(574)->Arg(1900)->Unit(benchmark::kMicrosecond);

// A frame in which one label of a laid-out list row changed: the list it sits in is laid out again.
void BM_FrameWithOneChangedText(benchmark::State& state) {
  HomeLikeScreen screen(static_cast<int>(state.range(0)));
  // A row from the middle of the list, number 46 of 92 at the smaller size.
  Text& label = screen.ListLabel(screen.Rows() / 2);
  const std::string texts[2] = {"Row <b>changed</b>", "Row"};
  std::size_t flip = 0;
  for (auto _ : state) {
    // Alternates the two texts so that every iteration makes a real change; setting the same text
    // again could leave nothing to lay out. The flip comes first, so the run starts with "Row",
    // which also differs from the label's original text.
    label.SetText(texts[flip ^= 1]);
    screen.Frame();
  }
  state.counters["elements"] = screen.Elements();
}
BENCHMARK(BM_FrameWithOneChangedText)->Arg(574)->Arg(1900)->Unit(benchmark::kMicrosecond);

}  // namespace
