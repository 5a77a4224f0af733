/*
 * Checks what Script::Parse makes of script text, without running any step. Good input is compared
 * field by field with the steps it yields; bad input has to raise a ScriptError that carries the
 * line number, the source name and the reason. A script line is a time, a verb and the verb's
 * arguments; times may repeat but not go back.
 */
#include "app/Script.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace app {
namespace {

using ::testing::HasSubstr;
using Verb = ScriptStep::Verb;

TEST(Script, ParsesEveryVerbWithCommentsAndBlankLines) {
  const Script script = Script::Parse(
      "# a run\n"
      "\n"
      "1.0  tap 540 960\n"
      "1.5  drag 100 1500 900 1500.5 0.4      # from, to, duration\n"
      "2    hold 540 960 1.2\n"
      "2.5  key Ctrl+alt+C\n"
      "2.5  key return\n"
      "3.0  screenshot shots/home.png\n"
      "3.05 screenshot shots/home.jpg 75\n"
      "3.1  dump-ui shots/home.json\n"
      "4.0  quit\n"
      "4.0  wait-for 20 ui Home/ShapesButton\n"
      "4.0  wait-for 2.5 log Active   scene: Home  # a comment\n",
      "run.script");
  const auto& steps = script.Steps();
  ASSERT_EQ(steps.size(), 11u);
  EXPECT_EQ(steps[0].verb, Verb::Tap);
  EXPECT_EQ(steps[0].line, 3);
  EXPECT_EQ(steps[0].from, (engine::Vector2{540, 960}));
  EXPECT_EQ(steps[1].verb, Verb::Drag);
  EXPECT_EQ(steps[1].to, (engine::Vector2{900, 1500.5f}));
  EXPECT_DOUBLE_EQ(steps[1].duration, 0.4);
  EXPECT_EQ(steps[2].verb, Verb::Hold);
  EXPECT_DOUBLE_EQ(steps[2].time, 2.0);
  EXPECT_EQ(steps[3].verb, Verb::Key);
  // Letter case is folded: `Ctrl+alt+C` gives the modifiers ctrl and alt, in written order, and
  // the key c.
  EXPECT_EQ(steps[3].modifiers, (std::vector<std::string>{"ctrl", "alt"}));
  EXPECT_EQ(steps[3].key, "c");
  EXPECT_TRUE(steps[4].modifiers.empty());
  EXPECT_EQ(steps[5].path, "shots/home.png");
  // The script line names no quality, so this 90 is the parser's default.
  EXPECT_EQ(steps[5].jpegQuality, 90);
  EXPECT_EQ(steps[6].jpegQuality, 75);
  EXPECT_EQ(steps[7].verb, Verb::DumpUi);
  EXPECT_EQ(steps[8].verb, Verb::Quit);
  EXPECT_EQ(steps[8].line, 11);
  EXPECT_EQ(steps[9].verb, Verb::WaitFor);
  EXPECT_EQ(steps[9].condition, ScriptStep::Condition::UiPath);
  EXPECT_EQ(steps[9].path, "Home/ShapesButton");
  EXPECT_DOUBLE_EQ(steps[9].limit, 20);
  EXPECT_EQ(steps[10].condition, ScriptStep::Condition::LogLine);
  // The trailing comment is cut off and the run of spaces inside the text becomes a single one.
  EXPECT_EQ(steps[10].text, "Active scene: Home");
  EXPECT_DOUBLE_EQ(steps[10].limit, 2.5);
}

TEST(Script, TypeTakesTheRestOfTheLineSingleSpaced) {
  const Script script = Script::Parse("1 type It  froze after   level 1  # not typed\n2 type Привет\n");
  ASSERT_EQ(script.Steps().size(), 2u);
  EXPECT_EQ(script.Steps()[0].verb, Verb::Type);
  EXPECT_EQ(script.Steps()[0].text, "It froze after level 1");
  EXPECT_EQ(script.Steps()[1].text, "Привет");
  // Once the comment is cut nothing is left to type, which is an error rather than an empty text.
  EXPECT_THROW(Script::Parse("1 type   # nothing"), ScriptError);
}

TEST(Script, BackgroundTakesItsSeconds) {
  const Script script = Script::Parse("2 background 5\n");
  ASSERT_EQ(script.Steps().size(), 1u);
  EXPECT_EQ(script.Steps()[0].verb, Verb::Background);
  EXPECT_EQ(script.Steps()[0].duration, 5);
}

TEST(Script, BadLinesAreNamedWithTheirLineNumber) {
  struct Case {
    const char* text;
    int line;
    const char* message;
  };
  // Each message is only a part of the full error text. `1 wait-for ui Home` fails on the limit
  // because that comes before the kind of condition, and `ctrl+` leaves an empty key after its
  // last plus.
  const std::vector<Case> cases = {
      {"1 tapp 1 2", 1, "unknown verb 'tapp'"},
      {"# c\n1 tap 1", 2, "expected a y coordinate"},
      {"x tap 1 2", 1, "expected time"},
      {"-1 quit", 1, "the time must be"},
      {"1 quit\n0.5 quit", 2, "the time goes back from 1 to 0.5"},
      {"1 tap 1 2 3", 1, "unexpected '3'"},
      {"1 drag 1 2 3 4", 1, "expected a duration"},
      {"1 hold 1 2 0", 1, "more than 0 seconds"},
      {"1 key ctrl+", 1, "unknown key ''"},
      {"1 key a+b", 1, "'a' is not a modifier"},
      {"1 key ctrl+f13", 1, "unknown key 'f13'"},
      {"1 screenshot", 1, "expected a file path"},
      {"1 screenshot a.jpg 0", 1, "JPEG quality must be 1 to 100"},
      {"\n\n1 dump-ui a.json b.json", 3, "unexpected 'b.json'"},
      {"1 wait-for ui Home", 1, "expected a time limit"},
      {"1 wait-for 0 ui Home", 1, "time limit must be more than 0"},
      {"1 wait-for 5 screen Home", 1, "ui, tappable or log, not 'screen'"},
      {"1 wait-for 5 ui", 1, "expected a UI path"},
      {"1 wait-for 5 ui A B", 1, "unexpected 'B'"},
      {"1 wait-for 5 log # none", 1, "expected the text of a log line"},
      {"1 background", 1, "expected a duration"},
      {"1 background 0", 1, "more than 0 seconds"},
      {"1 background 5 6", 1, "unexpected '6'"},
  };
  for (const Case& c : cases) {
    try {
      // A case that parses is reported and the loop goes on, so one run shows all such cases. An
      // exception of another type is not caught here and ends the loop.
      Script::Parse(c.text, "bad.script");
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const ScriptError& error) {
      EXPECT_EQ(error.Line(), c.line) << c.text;
      EXPECT_THAT(error.what(), HasSubstr("bad.script:" + std::to_string(c.line) + ": ")) << c.text;
      EXPECT_THAT(error.what(), HasSubstr(c.message)) << c.text;
    }
  }
}

TEST(Script, AMissingFileIsAScriptError) {
  // An unreadable path raises the same type as a bad line, so one catch can cover both.
  EXPECT_THROW(Script::Load("/nonexistent/run.script"), ScriptError);
}

}  // namespace
}  // namespace app
