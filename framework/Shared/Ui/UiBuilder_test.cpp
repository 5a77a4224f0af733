/*
 * Runs the builder inside a started test app with a global UI root and small window templates
 * written as strings. The window classes record their events, so a test can compare the exact
 * order of opening and closing. Destruction and slides need time to pass, so tests advance the
 * engine by a frame or by seconds before they check what is left. The fixture registers nearly all
 * window classes and creates only the global root; a test that needs a local root adds it itself.
 */
#include "framework/Shared/Ui/UiBuilder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/async/testing/LogCapture.h"
#include "engine/objects/GameObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "framework/Scripts/Context/testing/TestApp.h"
#include "framework/Shared/Ui/InfoPopUp.h"
#include "framework/Scripts/Context/LoadedScenes.h"
#include "framework/Shared/Ui/UiBackground.h"
#include "framework/Shared/Ui/UiInstaller.h"
#include "framework/Shared/Ui/UiRoot.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "framework/Shared/Ui/testing/PackagedFiles.h"

namespace Corvath::Ui {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A window that records what happens to it.
class PlainWindow : public Window {
 public:
  // Null until a test sets it, which is possible only after CreateWindow has returned; what
  // happens during creation is not recorded.
  std::vector<std::string>* events = nullptr;
  bool closeOnBack = false;
  bool isStatic = false;
  bool CloseOnBackgroundClick() const override { return closeOnBack; }
  bool IsStatic() const override { return isStatic; }

 protected:
  // The listeners are attached on waking, before the builder shows the window; the pointer is
  // looked up at each event, so setting it later is enough.
  void Awake() override {
    Window::Awake();
    Opening().AddListener([this] { Record("opening"); });
    Opened().AddListener([this] { Record("opened"); });
    Closing().AddListener([this] { Record("closing"); });
    Closed().AddListener([this] { Record("closed"); });
  }
  void OnWindowOpened() override { Record("onWindowOpened"); }
  void BeforeClosing() override { Record("beforeClosing"); }
  void Record(const std::string& event) {
    if (events != nullptr) events->push_back(event);
  }
};

class PopWindow final : public PlainWindow {
 public:
  bool IsPopup() const override { return true; }
};

// The number shows up in the "prepare" event, which proves that the very options passed in reached
// the window.
struct NumberOptions : IWindowOptions {
  int number = 0;
};
// Matches no window here; it stands for options of the wrong type.
struct OtherOptions : IWindowOptions {};

// Owns its event list, unlike PlainWindow, so it also records what happens while CreateWindow is
// still running.
class NumberWindow final : public TypedWindow<NumberOptions> {
 public:
  std::vector<std::string> events;

