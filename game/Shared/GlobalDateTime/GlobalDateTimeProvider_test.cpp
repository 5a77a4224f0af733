/*
 * Tests the date and time texts first, then the provider, against clocks, a connection checker and
 * time sources that the tests control. A query starts a connection check, the test completes it by
 * hand, and the frame driver runs until the fetch has ended. Results are observed through the
 * signal collected in updates_, the captured "Connection try" log lines and the number of checks
 * started. The provider has to be made and initialised before a query can start anything, and its
 * time moves on only when a test moves one of the clocks.
 */
#include "game/Shared/GlobalDateTime/GlobalDateTimeProvider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/async/testing/FrameDriver.h"
#include "engine/async/testing/LogCapture.h"
#include "engine/core/Log.h"
#include "framework/Shared/Connectivity/InternetAvailabilityChanged.h"
#include "framework/saves/testing/DetachedSaveServices.h"
#include "game/Shared/GlobalDateTime/GlobalDateTimeUpdated.h"
#include "game/Shared/GlobalDateTime/TimeTexts.h"
#include "game/Shared/testing/ManualDeviceClock.h"
#include "platform/http/testing/LocalHttpServer.h"
#include "platform/net/testing/LocalTcpServer.h"

namespace Game {
namespace {

using namespace std::chrono_literals;
using Corvath::Saves::UtcTime;
using ::testing::ElementsAre;

UtcTime At(int year, unsigned month, unsigned day, std::chrono::seconds timeOfDay) {
  return UtcTime(std::chrono::sys_days(std::chrono::year(year) / month / day)) + timeOfDay;
}

TEST(TimeTextsTest, ReadsExactlyTheFormsOfTheSources) {
  EXPECT_EQ(TimeTexts::ParseHttpDate("Sat, 26 Dec 2026 15:39:29 GMT"), At(2026, 12, 26, 15h + 39min + 29s));
  // The parser skips the first seven characters (line break, five digits, blank) and reads the
  // next 17; what follows them is ignored.
  EXPECT_EQ(TimeTexts::ParseDaytimeAnswer("\n61400 26-12-26 15:39:29 00 0 0 451.2 UTC(NIST) * \n"),
            At(2026, 12, 26, 15h + 39min + 29s));
  // Two-digit years split at 50: 26 is read as 2026, but 99 as 1999.
  EXPECT_EQ(TimeTexts::ParseDaytimeAnswer("\n51400 99-01-02 03:04:05 00 0 0"), At(1999, 1, 2, 3h + 4min + 5s));
  EXPECT_EQ(TimeTexts::ParseGeneral("2027-01-01 10:00:00"), At(2027, 1, 1, 10h));
  EXPECT_EQ(TimeTexts::ParseGeneral("2027-01-01T10:00:00Z"), At(2027, 1, 1, 10h));
  EXPECT_EQ(TimeTexts::ParseGeneral("2027-01-01"), At(2027, 1, 1, 0s));
  // In turn: a weekday that does not fit the date (it is a Saturday), another zone, an unknown
  // month, day 32, hour 24, missing seconds and no text.
  for (const char* bad : {"Fri, 26 Dec 2026 15:39:29 GMT", "Sat, 26 Dec 2026 15:39:29 UTC", "Sat, 26 Dek 2026 15:39:29 GMT",
                          "Sat, 32 Dec 2026 15:39:29 GMT", "Sat, 26 Dec 2026 24:00:00 GMT", "Sat, 26 Dec 2026 15:39 GMT", ""}) {
    EXPECT_FALSE(TimeTexts::ParseHttpDate(bad)) << bad;
  }
  // In turn: a day February does not have, an answer that ends before its time, a letter among the
  // digits and a text far too short.
  for (const char* bad : {"\n61400 26-02-30 15:39:29", "\n61400 26-12-26", "\n61400 2x-12-26 15:39:29", "junk"}) {
    EXPECT_FALSE(TimeTexts::ParseDaytimeAnswer(bad)) << bad;
  }
  // "2027-01-01 10" fails by its length, since a time after a blank needs 16 or 19 characters in
  // all; the hour 25 after a "T" is refused by ParseUtcTime.
  for (const char* bad : {"tomorrow", "2027-13-01", "2027-01-01 10", "2027-01-01T25:00:00"}) {
    EXPECT_FALSE(TimeTexts::ParseGeneral(bad)) << bad;
  }
}

// Hands out the connection check's callback to the test.
class ManualConnectionChecker final : public IConnectionChecker {
 public:
  void CheckConnection() override {}
  engine::Routine CheckConnectionRoutine(std::function<void(bool)> onCompleted) override {
    ++checks;
    // Not a coroutine, so the callback is stored as soon as the method is called, even if the
    // returned routine never runs.
    pending = std::move(onCompleted);
    return Nothing();
  }
  // Empties pending before the callback runs, so a check started from within the callback keeps
  // its own entry. Needs a pending check: calling an empty std::function throws.
  void Complete(bool hasConnection) { std::exchange(pending, nullptr)(hasConnection); }

