/*
 * Checks push keys, references and both stores from the outside. Time and randomness are injected
 * where a test needs exact digits, files go to a temporary folder, and HTTP writes reach a local
 * server that records what it receives. Writes are tasks, so each test drives frames until its
 * task is done before reading the result. Failures are compared by DatabaseError kind, and one
 * test also inspects the messages.
 */
#include "platform/database/RealtimeDatabase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/async/testing/FrameDriver.h"
#include "engine/io/testing/TempDir.h"
#include "platform/http/testing/LocalHttpServer.h"

namespace platform {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Runs a write to its end; the failure's kind, or none.
std::optional<DatabaseError::Kind> Finish(engine::testing::FrameDriver& driver, engine::Task<void> write) {
  // EXPECT rather than ASSERT, since ASSERT's bare return does not compile in a function that
  // returns a value.
  EXPECT_TRUE(driver.RunUntil([&] { return write.IsDone(); }));
  try {
    // Rethrows the write's failure; an exception of another type leaves this function and fails
    // the test.
    write.Result();
  } catch (const DatabaseError& error) {
    return error.GetKind();
  }
  return std::nullopt;
}

TEST(PushKeysTest, KeysAreTwentyKeyCharactersInTheOrderTheyWereMade) {
  std::int64_t now = 1'700'000'000'000;
  PushKeys keys([&] { return now; }, [] {
    std::array<std::uint8_t, 12> all{};
    all.fill(63);  // the first increment within one millisecond wraps the whole random part
    return all;
  });
  std::vector<std::string> made;
  // The first key takes 63s at the starting time. The second wraps to zeros and moves the time on
  // by one millisecond, and the third only adds one to the digits.
  for (int i = 0; i < 3; ++i) made.push_back(keys.Next());
  // The clock only catches up with the millisecond already borrowed by the wrap, so this key too
  // is an increment.
  now += 1;
  made.push_back(keys.Next());
  now -= 5;  // a clock stepping back keeps the order
  made.push_back(keys.Next());
  for (std::size_t i = 0; i < made.size(); ++i) {
    ASSERT_EQ(made[i].size(), PushKeys::Length);
    for (const char c : made[i]) EXPECT_TRUE(PushKeys::IsKeyCharacter(c)) << made[i];
    if (i > 0) EXPECT_LT(made[i - 1], made[i]);
  }
}

// Many of the 500 keys can share a millisecond, so this exercises the increment with the real
// clock and generator. The empty starting string sorts before every key.
TEST(PushKeysTest, SystemKeysAreUniqueAndOrdered) {
  PushKeys keys;
  std::set<std::string> seen;
  std::string last;
  for (int i = 0; i < 500; ++i) {
    std::string key = keys.Next();
    EXPECT_LT(last, key);
    EXPECT_TRUE(seen.insert(key).second);
    last = std::move(key);
  }
}

TEST(DatabaseReferenceTest, ChildrenAndKeys) {
  // Nothing is written here, so the folder name is never used.
  RealtimeDatabase database(std::make_shared<FileDatabaseStore>("unused"));
  const DatabaseReference reports = database.Root().Child("reports");
  EXPECT_EQ(reports.Key(), "reports");
  EXPECT_EQ(database.Root().Child("a/b").Path(), "a/b");
  const DatabaseReference pushed = reports.Push();
  EXPECT_EQ(pushed.Path(), "reports/" + pushed.Key());
  EXPECT_EQ(pushed.Key().size(), PushKeys::Length);
  // Covers empty segments at the start, middle and end, dots that could climb out of a folder, and
  // a character outside the alphabet.
  for (const std::string_view bad : {"", "a//b", "..", "a/../b", "a.b", "x$", "/a", "a/"}) {
    EXPECT_THROW(database.Root().Child(bad), DatabaseError) << bad;
  }
}

TEST(FileDatabaseStoreTest, WritesEachValueAsAFileOnThePool) {
  engine::testing::FrameDriver driver;
  engine::testing::TempDir data;
  // Default settings have an empty address, which selects the file store.
  const auto database = RealtimeDatabase::Open({}, data.Path());
  const DatabaseReference record = database->Root().Child("feedbacks").Push();
  EXPECT_EQ(Finish(driver, record.SetRawJsonValueAsync(R"({"a":1})")), std::nullopt);
  const auto file = data.Path() / "realtime-database" / "feedbacks" / (record.Key() + ".json");
  EXPECT_EQ(engine::files::ReadAllText(file), R"({"a":1})");
  // No temporary file may remain beside the finished one.
  EXPECT_FALSE(engine::files::Exists(file.string() + ".tmp"));
}

TEST(FileDatabaseStoreTest, AFolderThatCannotBeMadeFailsTheWrite) {
  engine::testing::FrameDriver driver;
  engine::testing::TempDir data;
  // A plain file takes the folder's name, so creating the directories fails and the store must
  // report Storage instead of letting the file error through.
  data.Write("realtime-database", "a file where the folder should be");
  const auto database = RealtimeDatabase::Open({}, data.Path());
  EXPECT_EQ(Finish(driver, database->Root().Child("reports").Push().SetRawJsonValueAsync("{}")),
            DatabaseError::Kind::Storage);
}

// Opening only builds the store, so the https case needs no server.
TEST(RealtimeDatabaseTest, OnlyHttpAddressesOrNoneOpen) {
  EXPECT_THROW(RealtimeDatabase::Open({.url = "file:///etc"}, "unused"), std::invalid_argument);
  EXPECT_NO_THROW(RealtimeDatabase::Open({.url = "https://example.invalid/db"}, "unused"));
}

// Runs a local server whose PUT handler records path, token and body, then answers with the status
// the test chose. The handler runs on the server's own thread, hence the mutex around the records.
// Tests set the status and the stall flag before they send anything.
class HttpDatabaseStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server_.Server().Put(R"(/db/(.*))", [this](const httplib::Request& request, httplib::Response& response) {
      if (stall_) gate_.Wait();
      std::lock_guard lock(mutex_);
      paths_.push_back(request.path);
      queries_.push_back(request.get_param_value("auth"));
      bodies_.push_back(request.body);
      response.status = status_;
      response.set_content(request.body, "application/json");
    });
  }
  // Frees a handler still waiting at the gate, which would otherwise hold up the server's
  // shutdown.
  void TearDown() override { gate_.Release(); }

  std::shared_ptr<RealtimeDatabase> Open(std::string url, double timeout = 30) {
    return RealtimeDatabase::Open({.url = std::move(url), .timeoutSeconds = timeout}, "unused");
  }

  engine::testing::FrameDriver driver_;
  std::mutex mutex_;
  std::vector<std::string> paths_, queries_, bodies_;
  int status_ = 200;
  bool stall_ = false;
  testing::ReleaseGate gate_;
  // Declared last so that it is destroyed first, while the gate, mutex and records its handler
  // uses still exist.
  testing::LocalHttpServer server_;
};

