/*
 * Exercises the waits, thread hops, process exits and downloads against a frame driver that
 * advances frames and time by hand. Most tests start a coroutine, run frames until it resumes, and
 * then compare the frame and thread it resumed on with what was expected. Child processes and a
 * local web server stand at the other end of the process and download tests. Pool threads run
 * alongside the test, so values they write are atomics, and captured objects must outlive the
 * task.
 */
#include "framework/AsyncTools/AsyncTools.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <thread>

#include "engine/async/TaskCompletionSource.h"
#include "engine/async/testing/FrameDriver.h"
#include "engine/async/testing/LogCapture.h"
#include "framework/AsyncTools/AsyncOperationAwaiter.h"
#include "framework/AsyncTools/DelayAwaiter.h"
#include "framework/AsyncTools/NextFrameHelper.h"
#include "framework/AsyncTools/WebClient.h"
#include "platform/http/testing/LocalHttpServer.h"

namespace Corvath::Utils {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A frame of -1 means the step has not resumed yet.
struct Resumed {
  std::atomic<int> frame{-1};
  std::atomic<bool> onMainThread{false};
  std::atomic<bool> done{false};
};

class AsyncToolsTest : public ::testing::Test {
 protected:
  // Runs after driver_ is constructed, since both calls need a current runtime. Repeating it for
  // each test replaces the dispatcher recorded from the previous test's driver.
  AsyncToolsTest() {
    AsyncTools::Initialize();
    NextFrameHelper::Initialize();
  }

  void Record(Resumed& resumed) {
    resumed.frame = driver_.Frame();
    resumed.onMainThread = AsyncTools::IsMainThread();
    // Set last, so whoever sees done as true also sees the frame and thread stored before it.
    resumed.done = true;
  }
  engine::Task<void> WaitSeconds(float seconds, Resumed& resumed) {
    co_await AsyncTools::GetAwaiter(seconds);
    Record(resumed);
  }
  bool RunUntilDone(const auto& task) {
    return driver_.RunUntil([&] { return task.IsDone(); });
  }

