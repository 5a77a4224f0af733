#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/signals/SignalBus.h"
#include "framework/Scripts/Context/testing/TestApp.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "framework/Shared/Ui/UiInstaller.h"
#include "framework/Shared/Ui/testing/PackagedFiles.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/Views/Windows/ShellWindows.h"

namespace Game::testing {

// An application with the window framework, the shell's template types and the packaged templates of the
// given windows over both UI roots; the test binds the services the windows need, then opens them.
class WindowTestApp {
 public:
  explicit WindowTestApp(std::initializer_list<const char*> templates);

  engine::DiContainer& Container() { return app_.Container(); }
  engine::testing::TestEngine& Engine() { return app_.Engine(); }
  engine::SignalBus& Signals() { return *signals_; }
  Corvath::Ui::UiBuilder& Windows() { return *builder_; }
  // For template types beyond the shell's windows and views.
  engine::ComponentRegistry& Components() { return app_.Services().Components; }

  template <class T>
  T& Open(Corvath::Ui::UiRootType root = Corvath::Ui::UiRootType::Local) {
    T& window = builder_->CreateWindow<T>(root);
    app_.Engine().Frame();
    return window;
  }
  // Presses the button at the path below the window's object.
  void Press(const Corvath::Ui::Window& window, const std::string& path);
  // Records each firing of the signal by name, in the shared trace.
  template <class T>
  void Trace(std::string name) {
    subscriptions_.push_back(signals_->Subscribe<T>([this, name] { trace.push_back(name); }));
  }
  template <class T, class F>
  void Subscribe(F handler) {
    subscriptions_.push_back(signals_->Subscribe<T>(std::move(handler)));
  }
  template <class T>
  void Declare() {
    if (!signals_->IsDeclared<T>()) signals_->DeclareSignal<T>();
  }

  std::vector<std::string> trace;

 private:
  Corvath::Core::testing::TestApp app_;
  std::shared_ptr<engine::SignalBus> signals_;
  std::shared_ptr<Corvath::Ui::UiBuilder> builder_;
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace Game::testing
