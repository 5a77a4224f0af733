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
  UiRoot& root = FindRoot(rootType);
  RequireTemplate(className);
  Window& window = Instantiate(root, className, pick);
  if (withBackground || window.ShowBack()) AddBackground(root, window);
  if (options) {
    window.ShowWithOptions(std::move(options));
  } else {
    window.Show();
  }
  window.Closing().AddListener([this, alive = lifetime_.Token(), self = engine::MakeWeak(&window)] {
    if (alive) Forget(self.Get());
  });
  currentWindows_.push_back(engine::MakeWeak(&window));
  return window;
}

UiRoot& UiBuilder::FindRoot(UiRootType rootType) {
  for (UiRoot* root : Core::LoadedScenes::FindAll<UiRoot>()) {
    if (root->Type() == rootType) return *root;
  }
  throw std::runtime_error("Can not find UiRoot of type " + std::string(engine::EnumToName(rootType)));
}

void UiBuilder::RequireTemplate(const std::string& className) {
  auto cached = cache_.find(className);
  if (cached == cache_.end()) {
    const std::string path = std::string(TemplateFolder) + className;
    engine::Log::Info("loading " + path);
    const bool exists = templates_.Exists(path);
    if (exists) templates_.Load(path);  // a malformed template fails here, naming its path
    cached = cache_.emplace(className, exists).first;
  }
  if (!cached->second) throw WindowNotFoundException("No window template for " + className);
}

Window& UiBuilder::Instantiate(const UiRoot& root, const std::string& className, const Picker& pick) {
  engine::Transform* windowsParent = root.WindowsParent();
  engine::Transform* popUpsParent = root.PopUpsParent();
  if (windowsParent == nullptr || popUpsParent == nullptr) throw std::runtime_error("a UI root lost its containers");
  engine::GameObject& object = templates_.Instantiate(std::string(TemplateFolder) + className, windowsParent);
  Window* window = pick(object);
  if (window == nullptr) {
    engine::Destroy(object);
    throw WindowNotFoundException("The template UI/" + className + " holds no " + className);
  }
  if (window->IsPopup()) {
    object.GetTransform().SetParent(popUpsParent, false);
    object.GetTransform().SetAsLastSibling();
  }
  return *window;
}

void UiBuilder::AddBackground(const UiRoot& root, Window& window) {
  engine::Transform& windowTransform = window.GetGameObject().GetTransform();
  UiBackground& background = root.SpawnBackground(*windowTransform.Parent(), templates_);
  // Directly below the window in drawing order.
  background.GetGameObject().GetTransform().SetSiblingIndex(windowTransform.GetSiblingIndex());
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
}

void UiBuilder::Forget(const Window* window) {
  std::erase_if(currentWindows_, [window](const engine::WeakRef<Window>& entry) {
    return !entry || entry.Get() == window;
  });
}

std::vector<Window*> UiBuilder::CurrentWindows() {
  // Windows destroyed with their scene never raise Closing: they drop out here.
  std::erase_if(currentWindows_, [](const engine::WeakRef<Window>& entry) {
    return !entry || entry->GetGameObject().IsBeingDestroyed();
  });
  std::vector<Window*> windows;
  windows.reserve(currentWindows_.size());
  for (const auto& entry : currentWindows_) windows.push_back(entry.Get());
  return windows;
}

bool UiBuilder::IsAnyWindowsOpened() const {
  return std::any_of(currentWindows_.begin(), currentWindows_.end(), [](const engine::WeakRef<Window>& entry) {
    return entry && !entry->GetGameObject().IsBeingDestroyed();
  });
}

void UiBuilder::ShowInfoPopUp(const std::string& text) {
  auto options = std::make_shared<InfoPopUpOptions>();
  options->Text = text;
  CreateWindow<InfoPopUp>(UiRootType::Local, std::move(options), false);
}

}  // namespace Corvath::Ui
