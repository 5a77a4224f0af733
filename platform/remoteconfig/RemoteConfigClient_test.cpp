/*
 * Drives the client against a local HTTP server whose answer each test sets, then checks the
 * activation step, the order and text of values, and the error code for each kind of failure.
 * Fetches run on the worker pool while the test thread drives frames until they are done. The last
 * test covers how the settings are loaded, with a folder on disk and replaceable environment
 * lookups.
 */
#include "platform/remoteconfig/RemoteConfigClient.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/async/testing/FrameDriver.h"
#include "engine/io/testing/TempDir.h"
#include "platform/http/testing/LocalHttpServer.h"

namespace platform {
namespace {

using ::testing::ElementsAre;

class RemoteConfigClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The handler runs on the server's threads, so the answer's body and status are shared with
    // the test under the mutex.
    server_.Server().Get("/configs", [this](const httplib::Request&, httplib::Response& response) {
      std::lock_guard lock(mutex_);
      response.status = status_;
      response.set_content(body_, "application/json");
    });
  }
  void Answer(std::string body, int status = 200) {
    std::lock_guard lock(mutex_);
    body_ = std::move(body);
    status_ = status;
  }
  // Runs a fetch to its end; the failure's code, or 0.
  int Fetch(RemoteConfigClient& client) {
    engine::Task<void> task = client.FetchAsync(3600);
    EXPECT_TRUE(driver_.RunUntil([&] { return task.IsDone(); }));
    // Result rethrows the task's failure. Only the client's own error is turned into a code;
    // another exception would fail the test.
    try {
      task.Result();
    } catch (const RemoteConfigError& error) {
      return error.ErrorCode();
    }
    return 0;
  }
  // The client holds a mutex and cannot be copied or moved; returning it works because it is built
  // directly in the caller's variable.
  RemoteConfigClient Client() { return RemoteConfigClient({.url = server_.Url("/configs")}); }

  engine::testing::FrameDriver driver_;
  std::mutex mutex_;
  std::string body_;
  int status_ = 200;
  // Declared last so that it is destroyed first, while the members its handler uses still exist.
  testing::LocalHttpServer server_;
};

TEST_F(RemoteConfigClientTest, FetchedValuesServeOnlyOnceActivated) {
  // The keys are deliberately not in alphabetical order, so a sorting container would fail the
  // order check below. The values cover a string holding JSON, a bare array and a string with a
  // prefix before its JSON.
  Answer(R"({"b_key": "{\"x\": 1}", "a_key": [1, 2], "b_other": "_meta:{\"type\":\"every_time\"}[3]"})");
  RemoteConfigClient client = Client();
  ASSERT_EQ(Fetch(client), 0);
  EXPECT_TRUE(client.GetKeysByPrefix("").empty());
  EXPECT_TRUE(client.Activate());
  // The first call used up the fetched values, so there is nothing new to activate.
  EXPECT_FALSE(client.Activate());
  EXPECT_THAT(client.GetKeysByPrefix(""), ElementsAre("b_key", "a_key", "b_other"));
  EXPECT_THAT(client.GetKeysByPrefix("b_"), ElementsAre("b_key", "b_other"));
  EXPECT_EQ(client.GetValue("b_key"), "{\"x\": 1}");
  EXPECT_EQ(client.GetValue("a_key"), "[1,2]");
  EXPECT_EQ(client.GetValue("b_other"), "_meta:{\"type\":\"every_time\"}[3]");
  EXPECT_EQ(client.GetValue("missing"), "");
}

TEST_F(RemoteConfigClientTest, FailuresCarryTheirCode) {
  RemoteConfigClient unconfigured({});
  engine::Task<void> atOnce = unconfigured.FetchAsync(3600);
  // No frames are driven before this check: the missing address must fail within the call itself.
  EXPECT_TRUE(atOnce.IsFaulted());
  atOnce.Exception();

  Answer("{not json");
  RemoteConfigClient client = Client();
  EXPECT_EQ(Fetch(client), RemoteConfigError::MalformedAnswer);
  EXPECT_FALSE(client.Activate());

  RemoteConfigClient down({.url = testing::UnusedLocalUrl("/configs")});
  EXPECT_EQ(Fetch(down), RemoteConfigError::Network);
}

TEST_F(RemoteConfigClientTest, AnAnswerPastTheLimitFailsLikeANetworkFailure) {
  // The body comes to 211 bytes, 200 of them the value, against the limit of 100 set below.
  Answer(R"({"key": ")" + std::string(200, 'v') + R"("})");
  RemoteConfigClient client({.url = server_.Url("/configs"), .maxAnswerBytes = 100});
  engine::Task<void> task = client.FetchAsync(3600);
  ASSERT_TRUE(driver_.RunUntil([&] { return task.IsDone(); }));
  try {
    task.Result();
    // Reached only if Result does not throw, which would mean the limit was not applied.
    ADD_FAILURE() << "the long answer was taken";
  } catch (const RemoteConfigError& error) {
    EXPECT_EQ(error.ErrorCode(), RemoteConfigError::Network);
    EXPECT_THAT(error.what(), ::testing::HasSubstr("longer than the limit of 100 bytes"));
  }
  EXPECT_FALSE(client.Activate());
}

TEST_F(RemoteConfigClientTest, ErrorStatusAndNonObjectAnswersFail) {
  // Valid JSON but an array, so it passes the parser and fails the object check.
  Answer("[]");
  RemoteConfigClient client = Client();
  EXPECT_EQ(Fetch(client), RemoteConfigError::MalformedAnswer);
  // The body alone would be accepted; the status is checked first and decides the code.
  Answer("{}", 503);
  EXPECT_EQ(Fetch(client), RemoteConfigError::BadStatus);
}

// Stands in for the environment lookup and answers only for the address variable, so the test does
// not depend on the real environment.
const char* FakeEnv(const char* name) {
  return std::string_view(name) == RemoteConfigSettings::UrlVariable ? "http://127.0.0.1:1/env" : nullptr;
}
const char* NoEnv(const char*) { return nullptr; }

TEST(RemoteConfigSettings, AssetGivesTheAddressAndTheEnvironmentReplacesIt) {
  engine::testing::TempDir folder;
  folder.Write("Settings/RemoteConfigSettings.json", R"({"url": "http://127.0.0.1:1/asset", "fetchTimeoutSeconds": 4, "maxAnswerBytes": 512})");
  const engine::ResourceStore resources(folder.Path());
  EXPECT_EQ(RemoteConfigSettings::Load(resources, &NoEnv).url, "http://127.0.0.1:1/asset");
  EXPECT_EQ(RemoteConfigSettings::Load(resources, &NoEnv).fetchTimeoutSeconds, 4);
  EXPECT_EQ(RemoteConfigSettings::Load(resources, &NoEnv).maxAnswerBytes, 512u);
  EXPECT_EQ(RemoteConfigSettings::Load(resources, &FakeEnv).url, "http://127.0.0.1:1/env");

  // With no settings file, loading does not throw and the address stays empty, which a client then
  // reports as not configured.
  engine::testing::TempDir empty;
  EXPECT_EQ(RemoteConfigSettings::Load(engine::ResourceStore(empty.Path()), &NoEnv).url, "");
}

}  // namespace
}  // namespace platform