 protected:
  void Awake() override {
    Window::Awake();
    Opening().AddListener([this] { events.push_back("opening"); });
    Opened().AddListener([this] { events.push_back("opened"); });
  }
  void Prepare() override { events.push_back("prepare " + std::to_string(Options()->number)); }
};

constexpr const char* WindowTemplate = R"({"name": "%", "transform": {"type": "RectTransform", "stretch": true},
  "components": [{"type": "%", "showBackground": #}]})";

// Each replacement takes the first mark left, so the first % becomes the object's name and the
// second the component type. The # becomes a bare true or false, as JSON needs.
std::string TemplateOf(const std::string& type, bool showBackground = false) {
  std::string text = WindowTemplate;
  text.replace(text.find('%'), 1, type);
  text.replace(text.find('%'), 1, type);
  text.replace(text.find('#'), 1, showBackground ? "true" : "false");
  return text;
}

// Looks at the sibling drawn just before the window: for a window at index 2 that is child 1. Null
// when the window is the first child or when that sibling is no background.
UiBackground* BackgroundBelow(const Window& window) {
  const engine::Transform& transform = window.GetGameObject().GetTransform();
  const int index = transform.GetSiblingIndex();
  if (index == 0) return nullptr;
  return transform.Parent()->GetChild(index - 1)->GetGameObject().GetComponent<UiBackground>();
}

// Slides up from 400 units below over 0.2 s and rests 200 units above its parent's centre.
constexpr const char* SlidingTemplate = R"({"name": "SlidingWindow",
  "transform": {"type": "RectTransform", "sizeDelta": [600, 400], "anchoredPosition": [0, 200]},
  "components": [{"type": "BottomUpFader", "delta": 400, "duration": 0.2}, {"type": "SlidingWindow"}]})";

class SlidingWindow final : public PlainWindow {};

// Its filling fails, as a window with a broken template or bad options may.
class FailingWindow final : public TypedWindow<NumberOptions> {
 protected:
  // Thrown while the window is being shown, so it leaves through the clean-up in the builder's
  // Create.
  void Prepare() override { throw std::runtime_error("cannot fill"); }
};

class UiBuilderTest : public ::testing::Test {
 protected:
  UiBuilderTest()
      : app_(Resources()) {
    app_.Start({Core::Modules::AutoInstalledModuleAttribute::Of<UiInstaller>(1)});
    // The classes must be registered before a template naming them is instantiated; the names
    // equal the "type" values in the templates.
    engine::ComponentRegistry& registry = app_.Services().Components;
    UiTemplateTypes::RegisterWindow<PlainWindow>(registry, "PlainWindow");
    UiTemplateTypes::RegisterWindow<PopWindow>(registry, "PopWindow");
    UiTemplateTypes::RegisterWindow<NumberWindow>(registry, "NumberWindow");
    UiTemplateTypes::RegisterWindow<SlidingWindow>(registry, "SlidingWindow");
    UiTemplateTypes::RegisterWindow<FailingWindow>(registry, "FailingWindow");
    // Without this root each CreateWindow for the global type would throw. No local root is made,
    // which one test relies on.
    app_.Services().Templates.Instantiate("UI/GlobalUiRoot");
    builder_ = app_.Container().Resolve<UiBuilder>();
  }

