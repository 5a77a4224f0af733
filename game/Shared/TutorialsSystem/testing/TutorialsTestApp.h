#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/signals/SignalBus.h"
#include "framework/Scripts/Context/testing/TestApp.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "game/Shared/TutorialsSystem/testing/TutorialScreen.h"

namespace Game::testing {

// What the tutorials' test apps share: the window framework on a portrait screen with the shell's views and
// the tutorial views registered, its signal bus and window builder, and a trace of the signals fired.
class TutorialsTestApp {
 public:
  TutorialsTestApp(const TutorialsTestApp&) = delete;
  TutorialsTestApp& operator=(const TutorialsTestApp&) = delete;

  engine::DiContainer& Container() { return app_.Container(); }
  engine::SignalBus& Signals() { return *signals_; }
  Corvath::Ui::UiBuilder& Windows() { return *builder_; }
  const std::vector<std::string>& Trace() const { return trace_; }
  void ClearTrace() { trace_.clear(); }
  void Seconds(double seconds) { app_.Engine().Seconds(seconds); }
  // The open window of the type, or null.
  template <class TView>
  TView* Open() const {
    return builder_->FindWindow<TView>();
  }

 protected:
  TutorialsTestApp(int screenWidth, const Corvath::Core::testing::TestApp::ResourceFiles& files);
  ~TutorialsTestApp();

  // Declares the signal; with a name, each firing is traced as that name.
  template <class TSignal>
  void Declare(std::string name) {
    signals_->DeclareSignal<TSignal>().OptionalSubscriber();
    if (!name.empty()) subscriptions_.push_back(signals_->Subscribe<TSignal>([this, name] { trace_.push_back(name); }));
  }
  // Traces each firing as the text `describe` makes of it.
  template <class TSignal, class Describe>
  void TraceAs(Describe describe) {
    subscriptions_.push_back(signals_->Subscribe<TSignal>(
        [this, describe = std::move(describe)](const TSignal& fired) { trace_.push_back(describe(fired)); }));
  }

  PortraitScreen screen_;
  Corvath::Core::testing::TestApp app_;
  std::shared_ptr<engine::SignalBus> signals_;
  std::shared_ptr<Corvath::Ui::UiBuilder> builder_;
  std::vector<std::string> trace_;
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace Game::testing
