/*
 * Tests window openers and pop-ups that follow an object, inside a test app with the UI module
 * installed. The types at the top are minimal windows, openers and a followed object; their
 * templates are generated as JSON and added to the packaged ones. The fixture starts the app,
 * registers the window types, creates the local UI root and then fetches the builder, through
 * which the tests create and count windows.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/world/Camera.h"
#include "framework/Scripts/Context/testing/TestApp.h"
#include "framework/Shared/Ui/Components/FollowingPopUp.h"
#include "framework/Shared/Ui/Components/WindowOpener.h"
#include "framework/Shared/Ui/UiInstaller.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "framework/Shared/Ui/testing/PackagedFiles.h"

namespace Corvath::Ui {
namespace {

struct PinOptions : IWindowOptions {};

// A followed object whose anchor the test sets by hand; it starts without one.
class Pin final : public engine::Component, public IFolowee {
 public:
  std::optional<engine::Vector3> anchor;
  std::optional<engine::Vector3> Anchor() const override { return anchor; }
};

class PinPopUp final : public FollowingPopUp<Pin> {};
class PinWindow final : public Window {};

class PinWindowOpener final : public WindowOpener<PinWindow> {};
// Opens the same window as the plain opener but passes options, so that both ways of opening are
// covered.
class PinWindowWithOptionsOpener final : public WindowOpener<PinWindow> {
 protected:
  std::shared_ptr<IWindowOptions> Options() const override { return std::make_shared<PinOptions>(); }
};

// The same string serves as object name and component type, so it has to match the name the
// fixture registers the window under.
std::string WindowTemplate(const std::string& type) {
  return R"({"name": ")" + type + R"(", "transform": {"type": "RectTransform", "stretch": true},
    "components": [{"type": ")" + type + R"("}]})";
}
Core::testing::TestApp::ResourceFiles Resources() {
  auto files = testing::PackagedFiles({"UI/LocalUiRoot", "UI/UiBackground"});
  files.insert({{"UI/PinWindow.json", WindowTemplate("PinWindow")}, {"UI/PinPopUp.json", WindowTemplate("PinPopUp")}});
  return files;
}

class WindowComponentsTest : public ::testing::Test {
 protected:
  WindowComponentsTest()
      : app_(Resources()) {
    // The app is started first, with the module whose UiBuilder is resolved below. The window
    // types are registered before a window is created, since the templates refer to them by name.
    app_.Start({Core::Modules::AutoInstalledModuleAttribute::Of<UiInstaller>(1)});
    engine::ComponentRegistry& registry = app_.Services().Components;
    UiTemplateTypes::RegisterWindow<PinWindow>(registry, "PinWindow");
    UiTemplateTypes::RegisterWindow<PinPopUp>(registry, "PinPopUp");
    app_.Services().Templates.Instantiate("UI/LocalUiRoot");
    builder_ = app_.Container().Resolve<UiBuilder>();
  }

  template <class TOpener>
  engine::Button& ButtonWith() {
    engine::GameObject& object = engine::RectTransform::CreateObject("Open");
    auto& button = object.AddComponent<engine::Button>();
    // The opener is created by the engine and not by the container, so its dependencies are
    // injected by hand. The frame after it gives the opener its start before a test presses the
    // button.
    app_.Container().Inject(object.AddComponent<TOpener>());
    app_.Engine().Frame();
    return button;
  }

  Core::testing::TestApp app_;
  std::shared_ptr<UiBuilder> builder_;
};

TEST_F(WindowComponentsTest, AnOpenerOpensItsWindowInTheLocalRootOnEachClick) {
  ButtonWith<PinWindowOpener>().Press();
  ButtonWith<PinWindowWithOptionsOpener>().Press();
  // Two openers of one window type leave two windows open; the second does not reuse the first.
  EXPECT_EQ(builder_->CurrentWindows().size(), 2u);
  EXPECT_NE(builder_->FindWindow<PinWindow>(), nullptr);
}

TEST_F(WindowComponentsTest, APopUpFollowsItsAnchorOnScreenAndClosesWhenTheFoloweeGoes) {
  engine::GameObject& cameraObject = engine::GameObject::Create("Camera");
  cameraObject.AddComponent<engine::Camera>().SetMainTagged(true);
  engine::GameObject& pinObject = engine::GameObject::Create("Pin");
  Pin& pin = pinObject.AddComponent<Pin>();
  pin.anchor = engine::Vector3{0, 0, 10};  // the middle of the screen
  PinPopUp& popUp = builder_->CreateWindow<PinPopUp>(UiRootType::Local);
  popUp.Init(&pin);
  // No frame has run since Init, so the pop-up is already in place when Init returns.
  EXPECT_NEAR(popUp.GetTransform().LocalPosition().x, 0, 1e-3);
  EXPECT_NEAR(popUp.GetTransform().LocalPosition().y, 0, 1e-3);
  EXPECT_FALSE(popUp.IsBlockingDrag());
  pin.anchor = engine::Vector3{0, 1, 10};  // above the middle: up on the canvas too
  // Following happens frame by frame, so the new anchor shows only after this.
  app_.Engine().Frame();
  EXPECT_GT(popUp.GetTransform().LocalPosition().y, 0);

  bool closed = false;
  // Noted through a flag because the pop-up should be gone by the time of the checks and must not
  // be touched then.
  popUp.Closed().AddListener([&] { closed = true; });
  engine::Destroy(pinObject);
  // Time for the pin to be destroyed and for the pop-up to notice and close.
  app_.Engine().Frames(2);
  EXPECT_TRUE(closed);
  EXPECT_TRUE(builder_->CurrentWindows().empty());
}

TEST_F(WindowComponentsTest, APopUpWithoutAFoloweeClosesAtOnce) {
  PinPopUp& popUp = builder_->CreateWindow<PinPopUp>(UiRootType::Local);
  popUp.Init(nullptr);
  // Checked without running a frame: the window has to leave the builder's list within Init
  // itself.
  EXPECT_TRUE(builder_->CurrentWindows().empty());
}

}  // namespace
}  // namespace Corvath::Ui
