/*
 * Turns script text into a list of checked steps, so that a bad line is reported before anything
 * is played. Script::Parse cuts the text into lines and gives each one its own LineParser, which
 * splits it into words and consumes them from left to right. The time of the last step is handed
 * to the next parser, which is how times are kept from going backwards. Errors leave as a
 * ScriptError, and the first one ends the parse.
 */
#include "app/Script.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <set>
#include <sstream>

#include "engine/input/InputState.h"
#include "engine/io/Files.h"

namespace app {
namespace {

const std::set<std::string, std::less<>> kModifiers = {"ctrl", "alt", "shift"};
const std::set<std::string, std::less<>> kNamedKeys = {"ctrl",  "alt",  "shift", "escape", "space", "return",
                                                       "backspace", "delete", "tab", "left", "right", "up",
                                                       "down", "home", "end"};

// A one-character name must be a letter or digit, and the cast is there because isalnum is
// undefined for negative char values. An empty name falls through to the set and is refused.
bool IsKnownKey(const std::string& key) {
  if (key.size() == 1) return std::isalnum(static_cast<unsigned char>(key[0])) != 0;
  return kNamedKeys.contains(key);
}

class LineParser {
 public:
  // A '#' ends the line wherever it stands, even inside a word, so paths and typed text cannot
  // contain one. Splitting on whitespace also drops the carriage return of a Windows line ending.
  LineParser(std::string_view line, int number, const std::string& source) : number_(number), source_(source) {
    const auto comment = line.find('#');
    std::istringstream words(std::string(line.substr(0, comment)));
    for (std::string word; words >> word;) words_.push_back(std::move(word));
  }

  bool Empty() const { return words_.empty(); }

  // Reads the time, the verb and then the verb's arguments; each helper moves next_ on, so the
  // order of the calls is the order of the words. A time equal to earliest is accepted, which lets
  // several steps share one moment.
  ScriptStep Parse(double earliest) {
    ScriptStep step;
    step.line = number_;
    step.time = Number("time");
    if (step.time < 0 || !std::isfinite(step.time)) Fail("the time must be a number of seconds from 0");
    if (step.time < earliest) Fail("the time goes back from " + Format(earliest) + " to " + Format(step.time));
    const std::string verb = Word("a verb");
    if (verb == "tap") {
      step.verb = ScriptStep::Verb::Tap;
      step.from = step.to = Point();
    } else if (verb == "drag") {
      step.verb = ScriptStep::Verb::Drag;
      step.from = Point();
      step.to = Point();
      step.duration = Duration();
    } else if (verb == "hold") {
      step.verb = ScriptStep::Verb::Hold;
      step.from = step.to = Point();
      step.duration = Duration();
    } else if (verb == "key") {
      step.verb = ScriptStep::Verb::Key;
      Combo(Word("a key combination"), step);
    } else if (verb == "screenshot") {
      step.verb = ScriptStep::Verb::Screenshot;
      step.path = Word("a file path");
      // The quality is optional: without another word the step keeps its default. A fraction such
      // as 90.5 differs from its floor and is refused.
      if (next_ < words_.size()) {
        const double quality = Number("JPEG quality");
        if (quality < 1 || quality > 100 || quality != std::floor(quality)) Fail("the JPEG quality must be 1 to 100");
        step.jpegQuality = static_cast<int>(quality);
      }
    } else if (verb == "dump-ui") {
      step.verb = ScriptStep::Verb::DumpUi;
      step.path = Word("a file path");
    } else if (verb == "wait-for") {
      step.verb = ScriptStep::Verb::WaitFor;
      WaitCondition(step);
    } else if (verb == "type") {
      step.verb = ScriptStep::Verb::Type;
      step.text = Rest("the text to type");
    } else if (verb == "background") {
      step.verb = ScriptStep::Verb::Background;
      step.duration = Duration();
    } else if (verb == "quit") {
      step.verb = ScriptStep::Verb::Quit;
    } else {
      Fail("unknown verb '" + verb + "'");
    }
    // Verbs without optional arguments rely on this check to refuse surplus words. The type and
    // wait-for log steps pass it because Rest takes everything up to the end of the line.
    if (next_ < words_.size()) Fail("unexpected '" + words_[next_] + "' after the " + verb + " step");
    return step;
  }