  int checks = 0;
  std::function<void(bool)> pending;

 private:
  static engine::Routine Nothing() { co_return; }
};

// The routine is the checker's; nothing needs to run it here.
class DroppingRoutines final : public Corvath::Utils::IRoutineProvider {
 public:
  // Drops the routine and returns an empty handle. The check still completes, because
  // ManualConnectionChecker has stored the callback by then.
  engine::RoutineHandle StartRoutine(engine::Routine) override { return {}; }
  void StopRoutine(engine::RoutineHandle) override {}
};

class ManualBootClock final : public platform::IBootClock {
 public:
  double ElapsedRealtimeMilliseconds() const override {
    if (fails) throw std::runtime_error("no boot clock");
    return milliseconds;
  }
  // Starts above 0 because the provider takes a reading of 0 as no boot clock. Both fields are
  // atomic, so a test may change them while another thread reads.
  std::atomic<double> milliseconds{5'000};
  std::atomic<bool> fails{false};
};

// Answers at once with the same time and ignores the time-out, for tests that are about the clocks
// or the check rather than the network.
class FixedSource final : public ITimeSource {
 public:
  explicit FixedSource(UtcTime answer) : answer_(answer) {}
  const std::string& Address() const override { return address_; }
  engine::Task<UtcTime> Ask(double) override { co_return answer_; }

 private:
  UtcTime answer_;
  std::string address_ = "fixed";
};

// Fails outside any single try.
class BrokenSource final : public ITimeSource {
 public:
  const std::string& Address() const override { throw std::runtime_error("no address"); }
  engine::Task<UtcTime> Ask(double) override { co_return UtcTime{}; }
};

// A log line and the manual clock's reading when it came.
struct Logged {
  std::string line;
  double at;
};

class GlobalDateTimeProviderTest : public ::testing::Test {
 protected:
  // Declares both signals before subscribing to one of them. The subscription exists before Make
  // builds a provider, so updates_ holds every update the provider sends.
  GlobalDateTimeProviderTest() {
    signals_->DeclareSignal<GlobalDateTimeUpdated>();
    signals_->DeclareSignal<Corvath::Connectivity::InternetAvailabilityChanged>().OptionalSubscriber();
    updated_ = signals_->Subscribe<GlobalDateTimeUpdated>(
        [this](const GlobalDateTimeUpdated& signal) { updates_.push_back(signal.CurrentDateTime); });
  }

  // Leaves the provider uninitialised, so a test can also query it in that state; MakeFixed
  // initialises it as well.
  void Make(TimeSources sources) {
    provider_ = std::make_unique<GlobalDateTimeProvider>(
        saver_, checker_, std::make_shared<DroppingRoutines>(), signals_, bootClock_, deviceClock_,
        std::make_shared<TimeSources>(std::move(sources)));
  }
  void MakeFixed(UtcTime answer) {
    Make(TimeSources{{std::make_shared<FixedSource>(answer)}});
    provider_->Initialize();
  }
  // Queries, lets the check pass and runs frames until the fetch has ended.
  void Fetch() {
    EXPECT_FALSE(provider_->TryGetCurrentGlobalDateTime());
    // Complete would throw without a stored callback. A failed ASSERT leaves only this helper, so
    // the calling test still goes on to its own checks.
    ASSERT_TRUE(checker_->pending);
    checker_->Complete(true);
    RunUntilFetched();
  }
  void RunUntilFetched() {
    // The condition is itself a query on each pass. It ends on success with a known time, or after
    // a failure because that query has started a new check, which raises checks to 2. No check may
    // be pending on entry, or the wait would end at once.
    ASSERT_TRUE(driver_.RunUntil([this] { return provider_->TryGetCurrentGlobalDateTime() || checker_->pending; },
                                 20000, 0.05));
  }
  std::vector<std::string> ConnectionLines() const {
    std::vector<std::string> lines;
    std::lock_guard lock(logMutex_);
    for (const Logged& entry : logged_) lines.push_back(entry.line);
    return lines;
  }
  double LoggedAt(std::size_t index) const {
    std::lock_guard lock(logMutex_);
    // at() throws for a missing entry, so a log that came out too short fails the test instead of
    // being read past its end.
    return logged_.at(index).at;
  }

