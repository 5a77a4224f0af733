#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"

namespace app {

// A script line that cannot be understood; the message starts with "<source>:<line>: ".
class ScriptError : public std::runtime_error {
 public:
  ScriptError(const std::string& message, int line) : std::runtime_error(message), line_(line) {}
  int Line() const { return line_; }

 private:
  int line_;
};

struct ScriptStep {
  enum class Verb { Tap, Drag, Hold, Key, Screenshot, DumpUi, WaitFor, Quit, Type, Background };
  // What a wait-for step waits for.
  enum class Condition { UiPath, TappableUi, LogLine };

  int line = 0;
  double time = 0;  // seconds since the run started
  Verb verb = Verb::Quit;
  engine::Vector2 from;  // tap, drag, hold
  engine::Vector2 to;    // drag (the same as `from` for the others)
  double duration = 0;   // drag, hold, background
  std::vector<std::string> modifiers;  // key: held while the key is pressed and released
  std::string key;
  std::string path;      // screenshot, dump-ui; wait-for ui, tappable: the path
  int jpegQuality = 90;  // screenshot
  Condition condition = Condition::UiPath;  // wait-for
  double limit = 0;                         // wait-for: seconds
  std::string text;                         // wait-for log: the words looked for; type: the text; single-spaced
};

// The headless runner's script: one step a line, "TIME VERB ARGUMENTS", '#' starting a comment:
//   TIME tap X Y
//   TIME drag X1 Y1 X2 Y2 DURATION
//   TIME hold X Y DURATION
//   TIME key COMBO                 e.g. ctrl+alt+c: modifiers held, the last key pressed and released
//   TIME type TEXT                 the words of TEXT, single-spaced, typed into the focused text field
//   TIME screenshot PATH [QUALITY] PNG, or JPEG at QUALITY (1..100, default 90) when PATH ends in .jpg
//   TIME dump-ui PATH
//   TIME wait-for LIMIT ui PATH    until an active UI object's path is PATH or ends in "/PATH"
//   TIME wait-for LIMIT tappable PATH   the same, for an object that takes taps (its button is interactable)
//   TIME wait-for LIMIT log TEXT   until a line holding TEXT has been logged since the run started
//   TIME background SECONDS        the application loses focus and pauses, as a phone sends it to the
//                                  background, and comes back SECONDS later
//   TIME quit
// Times are seconds since start and may not go backwards; coordinates are screen pixels from the top left.
// While a wait-for step waits, the script's clock stands still: the steps after it keep their distance from
// it. A wait that lasts longer than LIMIT seconds fails the run.
class Script {
 public:
  // Throws ScriptError for the first bad line.
  static Script Parse(std::string_view text, const std::string& source = "script");
  // Throws ScriptError (line 0) when the file cannot be read.
  static Script Load(const std::filesystem::path& path);

  const std::vector<ScriptStep>& Steps() const { return steps_; }

 private:
  std::vector<ScriptStep> steps_;
};

}  // namespace app
