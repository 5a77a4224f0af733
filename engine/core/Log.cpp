/*
 * Keeps the process-wide listener list and console level in one shared state. Write prints the
 * line first, then takes the current list under the lock and calls its listeners after the lock is
 * released. Adding or removing a listener builds a new list and swaps it in, so a list that a
 * writer already holds does not change under it.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct Registration {
  Log::ListenerId id;
  Log::Listener listener;
};
using Registrations = std::vector<Registration>;

struct LogState {
  std::mutex mutex;
  std::shared_ptr<const Registrations> listeners = std::make_shared<Registrations>();
  Log::ListenerId nextId = 1;
  std::atomic<int> consoleLevel{static_cast<int>(LogLevel::Info)};
  std::mutex consoleMutex;
};

LogState& State() {
  // A function-local static is built at its first use, even when several threads or another file's
  // static initialiser log first.
  static LogState state;
  return state;
}

void WriteToConsole(const LogEntry& entry) {
  auto& state = State();
  if (static_cast<int>(entry.level) < state.consoleLevel.load()) return;
  // This mutex is separate from the listener mutex, so a slow stderr does not hold up adding or
  // removing listeners.
  std::lock_guard lock(state.consoleMutex);
  std::fprintf(stderr, "%-7s %s\n", ToString(entry.level).data(), entry.message.c_str());
}

}  // namespace

std::string_view ToString(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "DEBUG";
    case LogLevel::Info: return "INFO";
    case LogLevel::Warning: return "WARNING";
    case LogLevel::Error: return "ERROR";
  }
  return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
  LogEntry entry{level, std::string(message)};
  WriteToConsole(entry);
  std::shared_ptr<const Registrations> listeners;
  {
    std::lock_guard lock(State().mutex);
    listeners = State().listeners;
  }
  // The local pointer keeps this list alive, so a listener may remove itself while it runs. One
  // removed by another thread after the copy was taken can still get this line.
  for (const auto& registration : *listeners) registration.listener(entry);
}

void Log::Exception(const std::exception& error) { Error(error.what()); }

void Log::Exception(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    Exception(e);
  } catch (...) {
    Error("unknown exception");
  }
}

Log::ListenerId Log::AddListener(Listener listener) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  auto next = std::make_shared<Registrations>(*state.listeners);
  // Ids start at 1 and are not reused, so 0 can stand for "no listener".
  const ListenerId id = state.nextId++;
  next->push_back({id, std::move(listener)});
  state.listeners = std::move(next);
  return id;
}

void Log::RemoveListener(ListenerId id) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  auto next = std::make_shared<Registrations>(*state.listeners);
  std::erase_if(*next, [id](const Registration& r) { return r.id == id; });
  state.listeners = std::move(next);
}

void Log::SetConsoleLevel(LogLevel level) { State().consoleLevel.store(static_cast<int>(level)); }

}  // namespace engine