  // The driver, the mutex and the list stand before listener_, which uses all three. Members are
  // destroyed in reverse order, so the listener goes first and cannot reach a destroyed one.
  engine::testing::FrameDriver driver_;
  mutable std::mutex logMutex_;
  std::vector<Logged> logged_;
  engine::ScopedLogListener listener_{[this](const engine::LogEntry& entry) {
    // The prefix covers both "Connection try: ..." and "Connection try failed. ...", so the
    // captured lines show tries and changes of source in order.
    if (entry.message.starts_with("Connection try")) {
      std::lock_guard lock(logMutex_);
      logged_.push_back({entry.message, driver_.Clock().RealtimeSeconds()});
    }
  }};
  std::shared_ptr<engine::SignalBus> signals_ = std::make_shared<engine::SignalBus>();
  std::shared_ptr<GlobalDateTimeSaver> saver_ = std::make_shared<GlobalDateTimeSaver>(
      Corvath::Saves::testing::DetachedServices(std::make_shared<Corvath::Saves::testing::CountingScheduler>()));
  std::shared_ptr<ManualConnectionChecker> checker_ = std::make_shared<ManualConnectionChecker>();
  std::shared_ptr<ManualBootClock> bootClock_ = std::make_shared<ManualBootClock>();
  // Lies months before the December answers, so a device time that slipped into a result would be
  // noticed.
  std::shared_ptr<testing::ManualDeviceClock> deviceClock_ =
      std::make_shared<testing::ManualDeviceClock>(At(2026, 6, 1, 12h), 2h);
  std::unique_ptr<GlobalDateTimeProvider> provider_;
  std::vector<UtcTime> updates_;
  // Declared last and so destroyed first, while updates_, which its callback fills, still exists.
  engine::Subscription updated_;
};

// Follows one whole fetch: a query before Initialize starts no check, two queries after it share
// one check, and completing that check starts the fetch.
TEST_F(GlobalDateTimeProviderTest, AskedFromAWebHostsDateHeaderAfterOneConnectionCheck) {
  platform::testing::LocalHttpServer web;
  web.Server().Get("/", [](const httplib::Request&, httplib::Response& response) {
    // Set in capitals while WebTimeSource asks for "date", so the test also needs a header lookup
    // that ignores case.
    response.set_header("DATE", "Sat, 26 Dec 2026 15:39:29 GMT");
  });
  Make(TimeSources::FromSettings({.FirstWebAddress = web.Url()}, std::make_shared<platform::HttpClient>(),
                                 std::make_shared<platform::TcpClient>()));
  EXPECT_FALSE(provider_->TryGetCurrentGlobalDateTime()) << "not initialised";
  EXPECT_EQ(checker_->checks, 0);
  provider_->Initialize();
  EXPECT_FALSE(provider_->TryGetCurrentGlobalDateTime());
  EXPECT_FALSE(provider_->TryGetCurrentGlobalDateTime());
  EXPECT_EQ(checker_->checks, 1) << "a pending check starts nothing";
  checker_->Complete(true);
  EXPECT_FALSE(provider_->TryGetCurrentGlobalDateTime()) << "the fetch is in progress";
  RunUntilFetched();
  const UtcTime answer = At(2026, 12, 26, 15h + 39min + 29s);
  EXPECT_THAT(updates_, ElementsAre(answer));
  EXPECT_THAT(ConnectionLines(), ElementsAre("Connection try: " + web.Url() + ", try = 0, timeout = 8"));
  // Only the boot clock moves: 5,000 ms more must turn 15:39:29 into 15:39:34 without another
  // check.
  bootClock_->milliseconds = bootClock_->milliseconds + 5'000;
  EXPECT_EQ(provider_->TryGetCurrentGlobalDateTime(), answer + 5s);
  EXPECT_EQ(checker_->checks, 1);
}

// Reads through KnownGlobalDateTime before, during and after a fetch. The single check counted at
// the end comes from the TryGetCurrentGlobalDateTime call in the middle.
TEST_F(GlobalDateTimeProviderTest, TheKnownTimeIsReadWithoutEverStartingACheck) {
  platform::testing::LocalHttpServer web;
  web.Server().Get("/", [](const httplib::Request&, httplib::Response& response) {
    response.set_header("DATE", "Sat, 26 Dec 2026 15:39:29 GMT");
  });
  Make(TimeSources::FromSettings({.FirstWebAddress = web.Url()}, std::make_shared<platform::HttpClient>(),
                                 std::make_shared<platform::TcpClient>()));
  provider_->Initialize();
  EXPECT_FALSE(provider_->KnownGlobalDateTime());
  EXPECT_FALSE(provider_->KnownGlobalDateTime());
  EXPECT_EQ(checker_->checks, 0) << "reading what is known starts nothing";
  EXPECT_FALSE(provider_->TryGetCurrentGlobalDateTime());
  checker_->Complete(true);
  EXPECT_FALSE(provider_->KnownGlobalDateTime()) << "the fetch is in progress";
  RunUntilFetched();
  bootClock_->milliseconds = bootClock_->milliseconds + 5'000;
  EXPECT_EQ(provider_->KnownGlobalDateTime(), At(2026, 12, 26, 15h + 39min + 29s) + 5s);
  EXPECT_EQ(checker_->checks, 1);
}

// Status 500 makes each web try fail. The same address is tried again with the time-out raised
// from 8 to 11, then the daytime server gets its first try with 8 again.
TEST_F(GlobalDateTimeProviderTest, ASourceFailingTwiceWaitsBetweenTriesAndTheNextSourceAnswers) {
  platform::testing::LocalHttpServer web;
  web.Server().Get("/", [](const httplib::Request&, httplib::Response& response) { response.status = 500; });
  platform::testing::LocalTcpServer daytime("\n61400 26-12-26 15:39:29 00 0 0 451.2 UTC(NIST) * \n");
  Make(TimeSources::FromSettings({.FirstWebAddress = web.Url(), .DaytimeHost = "127.0.0.1", .DaytimePort = daytime.Port()},
                                 std::make_shared<platform::HttpClient>(), std::make_shared<platform::TcpClient>()));
  provider_->Initialize();
  Fetch();
  EXPECT_THAT(updates_, ElementsAre(At(2026, 12, 26, 15h + 39min + 29s)));
  const std::string daytimeAddress = "127.0.0.1:" + std::to_string(daytime.Port());
  EXPECT_THAT(ConnectionLines(), ElementsAre("Connection try: " + web.Url() + ", try = 0, timeout = 8",
                                             "Connection try: " + web.Url() + ", try = 1, timeout = 11",
                                             "Connection try failed. Try with next server.",
                                             "Connection try: " + daytimeAddress + ", try = 0, timeout = 8"));
  // Entries 0 and 1 are the two web tries. Entry 2 is the failure line, so entry 3 minus entry 1
  // spans the wait from the second web try to the daytime try. The seconds are those of the
  // driver's clock.
  EXPECT_GE(LoggedAt(1) - LoggedAt(0), 2.0);
  EXPECT_GE(LoggedAt(3) - LoggedAt(1), 2.0);
  EXPECT_EQ(daytime.Connections(), 1);
}

// Each source fails in its own way: a closed port for the first web address and the daytime host,
// a path the server does not know, and a date header that cannot be read.
TEST_F(GlobalDateTimeProviderTest, WhenEverySourceFailsNothingIsKnownAndTheNextQueryStartsOver) {
  platform::testing::LocalHttpServer web;
  web.Server().Get("/bad-date", [](const httplib::Request&, httplib::Response& response) {
    response.set_header("Date", "yesterday");
  });
  const std::string closedPort = platform::testing::UnusedLocalUrl();
  // The daytime port is cut from the closed URL: up to five characters after the last colon, where
  // stoi stops at the first non-digit, so "5432/" gives 5432.
  Make(TimeSources::FromSettings(
      {.FirstWebAddress = closedPort,
       .DaytimeHost = "127.0.0.1",
       .DaytimePort = static_cast<std::uint16_t>(std::stoi(closedPort.substr(closedPort.rfind(':') + 1, 5))),
       .SecondWebAddress = web.Url("/missing"),
       .ThirdWebAddress = web.Url("/bad-date")},
      std::make_shared<platform::HttpClient>(), std::make_shared<platform::TcpClient>()));
  provider_->Initialize();
  Fetch();
  EXPECT_TRUE(updates_.empty());
  // Each of the four sources logs two tries and one failure line, 12 in all.
  EXPECT_EQ(ConnectionLines().size(), 4u * 3u);
  EXPECT_EQ(checker_->checks, 2) << "the query after the failure starts a new check";
}

// BrokenSource throws from Address instead of Ask. The error ends the whole fetch with one log
// line, and no update is sent.
TEST_F(GlobalDateTimeProviderTest, AnInternalErrorIsLoggedLeavesTheTimeUnknownAndTheNextQueryStartsOver) {
  Make(TimeSources{{std::make_shared<BrokenSource>()}});
  provider_->Initialize();
  engine::testing::LogCapture errors;
  Fetch();
  EXPECT_THAT(errors.Lines(), ElementsAre("[GlobalDateTimeProvider]: Fetch failed. no address"));
  EXPECT_TRUE(updates_.empty()) << "the device clock is not passed off as network time";
  EXPECT_EQ(checker_->checks, 2);
}

// The boot clock reads 5,000 ms at start and 25,000 at the answer, so 08:00:00 belongs to 20 s
// after start and start itself to 07:59:40. At 30,000 the time is 08:00:05. Without a boot clock,
// the device clock's hour since start is added to 07:59:40, giving 08:59:40.
TEST_F(GlobalDateTimeProviderTest, TheSinceBootClockCarriesTheTimeAndTheDeviceClockOnlyWhenItFails) {
  const UtcTime answer = At(2026, 12, 26, 8h);
  MakeFixed(answer);
  bootClock_->milliseconds = bootClock_->milliseconds + 20'000;  // the answer comes 20 s after start
  Fetch();
  ASSERT_THAT(updates_, ElementsAre(answer));
  deviceClock_->Advance(1h);
  EXPECT_EQ(provider_->TryGetCurrentGlobalDateTime(), answer) << "moving the device clock moves nothing";
  bootClock_->milliseconds = bootClock_->milliseconds + 5'000;
  EXPECT_EQ(provider_->TryGetCurrentGlobalDateTime(), answer + 5s);
  // From here the reading throws, and the provider has to turn to the device clock instead of
  // passing the exception on.
  bootClock_->fails = true;
  // The device clock since start: one hour, with no boot clock for the 20 s before the answer.
  EXPECT_EQ(provider_->TryGetCurrentGlobalDateTime(), answer - 20s + 1h);
  bootClock_->fails = false;
  bootClock_->milliseconds = 0;
  EXPECT_EQ(provider_->TryGetCurrentGlobalDateTime(), answer - 20s + 1h) << "0 counts as unavailable";
}

// After a failed check the provider waits for the signal that the internet is available. A signal
// with false leaves it waiting, the first with true starts the fetch without a second check, and
// one after the fetch changes nothing.
TEST_F(GlobalDateTimeProviderTest, OfflineWaitsForTheInternetAndThenFetchesOnce) {
  MakeFixed(At(2026, 12, 26, 8h));
  EXPECT_FALSE(provider_->TryGetCurrentGlobalDateTime());
  checker_->Complete(false);
  signals_->Fire(Corvath::Connectivity::InternetAvailabilityChanged{false});
  driver_.RunFrame();
  EXPECT_FALSE(provider_->TryGetCurrentGlobalDateTime());
  EXPECT_EQ(checker_->checks, 1) << "waiting for the internet starts nothing";
  signals_->Fire(Corvath::Connectivity::InternetAvailabilityChanged{true});
  RunUntilFetched();
  signals_->Fire(Corvath::Connectivity::InternetAvailabilityChanged{true});
  // Gives a wrongly started second fetch a frame to run in before the updates are counted.
  driver_.RunFrame();
  EXPECT_EQ(updates_.size(), 1u);
  EXPECT_EQ(checker_->checks, 1);
}

// Custom mode still goes through the connection check, as Fetch requires, but the update carries
// the saved date instead of the source's 26 December. Moving both clocks must not move it.
TEST_F(GlobalDateTimeProviderTest, TheCustomModeReportsItsFixedTimeHoweverMuchTimePasses) {
  saver_->UpdateSaves(true, "2027-01-01 10:00:00");
  MakeFixed(At(2026, 12, 26, 8h));
  Fetch();
  const UtcTime custom = At(2027, 1, 1, 10h);
  EXPECT_THAT(updates_, ElementsAre(custom));
  deviceClock_->Advance(3h);
  bootClock_->milliseconds = bootClock_->milliseconds + 60'000;
  EXPECT_EQ(provider_->TryGetCurrentGlobalDateTime(), custom);
}

}  // namespace
}  // namespace Game
