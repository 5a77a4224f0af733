#include "game/Shared/TutorialsSystem/TutorialInstaller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/Scripts/Modules/ModulesVerifier.h"
#include "game/Shared/TutorialsSystem/MordaneTutorialsInstaller.h"

namespace Game {
namespace {

using Corvath::Core::Modules::ModuleVerificationResult;

// Stands for the tutorial module of one feature, with what its verification reports.
class FeatureTutorialInstaller final : public TutorialInstaller {
 public:
  explicit FeatureTutorialInstaller(ModuleVerificationResult result) : result_(std::move(result)) {}
  void InstallBindings() override {}

 protected:
  // Reports the fixed result given at construction, so the test decides which module fails.
  std::vector<ModuleVerificationResult> FindModuleErrors() override { return {result_}; }

 private:
  ModuleVerificationResult result_;
};

TEST(TutorialInstallerTest, TheSevenTutorialModulesShareANameAndKeepEachResult) {
  std::vector<std::shared_ptr<Corvath::Core::Modules::IModuleInstaller>> modules{
      std::make_shared<MordaneTutorialsInstaller>()};
  // The real module holds index 0, so shapes is 1, sort 2 and shop 6; the checks below rely on
  // this order.
  for (const char* feature : {"shapes", "sort", "time attack", "challenges", "jigsaw", "shop"}) {
    const std::string text = std::string(feature) + " checked";
    modules.push_back(std::make_shared<FeatureTutorialInstaller>(
        std::string(feature) == "sort" ? ModuleVerificationResult::HasError(text) : ModuleVerificationResult::Log(text)));
  }
  Corvath::Core::Modules::ModulesVerifier verifier;
  // One error, from sort, is enough to fail the whole run.
  EXPECT_FALSE(verifier.Verify(modules));
  const auto& results = verifier.ModuleVerification();
  ASSERT_EQ(results.size(), 7u);
  for (const auto& [name, result] : results) EXPECT_EQ(name, "GetType");
  // The real module has nothing to report.
  EXPECT_TRUE(results[0].second.Messages.empty());
  EXPECT_EQ(results[2].second.Messages.at(0).Message, "sort checked");
  EXPECT_FALSE(results[2].second.Verified());
  EXPECT_EQ(results[6].second.Messages.at(0).Message, "shop checked");
}

}  // namespace
}  // namespace Game
