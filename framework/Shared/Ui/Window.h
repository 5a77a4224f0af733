#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/ui/UiEvent.h"
#include "framework/Scripts/Flow/BinderExtensions.h"
#include "framework/Shared/Ui/IWindowOptions.h"
#include "framework/Shared/Ui/UiElement.h"
#include "framework/Shared/Ui/UiFader.h"

namespace Corvath::Ui {

// A screen or pop-up built from the template "UI/" + its class name. It opens and closes through the fader on
// its object (an instant one when the template has none) and is destroyed once closed.
class Window : public UiElement {
 public:
  bool ShowBack() const { return showBackground_; }
  void SetShowBackground(bool show) { showBackground_ = show; }

  virtual bool CloseOnBackgroundClick() const { return false; }
  virtual bool TransparentBack() const { return false; }
  virtual bool IsStatic() const { return false; }
  virtual bool IsPopup() const { return false; }

  // Activates the object, raises Opening and fades in; Opened follows when the fade-in ends. A fade still
  // running is stopped. Does nothing once the window is closing.
  void Show();
  // Fades out and deactivates the object; the window stays listed and raises no event. Does nothing once the
  // window is closing.
  virtual void Hide();
  // Raises Closing, fades out, raises Closed and destroys the object. Does nothing for a static window, a
  // window already closing, or one whose object is going.
  void Close();
  virtual void ShowWithOptions(std::shared_ptr<IWindowOptions> options);
  bool IsClosing() const { return closing_; }
  // From Show until its fade-in ends (Opened).
  bool IsOpening() const { return fadingIn_; }

  engine::UiEvent<>& Opening() { return opening_; }
  engine::UiEvent<>& Opened() { return opened_; }
  engine::UiEvent<>& Closing() { return closingEvent_; }
  engine::UiEvent<>& Closed() { return closed_; }

  UiFader& Fader();
  // "Name (Class)", as the log names a window.
  std::string Describe() const;

 protected:
  void Awake() override;
  virtual void OnWindowOpened() {}
  virtual void BeforeClosing() {}

 private:
  bool showBackground_ = false;
  bool closing_ = false;
  bool fadingIn_ = false;
  UiFader* fader_ = nullptr;
  engine::UiEvent<> opening_;
  engine::UiEvent<> opened_;
  engine::UiEvent<> closingEvent_;
  engine::UiEvent<> closed_;
};

// A window filled from an options record of type TOptions: showing with options stores them, shows the
// window and then calls Prepare.
template <class TOptions>
class TypedWindow : public Window {
 public:
  const std::shared_ptr<TOptions>& Options() const { return options_; }

  void ShowWithOptions(std::shared_ptr<IWindowOptions> options) override {
    if (!options) options = DefaultOptions();
    auto typed = std::dynamic_pointer_cast<TOptions>(options);
    if (!typed) {
      const IWindowOptions& given = *options;
      engine::Log::Error("Error while opening window " + Describe() + ": options must have type " +
                         Commands::BinderExtensions::ShortName(engine::TypeName<TOptions>()) + " but have " +
                         Commands::BinderExtensions::ShortName(engine::DemangledName(typeid(given))));
      return;
    }
    options_ = std::move(typed);
    Show();
    Prepare();
  }

  virtual bool ViewModelRequired() const { return true; }

 protected:
  virtual std::shared_ptr<TOptions> DefaultOptions() const { return std::make_shared<TOptions>(); }
  virtual void Prepare() = 0;

 private:
  std::shared_ptr<TOptions> options_;
};

}  // namespace Corvath::Ui
