/*
 * Drives the support window and the support button through a test app, with a fake reporter in
 * place of a real one. The fixture registers a window type with a JSON template and binds the
 * fake, so a test opens a window, raises the reporter's events by hand and lets engine time pass.
 * It then looks at the views, at whether the window is still open and at the calls the fake
 * recorded. Closing takes engine time to finish, so the tests advance the clock before they ask
 * whether the window is gone.
 */
#include "framework/Shared/Reporting/SupportWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "framework/Scripts/Context/testing/TestApp.h"
#include "framework/Shared/Ui/UiInstaller.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "framework/Shared/Ui/testing/PackagedFiles.h"

namespace VelloricGames::Reporting {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A reporter that records its calls and raises what the test tells it to.
class FakeReporter final : public IUserReporter {
 public:
  void Submit(std::string description) override { calls.push_back("submit " + description); }
  void Cancel(int length) override { calls.push_back("cancel " + std::to_string(length)); }
  void Reset() override { calls.push_back("reset"); }
  std::vector<std::string> calls;
};

struct FormOptions final : Corvath::Ui::IWindowOptions {};
// Adds nothing to the base, so the tests see the shared behaviour of SupportWindow alone.
class FormWindow final : public SupportWindow<FormOptions, FakeReporter> {};

struct SupportButtonOptions final : Corvath::Ui::IWindowOptions {};
class OptionsMaker final {
 public:
  std::shared_ptr<Corvath::Ui::IWindowOptions> Options() { return std::make_shared<SupportButtonOptions>(); }
};
class PlainSupportButton final : public SupportButton<OptionsMaker> {};

// Builds one template node as JSON text. Components and children are pasted in as they come, so
// several must already be joined by commas, and "active" is written only when it is false.
std::string Child(const std::string& name, const std::string& components, const std::string& children = "",
                  bool active = true) {
  return R"({"name": ")" + name + R"(", )" + (active ? "" : R"("active": false, )") +
         R"("transform": {"type": "RectTransform", "stretch": true}, "components": [)" + components +
         R"(], "children": [)" + children + "]}";
}

// The node names form the paths the fixture looks up, such as "Submitting/Progress", so the two
// must change together. The submitting and error views start hidden, the form shown.
std::string FormTemplate() {
  const std::string form = Child("Form", "", Child("Message", R"({"type": "InputField"})") + "," +
                                                 Child("Send", R"({"type": "Button"})") + "," +
                                                 Child("Cancel", R"({"type": "Button"})"));
  const std::string submitting = Child("Submitting", "", Child("Progress", R"({"type": "Text"})"), false);
  const std::string error = Child("Error", "", "", false);
  return Child("FormWindow", R"({"type": "FormWindow"})", form + "," + submitting + "," + error);
}

class SupportWindowTest : public ::testing::Test {
 protected:
  SupportWindowTest() : app_(Files()) {
    app_.Start({Corvath::Core::Modules::AutoInstalledModuleAttribute::Of<Corvath::Ui::UiInstaller>(1)});
    // Bound under the concrete type, because the window's Inject takes a shared_ptr to its
    // TReporter, here FakeReporter. The fixture keeps the same instance to raise events and read
    // the calls.
    app_.Container().Bind<FakeReporter>().FromInstance(reporter_);
    Corvath::Ui::UiTemplateTypes::RegisterWindow<FormWindow>(
        app_.Services().Components, "FormWindow",
        [this](FormWindow& window, const nlohmann::json&, const engine::TemplateContext& context) {
          window.SetParts({.progress = &context.RequireComponent<engine::Text>("Submitting/Progress"),
                           .submitButton = &context.RequireComponent<engine::Button>("Form/Send"),
                           .description = &context.RequireComponent<engine::InputField>("Form/Message"),
                           .userReportingForm = context.FindObject("Form"),
                           .submittingMessage = context.FindObject("Submitting"),
                           .errorMessage = context.FindObject("Error"),
                           .errorMessageDuration = errorDuration_});
        });
    app_.Services().Templates.Instantiate("UI/LocalUiRoot");
    builder_ = app_.Container().Resolve<Corvath::Ui::UiBuilder>();
  }
  static Corvath::Core::testing::TestApp::ResourceFiles Files() {
    auto files = Corvath::Ui::testing::PackagedFiles({"UI/LocalUiRoot", "UI/UiBackground"});
    files.insert({"UI/FormWindow.json", FormTemplate()});
    return files;
  }
  FormWindow& Open() {
    FormWindow& window = builder_->CreateWindow<FormWindow>(Corvath::Ui::UiRootType::Local);
    // Lets the window's Start run, which is where it subscribes; an event raised earlier would not
    // reach it.
    app_.Engine().Frames(2);
    return window;
  }
  bool IsOpen() { return builder_->FindWindow<FormWindow>() != nullptr; }
  static bool Shown(engine::GameObject* view) { return view->ActiveSelf(); }

