#pragma once

#include <memory>

#include "engine/ui/Button.h"
#include "framework/Shared/Ui/IWindowOptions.h"
#include "framework/Shared/Ui/UiBuilder.h"

namespace Corvath::Ui {

// A button's companion that opens the window T in the content scene's UI root on each click.
template <class T>
class WindowOpener : public engine::Component {
 public:
  void Inject(std::shared_ptr<UiBuilder> builder) { uiBuilder_ = std::move(builder); }

 protected:
  // The options the window opens with; none by default.
  virtual std::shared_ptr<IWindowOptions> Options() const { return nullptr; }

  void Start() override {
    if (auto* button = GetComponent<engine::Button>()) button->OnClick().AddListener([this] { Open(); });
  }

 private:
  void Open() {
    if (!uiBuilder_) return;
    if (std::shared_ptr<IWindowOptions> options = Options()) {
      uiBuilder_->CreateWindowWithOptions<T>(std::move(options), UiRootType::Local, false);
    } else {
      uiBuilder_->CreateWindow<T>(UiRootType::Local, nullptr, false);
    }
  }

  std::shared_ptr<UiBuilder> uiBuilder_;
};

}  // namespace Corvath::Ui
