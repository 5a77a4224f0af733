/*
 * Checks the order of start-up with small modules that write to a shared journal: installation, a
 * module that fails, the start steps and the root's first frame. JournalModule<N> picks its
 * behaviour by number: 2 throws on installing, 3 throws on preparing, 5 has no start step, and the
 * other numbers used here succeed. The journal is static and outlives a test, so the fixture
 * empties it and resets the failure state before each one.
 */
#include "framework/Scripts/Context/AppContext.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/async/testing/LogCapture.h"
#include "engine/core/Failures.h"
#include "engine/objects/GameObject.h"
#include "framework/Scripts/Context/AppRoot.h"
#include "framework/Scripts/Context/CoreInstaller.h"
#include "framework/Scripts/Context/SceneInjection.h"
#include "framework/Scripts/Context/StartApp.h"
#include "framework/Scripts/Context/StartModulesCommand.h"
#include "framework/Scripts/Context/testing/TestApp.h"
#include "framework/Scripts/Modules/ModuleInstaller.h"

namespace Corvath::Core {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// What the modules of one test did, in order.
std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

struct Marker {
  std::string text;
};

// Each N makes a separate type, so one template can be registered several times as different
// modules.
template <int N>
class JournalModule : public Modules::ModuleInstaller {
 public:
  class Initializer final : public Modules::IModuleInitializer {
   public:
    void Inject(std::shared_ptr<Marker> marker) { marker_ = std::move(marker); }
    // Passes itself as the concrete type, the one that declares the Inject taking a Marker.
    void InjectMembers(engine::DiContainer& container) override { container.Inject(*this); }
    void Prepare() override {
      // Thrown before the journal entry, so a failed step leaves no line.
      if (N == 3) throw std::runtime_error("module 3 cannot start");
      // Reads through marker_, so InjectMembers must have run first; the marker's text in the
      // entry proves that it did.
      Journal().push_back("prepare " + std::to_string(N) + " with " + marker_->text);
    }

   private:
    std::shared_ptr<Marker> marker_;
  };

  void InstallBindings() override {
    // Written before the throw, so the journal shows the attempt even for module 2.
    Journal().push_back("install " + std::to_string(N));
    if (N == 2) throw std::runtime_error("module 2 is broken");
  }
  std::string Name() const override { return "Test.Journal" + std::to_string(N); }
  std::shared_ptr<Modules::IModuleInitializer> ModuleInitializer() override {
    return N == 5 ? nullptr : std::make_shared<Initializer>();
  }
};

// Binds the marker the initializers receive; it is injected itself before it binds.
class MarkerModule final : public Modules::ModuleInstaller {
 public:
  void Inject(engine::SignalBus& bus) { injectedBus_ = &bus; }
  void InstallBindings() override {
    // Records whether Inject came before InstallBindings, the order this module exists to test.
    Journal().push_back(injectedBus_ ? "marker injected" : "marker not injected");
    Container().Bind<Marker>().FromInstance(std::make_shared<Marker>(Marker{"marker"}));
  }
  std::string Name() const override { return "Test.Marker"; }

 protected:
  void InjectMembers(engine::DiContainer& container) override { container.Inject(*this); }

 private:
  engine::SignalBus* injectedBus_ = nullptr;
};

class NoInstallerModule final : public Modules::ModuleInstaller {
 public:
  // The null makes InstallModule throw its own error, and InstallBindings is not reached.
  Installer* ContextInstaller() override { return nullptr; }
  void InstallBindings() override {}
  std::string Name() const override { return "Test.Empty"; }
};

using Modules::AutoInstalledModuleAttribute;

class AppContextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Journal().clear();
    engine::Failures::ResetForTests();
  }
  void TearDown() override { engine::Failures::ResetForTests(); }

  testing::TestApp app_;
};