  engine::testing::FrameDriver driver_;
};

TEST_F(AsyncToolsTest, ZeroOrNegativeSecondsOnTheMainThreadResumeInTheNextFrame) {
  for (const float seconds : {0.0f, -1.0f}) {
    const int startFrame = driver_.Frame();
    Resumed resumed;
    engine::Task<void> task = WaitSeconds(seconds, resumed);
    // Runs the start frame's work once more without advancing the frame: a job queued in this
    // frame must stay in the queue.
    driver_.Runtime().RunFrameWork(startFrame);
    EXPECT_FALSE(resumed.done);
    driver_.RunFrame();
    EXPECT_EQ(resumed.frame, startFrame + 1) << seconds;
    EXPECT_TRUE(resumed.onMainThread);
  }
}

TEST_F(AsyncToolsTest, ShortestPositiveWaitResumesInALaterFrameOnTheMainThread) {
  Resumed resumed;
  // 0.0004 s is 0.4 ms and truncates to a 0 ms timer, but the seconds are still positive, so the
  // step suspends instead of going straight on.
  engine::Task<void> task = WaitSeconds(0.0004f, resumed);
  EXPECT_FALSE(resumed.done) << "never before the call returns";
  driver_.RunFrame(0.0);  // 0 ms: due at once, with no time passing
  EXPECT_EQ(resumed.frame, 1);
  EXPECT_TRUE(resumed.onMainThread);
}

TEST_F(AsyncToolsTest, SecondsAreRealTimeWhateverTheFrames) {
  Resumed resumed;
  engine::Task<void> task = WaitSeconds(2.0f, resumed);
  // Fifty frames add no time, the 51st brings the total to 1.999 s and the 52nd to 2 s, which is
  // why the wait ends in frame 52.
  for (int i = 0; i < 50; ++i) driver_.RunFrame(0.0);
  driver_.RunFrame(1.999);
  EXPECT_FALSE(resumed.done);
  driver_.RunFrame(0.001);
  EXPECT_EQ(resumed.frame, 52);
  EXPECT_TRUE(resumed.onMainThread);
}

TEST(DelayAwaiter, TimerLengthIsTruncatedToWholeMilliseconds) {
  struct Case {
    float seconds;
    int milliseconds;
  };
  // One billion seconds would be 10^12 ms, beyond the 32-bit maximum of 2147483647, so the last
  // case expects that maximum.
  for (const Case& c : {Case{0.0004f, 0}, Case{0.0f, 0}, Case{-1.0f, 0}, Case{0.25f, 250}, Case{2.0f, 2000},
                        Case{1e9f, std::numeric_limits<std::int32_t>::max()}}) {
    EXPECT_EQ(DelayAwaiter::Milliseconds(c.seconds), c.milliseconds) << c.seconds;
  }
}

TEST_F(AsyncToolsTest, OnAPoolThreadWaitsContinueThereAndHopsGoOnAtOnce) {
  std::atomic<int> poolThread{0};
  std::atomic<bool> zeroStayed{false};
  std::atomic<bool> hopStayed{false};
  std::atomic<bool> timerOffMain{false};
  // The captures live in the lambda object and not in the coroutine, so the lambda needs a name
  // and must outlive the task.
  auto step = [&]() -> engine::Task<void> {
    co_await AsyncTools::ToThreadPool();
    poolThread = AsyncTools::CurrentThreadId();
    co_await AsyncTools::GetAwaiter(-1.0f);
    zeroStayed = AsyncTools::CurrentThreadId() == poolThread;
    co_await AsyncTools::ToThreadPool();
    hopStayed = AsyncTools::CurrentThreadId() == poolThread;
    // A timer started here has no dispatcher to return to and may resume on a different pool
    // thread, so only being off the main thread is checked.
    co_await AsyncTools::GetAwaiter(1);
    timerOffMain = !AsyncTools::IsMainThread();
    co_await AsyncTools::ToMainThread();
    // The first hop has already reached the main thread, so this one completes without suspending.
    co_await AsyncTools::ToMainThread();
  };
  engine::Task<void> task = step();
  ASSERT_TRUE(driver_.RunUntil([&] { return task.IsDone(); }, 10000, 0.01));
  EXPECT_NE(poolThread.load(), AsyncTools::MainThreadId());
  EXPECT_TRUE(zeroStayed);
  EXPECT_TRUE(hopStayed);
  EXPECT_TRUE(timerOffMain);
  EXPECT_NO_THROW(task.Result());
}

TEST_F(AsyncToolsTest, WhereAmINamesTheThreadAndTheFrame) {
  engine::testing::LogCapture lines(engine::LogLevel::Info);
  for (int i = 0; i < 120; ++i) driver_.RunFrame();
  AsyncTools::WhereAmI("here");
  std::atomic<int> poolThread{0};
  driver_.Runtime().Pool().Submit([&] {
    AsyncTools::WhereAmI("there");
    // Stored after the log call, so a non-zero value means the line has been written. Thread
    // numbers start at 1, which leaves 0 free for "not yet run".
    poolThread = AsyncTools::CurrentThreadId();
  });
  ASSERT_TRUE(driver_.RunUntil([&] { return poolThread != 0; }));
  EXPECT_THAT(lines.Lines(),
              ElementsAre("here: main thread, frame: 120",
                          "there: background thread, id: " + std::to_string(poolThread.load())));
}

class FakeOperation final : public engine::IAsyncOperation {
 public:
  bool IsDone() const override { return done; }
  bool done = false;
};

TEST_F(AsyncToolsTest, EngineOperationResumesInTheFirstDrainThatFindsItDone) {
  auto operation = std::make_shared<FakeOperation>();
  Resumed resumed;
  auto wait = [&]() -> engine::Task<void> {
    co_await AsyncTools::GetAwaiter(operation);
    Record(resumed);
  };
  engine::Task<void> task = wait();
  for (int i = 0; i < 3; ++i) driver_.RunFrame();
  // Set between frames 3 and 4, so the next look at the operation, in frame 4, is the first to
  // find it done.
  operation->done = true;  // finishes in frame 3
  EXPECT_FALSE(resumed.done);
  driver_.RunFrame();
  EXPECT_EQ(resumed.frame, 4);

  Resumed atOnce;
  auto waitDone = [&]() -> engine::Task<void> {
    co_await AsyncTools::GetAwaiter(operation);
    Record(atOnce);
  };
  // The operation is already done, so the coroutine runs to its end inside this call and records
  // frame 4 without another frame being run.
  engine::Task<void> done = waitDone();
  EXPECT_EQ(atOnce.frame, 4);
}

TEST_F(AsyncToolsTest, SetOfTasksFinishesWhenAllHave) {
  engine::TaskCompletionSource<> a;
  engine::TaskCompletionSource<> b;
  std::vector<engine::Task<void>> tasks;
  tasks.push_back(a.Task());
  tasks.push_back(b.Task());
  engine::Task<void> all = AsyncTools::GetAwaiter(std::move(tasks));
  // Finishing the second task first shows that order does not matter; the set completes with the
  // last one, and no frame has to run.
  b.SetResult();
  EXPECT_FALSE(all.IsDone());
  a.SetResult();
  EXPECT_TRUE(all.IsDone());
}

TEST_F(AsyncToolsTest, ProcessExitCodeArrivesOnTheMainThreadOrAtOnceWhenAlreadyExited) {
  const pid_t running = ::fork();
  ASSERT_GE(running, 0);
  // The short sleep makes it likely that the first non-blocking check finds the child running, so
  // the exit code comes through the pool. _exit skips the exit handlers and stream buffers copied
  // from the test process.
  if (running == 0) {
    ::usleep(20000);
    ::_exit(3);
  }
  std::atomic<bool> onMain{false};
  auto wait = [&](ChildProcess child) -> engine::Task<int> {
    const int code = co_await AsyncTools::GetAwaiter(child);
    onMain = AsyncTools::IsMainThread();
    co_return code;
  };
  engine::Task<int> exit = wait(ChildProcess{running});
  ASSERT_TRUE(RunUntilDone(exit));
  EXPECT_EQ(exit.Result(), 3);
  EXPECT_TRUE(onMain);

  const pid_t exited = ::fork();
  ASSERT_GE(exited, 0);
  if (exited == 0) ::_exit(7);
  siginfo_t info{};
  // Blocks until the child has exited but leaves its status uncollected. The awaiter's
  // non-blocking check can then collect it, and the task is done without a frame.
  ASSERT_EQ(::waitid(P_PID, static_cast<id_t>(exited), &info, WEXITED | WNOWAIT), 0);  // exited, not reaped
  engine::Task<int> already = AsyncTools::GetAwaiter(ChildProcess{exited});
  ASSERT_TRUE(already.IsDone());
  EXPECT_EQ(already.Result(), 7);
}

// A web server on 127.0.0.1 for the life of a test, with two small answers.
class LocalServer : public platform::testing::LocalHttpServer {
 public:
  LocalServer() {
    Server().Get("/bytes", [](const httplib::Request&, httplib::Response& response) {
      // The explicit length is needed because the data begins with a zero byte, where a plain C
      // string would end.
      response.set_content(std::string("\x00\x01\xff", 3), "application/octet-stream");
    });
    Server().Get("/text", [](const httplib::Request&, httplib::Response& response) {
      response.set_content("hello", "text/plain");
    });
  }
};

TEST_F(AsyncToolsTest, DownloadsFetchOnThePoolAndFinishOnTheMainThread) {
  LocalServer server;
  std::atomic<bool> onMain{false};
  auto fetch = [&]() -> engine::Task<std::string> {
    const std::vector<std::uint8_t> bytes = co_await AsyncTools::DownloadAsBytesAsync(server.Url("/bytes"));
    // An ASSERT here would not compile, because it contains a plain return, which a coroutine may
    // not have.
    EXPECT_THAT(bytes, ElementsAre(0x00, 0x01, 0xff));
    // The first download resumed on the main thread, so this one starts there and returns there
    // too.
    std::string text = co_await AsyncTools::DownloadAsStringAsync(server.Url("/text"));
    onMain = AsyncTools::IsMainThread();
    co_return text;
  };
  engine::Task<std::string> task = fetch();
  ASSERT_TRUE(RunUntilDone(task));
  EXPECT_EQ(task.Result(), "hello");
  EXPECT_TRUE(onMain);
}

TEST_F(AsyncToolsTest, FailedOrCanceledDownloadFailsItsTask) {
  LocalServer server;
  engine::Task<std::string> missing = AsyncTools::DownloadAsStringAsync(server.Url("/missing"));
  engine::Task<std::string> notWeb = AsyncTools::DownloadAsStringAsync("file:///etc/hostname");
  engine::CancellationSource cancel;
  // Canceled before the download is started, so the check on the pool thread is certain to see it
  // and the fetch never begins.
  cancel.Cancel();
  engine::Task<std::vector<std::uint8_t>> canceled =
      AsyncTools::DownloadAsBytesAsync(server.Url("/bytes"), cancel.Token());
  ASSERT_TRUE(driver_.RunUntil([&] { return missing.IsDone() && notWeb.IsDone() && canceled.IsDone(); }));
  try {
    missing.Result();
    FAIL() << "expected a failure";
  } catch (const std::runtime_error& error) {
    EXPECT_THAT(error.what(), HasSubstr("404"));
  }
  EXPECT_THROW(notWeb.Result(), std::runtime_error);
  EXPECT_TRUE(canceled.IsCanceled());
}

// The client refuses the main thread only when a runtime is current; these run on a plain thread.
std::string DownloadFailure(const WebClient& client, const std::string& address) {
  std::string failure = "no failure";
  // The exception is caught inside the thread, since one that escaped would terminate the process.
  // Joining before the return makes the message safe to read.
  std::thread([&] {
    try {
      client.DownloadData(address);
    } catch (const std::runtime_error& error) {
      failure = error.what();
    }
  }).join();
  return failure;
}

TEST(WebClient, ADownloadPastItsLimitOrItsTimeFails) {
  // Declared before the server so that it is destroyed after it; the slow handler holds a
  // reference to the gate.
  platform::testing::ReleaseGate gate;
  LocalServer server;
  server.Server().Get("/big", [](const httplib::Request&, httplib::Response& response) {
    response.set_content(std::string(4096, 'x'), "application/octet-stream");
  });
  server.Server().Get("/slow", [&gate](const httplib::Request&, httplib::Response& response) {
    gate.Wait();
    response.set_content("late", "text/plain");
  });
  EXPECT_THAT(DownloadFailure(WebClient(30, 1024), server.Url("/big")),
              HasSubstr("download failed: GET " + server.Url("/big") + " failed: the answer is longer than the limit of 1024 bytes"));
  // The handler is still held at the gate when the 0.2 s limit passes, so no answer can arrive in
  // time.
  EXPECT_THAT(DownloadFailure(WebClient(0.2), server.Url("/slow")), HasSubstr("Timeout was reached"));
  // Lets the held handler finish. The last fetch then shows that a client with the 1024-byte limit
  // still accepts the five bytes of "hello".
  gate.Release();
  EXPECT_EQ(DownloadFailure(WebClient(30, 1024), server.Url("/text")), "no failure");
}

}  // namespace
}  // namespace Corvath::Utils
