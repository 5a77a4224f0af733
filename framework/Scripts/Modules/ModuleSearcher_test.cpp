/*
 * Checks discovery against real registrations: small modules that differ in build, platform and
 * priority are registered by macro next to the program's own, and ProgramModules hands both to the
 * searcher. The expected lists name only watched modules, so other modules can be added without
 * breaking them. The last two tests leave the global list aside and build registrations by hand to
 * pin down the discovery order itself.
 */
#include "framework/Scripts/Modules/ModuleSearcher.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/Scripts/Modules/ModuleInstaller.h"

namespace Corvath::Core::Modules {
namespace {

// The traits are fixed at compile time, so a concrete test class adds only its Name and can be
// made without arguments.
template <BuildType Build, PlatformType Platform, Priority Level>
class TestModule : public ModuleInstaller {
 public:
  void InstallBindings() override {}
  Core::Priority Priority() const override { return Level; }
  Core::BuildType SupportedBuildType() const override { return Build; }
  Core::PlatformType SupportedPlatformType() const override { return Platform; }
};

// The arguments are bare enumerators, as the macro puts the enum's name in front: Any, Mobile, Low
// becomes BuildType::Any, PlatformType::Mobile, Priority::Low.
#define MORDANE_TEST_MODULE(Class, Text, Build, Platform, Level)                                     \
  class Class final : public TestModule<BuildType::Build, PlatformType::Platform, Priority::Level> { \
   public:                                                                                           \
    std::string Name() const override { return Text; }                                               \
  };

// SimpleB gets a lower order than SimpleA (90010 against 90020), against the alphabet, so a sort
// by name would show up in the expected lists.
MORDANE_TEST_MODULE(LowModule, "Test.Low", Any, Any, Low)
MORDANE_TEST_MODULE(SimpleB, "Test.B", Any, Any, Simple)
MORDANE_TEST_MODULE(SimpleA, "Test.A", Any, Any, Simple)
MORDANE_TEST_MODULE(DebugOnly, "Test.Debug", Debug, Any, Simple)
MORDANE_TEST_MODULE(ReleaseOnly, "Test.Release", Release, Any, Simple)
MORDANE_TEST_MODULE(IosOnly, "Test.IOS", Any, IOS, Simple)
MORDANE_TEST_MODULE(EditorOnly, "Test.Editor", Any, Editor, Simple)
MORDANE_TEST_MODULE(AndroidOnly, "Test.Android", Any, Android, Simple)
MORDANE_TEST_MODULE(MobileOnly, "Test.Mobile", Any, Mobile, Simple)
MORDANE_TEST_MODULE(HighestModule, "Test.Highest", Any, Any, Highest)

}  // namespace
}  // namespace Corvath::Core::Modules

// Registered only in this test executable; the orders are far from the program's own modules.
MORDANE_AUTO_INSTALLED_MODULE(Corvath::Core::Modules::LowModule, 90005)
MORDANE_AUTO_INSTALLED_MODULE(Corvath::Core::Modules::SimpleB, 90010)
MORDANE_AUTO_INSTALLED_MODULE(Corvath::Core::Modules::SimpleA, 90020)
MORDANE_AUTO_INSTALLED_MODULE(Corvath::Core::Modules::DebugOnly, 90030)
MORDANE_AUTO_INSTALLED_MODULE(Corvath::Core::Modules::ReleaseOnly, 90040)
MORDANE_AUTO_INSTALLED_MODULE(Corvath::Core::Modules::IosOnly, 90050)
MORDANE_AUTO_INSTALLED_MODULE(Corvath::Core::Modules::EditorOnly, 90060)
MORDANE_AUTO_INSTALLED_MODULE(Corvath::Core::Modules::AndroidOnly, 90070)
MORDANE_AUTO_INSTALLED_MODULE(Corvath::Core::Modules::MobileOnly, 90080)
MORDANE_AUTO_INSTALLED_MODULE(Corvath::Core::Modules::HighestModule, 90090)

