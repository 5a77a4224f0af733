/*
 * Opens the consent window from its packaged template by firing ShowGDRPWindow, then presses its
 * real button. The whole path is covered: signal, command, UI builder, window, and the consent
 * flag at the end. A counting input provider records how often play input is switched off and on,
 * and completed_ counts the ConsentFlowCompleted signals.
 */
#include "framework/Shared/Gdpr/GdprWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/async/testing/LogCapture.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "framework/Shared/Gdpr/GdprInstaller.h"
#include "framework/Shared/Gdpr/GdprSignals.h"
#include "framework/Shared/Gdpr/IUserConsentSaver.h"
#include "framework/Shared/Input/testing/CountingInput.h"
#include "framework/Shared/PlatformSpecific/PlatformSpecificInstaller.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "framework/Shared/Ui/UiInstaller.h"
#include "framework/Shared/Ui/testing/PackagedFiles.h"

namespace Game::Gdpr {
namespace {

using ::testing::Contains;
using Corvath::Core::Modules::AutoInstalledModuleAttribute;

using CountingInput = VelloricGames::Input::testing::CountingInput;

// The consent window from its packaged template, opened the way the game opens it.
class GdprWindowTest : public ::testing::Test {
 protected:
  GdprWindowTest()
      : app_(Corvath::Ui::testing::PackagedFiles({"UI/GlobalUiRoot", "UI/UiBackground", "UI/GdprWindow"})) {
    app_.Start({AutoInstalledModuleAttribute::Of<GdprInstaller>(1),
                AutoInstalledModuleAttribute::Of<Corvath::Ui::UiInstaller>(2),
                AutoInstalledModuleAttribute::Of<VelloricGames::PlatformSpecific::PlatformSpecificInstaller>(3)});
    // Bound before any window opens, so the window's Disable and Enable calls land on counters the
    // tests can read.
    app_.Container().Bind<VelloricGames::Input::IInputProvider>().FromInstance(input_);
    // The window is created on the global root, so that root has to exist before the first Open.
    app_.Services().Templates.Instantiate("UI/GlobalUiRoot");
    signals_ = app_.Container().Resolve<engine::SignalBus>();
    builder_ = app_.Container().Resolve<Corvath::Ui::UiBuilder>();
    subscription_ = signals_->Subscribe<ConsentFlowCompleted>([this] { ++completed_; });
  }

  GdprWindow* Open() {
    signals_->Fire<ShowGDRPWindow>();
    // Half a second of frames gives the window time to open and run its Start before it is looked
    // up.
    app_.Engine().Seconds(0.5);
    return builder_->FindWindow<GdprWindow>();
  }
  static engine::Button& Accept(GdprWindow& window) {
    // The path follows object names in the packaged template, so renaming the panel or the button
    // there means changing it here.
    return *window.GetGameObject().GetTransform().Find("Panel/AcceptButton")->GetGameObject().GetComponent<engine::Button>();
  }

  Corvath::Core::testing::TestApp app_;
  std::shared_ptr<CountingInput> input_ = std::make_shared<CountingInput>();
  std::shared_ptr<engine::SignalBus> signals_;
  std::shared_ptr<Corvath::Ui::UiBuilder> builder_;
  engine::Subscription subscription_;
  int completed_ = 0;
};

TEST_F(GdprWindowTest, TheButtonsSignalOpensTheWindowWithPlayInputOff) {
  GdprWindow* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetGameObject().GetTransform().Parent()->GetGameObject().Name(), "Windows");
  EXPECT_TRUE(window->GetGameObject().ActiveInHierarchy());
  // One call from Start and none yet from BeforeClosing: input is off and stays off while the
  // window is up.
  EXPECT_EQ(input_->disabled, 1);
  EXPECT_EQ(input_->enabled, 0);
  // Readable at a glance: no text below 36 units.
  for (engine::Text* text : window->GetGameObject().GetComponentsInChildren<engine::Text>()) {
    EXPECT_GE(text->FontSize(), 36) << text->GetText();
  }
}

TEST_F(GdprWindowTest, AcceptingCompletesTheFlowClosesAndGivesInputBackEachTime) {
  // The second round runs with consent already stored, and shows that the window still opens,
  // completes the flow and returns input.
  for (int round = 1; round <= 2; ++round) {
    GdprWindow* window = Open();
    ASSERT_NE(window, nullptr);
    engine::testing::LogCapture log(engine::LogLevel::Info);
    Accept(*window).Press();
    EXPECT_THAT(log.Lines(), Contains("[Custom GDPR] Consent accepted (custom window)."));
    // Checked before any frame passes, so the signal and the return of input must both happen
    // within the press itself. After round 2 both counters are 2.
    EXPECT_EQ(completed_, round);
    EXPECT_EQ(input_->enabled, round);
    // The closed window is looked up only after half a second, which leaves time for it to be
    // removed.
    app_.Engine().Seconds(0.5);
    EXPECT_EQ(builder_->FindWindow<GdprWindow>(), nullptr);
  }
  // The flag is set through ConsentFlowCompleted and ApplyConsentCommand, as the window itself
  // never touches the saver.
  EXPECT_TRUE(app_.Container().Resolve<IUserConsentSaver>()->IsConsent());
}

}  // namespace
}  // namespace Game::Gdpr
