/*
 * Drives ConfigFetcher against a service whose fetch the test completes by hand, with a
 * FrameDriver running the frames and the clock. The tests settle which of completion and time-out
 * decides the table, what is served after a failed fetch, how prefix arrays are merged and which
 * calls are refused out of order. The handlers run on pool threads, so a test waits through
 * RunUntil for a task's end before it checks the outcome.
 */
#include "framework/configs/ConfigFetcher.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/async/testing/FrameDriver.h"
#include "engine/async/testing/LogCapture.h"
#include "framework/configs/ConfigErrors.h"
#include "framework/configs/ConfigsStartup.h"

namespace Corvath::Configs {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Pair;

// A service whose fetch the test completes by hand.
class ManualService : public IConfigServiceWrapper {
 public:
  engine::Task<void> FetchAsync() override { return fetch.Task(); }
  bool ApplyFetched() override { return true; }
  std::vector<std::string> GetKeys(std::string_view) override {
    std::vector<std::string> keys;
    for (const auto& [key, value] : values) keys.push_back(key);
    return keys;
  }
  std::unique_ptr<IConfigValueWrapper> GetValue(std::string_view key, std::string_view) override {
    for (const auto& [name, value] : values) {
      // Compared exactly: the fetcher passes back each key as GetKeys spelled it and folds only
      // its own copy.
      if (name == key) return std::make_unique<ConfigValueWrapper>(value);
    }
    throw MissingConfigKeyError("none");
  }
  void LogExceptionDetails(std::exception_ptr failure) override { LogFailure(failure); }

  engine::TaskCompletionSource<void> fetch;
  std::vector<ConfigPair> values;
};

class ConfigFetcherTest : public ::testing::Test {
 protected:
  ConfigFetcherTest() : service_(std::make_shared<ManualService>()), fetcher_(std::make_shared<ConfigFetcher>(service_)) {}

  // Lets pending waits end before the runtime goes.
  void TearDown() override {
    // 60 frames of 0.1 make 6 seconds, longer than the 5 second delays the tests start.
    for (int frame = 0; frame < 60; ++frame) driver_.RunFrame(0.1);
  }

  bool FetchOver() {
    // Ends when OnFetchOver has finished, not merely when the service's task has. It throws unless
    // StartFetching was called first.
    engine::Task<void> over = fetcher_->WaitFetching();
    return driver_.RunUntil([&] { return over.IsDone(); });
  }