TEST_F(AppContextTest, LogsTheActiveModulesAndInstallsThemInOrder) {
  // The list of active modules is logged at Info, so the capture has to start at that level.
  engine::testing::LogCapture log(engine::LogLevel::Info);
  // CoreInstaller stands second in this list but has the number 1 and the highest priority, and
  // the log must name it first.
  app_.Start({AutoInstalledModuleAttribute::Of<JournalModule<1>>(2), AutoInstalledModuleAttribute::Of<CoreInstaller>(1),
              AutoInstalledModuleAttribute::Of<MarkerModule>(3)});
  EXPECT_THAT(log.Lines(), ::testing::Contains("<color=green>Active modules ordered by priority: Corvath.Core, "
                                               "Test.Journal1, Test.Marker</color>"));
  EXPECT_THAT(Journal(), ElementsAre("install 1", "marker injected"));
  // Shows that CoreInstaller's declaration reached the bus in the container.
  EXPECT_TRUE(app_.Container().Resolve<engine::SignalBus>()->IsDeclared<StartApp>());
}

TEST_F(AppContextTest, AFailingInstallationIsLoggedAndTheNextModuleStillInstalls) {
  engine::testing::LogCapture errors;
  app_.Start({AutoInstalledModuleAttribute::Of<JournalModule<2>>(1),
              AutoInstalledModuleAttribute::Of<NoInstallerModule>(2),
              AutoInstalledModuleAttribute::Of<JournalModule<4>>(3)});
  // The empty module leaves no line here, only an error below; module 4 comes after both failures
  // and still installs.
  EXPECT_THAT(Journal(), ElementsAre("install 2", "install 4"));
  EXPECT_THAT(errors.Lines(),
              ElementsAre("Error installing Test.Journal2 module. Exception details:\r\nmodule 2 is broken",
                          "Error installing Test.Empty module. Exception details:\r\nContext installer in "
                          "Test.Empty is null, not installing"));
}

TEST_F(AppContextTest, StartStepsAreInjectedAndPreparedInModuleOrderUntilOneFails) {
  app_.Start(
      {AutoInstalledModuleAttribute::Of<MarkerModule>(1), AutoInstalledModuleAttribute::Of<JournalModule<1>>(2),
       AutoInstalledModuleAttribute::Of<JournalModule<5>>(3), AutoInstalledModuleAttribute::Of<JournalModule<4>>(4),
       AutoInstalledModuleAttribute::Of<JournalModule<3>>(5), AutoInstalledModuleAttribute::Of<JournalModule<6>>(6)});
  // Drops the lines written while installing, so that only the preparing is compared below.
  Journal().clear();
  engine::testing::LogCapture errors;
  auto command = app_.Container().Instantiate<StartModulesCommand>();
  engine::Task<void> running = command->Execute();

  // None of these steps waits, so the command is finished without running a frame.
  ASSERT_TRUE(running.IsDone());
  EXPECT_TRUE(running.IsFaulted());
  running.Exception();
  // Module 5 has no start step; module 3's fails, so module 6 is never prepared.
  EXPECT_THAT(Journal(), ElementsAre("prepare 1 with marker", "prepare 4 with marker"));
  EXPECT_THAT(errors.Lines(), ElementsAre("<color=red>Error occured while starting game modules :( See the next error "
                                          "log for details</color>"));
}

TEST_F(AppContextTest, TheRootFiresStartAppOnItsFirstFrame) {
  // CoreInstaller is needed because it declares the StartApp signal used below.
  app_.Start({AutoInstalledModuleAttribute::Of<CoreInstaller>(1)});
  int started = 0;
  auto subscription = app_.Container().Resolve<engine::SignalBus>()->Subscribe<StartApp>([&] { ++started; });
  engine::GameObject& rootObject = engine::GameObject::Create("AppRoot");
  AddInjectedComponent<AppRoot>(rootObject);
  // Adding the root is not enough to fire the signal; that waits for the first frame.
  EXPECT_EQ(started, 0);

  // Three frames with a count of one show that the signal is not repeated on later frames.
  app_.Engine().Frames(3);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(app_.Engine().Get().TargetFrameRate(), 60);
  EXPECT_TRUE(app_.Engine().Get().RunInBackground());
  EXPECT_EQ(rootObject.GetScene(), &app_.Engine().Get().Scenes().DontDestroyOnLoadScene());
}

}  // namespace
}  // namespace Corvath::Core
