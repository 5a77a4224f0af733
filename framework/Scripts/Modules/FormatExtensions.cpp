/*
 * Chooses a log writer for a format and severity and returns it as a callable, so the choice is
 * made once and the writer can be reused. Engine messages go to the engine log, TeamCity messages
 * to standard output as service messages.
 */
#include "framework/Scripts/Modules/FormatExtensions.h"

#include <iostream>
#include <stdexcept>

#include "engine/core/Log.h"

namespace Corvath::Core::Modules {
namespace {

[[noreturn]] void ThrowBadFormat() {
  throw std::invalid_argument("Invalid log format or severity (Parameter 'format')");
}

LogMethod EngineMethod(MessageSeverity severity) {
  switch (severity) {
    case MessageSeverity::Log:
      return [](std::string_view text) { engine::Log::Info(text); };
    case MessageSeverity::Warning:
      return [](std::string_view text) { engine::Log::Warning(text); };
    case MessageSeverity::Error:
      return [](std::string_view text) { engine::Log::Error("<color=red>" + std::string(text) + "</color>"); };
  }
  // Reached only by a value outside the enumeration, since each case above returns.
  ThrowBadFormat();
}

LogMethod TeamCityMethod(MessageSeverity severity) {
  // The ending closes the quoted text and the message; the returned writer keeps its own copy. A
  // warning "low" prints ##teamcity[message text='low' status='WARNING'].
  std::string ending;
  switch (severity) {
    case MessageSeverity::Log:
      ending = "']";
      break;
    case MessageSeverity::Warning:
      ending = "' status='WARNING']";
      break;
    case MessageSeverity::Error:
      ending = "' status='ERROR']";
      break;
    default:
      ThrowBadFormat();
  }
  return [ending](std::string_view text) {
    std::cout << "##teamcity[message text='" << FormatExtensions::EscapeTeamCity(text) << ending << '\n';
  };
}

}  // namespace

LogMethod FormatExtensions::GetLogMethod(LogFormat format, MessageSeverity severity) {
  switch (format) {
    case LogFormat::Engine:
      return EngineMethod(severity);
    case LogFormat::TeamCity:
      return TeamCityMethod(severity);
  }
  ThrowBadFormat();
}

// Escapes the characters that would end the quoted value or break the line: "it's [ok]" becomes
// "it|'s |[ok|]". The bar is doubled because it is the escape sign itself.
std::string FormatExtensions::EscapeTeamCity(std::string_view text) {
  std::string escaped;
  // A lower bound only; each escaped character adds one more.
  escaped.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '|':
        escaped += "||";
        break;
      case '\'':
        escaped += "|'";
        break;
      case '\n':
        escaped += "|n";
        break;
      case '\r':
        escaped += "|r";
        break;
      case '[':
        escaped += "|[";
        break;
      case ']':
        escaped += "|]";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

}  // namespace Corvath::Core::Modules