  // Read when the window's parts are set, so a test has to assign it before Open. Like reporter_,
  // it is declared ahead of app_ and so outlives it during teardown.
  int errorDuration_ = 5000;
  std::shared_ptr<FakeReporter> reporter_ = std::make_shared<FakeReporter>();
  Corvath::Core::testing::TestApp app_;
  std::shared_ptr<Corvath::Ui::UiBuilder> builder_;
};

TEST_F(SupportWindowTest, SendStaysOffUntilTheReporterIsReadyAndThenSendsTheDescription) {
  FormWindow& window = Open();
  window.GetParts().description->SetText("It froze");
  EXPECT_FALSE(window.GetParts().submitButton->IsInteractable());
  // Without this event the button would stay off, as OnEnable left it; Submit turns it off again
  // after handing over the text.
  reporter_->OnReportReadyToSend.Invoke();
  ASSERT_TRUE(window.GetParts().submitButton->IsInteractable());
  window.Submit();  // the template binds the button to it
  EXPECT_THAT(reporter_->calls, ElementsAre("submit It froze"));
  EXPECT_FALSE(window.GetParts().submitButton->IsInteractable());
}

TEST_F(SupportWindowTest, ProgressShowsTheSubmittingViewAndSubmittedCloses) {
  FormWindow& window = Open();
  // Progress alone switches the views, with no Submit before it. The second event finds the
  // submitting view already active and changes only the text.
  reporter_->OnSendingProgressChanged.Invoke(50.0f);
  EXPECT_TRUE(Shown(window.GetParts().submittingMessage));
  EXPECT_FALSE(Shown(window.GetParts().userReportingForm));
  EXPECT_EQ(window.GetParts().progress->GetText(), "50%");
  reporter_->OnSendingProgressChanged.Invoke(12.5f);
  EXPECT_EQ(window.GetParts().progress->GetText(), "12.5%");
  reporter_->OnSubmitted.Invoke(8);
  app_.Engine().Seconds(1);
  EXPECT_FALSE(IsOpen());
  EXPECT_THAT(reporter_->calls, ElementsAre("reset"));  // the destroyed window reset the reporter
}

TEST_F(SupportWindowTest, TheErrorViewStaysItsDurationThenTheWindowCloses) {
  for (const int duration : {5000, 0}) {
    errorDuration_ = duration;
    FormWindow& window = Open();
    reporter_->OnErrorOccured.Invoke(3);
    EXPECT_TRUE(Shown(window.GetParts().errorMessage));
    EXPECT_FALSE(Shown(window.GetParts().submittingMessage));
    EXPECT_FALSE(Shown(window.GetParts().userReportingForm));
    if (duration > 0) {
      // 4.9 of the 5 seconds leave the error view up; the further second makes 5.9 and closes the
      // window. With a duration of 0 that second step alone is enough.
      app_.Engine().Seconds(4.9);
      EXPECT_TRUE(IsOpen());
    }
    app_.Engine().Seconds(1.0);
    EXPECT_FALSE(IsOpen()) << duration;
  }
}

TEST_F(SupportWindowTest, CancelReportsTheDescriptionsLengthAndClosesAtOnce) {
  // The length is counted in UTF-16 units: "a" is one and the emoji a surrogate pair of two, so 3
  // is expected although the UTF-8 text has 5 bytes.
  for (const std::string text : {"", "a😀"}) {
    reporter_->calls.clear();
    FormWindow& window = Open();
    window.GetParts().description->SetText(text);
    window.Cancel();
    app_.Engine().Seconds(1);
    EXPECT_FALSE(IsOpen());
    // The order matters: Cancel reports to the reporter before it closes the window, and the reset
    // follows from the window's destruction.
    EXPECT_THAT(reporter_->calls, ElementsAre("cancel " + std::to_string(text.empty() ? 0 : 3), "reset"));
  }
}

TEST_F(SupportWindowTest, AClosedWindowNoLongerFollowsTheReporter) {
  Open().Close();
  app_.Engine().Seconds(1);
  // The destroyed window has removed its handlers, which capture its pointer, so these events must
  // find no listener. A plain Close also resets the reporter without cancelling.
  reporter_->OnErrorOccured.Invoke(3);
  reporter_->OnSubmitted.Invoke(3);
  EXPECT_THAT(reporter_->calls, ElementsAre("reset"));
}

TEST_F(SupportWindowTest, AButtonWithoutItsOwnWindowOnlyClosesTheWindowThatHoldsIt) {
  FormWindow& holder = Open();
  engine::GameObject& object = engine::RectTransform::CreateObject("Support", &holder.GetTransform());
  auto& button = object.AddComponent<engine::Button>();
  auto& support = object.AddComponent<PlainSupportButton>();
  // A provider is needed even though its options go unused here, since a click without one returns
  // before the holder is closed.
  support.Inject(builder_, {std::make_shared<OptionsMaker>()});
  support.SetParts(&button, &holder);
  // Start attaches the click listener to the button given in SetParts, so the parts come before
  // this frame and the press after it.
  app_.Engine().Frame();
  button.Press();
  app_.Engine().Seconds(1);
  EXPECT_FALSE(IsOpen());
}

TEST(PercentTextTest, ShortestDecimalForm) {
  EXPECT_EQ(PercentText(50), "50%");
  EXPECT_EQ(PercentText(12.5f), "12.5%");
  EXPECT_EQ(PercentText(0), "0%");
}

}  // namespace
}  // namespace VelloricGames::Reporting
