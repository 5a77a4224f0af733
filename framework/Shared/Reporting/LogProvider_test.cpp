/*
 * Checks the line format, the two length limits, the ASCII read-out and the capture across
 * threads. Some tests call AddLog directly to reach exact lengths; the others go through the
 * capture and need a Tick before the text changes. GetLogs itself trims the text, so the tests
 * look at Text() when they need the state without a read-out.
 */
#include "framework/Shared/Reporting/LogProvider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "engine/async/testing/LogCapture.h"

namespace VelloricGames::Reporting {
namespace {

using ::testing::HasSubstr;

// "LogType = Log, stacktrace = , condition = " and the closing line feed.
constexpr std::size_t kLineFrame = 43;

std::string Text(const engine::Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

TEST(LogProviderTest, LinesCarryTypeStackTraceAndMessageInThatOrder) {
  LogProvider logs;
  logs.CaptureLogThread("first", "", LogType::Warning);
  logs.CaptureLogThread("second", "at x", LogType::Exception);
  EXPECT_TRUE(logs.Text().empty());  // formatted only by the frame's drain
  logs.Tick();
  EXPECT_EQ(Text(logs.GetLogs()),
            "LogType = Warning, stacktrace = , condition = first\n"
            "LogType = Exception, stacktrace = at x, condition = second\n");
  // An idle Tick must neither repeat the drained messages nor touch the text.
  const std::u16string before = logs.Text();
  logs.Tick();  // nothing new
  EXPECT_EQ(logs.Text(), before);
}

TEST(LogProviderTest, TheTextIsCutBackOnlyPastTwiceTheReadOutLength) {
  struct Case {
    std::size_t length;
    std::size_t kept;
  };
  for (const Case c : {Case{100000, 100000}, Case{100001, 50000}}) {
    LogProvider logs;
    // The frame, the run of "a" and the "z" add up to exactly c.length, so the two cases sit on
    // the threshold and one unit past it.
    logs.AddLog(std::string(c.length - kLineFrame - 1, 'a') + "z", "", LogType::Log);
    EXPECT_EQ(logs.Text().size(), c.kept) << c.length;
    EXPECT_EQ(logs.Text().back(), u'\n');
  }
}

TEST(LogProviderTest, AReadOutGivesAtMostTheLast50000CharactersAndKeepsTheCut) {
  for (const std::size_t length : {std::size_t{50000}, std::size_t{70000}}) {
    LogProvider logs;
    logs.AddLog("b" + std::string(length - kLineFrame - 1, 'a'), "", LogType::Log);
    const std::string read = Text(logs.GetLogs());
    EXPECT_EQ(read.size(), 50000u) << length;
    // At 50000 nothing is cut and the line still opens with "LogType". At 70000 the first 20000
    // units go, and with them the line's opening and the "b", which leaves an "a" in front.
    EXPECT_EQ(read.front(), length == 50000 ? 'L' : 'a');
    EXPECT_EQ(logs.Text().size(), 50000u);
  }
}

TEST(LogProviderTest, EveryLetterOutsideAsciiComesOutAsOneQuestionMark) {
  LogProvider logs;
  // Each Cyrillic letter is two bytes in UTF-8 but one unit here, and the emoji is two units but
  // one character: six marks, then one.
  logs.AddLog("Привет, 😀!", "", LogType::Error);
  EXPECT_EQ(Text(logs.GetLogs()), "LogType = Error, stacktrace = , condition = ??????, ?!\n");
}

TEST(LogProviderTest, TheReadOutsEchoIsLoggedButNotCapturedBack) {
  engine::testing::LogCapture echoes(engine::LogLevel::Info);
  LogProvider logs;
  logs.Initialize();
  EXPECT_TRUE(logs.GetLogs().empty());
  // Arrives only if the read-out has cleared its echo flag again; otherwise the listener would
  // drop it.
  engine::Log::Warning("after the read-out");
  logs.Tick();
  EXPECT_EQ(Text(logs.GetLogs()), "LogType = Warning, stacktrace = , condition = after the read-out\n");
  // A lower bound, as the warning itself may stand between the two echoes.
  ASSERT_GE(echoes.Lines().size(), 2u);
  EXPECT_EQ(echoes.Lines()[0], "<color=blue> log =>  </color>");
  EXPECT_THAT(echoes.Lines().back(), HasSubstr("condition = after the read-out"));
}

TEST(LogProviderTest, CapturesFromSeveralThreadsLoseNothingAndKeepEachThreadsOrder) {
  LogProvider logs;
  logs.Initialize();
  constexpr int kThreads = 4;
  constexpr int kLines = 250;
  std::vector<std::thread> writers;
  for (int t = 0; t < kThreads; ++t) {
    writers.emplace_back([t] {
      for (int i = 0; i < kLines; ++i) engine::Log::Info("writer " + std::to_string(t) + " line " + std::to_string(i) + ";");
    });
  }
  // The main thread drains while the others write.
  for (int i = 0; i < 50; ++i) logs.Tick();
  for (auto& writer : writers) writer.join();
  // Picks up what was written after the last of the fifty drains; after the joins nothing more can
  // arrive.
  logs.Tick();
  // A thousand lines of at most 43 + 18 units come to 61000 at most, so no trim can explain a
  // missing line.
  ASSERT_LT(logs.Text().size(), LogProvider::TrimThreshold);
  const std::string text(logs.Text().begin(), logs.Text().end());  // ASCII only
  for (int t = 0; t < kThreads; ++t) {
    std::size_t at = 0;
    for (int i = 0; i < kLines; ++i) {
      const std::string line = "writer " + std::to_string(t) + " line " + std::to_string(i) + ";";
      const std::size_t found = text.find(line, at);
      ASSERT_NE(found, std::string::npos) << line;
      // Each search starts behind the previous hit, so a line out of its thread's order would not
      // be found.
      at = found + line.size();
    }
  }
}

TEST(LogTypeTest, EngineLevelsMapOntoTheLogTypes) {
  EXPECT_EQ(LogTypeOf(engine::LogLevel::Debug), LogType::Log);
  EXPECT_EQ(LogTypeOf(engine::LogLevel::Info), LogType::Log);
  EXPECT_EQ(LogTypeOf(engine::LogLevel::Warning), LogType::Warning);
  EXPECT_EQ(LogTypeOf(engine::LogLevel::Error), LogType::Error);
  // Pins the number as well as the name, since the enum's values are fixed on purpose.
  EXPECT_EQ(static_cast<int>(LogType::Exception), 4);
}

}  // namespace
}  // namespace VelloricGames::Reporting
