#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Corvath::DebugPanel {

// A named control that a module declares for the debug panel. A runtime or toggle option keeps its value in
// the preferences store under its raw name (no "local:").
class IDebugOption {
 public:
  virtual ~IDebugOption() = default;
  virtual void Init() = 0;
  virtual const std::string& Name() const = 0;
  virtual void SetName(std::string name) = 0;
};

class NamedDebugOption : public IDebugOption {
 public:
  const std::string& Name() const override { return name_; }
  void SetName(std::string name) override { name_ = std::move(name); }

 private:
  std::string name_;
};

// A number on a slider; Min <= Value <= Max after every update.
class RuntimeOption final : public NamedDebugOption {
 public:
  std::function<void(float)> OnValueChanged;
  float Min = 0.0f;
  float Max = 0.0f;
  float Default = 0.0f;
  float Value = 0.0f;

  // Starts from the stored real (Default without one).
  void Init() override;
  // Clamps, calls OnValueChanged with the clamped value, then stores Value as it stands after the callback.
  void UpdateWith(float value);
};

// An on/off switch, stored as 1 or 0.
class ToggleOption final : public NamedDebugOption {
 public:
  bool Default = false;
  bool Value = false;
  std::function<void(bool)> OnValueChanged;

  // Starts on when the stored integer is 1 (Default without one).
  void Init() override;
  void UpdateWith(bool value);
};

// A group of named buttons; stores nothing.
class InvokableOption final : public NamedDebugOption {
 public:
  struct NamedInvocation {
    std::string Name;
    std::function<void()> OnInvoked;
  };
  std::vector<NamedInvocation> InvocationsList;

  void Init() override {}
};

// The options of one kind. Registration keeps nothing: every option is accepted and the list stays empty,
// so no option is shown, initialised or stored and no callback of one runs.
template <class TOption>
class DebugOptions {
 public:
  virtual ~DebugOptions() = default;
  const std::vector<std::shared_ptr<TOption>>& Options() const { return options_; }
  void AddOption(const std::shared_ptr<TOption>& option) { (void)option; }

 private:
  std::vector<std::shared_ptr<TOption>> options_;
};

class RuntimeOptions final : public DebugOptions<RuntimeOption> {};
class ToggleOptions final : public DebugOptions<ToggleOption> {};
class InvokableOptions final : public DebugOptions<InvokableOption> {};

// Where modules declare their debug options, while they prepare at start: each kind goes to its list.
class DebugOptionsRouter {
 public:
  void Inject(std::shared_ptr<RuntimeOptions> runtime, std::shared_ptr<ToggleOptions> toggles,
              std::shared_ptr<InvokableOptions> invokables) {
    runtime_ = std::move(runtime);
    toggles_ = std::move(toggles);
    invokables_ = std::move(invokables);
  }

  void AddOption(const std::shared_ptr<RuntimeOption>& option) { runtime_->AddOption(option); }
  void AddOption(const std::shared_ptr<ToggleOption>& option) { toggles_->AddOption(option); }
  void AddOption(const std::shared_ptr<InvokableOption>& option) { invokables_->AddOption(option); }

 private:
  std::shared_ptr<RuntimeOptions> runtime_;
  std::shared_ptr<ToggleOptions> toggles_;
  std::shared_ptr<InvokableOptions> invokables_;
};

}  // namespace Corvath::DebugPanel