TEST_F(HttpDatabaseStoreTest, AWriteIsAPutAtThePushKeyAndATokenStaysInTheQuery) {
  // The slash before the query must not become a double slash in the path received.
  const auto database = Open(server_.Url("/db/?auth=secret-token"));
  const DatabaseReference record = database->Root().Child("reports").Push();
  EXPECT_EQ(Finish(driver_, record.SetRawJsonValueAsync(R"({"Level":1})")), std::nullopt);
  std::lock_guard lock(mutex_);
  ASSERT_EQ(paths_.size(), 1u);
  EXPECT_EQ(paths_[0], "/db/reports/" + record.Key() + ".json");
  EXPECT_EQ(queries_[0], "secret-token");
  EXPECT_EQ(bodies_[0], R"({"Level":1})");
}

TEST_F(HttpDatabaseStoreTest, FailuresNeverNameTheAddress) {
  status_ = 401;
  const auto database = Open(server_.Url("/db?auth=secret-token"));
  // Finish would drop the message, which this test has to read, so the task is driven by hand.
  engine::Task<void> refused = database->Root().Child("reports").Push().SetRawJsonValueAsync("{}");
  ASSERT_TRUE(driver_.RunUntil([&] { return refused.IsDone(); }));
  try {
    refused.Result();
    ADD_FAILURE() << "a refused write succeeded";
  } catch (const DatabaseError& error) {
    EXPECT_EQ(error.GetKind(), DatabaseError::Kind::Refused);
    EXPECT_THAT(error.what(), HasSubstr("401"));
    EXPECT_THAT(error.what(), Not(HasSubstr("secret")));
    EXPECT_THAT(error.what(), Not(HasSubstr("127.0.0.1")));
  }
  // Nobody listens at this address, so the failure comes from the client and not from a status.
  const auto nobody = Open(testing::UnusedLocalUrl("/db?auth=secret-token"));
  engine::Task<void> unreachable = nobody->Root().Child("reports").Push().SetRawJsonValueAsync("{}");
  ASSERT_TRUE(driver_.RunUntil([&] { return unreachable.IsDone(); }));
  try {
    unreachable.Result();
    ADD_FAILURE() << "a write to nobody succeeded";
  } catch (const DatabaseError& error) {
    EXPECT_EQ(error.GetKind(), DatabaseError::Kind::Unreachable);
    EXPECT_THAT(error.what(), Not(HasSubstr("secret")));
  }
}

TEST_F(HttpDatabaseStoreTest, AStalledWriteEndsAtItsTimeOut) {
  // The handler waits at the gate, so no answer comes within the 0.3 seconds allowed, and the
  // client's error surfaces as Unreachable.
  stall_ = true;
  const auto database = Open(server_.Url("/db"), 0.3);
  engine::Task<void> write = database->Root().Child("reports").Push().SetRawJsonValueAsync("{}");
  EXPECT_EQ(Finish(driver_, std::move(write)), DatabaseError::Kind::Unreachable);
}

}  // namespace
}  // namespace platform