namespace Corvath::Core::Modules {
namespace {

using ::testing::ElementsAre;

// The test modules and two of the program's own, which stand at fixed places among them; the program's
// other modules come and go as the game grows.
bool IsWatched(const std::string& name) {
  return name.starts_with("Test.") || name == "Corvath.Core" || name == "Corvath.Utils";
}

// Keeps the order it is given, since that order is what the tests compare.
std::vector<std::string> NamesOf(const std::vector<std::shared_ptr<IModuleInstaller>>& modules) {
  std::vector<std::string> names;
  for (const auto& module : modules) {
    if (IsWatched(module->Name())) names.push_back(module->Name());
  }
  return names;
}

// Test.Low stands before Test.Highest and Test.IOS is present, because priorities and filters play
// no part until a searcher applies them.
TEST(ModuleSearcherTest, ProgramModulesHoldTheDeclaredModulesInDiscoveryOrder) {
  std::vector<std::string> names;
  for (const auto& registration : ProgramModules()) {
    if (auto name = registration.Create()->Name(); IsWatched(name)) names.push_back(name);
  }
  EXPECT_THAT(names,
              ElementsAre("Corvath.Core", "Corvath.Utils", "Test.Low", "Test.B", "Test.A", "Test.Debug", "Test.Release",
                          "Test.IOS", "Test.Editor", "Test.Android", "Test.Mobile", "Test.Highest"));
}

// In the release configuration Debug-only, iOS-only and Editor-only modules are dropped; equal priorities
// keep their discovery order, never the alphabetical one.
TEST(ModuleSearcherTest, KeepsTheShippedBuildsModulesOrderedStablyByPriority) {
  // Test.Low (1000) moves to the end although its order, 90005, is the lowest of the test modules,
  // and Test.Highest (5) moves ahead of them although its order is the last. Test.Mobile stays
  // because its flags include Android.
  EXPECT_THAT(NamesOf(ModuleSearcher(ProgramModules(), BuildType::Release).FindActiveModules()),
              ElementsAre("Corvath.Core", "Test.Highest", "Corvath.Utils", "Test.B", "Test.A", "Test.Release",
                          "Test.Android", "Test.Mobile", "Test.Low"));
}

// The development configuration installs the Debug-only modules and drops the Release-only ones.
TEST(ModuleSearcherTest, DevelopmentBuildKeepsDebugModulesAndDropsReleaseOnlyOnes) {
  // Passing the build type explicitly lets one executable test both configurations, whichever it
  // was compiled for.
  EXPECT_THAT(NamesOf(ModuleSearcher(ProgramModules(), BuildType::Debug).FindActiveModules()),
              ElementsAre("Corvath.Core", "Test.Highest", "Corvath.Utils", "Test.B", "Test.A", "Test.Debug",
                          "Test.Android", "Test.Mobile", "Test.Low"));
}

// Only the branch of the current compilation is checked, so covering both takes two builds.
TEST(ModuleSearcherTest, TheRunningBuildTypeFollowsTheDevelopmentConfiguration) {
#ifdef MORDANE_DEVELOPMENT
  EXPECT_EQ(RunningBuildType(), BuildType::Debug);
#else
  EXPECT_EQ(RunningBuildType(), BuildType::Release);
#endif
}

// Both modules have priority Simple, so only the numbers decide: SimpleB with 1 leads SimpleA with
// 2 although it is listed second.
TEST(ModuleSearcherTest, DiscoveryOrderComesFromTheRegistrationNotTheListPosition) {
  ModuleSearcher searcher({AutoInstalledModuleAttribute::Of<SimpleA>(2), AutoInstalledModuleAttribute::Of<SimpleB>(1)});
  EXPECT_THAT(NamesOf(searcher.FindActiveModules()), ElementsAre("Test.B", "Test.A"));
}

// The throw comes from the constructor, before an installer is created.
TEST(ModuleSearcherTest, RefusesTwoModulesWithOneDiscoveryOrder) {
  EXPECT_THROW(
      ModuleSearcher({AutoInstalledModuleAttribute::Of<SimpleA>(7), AutoInstalledModuleAttribute::Of<SimpleB>(7)}),
      std::invalid_argument);
}

}  // namespace
}  // namespace Corvath::Core::Modules