  engine::testing::FrameDriver driver_;
  std::shared_ptr<ManualService> service_;
  std::shared_ptr<ConfigFetcher> fetcher_;
};

TEST_F(ConfigFetcherTest, RemoteValuesReplaceDefaultsInPlaceAndAppendNewKeys) {
  fetcher_->SetDefault({{"Wallet_Defaults", "1"}, {"other", "2"}});
  service_->values = {{"remote_only", "3"}, {"wallet_defaults", "4"}};
  fetcher_->StartFetching();
  engine::Task<void> wait = fetcher_->WaitFor(PoolDelay(5));
  // Completed after WaitFor has begun, so the wait goes through the race instead of the
  // already-loaded shortcut.
  service_->fetch.SetResult();
  ASSERT_TRUE(driver_.RunUntil([&] { return wait.IsDone(); }));
  wait.Result();
  EXPECT_TRUE(fetcher_->IsLoaded());
  // wallet_defaults keeps its first place with the new value 4, though the service lists it
  // second; remote_only is appended.
  EXPECT_THAT(fetcher_->GetAllConfigPairs(),
              ElementsAre(Pair("wallet_defaults", "4"), Pair("other", "2"), Pair("remote_only", "3")));
  EXPECT_EQ(fetcher_->GetConfigOf("WALLET_defaults"), "4");
  // Below 5 the delay cannot have ended the wait.
  EXPECT_LT(driver_.Clock().RealtimeSeconds(), 5);
}

TEST_F(ConfigFetcherTest, TimeOutIsDecidedOnceAndALateAnswerChangesNothing) {
  engine::testing::LogCapture lines(engine::LogLevel::Warning);
  fetcher_->SetDefault({{"wallet_defaults", "default"}});
  service_->values = {{"wallet_defaults", "late"}};
  fetcher_->StartFetching();
  engine::Task<void> wait = fetcher_->WaitFor(PoolDelay(5));
  ASSERT_TRUE(driver_.RunUntil([&] { return wait.IsDone(); }, 10000, 0.1));
  EXPECT_GE(driver_.Clock().RealtimeSeconds(), 5);
  // The declared time-out opens the table for reading although nothing counts as loaded yet.
  EXPECT_FALSE(fetcher_->IsLoaded());
  EXPECT_EQ(fetcher_->GetConfigOf("wallet_defaults"), "default");

  // The fetch itself succeeds, so canceled and faulted are logged as False and timedOut alone is
  // the reason for the refusal.
  service_->fetch.SetResult();
  ASSERT_TRUE(FetchOver());
  EXPECT_EQ(fetcher_->GetConfigOf("wallet_defaults"), "default");
  EXPECT_TRUE(fetcher_->IsLoaded());  // it has defaults to serve
  EXPECT_THAT(lines.Lines(), Contains("Configs fetching timeout reached."));
  EXPECT_THAT(lines.Lines(), Contains("Remote config loading error: canceled = False, faulted = False, timedOut = True"));
}

TEST_F(ConfigFetcherTest, AFailedFetchServesDefaultsOrRefusesWithoutThem) {
  engine::testing::LogCapture errors;
  fetcher_->SetDefault({{"a", "1"}});
  fetcher_->StartFetching();
  service_->fetch.SetException(std::make_exception_ptr(std::runtime_error("offline")));
  ASSERT_TRUE(FetchOver());
  EXPECT_TRUE(fetcher_->IsLoaded());
  EXPECT_EQ(fetcher_->GetConfigOf("A"), "1");
  EXPECT_THAT(errors.Lines(), Contains("Remote config loading error: canceled = False, faulted = True, timedOut = False"));
  EXPECT_THAT(errors.Lines(), Contains("offline"));

  auto bare = std::make_shared<ManualService>();
  auto withoutDefaults = std::make_shared<ConfigFetcher>(bare);
  // With no defaults, and no WaitFor that could declare a time-out, the failed fetch leaves both
  // conditions for reading false.
  withoutDefaults->StartFetching();
  bare->fetch.SetException(std::make_exception_ptr(std::runtime_error("offline")));
  engine::Task<void> over = withoutDefaults->WaitFetching();
  ASSERT_TRUE(driver_.RunUntil([&] { return over.IsDone(); }));
  EXPECT_FALSE(withoutDefaults->IsLoaded());
  EXPECT_THAT([&] { withoutDefaults->GetConfigOf("a"); },
              ::testing::ThrowsMessage<std::logic_error>(HasSubstr("You should not call this method")));
}

TEST_F(ConfigFetcherTest, MergesPrefixArraysInTableOrderLeavingOutWhatIsNoArray) {
  engine::testing::LogCapture errors;
  fetcher_->SetDefault({{"level_1", "[1, 2]"},
                        {"other", "[9]"},
                        {"Level_2", "  [3]\n"},
                        {"level_3", "  "},
                        {"level_4", R"({"a": 1})"},
                        {"level_5", "[]"},
                        {"level_6", "[{\"x\": [4]}]"}});
  fetcher_->StartFetching();
  service_->fetch.SetResult();
  ASSERT_TRUE(FetchOver());
  // level_1, level_2 and level_6 give their elements as written, hence the space in "1, 2" but
  // none before 3. The blank level_3 and the empty level_5 add nothing, and level_4 is valid JSON
  // but an object.
  EXPECT_EQ(fetcher_->GetMultiConfigOf("LEVEL_"), R"([1, 2,3,{"x": [4]}])");
  EXPECT_EQ(fetcher_->GetMultiConfigOf("nothing_"), "[]");
  EXPECT_THAT(errors.Lines(), Contains(HasSubstr("level_4 is not a JSON array")));
}

TEST_F(ConfigFetcherTest, GuardsItsLifecycle) {
  // The check runs in a plain function, so the exception comes from the call itself and not
  // through a task.
  EXPECT_THROW(fetcher_->WaitFetching(), std::logic_error);
  fetcher_->SetDefault({{"b", "1"}, {"a", "2"}});
  EXPECT_THROW(fetcher_->SetDefault({}), std::logic_error);
  fetcher_->StartFetching();
  EXPECT_THROW(fetcher_->StartFetching(), std::logic_error);
  EXPECT_THROW(fetcher_->SetDefault({}), std::logic_error);
  EXPECT_THROW(fetcher_->GetConfigOf("a"), std::logic_error);  // neither loaded nor timed out
  service_->fetch.SetResult();
  ASSERT_TRUE(FetchOver());
  EXPECT_THAT([&] { fetcher_->GetConfigOf("c"); },
              ::testing::ThrowsMessage<MissingConfigKeyError>("Config of c wasn't found. Available configs are: a, b"));

  engine::testing::LogCapture info(engine::LogLevel::Info);
  // No frame is run after this call: the task comes back already finished.
  engine::Task<void> wait = fetcher_->WaitFor(PoolDelay(5));
  EXPECT_TRUE(wait.IsDone());
  EXPECT_THAT(info.Lines(), Contains("Configs are already loaded, not waiting."));
}

}  // namespace
}  // namespace Corvath::Configs
