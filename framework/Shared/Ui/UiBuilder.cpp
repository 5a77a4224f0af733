/*
 * Builds a window in fixed steps: find the root, check the template, instantiate it, add a
 * background if wanted, show the window and only then list it. An exception on the way leaves
 * nothing listed, and objects already made are destroyed. The list holds weak references: an entry
 * leaves when its window raises Closing, or is pruned when CurrentWindows finds it dead.
 */
#include "framework/Shared/Ui/UiBuilder.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "framework/Scripts/Context/LoadedScenes.h"
#include "framework/Shared/Ui/InfoPopUp.h"
#include "framework/Shared/Ui/UiRoot.h"

namespace Corvath::Ui {

Window& UiBuilder::Create(UiRootType rootType, const std::string& className, std::shared_ptr<IWindowOptions> options,
                          bool withBackground, const Picker& pick) {
  // Root and template are checked before an object is made, so a failure in either has nothing to
  // undo.
  UiRoot& root = FindRoot(rootType);
  RequireTemplate(className);
  Window& window = Instantiate(root, className, pick);
  engine::GameObject* background = nullptr;
  try {
    // The background comes before Show, so a window that closes while it is being shown already
    // has the listener that removes it.
    if (withBackground || window.ShowBack()) background = &AddBackground(root, window);
    if (options) {
      window.ShowWithOptions(std::move(options));
    } else {
      window.Show();
    }
  } catch (...) {
    // Never listed, so nothing would ever close it.
    if (background != nullptr) engine::Destroy(*background);
    engine::Destroy(window.GetGameObject());
    throw;
  }
  window.Closing().AddListener([this, alive = lifetime_.Token(), self = engine::MakeWeak(&window)] {
    if (alive) Forget(self.Get());
  });
  // Listeners that run during Show do not find the new window in CurrentWindows yet.
  currentWindows_.push_back(engine::MakeWeak(&window));
  return window;
}

// Returns the first loaded root of the type and throws when there is none, so callers need no null
// check.
UiRoot& UiBuilder::FindRoot(UiRootType rootType) {
  for (UiRoot* root : Core::LoadedScenes::FindAll<UiRoot>()) {
    if (root->Type() == rootType) return *root;
  }
  throw std::runtime_error("Can not find UiRoot of type " + std::string(engine::EnumToName(rootType)));
}

void UiBuilder::RequireTemplate(const std::string& className) {
  // The set holds only names whose load succeeded; a malformed template is therefore loaded, and
  // fails, again on the next call.
  if (found_.contains(className)) return;
  const std::string path = std::string(TemplateFolder) + className;
  engine::Log::Info("loading " + path);
  // A missing template is looked up again next time: an overlay may bring it.
  if (!templates_.Exists(path)) throw WindowNotFoundException("No window template for " + className);
  templates_.Load(path);  // a malformed template fails here, naming its path
  found_.insert(className);
}

Window& UiBuilder::Instantiate(const UiRoot& root, const std::string& className, const Picker& pick) {
  engine::Transform* windowsParent = root.WindowsParent();
  engine::Transform* popUpsParent = root.PopUpsParent();
  if (windowsParent == nullptr || popUpsParent == nullptr) throw std::runtime_error("a UI root lost its containers");
  engine::GameObject& object = templates_.Instantiate(std::string(TemplateFolder) + className, windowsParent);
  // pick returns the component of the requested class, which is what makes the static_cast in
  // CreateWindow valid.
  Window* window = pick(object);
  if (window == nullptr) {
    engine::Destroy(object);
    throw WindowNotFoundException("The template UI/" + className + " holds no " + className);
  }
  // Whether it is a pop-up is known only once the object exists, so it starts under the windows
  // and moves over here. As last sibling it draws above earlier pop-ups.
  if (window->IsPopup()) {
    object.GetTransform().SetParent(popUpsParent, false);
    object.GetTransform().SetAsLastSibling();
  }
  return *window;
}

engine::GameObject& UiBuilder::AddBackground(const UiRoot& root, Window& window) {
  engine::Transform& windowTransform = window.GetGameObject().GetTransform();
  // Uses the window's current parent, so it must follow the move of a pop-up in Instantiate. With
  // the window at index 3, the background takes 3 and the window shifts to 4.
  UiBackground& background = root.SpawnBackground(*windowTransform.Parent(), templates_);
  // Directly below the window in drawing order.
  background.GetGameObject().GetTransform().SetSiblingIndex(windowTransform.GetSiblingIndex());
  // The window is asked once, here; if its answer changes later, this background does not follow.
  if (window.CloseOnBackgroundClick()) {
    background.SetClickAction([self = engine::MakeWeak(&window)] {
      if (self) self->Close();
    });
  }
  if (window.TransparentBack() && background.GetImage() != nullptr) {
    background.GetImage()->SetColor(engine::Color{0, 0, 0, 0});
  }
  window.Closing().AddListener([back = engine::MakeWeak(&background.GetGameObject())] {
    if (back) engine::Destroy(*back.Get());
  });
  return background.GetGameObject();
}

// Entries of dead windows go as well; with a null argument that is all this does.
void UiBuilder::Forget(const Window* window) {
  std::erase_if(currentWindows_, [window](const engine::WeakRef<Window>& entry) {
    return !entry || entry.Get() == window;
  });
}

std::vector<Window*> UiBuilder::CurrentWindows() {
  // Windows destroyed with their scene never raise Closing: they drop out here.
  std::erase_if(currentWindows_, [](const engine::WeakRef<Window>& entry) {
    // A destroyed object can still be reachable until the frame ends, so an intact reference alone
    // does not mean an open window.
    return !entry || entry->GetGameObject().IsBeingDestroyed();
  });
  std::vector<Window*> windows;
  windows.reserve(currentWindows_.size());
  for (const auto& entry : currentWindows_) windows.push_back(entry.Get());
  return windows;
}

// Being const, it skips dead entries and leaves their removal to CurrentWindows and Forget.
bool UiBuilder::IsAnyWindowsOpened() const {
  return std::any_of(currentWindows_.begin(), currentWindows_.end(), [](const engine::WeakRef<Window>& entry) {
    return entry && !entry->GetGameObject().IsBeingDestroyed();
  });
}

void UiBuilder::ShowInfoPopUp(const std::string& text) {
  auto options = std::make_shared<InfoPopUpOptions>();
  options->Text = text;
  // Needs a local root among the loaded scenes; without one this throws.
  CreateWindow<InfoPopUp>(UiRootType::Local, std::move(options), false);
}

}  // namespace Corvath::Ui
