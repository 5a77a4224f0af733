/*
 * Checks the text of a single line, the way of lines to the file, and their delivery to a
 * collector. The format tests need no file, while the others write to a temporary folder and read
 * the result back. Tests with a FrameDriver have a worker pool and must wait until it is idle
 * before they look; those without one cover writing on the calling thread.
 */
#include "platform/analytics/AnalyticsCallLog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "engine/async/testing/FrameDriver.h"
#include "engine/io/Files.h"
#include "engine/io/testing/TempDir.h"
#include "platform/analytics/testing/RecordedCalls.h"
#include "platform/http/testing/LocalHttpServer.h"

namespace platform::analytics {
namespace {

using ::testing::ElementsAre;
using testing::ReadRecordedCalls;

// The fixed parameters give one-letter names lines of equal length, on which the file bound test
// depends.
RecordedCall EventCall(std::string name) {
  return {"logEvent", std::move(name), {{"level", "long", 3}, {"mode", "string", "Sort"}}};
}

std::vector<std::string> NamesOf(const std::vector<nlohmann::json>& calls) {
  std::vector<std::string> names;
  // A record without a name makes at throw, so it fails the test instead of being passed over.
  for (const auto& call : calls) names.push_back(call.at("name"));
  return names;
}

TEST(AnalyticsCallLogTest, ALineHoldsTheCallWithItsParametersInOrder) {
  EXPECT_EQ(AnalyticsCallLog::FormatLine(EventCall("LevelStarted"), "2026-12-28T14:00:00.000Z"),
            R"({"time":"2026-12-28T14:00:00.000Z","call":"logEvent","name":"LevelStarted","params":)"
            R"([{"key":"level","type":"long","value":3},{"key":"mode","type":"string","value":"Sort"}]})");
}

// Every line reads back as JSON, whatever the text holds.
TEST(AnalyticsCallLogTest, TextsAreEscapedAndValuesKeepTheirKinds) {
  // The zero byte is added as a separate string because a literal converted to std::string ends at
  // its first one. 0xFF starts no sequence and the 0xC3 before the space lacks its second byte, so
  // each becomes U+FFFD, while C3 A9 is well formed and survives.
  const RecordedCall call{
      "logEvent",
      "quote\" back\\ tab\t nul" + std::string(1, '\0') + " bad\xff\xc3 \xc3\xa9",
      {{"r", "double", 2.0}, {"e", "double", 1e20}, {"n", "double", std::nan("")}, {"b", "bool", true}}};
  const auto line = nlohmann::json::parse(AnalyticsCallLog::FormatLine(call, "t"));
  EXPECT_EQ(line.at("name"), "quote\" back\\ tab\t nul" + std::string(1, '\0') + " bad\uFFFD\uFFFD \u00e9");
  // Written as plain 2, the value would read back as an integer.
  EXPECT_TRUE(line.at("params")[0].at("value").is_number_float());
  EXPECT_EQ(line.at("params")[1].at("value"), 1e20);
  EXPECT_TRUE(line.at("params")[2].at("value").is_null());
  EXPECT_EQ(line.at("params")[3].at("value"), true);
}

// The pool writes: the lines reach the file in their order without the main thread flushing.
TEST(AnalyticsCallLogTest, LinesReachTheFileFromTheWorkerPoolInOrder) {
  engine::testing::TempDir folder;
  engine::testing::FrameDriver frames;
  AnalyticsCallLog log(folder / "analytics/service.jsonl", {});
  for (const char* name : {"a", "b", "c"}) log.Record(EventCall(name));
  // The log is still alive here, so the flush in its destructor has no part in what the file
  // holds.
  ASSERT_TRUE(frames.Runtime().Pool().WaitUntilIdle(std::chrono::seconds(10)));
  EXPECT_THAT(NamesOf(ReadRecordedCalls(log.File())), ElementsAre("a", "b", "c"));
}

// Without a running pool (before the loop starts, or after it ended) the lines wait for the flush at the end.
TEST(AnalyticsCallLogTest, WithoutAPoolTheLinesAreWrittenByTheFlush) {
  engine::testing::TempDir folder;
  const auto file = folder / "service.jsonl";
  {
    // The inner scope destroys the log, and so runs its last flush, before the file is read.
    AnalyticsCallLog log(file, {});
    log.Record(EventCall("a"));
    log.Record(EventCall("b"));
  }
  EXPECT_THAT(NamesOf(ReadRecordedCalls(file)), ElementsAre("a", "b"));
}

TEST(AnalyticsCallLogTest, AFilePastItsBoundIsMovedAsideAndBegunAnew) {
  engine::testing::TempDir folder;
  const auto file = folder / "service.jsonl";
  AnalyticsRecordSettings settings;
  // A line with its break takes 162 bytes here, so two would make 324 and each new line moves the
  // previous file aside. At the end the file holds e and the moved one d.
  settings.maxFileBytes = 300;
  AnalyticsCallLog log(file, settings);
  for (const char* name : {"a", "b", "c", "d", "e"}) {
    log.Record(EventCall(name));
    log.Flush();
  }
  auto aside = file;
  aside += ".1";
  EXPECT_LE(std::filesystem::file_size(file), 300u);
  EXPECT_LE(std::filesystem::file_size(aside), 300u);
  // The moved file holds the older lines, so it is read first to keep the names in order.
  auto names = NamesOf(ReadRecordedCalls(aside));
  for (const auto& name : NamesOf(ReadRecordedCalls(file))) names.push_back(name);
  EXPECT_EQ(names.back(), "e");
  EXPECT_GE(names.size(), 2u);
}

TEST(AnalyticsCallLogTest, LinesArePostedToTheCollectorWhenOneIsNamed) {
  platform::testing::LocalHttpServer collector;
  // The handler runs on a server thread, so the received text needs a lock.
  std::mutex mutex;
  std::string received;
  collector.Server().Post("/collect", [&](const httplib::Request& request, httplib::Response& response) {
    const std::lock_guard lock(mutex);
    // Bodies are joined because the two calls may arrive in one post or in two.
    received += request.body;
    response.status = 204;
  });
  engine::testing::TempDir folder;
  engine::testing::FrameDriver frames;
  AnalyticsRecordSettings settings;
  settings.url = collector.Url("/collect");
  AnalyticsCallLog log(folder / "service.jsonl", settings);
  log.Record(EventCall("a"));
  log.Record(EventCall("b"));
  ASSERT_TRUE(frames.Runtime().Pool().WaitUntilIdle(std::chrono::seconds(10)));
  const std::lock_guard lock(mutex);
  // The file and the post get the same batch text, so the joined bodies must equal the whole file.
  EXPECT_EQ(received, engine::files::ReadAllText(log.File()));
}

}  // namespace
}  // namespace platform::analytics
