/*
 * Runs the connection chain in a small app and counts the signals it fires. A check goes from
 * reachability to private DNS to the version check, and either of the first two stages can end it
 * with a signal of its own. The verifier and the DNS plugin are scripted doubles held in one
 * static, which the fixture must renew before the app starts and binds them. Nothing here answers
 * the version check, so the gate test fires its passed and failed signals itself.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/async/testing/LogCapture.h"
#include "framework/Game/Flow/SignalWrapper.h"
#include "framework/Game/Flow/VersionData/VersionDataTypes.h"
#include "framework/Scripts/Context/CoreInstaller.h"
#include "framework/Scripts/Context/testing/TestApp.h"
#include "framework/Scripts/Utils/UtilsInstaller.h"
#include "game/Shared/Connection/CheckConnectionLockableCommand.h"
#include "game/Shared/Connection/ConnectionChecker.h"
#include "game/Shared/Connection/PrivateDnsChecker.h"
#include "game/Shared/ShellSignals.h"

namespace Game {
namespace {

using Corvath::Core::Modules::AutoInstalledModuleAttribute;
using ::testing::Contains;
using platform::ReachabilityStatus;

// Decides only when the test says so.
class ManualVerifier final : public platform::IReachabilityVerifier {
 public:
  ReachabilityStatus Status() const override { return status; }
  // With decideAtOnce the result is there before this returns; otherwise the status stays pending
  // until a test sets it.
  void ForceReverification() override {
    ++verifications;
    status = decideAtOnce ? found : ReachabilityStatus::PendingVerification;
  }
  // The listener is dropped, so the code under test can learn of a decision only by reading
  // Status().
  void SetStatusChangedListener(std::function<void(ReachabilityStatus)>) override {}

  ReachabilityStatus status = ReachabilityStatus::PendingVerification;
  ReachabilityStatus found = ReachabilityStatus::NetVerified;
  bool decideAtOnce = true;
  int verifications = 0;
};

class ScriptedDnsPlugin final : public platform::IPrivateDnsPlugin {
 public:
  void SetContext() override {
    // The message matters: the "plugin throws" case expects to find it in the log.
    if (fails) throw std::runtime_error("no activity");
  }
  std::string IsPrivateDnsEnabled() override { return enabled; }
  std::string GetPrivateDnsName() override { return name; }

  std::string enabled = "false";
  std::string name;
  bool fails = false;
};

struct Gate {};
struct GatePassed {};

struct Doubles {
  std::shared_ptr<MordaneConfigs> configs = std::make_shared<MordaneConfigs>();
  std::shared_ptr<PrivateDnsCheckerConfigs> dnsConfigs = std::make_shared<PrivateDnsCheckerConfigs>();
  std::shared_ptr<ManualVerifier> verifier = std::make_shared<ManualVerifier>();
  std::shared_ptr<ScriptedDnsPlugin> plugin = std::make_shared<ScriptedDnsPlugin>();
};

// The installer is named to the app by type alone and gets no arguments, so it reaches the doubles
// through this static.
Doubles& TheDoubles() {
  static Doubles doubles;
  return doubles;
}

// The chain's signals and services over the doubles, and the gate in front of a step.
class ChainTestInstaller final : public Corvath::Core::Modules::ModuleInstaller {
 public:
  void InstallBindings() override {
    auto& container = Container();
    DeclareSignal<CheckConnection>();
    DeclareSignal<CheckPrivateDnsInPlayer>();
    DeclareSignal<ShowCheckConnectionWindow>().OptionalSubscriber();
    DeclareSignal<PlayerHasPrivateDnsFromList>().OptionalSubscriber();
    DeclareSignal<Flow::CheckGameVersion>().OptionalSubscriber();
    DeclareSignal<Flow::GameVersionCheckPassed>().OptionalSubscriber();
    DeclareSignal<Flow::GameVersionCheckFailed>().OptionalSubscriber();
    DeclareSignal<DisableButtons>().OptionalSubscriber();
    DeclareSignal<Gate>();
    DeclareSignal<GatePassed>().OptionalSubscriber();
    // Binds the pointers held at this moment; doubles replaced after the start would not reach the
    // services.
    const Doubles& doubles = TheDoubles();
    container.Bind<MordaneConfigs>().FromInstance(doubles.configs);
    container.Bind<PrivateDnsCheckerConfigs>().FromInstance(doubles.dnsConfigs);
    container.Bind<platform::IReachabilityVerifier>().FromInstance(doubles.verifier);
    container.Bind<platform::IPrivateDnsPlugin>().FromInstance(doubles.plugin);
    container.BindInterfacesAndSelfTo<ConnectionChecker, IConnectionChecker, engine::IInitializable>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<PrivateDnsChecker, engine::IInitializable>().AsSingle().NonLazy();
    // The wrapper comes after the gate command in the sequence, so GatePassed fires only once the
    // gate unlocks.
    BindSignalToCommand<Gate>().To<CheckConnectionLockableCommand>().To<Flow::Commands::SignalWrapper<GatePassed>>();
  }
  std::string Name() const override { return "Test.ConnectionChain"; }
};

// What the chain asked for.
struct Outcome {
  int dnsChecks = 0;
  int connectionWindows = 0;
  int listedDns = 0;
  int versionChecks = 0;
  // Compares every counter, so an expected outcome also demands zeros for the steps that must not
  // happen.
  bool operator==(const Outcome&) const = default;
};

// Lets a failed expectation print the named counters.
std::ostream& operator<<(std::ostream& out, const Outcome& o) {
  return out << "{dns " << o.dnsChecks << ", window " << o.connectionWindows << ", listed " << o.listedDns
             << ", version " << o.versionChecks << "}";
}

class ConnectionChainTest : public ::testing::Test {
 protected:
  ConnectionChainTest() {
    // Assigns into the static instead of replacing it, so doubles_ stays valid while each test
    // gets new doubles. It must come before Start, which binds them.
    TheDoubles() = Doubles{};
    doubles_.configs->CheckConnectionConfig.ShouldCheckConnection = true;
    doubles_.dnsConfigs->Main = {true, {"dns.blocked.example", "other.example"}};
    app_.Start({AutoInstalledModuleAttribute::Of<Corvath::Core::CoreInstaller>(0),
                AutoInstalledModuleAttribute::Of<Corvath::Utils::UtilsInstaller>(1),
                AutoInstalledModuleAttribute::Of<ChainTestInstaller>(2)});
    signals_ = app_.Container().Resolve<engine::SignalBus>();
    // The counters are held by reference, so outcome_ may be assigned anew but must not move.
    Count<CheckPrivateDnsInPlayer>(outcome_.dnsChecks);
    Count<ShowCheckConnectionWindow>(outcome_.connectionWindows);
    Count<PlayerHasPrivateDnsFromList>(outcome_.listedDns);
    Count<Flow::CheckGameVersion>(outcome_.versionChecks);
    Count<GatePassed>(gatePassed_);
    Count<DisableButtons>(disabled_);
  }

  template <class T>
  void Count(int& counter) {
    subscriptions_.push_back(signals_->Subscribe<T>([&counter] { ++counter; }));
  }
  // One check through the signal, run until the verifier has decided.
  Outcome Check() {
    // Clears the counts in place; the subscriptions keep counting into the same fields.
    outcome_ = {};
    signals_->Fire<CheckConnection>();
    app_.Engine().Frames(3);
    return outcome_;
  }

  Doubles& doubles_ = TheDoubles();
  Corvath::Core::testing::TestApp app_;
  std::shared_ptr<engine::SignalBus> signals_;
  // Declared after the app and the bus, and so destroyed before them.
  std::vector<engine::Subscription> subscriptions_;
  Outcome outcome_;
  int gatePassed_ = 0;
  int disabled_ = 0;
};

// Covers the reachability results first, then the DNS answers. Only NetVerified passes the first
// stage when the check is on. The DNS name must equal a whole entry, ignoring case:
// "DNS.Blocked.Example" is listed, "my.dns.blocked.example" is not. An unreadable answer or a
// throwing plugin does not stop the player; the chain goes on to the version check.
TEST_F(ConnectionChainTest, EachCaseLeadsToOneNextStep) {
  struct Case {
    const char* name;
    bool checkConnection;
    ReachabilityStatus found;
    const char* enabled;
    const char* dnsName;
    bool pluginFails;
    Outcome outcome;
    const char* logged;
  };
  // One DNS check and one version check, with no window and no listed DNS.
  const Outcome toVersion{1, 0, 0, 1};
  for (const Case& c : {
           Case{"check off", false, ReachabilityStatus::Offline, "false", "", false, toVersion,
                "[PrivateDnsChecker]: Private DNS is not enabled on device."},
           Case{"verified", true, ReachabilityStatus::NetVerified, "false", "", false, toVersion, "NetVerified"},
           Case{"mismatch", true, ReachabilityStatus::Mismatch, "false", "", false, {0, 1, 0, 0}, "Mismatch"},
           Case{"offline", true, ReachabilityStatus::Offline, "false", "", false, {0, 1, 0, 0}, "Offline"},
           Case{"listed in other letters", true, ReachabilityStatus::NetVerified, "true", "DNS.Blocked.Example", false,
                {1, 0, 1, 0}, "[PrivateDnsChecker]: Private DNS enabled on device and DNS is not allowed."},
           Case{"ends with an entry", true, ReachabilityStatus::NetVerified, "true", "my.dns.blocked.example", false,
                toVersion, "[PrivateDnsChecker]: Private DNS enabled on device but DNS is allowed."},
           Case{"TRUE", true, ReachabilityStatus::NetVerified, "TRUE", "other.example", false, {1, 0, 1, 0},
                "[PrivateDnsChecker]: Player use private DNS: privateDnsName=other.example."},
           Case{"junk answer", true, ReachabilityStatus::NetVerified, "yes", "", false, toVersion,
                "[PrivateDnsChecker]: Error."},
           Case{"plugin throws", true, ReachabilityStatus::NetVerified, "true", "", true, toVersion,
                "[PrivateDnsChecker]: Exception. no activity"},
       }) {
    // The cases share one running app, so each must set every scripted value again or it would
    // inherit those of the case before.
    doubles_.configs->CheckConnectionConfig.ShouldCheckConnection = c.checkConnection;
    doubles_.verifier->found = c.found;
    doubles_.verifier->verifications = 0;
    doubles_.plugin->enabled = c.enabled;
    doubles_.plugin->name = c.dnsName;
    doubles_.plugin->fails = c.pluginFails;
    // Has to exist before Check runs, since the expected line is written during the check.
    engine::testing::LogCapture log(engine::LogLevel::Info);
    EXPECT_EQ(Check(), c.outcome) << c.name;
    EXPECT_THAT(log.Lines(), Contains(c.logged)) << c.name;
    // With the check off the verifier must not be asked at all, which is why an Offline result
    // does no harm in the first case.
    EXPECT_EQ(doubles_.verifier->verifications, c.checkConnection ? 1 : 0) << c.name;
  }
}

TEST_F(ConnectionChainTest, TheDnsCheckOffGoesStraightToTheVersionCheck) {
  doubles_.dnsConfigs->Main.Enabled = false;
  // A throwing plugin would lead to the same outcome, so the log line below is what proves that
  // the plugin was left alone.
  doubles_.plugin->fails = true;
  engine::testing::LogCapture log(engine::LogLevel::Info);
  EXPECT_EQ(Check(), (Outcome{1, 0, 0, 1}));
  EXPECT_THAT(log.Lines(), Contains("[PrivateDnsChecker]: Not enabled."));
}

TEST_F(ConnectionChainTest, ACheckWhileOneWaitsForTheVerifierReplacesIt) {
  // Leaves the status pending after each forced verification, so the first check is still waiting
  // when the second one starts.
  doubles_.verifier->decideAtOnce = false;
  signals_->Fire<CheckConnection>();
  app_.Engine().Frames(2);
  signals_->Fire<CheckConnection>();
  app_.Engine().Frames(2);
  // Four frames have passed, yet a pending status must lead to no step.
  EXPECT_EQ(outcome_, Outcome{});
  doubles_.verifier->status = ReachabilityStatus::Offline;
  app_.Engine().Frames(3);
  // One window, not two: the first check was replaced and does not report as well.
  EXPECT_EQ(outcome_, (Outcome{0, 1, 0, 0}));
  // The replacing check forces a verification of its own instead of sharing the first one's.
  EXPECT_EQ(doubles_.verifier->verifications, 2);
}

TEST_F(ConnectionChainTest, TheRoutineTellsItsCallerWhetherTheDeviceIsOnline) {
  auto& checker = *app_.Container().Resolve<IConnectionChecker>();
  auto& routines = *app_.Container().Resolve<Corvath::Utils::IRoutineProvider>();
  std::vector<bool> answers;
  // Both routines share one verifier. The first must read Mismatch before the second's
  // verification overwrites the status, or both would answer true.
  doubles_.verifier->found = ReachabilityStatus::Mismatch;
  routines.StartRoutine(checker.CheckConnectionRoutine([&answers](bool online) { answers.push_back(online); }));
  doubles_.verifier->found = ReachabilityStatus::NetVerified;
  routines.StartRoutine(checker.CheckConnectionRoutine([&answers](bool online) { answers.push_back(online); }));
  app_.Engine().Frames(2);
  // Routines started directly do not replace each other, unlike checks made through the signal;
  // both callbacks answer, in starting order.
  EXPECT_EQ(answers, (std::vector<bool>{false, true}));
}

TEST_F(ConnectionChainTest, TheGateHoldsUntilAVersionCheckPassesAlsoALaterOne) {
  // Fires the gate only once; the later checks and answers all act on this one held command.
  signals_->Fire<Gate>();
  app_.Engine().Frames(3);
  EXPECT_EQ(disabled_, 1);
  EXPECT_EQ(outcome_.versionChecks, 1) << "the gate started the chain";
  signals_->Fire<Flow::GameVersionCheckFailed>();
  app_.Engine().Frames(2);
  EXPECT_EQ(gatePassed_, 0) << "a failed check keeps it held";
  // Starts the chain again without the gate, to show that the pass need not come from the run the
  // gate began.
  Check();
  signals_->Fire<Flow::GameVersionCheckPassed>();
  app_.Engine().Frames(2);
  EXPECT_EQ(gatePassed_, 1);
  // The gate dropped its subscription at the first pass, so a second one finds nothing to unlock.
  signals_->Fire<Flow::GameVersionCheckPassed>();
  app_.Engine().Frames(2);
  EXPECT_EQ(gatePassed_, 1) << "released once";
}

}  // namespace
}  // namespace Game
