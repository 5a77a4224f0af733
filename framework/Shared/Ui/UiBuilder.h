#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/TypeName.h"
#include "engine/di/Injection.h"
#include "engine/templates/TemplateStore.h"
#include "framework/Scripts/Flow/BinderExtensions.h"
#include "framework/Shared/Ui/IWindowsChecker.h"
#include "framework/Shared/Ui/UiRootType.h"
#include "framework/Shared/Ui/WindowNotFoundException.h"
#include "framework/Shared/Ui/Window.h"

namespace Corvath::Ui {

class UiRoot;

// Creates windows from their templates ("UI/" + class name) under the UI roots of the loaded scenes, with a
// background when asked or when the template wants one, and keeps the list of open windows. Main thread.
class UiBuilder final : public IWindowsChecker {
 public:
  static constexpr std::string_view TemplateFolder = "UI/";

  using Inject = engine::Constructor<engine::TemplateStore&>;
  explicit UiBuilder(engine::TemplateStore& templates) : templates_(templates) {}

  // Shows the new window (with options when given) and lists it. Throws when no active root of the type
  // exists (nothing is loaded then) or when the class has no template (WindowNotFoundException).
  template <class T>
  T& CreateWindow(UiRootType rootType, std::shared_ptr<IWindowOptions> options = nullptr, bool withBackground = false) {
    Window& window = Create(rootType, Commands::BinderExtensions::ShortName(engine::TypeName<T>()), std::move(options),
                            withBackground, [](engine::GameObject& object) -> Window* { return object.GetComponent<T>(); });
    return static_cast<T&>(window);
  }
  template <class T>
  T& CreateWindowWithOptions(std::shared_ptr<IWindowOptions> options, UiRootType rootType, bool withBackground = false) {
    return CreateWindow<T>(rootType, std::move(options), withBackground);
  }

  // The open windows in creation order, as a copy; windows already destroyed are left out.
  std::vector<Window*> CurrentWindows();
  // The first open window of class T, or null.
  template <class T>
  T* FindWindow() {
    for (Window* window : CurrentWindows()) {
      if (auto* found = dynamic_cast<T*>(window)) return found;
    }
    return nullptr;
  }
  bool IsAnyWindowsOpened() const override;

  void ShowInfoPopUp(const std::string& text);

 private:
  using Picker = std::function<Window*(engine::GameObject&)>;

  Window& Create(UiRootType rootType, const std::string& className, std::shared_ptr<IWindowOptions> options,
                 bool withBackground, const Picker& pick);
  static UiRoot& FindRoot(UiRootType rootType);
  void RequireTemplate(const std::string& className);
  Window& Instantiate(const UiRoot& root, const std::string& className, const Picker& pick);
  engine::GameObject& AddBackground(const UiRoot& root, Window& window);
  void Forget(const Window* window);

  engine::TemplateStore& templates_;
  // The classes whose template was found; a found template is looked up once.
  std::set<std::string, std::less<>> found_;
  std::vector<engine::WeakRef<Window>> currentWindows_;
  engine::Lifetime lifetime_;  // windows may close after the builder is gone
};

}  // namespace Corvath::Ui
