/*
 * Tests the verifier's list, the row and page views and the indicator, mostly inside a running
 * test application with packaged templates. Two small installers supply the results: one declares
 * checks and reports nothing, the other reports a warning and an error. The fixture adds just the
 * faulty one, which gives the page a single row. The page height function is tested directly with
 * plain numbers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "framework/Scripts/Modules/ModuleInstaller.h"
#include "framework/Shared/Ui/testing/PackagedFiles.h"
#include "framework/debugpanel/Validation/DebugModuleVerifier.h"
#include "framework/debugpanel/Validation/ModuleValidationViews.h"
#include "framework/debugpanel/testing/DebugPanelTestApp.h"

namespace Corvath::DebugPanel {
namespace {

using Core::Modules::MessageSeverity;
using Core::Modules::ModuleVerificationResult;
using Core::Modules::VerificationMessage;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Modules that check themselves: one finds nothing, one finds a warning and an error.
class CheckedValidInstaller final : public Core::Modules::ModuleInstaller {
 public:
  void InstallBindings() override {}
  std::string Name() const override { return "Test.Checked.Valid"; }
  // Declaring checks without overriding FindModuleErrors makes this module appear in the list as a
  // valid one.
  bool DeclaresModuleErrors() const override { return true; }
};

class CheckedFaultyInstaller final : public Core::Modules::ModuleInstaller {
 public:
  void InstallBindings() override {}
  std::string Name() const override { return "Test.Checked.Faulty"; }
  bool DeclaresModuleErrors() const override { return true; }

 protected:
  // The warning comes before the error, so a severity of Error shows that GetSeverity takes the
  // highest and not the first.
  std::vector<ModuleVerificationResult> FindModuleErrors() override {
    return {ModuleVerificationResult::Warning("key is short"), ModuleVerificationResult::HasError("key is empty")};
  }
};

using Core::Modules::AutoInstalledModuleAttribute;

// Keeps the list order, so one ElementsAre checks both which modules are listed and how they are
// sorted.
std::vector<std::string> ModuleNames(const IDebugModuleVerifier& verifier) {
  std::vector<std::string> names;
  for (const Verification& verification : verifier.Verifications()) names.push_back(verification.module);
  return names;
}

TEST(DebugModuleVerifierTest, ListsTheSelfCheckingModulesOfTheStartupVerificationWithMessagesFirst) {
  // The valid module is passed first here but expected last below, which is how the test sees the
  // reordering.
  testing::DebugPanelTestApp app({}, {AutoInstalledModuleAttribute::Of<CheckedValidInstaller>(90101),
                                      AutoInstalledModuleAttribute::Of<CheckedFaultyInstaller>(90102)});
  const auto verifier = app.Container().Resolve<IDebugModuleVerifier>();
  // The panel and window modules do not check themselves and are left out.
  EXPECT_THAT(ModuleNames(*verifier), ElementsAre("Test.Checked.Faulty", "Test.Checked.Valid"));
  EXPECT_FALSE(verifier->AreModulesValid());
  const Verification& faulty = verifier->Verifications().front();
  EXPECT_EQ(faulty.GetSeverity(), MessageSeverity::Error);
  // This must stop the test on failure, because the next check dereferences the optional messages.
  ASSERT_TRUE(faulty.HasMessages());
  EXPECT_EQ(faulty.messages->size(), 2u);
  EXPECT_FALSE(verifier->Verifications().back().HasMessages());
}

TEST(DebugModuleVerifierTest, WithoutSelfCheckingModulesItIsValidAndEmpty) {
  // The panel and window modules are still installed here, so the empty list shows that they are
  // filtered out, not that there was nothing to install.
  testing::DebugPanelTestApp app;
  const auto verifier = app.Container().Resolve<IDebugModuleVerifier>();
  EXPECT_TRUE(verifier->AreModulesValid());
  EXPECT_THAT(verifier->Verifications(), IsEmpty());
}

// Adds the row and page templates to the panel's own files and installs the faulty module beside
// the panel's modules. Another self-checking module here would add a row and break the single-row
// checks of the page test.
class ModuleValidationViewsTest : public ::testing::Test {
 protected:
  ModuleValidationViewsTest()
      : app_(
            Ui::testing::PackagedFiles({"UI/DebugPanel/VerificationView", "DebugPanel/ModuleValidationDebugComponent"}),
            {AutoInstalledModuleAttribute::Of<CheckedFaultyInstaller>(90102)}) {}

  // Makes a row outside a page, so that Init can be tried with a hand-made Verification.
  VerificationView& NewRow() {
    return *app_.App()
                .Services()
                .Templates.Instantiate("UI/DebugPanel/VerificationView")
                .GetComponent<VerificationView>();
  }
  // Looks the colour up in the row's own data, so the expected name colour follows the template. A
  // severity without an entry gives a default colour.
  static engine::Color ColorOf(const VerificationView& row, MessageSeverity severity) {
    for (const auto& each : row.colors) {
      if (each.severity == severity) return each.color;
    }
    return {};
  }

  testing::DebugPanelTestApp app_;
};

TEST_F(ModuleValidationViewsTest, ARowShowsTheWorstSeverityAndEachMessageInItsOwnColour) {
  VerificationView& row = NewRow();
  // The name has two dots, so the expected "Attribution" also shows that the cut is made at the
  // last one. The higher severity comes second on purpose of the check that the worst one wins.
  row.Init(Verification::HasErrors("Corvath.Analytics.Attribution",
                                   {{MessageSeverity::Warning, "short"}, {MessageSeverity::Error, "empty"}}));
  EXPECT_EQ(row.nameText->GetText(), "Attribution");
  EXPECT_EQ(row.nameText->GetColor(), ColorOf(row, MessageSeverity::Error));
  std::vector<MessageSeverity> shown;
  for (const auto& image : row.images) {
    if (image.image->GetGameObject().ActiveSelf()) shown.push_back(image.severity);
  }
  EXPECT_THAT(shown, ElementsAre(MessageSeverity::Error));
  // Each message opens its own colour tag, and the newline after the last one is gone. The hex
  // values come from the packaged template, so new colours there need new values here.
  EXPECT_EQ(row.messageText->GetText(), "<color=#F9A825>short\n<color=#E53935>empty");
}

TEST(ValidationPageHeightTest, AddsTheRowsAndTheSpacingBetweenThem) {
  // Three rows have two gaps, 150 + 20; a single row or an empty list has none.
  EXPECT_EQ(ValidationPageHeight({40, 60, 50}, 10), 170);
  EXPECT_EQ(ValidationPageHeight({40}, 10), 40);
  EXPECT_EQ(ValidationPageHeight({}, 10), 0);
}

TEST_F(ModuleValidationViewsTest, ThePageListsTheVerificationsAndTheIndicatorPulsesTowardsTheSystemTab) {
  // Header and Line stand on either side of the page, which puts it at index 1. If Resize moved it
  // out and back without restoring its place, it would end up last, at index 2.
  engine::GameObject& content = engine::RectTransform::CreateObject("Content");
  engine::RectTransform::CreateObject("Header", &content.GetTransform());
  engine::GameObject& page =
      app_.App().Services().Templates.Instantiate("DebugPanel/ModuleValidationDebugComponent", &content.GetTransform());
  engine::RectTransform::CreateObject("Line", &content.GetTransform());
  auto& indicator = engine::RectTransform::CreateObject("Indicator").AddComponent<ValidationIndicator>();
  // The component is added by hand, so it has to be injected before the first frame runs Start;
  // with no verifier it would hide itself.
  app_.Container().Inject(indicator);
  // Start makes the rows in one frame and Resize runs in a later one, so a single frame would be
  // too few.
  app_.Frames(3);
  const auto* validation = page.GetComponent<ModuleValidation>();
  ASSERT_EQ(validation->Views().size(), 1u);
  EXPECT_EQ(validation->Views().front()->nameText->GetText(), "Faulty");
  EXPECT_EQ(page.GetTransform().Children().back()->GetGameObject().Name(), "Footer");
  // Resized to its one row and rebuilt in its place on the page.
  const float rowHeight = dynamic_cast<engine::RectTransform&>(validation->Views().front()->GetTransform()).SizeDelta().y;
  EXPECT_GT(rowHeight, 0);
  // One row has no spacing, so the page must be exactly as high as that row.
  EXPECT_EQ(dynamic_cast<engine::RectTransform&>(page.GetTransform()).SizeDelta().y, rowHeight);
  EXPECT_EQ(page.GetTransform().GetSiblingIndex(), 1);
  EXPECT_TRUE(indicator.GetGameObject().ActiveSelf());
  EXPECT_TRUE(indicator.IsPulsing());
  // The fallback of -1 is not a tab index, so a key that was never written cannot pass for a
  // stored tab.
  EXPECT_EQ(engine::Preferences::Current().GetInt("DebugLastTabIndex", -1), 3);
}

TEST(ValidationIndicatorTest, HidesItselfWhenEveryModuleIsValid) {
  testing::DebugPanelTestApp app;
  auto& indicator = engine::RectTransform::CreateObject("Indicator").AddComponent<ValidationIndicator>();
  app.Container().Inject(indicator);
  app.Frames();
  EXPECT_FALSE(indicator.GetGameObject().ActiveSelf());
  EXPECT_FALSE(indicator.IsPulsing());
  // Start returns before SetLastIndex when all modules are valid, so no tab is stored.
  EXPECT_FALSE(engine::Preferences::Current().HasKey("DebugLastTabIndex"));
}

}  // namespace
}  // namespace Corvath::DebugPanel