  static Core::testing::TestApp::ResourceFiles Resources() {
    // The roots, the background and the info pop-up come from the packaged templates; the windows
    // added below exist only for these tests.
    auto files = testing::PackagedFiles({"UI/GlobalUiRoot", "UI/LocalUiRoot", "UI/UiBackground", "UI/InfoPopUp"});
    files.insert({{"UI/PlainWindow.json", TemplateOf("PlainWindow")},
                  {"UI/PopWindow.json", TemplateOf("PopWindow", true)},
                  {"UI/NumberWindow.json", TemplateOf("NumberWindow")},
                  {"UI/ClosingOnBackWindow.json", TemplateOf("ClosingOnBackWindow")},
                  {"UI/SlidingWindow.json", SlidingTemplate},
                  {"UI/FailingWindow.json", TemplateOf("FailingWindow", true)}});
    return files;
  }
  // Creates the window and then attaches the recorder, so the list starts with what the test does
  // next.
  PlainWindow& Plain(bool withBackground = false) {
    PlainWindow& window = builder_->CreateWindow<PlainWindow>(UiRootType::Global, nullptr, withBackground);
    window.events = &events_;
    return window;
  }
  // Declared before app_ and so destroyed after it: the pointers that windows hold to it stay
  // valid while the app is torn down.
  std::vector<std::string> events_;
  Core::testing::TestApp app_;
  std::shared_ptr<UiBuilder> builder_;
};

TEST_F(UiBuilderTest, TheTemplateIsLoadedOnceAndTheSecondWindowDrawsAboveTheFirst) {
  // The builder logs its loading line at Info level, so the capture has to include that level.
  engine::testing::LogCapture log(engine::LogLevel::Info);
  PlainWindow& first = Plain();
  PlainWindow& second = Plain();

  std::vector<std::string> loads;
  for (const std::string& line : log.Lines()) {
    if (line.find("loading UI/") != std::string::npos) loads.push_back(line);
  }
  // The second window finds its class among the templates already found and logs nothing.
  EXPECT_THAT(loads, ElementsAre("loading UI/PlainWindow"));
  EXPECT_NE(&first, &second);
  EXPECT_EQ(first.GetGameObject().GetTransform().Parent(), second.GetGameObject().GetTransform().Parent());
  // A higher sibling index means drawn later, and so above.
  EXPECT_GT(second.GetGameObject().GetTransform().GetSiblingIndex(), first.GetGameObject().GetTransform().GetSiblingIndex());
  EXPECT_THAT(builder_->CurrentWindows(), ElementsAre(&first, &second));
  EXPECT_TRUE(builder_->IsAnyWindowsOpened());
}

TEST_F(UiBuilderTest, AnInstantWindowOpensBeforeItIsListedAndClosesInsideClose) {
  bool listedAtOpened = true;
  events_.clear();
  PlainWindow& window = Plain();
  EXPECT_THAT(events_, ElementsAre());  // the recorder was attached after creation
  // Without a fader in its template the window is hidden within this call; no frame has to pass.
  window.Hide();
  EXPECT_FALSE(window.GetGameObject().ActiveSelf());
  EXPECT_TRUE(window.IsHidden());
  window.Opened().AddListener([&] { listedAtOpened = !builder_->CurrentWindows().empty(); });
  window.Show();
  // Hide has added no events of its own: the list holds only those of Show.
  EXPECT_THAT(events_, ElementsAre("opening", "opened", "onWindowOpened"));
  EXPECT_TRUE(listedAtOpened);  // a re-shown window stays listed

  events_.clear();
  window.Close();
  window.Close();  // already closing: nothing more
  // The complete list is compared, so a second Close that raised anything would show here.
  EXPECT_THAT(events_, ElementsAre("beforeClosing", "closing", "closed"));
  EXPECT_TRUE(builder_->CurrentWindows().empty());
  EXPECT_FALSE(builder_->IsAnyWindowsOpened());
}

TEST_F(UiBuilderTest, AWindowShownAgainWhileItsSlideRunsEndsShownAtItsPlace) {
  SlidingWindow& window = builder_->CreateWindow<SlidingWindow>(UiRootType::Global);
  window.events = &events_;
  // The opening slide takes 0.2 s, so after 0.5 s the window is at rest and its place can be read.
  app_.Engine().Seconds(0.5);
  const engine::Vector3 place = window.GetGameObject().GetTransform().LocalPosition();
  EXPECT_FLOAT_EQ(place.y, 200);

  events_.clear();
  window.Hide();
  // Hiding also takes 0.2 s, so at 0.1 s the window is still on its way and off its place.
  app_.Engine().Seconds(0.1);  // halfway down
  window.Show();
  app_.Engine().Seconds(0.5);
  // The broken-off Hide leaves no trace: the window opens once and is not hidden afterwards by the
  // old slide.
  EXPECT_THAT(events_, ElementsAre("opening", "opened", "onWindowOpened"));
  EXPECT_TRUE(window.GetGameObject().ActiveSelf());
  EXPECT_FALSE(window.IsHidden());
  // Guards against drift: had the second slide taken the halfway point as its rest, the window
  // would end lower than 200.
  EXPECT_EQ(window.GetGameObject().GetTransform().LocalPosition(), place);
}

TEST_F(UiBuilderTest, AClosingWindowIsNotBroughtBackByShowOrHide) {
  SlidingWindow& window = builder_->CreateWindow<SlidingWindow>(UiRootType::Global);
  window.events = &events_;
  app_.Engine().Seconds(0.5);
  events_.clear();
  // A plain reference would dangle once the window is destroyed; the weak one can be tested
  // afterwards.
  const engine::WeakRef<SlidingWindow> weak = engine::MakeWeak(&window);
  window.Close();
  // The closing slide still runs here, so the object exists and both calls reach a window that is
  // already closing.
  window.Show();
  window.Hide();
  app_.Engine().Seconds(0.5);
  EXPECT_THAT(events_, ElementsAre("beforeClosing", "closing", "closed"));
  EXPECT_FALSE(weak);
}

TEST_F(UiBuilderTest, AWindowThatFailsToShowLeavesNeitherWindowNorBackground) {
  auto options = std::make_shared<NumberOptions>();
  EXPECT_THROW(builder_->CreateWindow<FailingWindow>(UiRootType::Global, options, true), std::runtime_error);
  // Destruction is completed by the frame, so the children can be counted only after it.
  app_.Engine().Frame();
  const UiRoot* root = Core::LoadedScenes::FindFirst<UiRoot>();
  ASSERT_NE(root, nullptr);
  // Window and background share this parent, so a count of zero covers both.
  EXPECT_EQ(root->WindowsParent()->ChildCount(), 0);
  EXPECT_TRUE(builder_->CurrentWindows().empty());
}

TEST_F(UiBuilderTest, AMissingTemplateIsLookedUpAgainNextTime) {
  // A local class with neither a template nor a registration.
  class Unknown final : public Window {};
  engine::testing::LogCapture log(engine::LogLevel::Info);
  EXPECT_THROW(builder_->CreateWindow<Unknown>(UiRootType::Global), WindowNotFoundException);
  EXPECT_THROW(builder_->CreateWindow<Unknown>(UiRootType::Global), WindowNotFoundException);
  // Two lines show that the failure was not remembered: a found template would be logged once.
  EXPECT_THAT(log.Lines(), ElementsAre("loading UI/Unknown", "loading UI/Unknown"));
}

TEST_F(UiBuilderTest, AStaticWindowIsNeverClosed) {
  PlainWindow& window = Plain();
  // Set after creation, which is early enough because the test needs the answer only when Close is
  // called.
  window.isStatic = true;
  window.Close();
  // Not even beforeClosing is raised, and the window stays listed.
  EXPECT_THAT(events_, ElementsAre());
  EXPECT_EQ(builder_->CurrentWindows().size(), 1u);
}

TEST_F(UiBuilderTest, APopUpGoesUnderThePopUpsAndItsTemplateAsksForABackgroundDirectlyBelowIt) {
  // No background is requested in this call; it comes from showBackground in the template.
  PopWindow& popUp = builder_->CreateWindow<PopWindow>(UiRootType::Global);
  engine::Transform* parent = popUp.GetGameObject().GetTransform().Parent();
  ASSERT_NE(parent, nullptr);
  EXPECT_EQ(parent->GetGameObject().Name(), "PopUps");
  EXPECT_NE(BackgroundBelow(popUp), nullptr);

  popUp.Close();
  app_.Engine().Frame();
  EXPECT_EQ(parent->ChildCount(), 0);  // the background went with its window
}

TEST_F(UiBuilderTest, TapsOnTheBackgroundOfAWindowThatDoesNotCloseOnThemDoNothing) {
  PlainWindow& window = Plain(true);
  UiBackground* background = BackgroundBelow(window);
  ASSERT_NE(background, nullptr);
  // closeOnBack is false, so the builder gave this background no click action.
  background->GetButton()->Press();
  EXPECT_THAT(events_, ElementsAre());
  EXPECT_EQ(builder_->CurrentWindows().size(), 1u);
}

// The answer must be fixed in the class: the builder asks for it during creation, before a test
// could set closeOnBack.
class ClosingOnBackWindow final : public PlainWindow {
 public:
  bool CloseOnBackgroundClick() const override { return true; }
};

TEST_F(UiBuilderTest, ABackgroundThatClosesItsWindowDoesSoOnlyOnce) {
  // The only window class with a template that the fixture leaves unregistered, so it is done here
  // before the first use.
  UiTemplateTypes::RegisterWindow<ClosingOnBackWindow>(app_.Services().Components, "ClosingOnBackWindow");
  auto& window = builder_->CreateWindow<ClosingOnBackWindow>(UiRootType::Global, nullptr, true);
  window.events = &events_;
  UiBackground* background = BackgroundBelow(window);
  ASSERT_NE(background, nullptr);
  int actions = 0;
  // Counts Closing itself, apart from the recorded events.
  window.Closing().AddListener([&] { ++actions; });
  background->GetButton()->Press();
  // No frame has passed since the first press, so the background object can still be pressed
  // although it is due to be destroyed.
  background->GetButton()->Press();
  background->Click();
  EXPECT_EQ(actions, 1);
  EXPECT_THAT(events_, ElementsAre("beforeClosing", "closing", "closed"));
}

TEST_F(UiBuilderTest, OptionsOfTheWrongTypeAreLoggedAndTheWindowStaysAsBuilt) {
  // The default level leaves out the Info lines about loading; otherwise the exact comparison
  // below would find more than two lines.
  engine::testing::LogCapture log;
  NumberWindow& wrong = builder_->CreateWindow<NumberWindow>(UiRootType::Global, std::make_shared<OtherOptions>());
  // Not even "opening" is recorded: options of the wrong type stop the window before it opens.
  EXPECT_TRUE(wrong.events.empty());
  PlainWindow& plain = builder_->CreateWindow<PlainWindow>(UiRootType::Global, std::make_shared<OtherOptions>());
  EXPECT_THAT(log.Lines(), ElementsAre("Error while opening window NumberWindow (NumberWindow): options must have "
                                       "type NumberOptions but have OtherOptions",
                                       "Window PlainWindow (PlainWindow) can not parse any options, use Window<T> "
                                       "instead"));
  EXPECT_EQ(builder_->CurrentWindows().size(), 2u);  // listed all the same
  (void)plain;

  auto options = std::make_shared<NumberOptions>();
  options->number = 7;
  NumberWindow& right = builder_->CreateWindowWithOptions<NumberWindow>(options, UiRootType::Global);
  // Prepare runs after "opened" and can already read the options, here the number 7.
  EXPECT_THAT(right.events, ElementsAre("opening", "opened", "prepare 7"));
}

TEST_F(UiBuilderTest, ListedWindowsThatWereDestroyedOtherwiseAreNotReturned) {
  PlainWindow& gone = Plain();
  PlainWindow& kept = Plain();
  // Destroyed directly, without Close, so no Closing event takes the window off the list.
  engine::Destroy(gone.GetGameObject());
  // Still before the end of the frame: the entry is dropped because its object is being destroyed.
  EXPECT_THAT(builder_->CurrentWindows(), ElementsAre(&kept));
  app_.Engine().Frame();
  EXPECT_THAT(builder_->CurrentWindows(), ElementsAre(&kept));
}

TEST_F(UiBuilderTest, AMissingRootOrTemplateFailsBeforeAnythingIsListed) {
  try {
    // Only the global root exists in the fixture, so the search for the root fails before the
    // template is looked at.
    builder_->CreateWindow<PlainWindow>(UiRootType::Local);
    ADD_FAILURE() << "no local root exists";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Can not find UiRoot of type Local");
  }
  class Unknown final : public Window {};
  // Here the root is found and the missing template is what fails.
  EXPECT_THROW(builder_->CreateWindow<Unknown>(UiRootType::Global), WindowNotFoundException);
  EXPECT_TRUE(builder_->CurrentWindows().empty());
}

TEST_F(UiBuilderTest, AnInfoPopUpWithTheTextOfAShownOneRemovesItselfAndOthersCloseAfterTheirLifetime) {
  // ShowInfoPopUp opens its windows under a local root, which the fixture does not create.
  app_.Services().Templates.Instantiate("UI/LocalUiRoot");
  builder_->ShowInfoPopUp("Saved");
  builder_->ShowInfoPopUp("Saved");
  builder_->ShowInfoPopUp("Other");
  app_.Engine().Frame();
  // Of three pop-ups the second destroys itself because the first shows the same text; "Saved" and
  // "Other" remain.
  EXPECT_EQ(builder_->CurrentWindows().size(), 2u);
  // FindWindow goes through the list in creation order, so this is the first "Saved".
  auto* label = builder_->FindWindow<InfoPopUp>()->GetGameObject().GetComponentInChildren<engine::Text>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetText(), "Saved");

  app_.Engine().Seconds(3.5);  // the closing fade included
  EXPECT_TRUE(builder_->CurrentWindows().empty());
}

}  // namespace
}  // namespace Corvath::Ui