 private:
  [[noreturn]] void Fail(const std::string& message) const {
    throw ScriptError(source_ + ":" + std::to_string(number_) + ": " + message, number_);
  }

  static std::string Format(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
  }

  const std::string& Word(const std::string& what) {
    if (next_ >= words_.size()) Fail("expected " + what);
    return words_[next_++];
  }

  double Number(const std::string& what) {
    const std::string& word = Word(what);
    double value = 0;
    // The whole word must be consumed, so "0.5s" fails at the "s". from_chars ignores the locale
    // but does accept "inf" and "nan", hence the isfinite checks for times, durations and limits.
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) Fail("expected " + what + ", got '" + word + "'");
    return value;
  }

  // The remaining words, single-spaced.
  std::string Rest(const std::string& what) {
    std::string text = Word(what);
    while (next_ < words_.size()) text += " " + words_[next_++];
    return text;
  }

  engine::Vector2 Point() {
    // Two statements fix the reading order; as arguments of one function call, x and y could be
    // read in either order.
    const double x = Number("an x coordinate");
    const double y = Number("a y coordinate");
    return {static_cast<float>(x), static_cast<float>(y)};
  }

  double Duration() {
    const double seconds = Number("a duration in seconds");
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused as well.
    if (!(seconds > 0) || !std::isfinite(seconds)) Fail("the duration must be more than 0 seconds");
    return seconds;
  }

  void WaitCondition(ScriptStep& step) {
    step.limit = Number("a time limit in seconds");
    if (!(step.limit > 0) || !std::isfinite(step.limit)) Fail("the time limit must be more than 0 seconds");
    const std::string kind = Word("ui, tappable or log");
    if (kind == "ui" || kind == "tappable") {
      step.condition = kind == "ui" ? ScriptStep::Condition::UiPath : ScriptStep::Condition::TappableUi;
      step.path = Word("a UI path");
    } else if (kind == "log") {
      step.condition = ScriptStep::Condition::LogLine;
      step.text = Rest("the text of a log line");
    } else {
      Fail("wait-for waits for ui, tappable or log, not '" + kind + "'");
    }
  }

  // Splits at each '+': "ctrl+alt+c" has them at 4 and 8, giving "ctrl", "alt" and, from 9 to the
  // end, "c".
  void Combo(const std::string& combo, ScriptStep& step) {
    std::vector<std::string> keys;
    std::size_t at = 0;
    while (true) {
      const auto plus = combo.find('+', at);
      keys.push_back(engine::InputState::NormalizeKey(combo.substr(at, plus - at)));
      if (plus == std::string::npos) break;
      at = plus + 1;
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if (!IsKnownKey(keys[i])) Fail("unknown key '" + keys[i] + "' in '" + combo + "'");
      // Only the last key may be something other than a modifier, so "a+b" is refused while "ctrl"
      // on its own is a valid combination.
      if (i + 1 < keys.size() && !kModifiers.contains(keys[i])) Fail("'" + keys[i] + "' is not a modifier in '" + combo + "'");
    }
    step.key = keys.back();
    keys.pop_back();
    step.modifiers = std::move(keys);
  }

  int number_;
  // Refers to the caller's string, so the parser must not outlive it.
  const std::string& source_;
  std::vector<std::string> words_;
  // Index of the next unread word; it equals words_.size() when the line is used up.
  std::size_t next_ = 0;
};

}  // namespace

Script Script::Parse(std::string_view text, const std::string& source) {
  Script script;
  int number = 0;
  double earliest = 0;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // The number goes up for blank and comment lines too, so that messages name the line as an
    // editor counts it.
    LineParser parser(line, ++number, source);
    if (parser.Empty()) continue;
    script.steps_.push_back(parser.Parse(earliest));
    earliest = script.steps_.back().time;
  }
  return script;
}

Script Script::Load(const std::filesystem::path& path) {
  try {
    return Parse(engine::files::ReadAllText(path), path.string());
  } catch (const engine::FileError& error) {
    throw ScriptError(std::string("cannot read the script: ") + error.what(), 0);
  }
}

}  // namespace app
