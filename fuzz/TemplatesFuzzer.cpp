// JSON templates (packaged under UI/, or replaced through the resource overlay), built with the
// framework's template component types and then destroyed. A template that cannot be built is a
// TemplateError naming it, which leaves nothing behind.
#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/loop/Engine.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateInstantiator.h"
#include "engine/ui/UiTemplateTypes.h"
#include "framework/Scripts/Utils/UtilsComponentTypes.h"
#include "framework/Shared/Tools/ToolsComponentTypes.h"
#include "framework/Shared/Ui/Components/UiComponents.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "framework/Shared/Wallet/WalletViewTypes.h"
#include "framework/sound/SoundComponents.h"
#include "fuzz/FuzzSupport.h"

namespace {

// The types the framework's installers register, without the windows that need the application.
void RegisterFrameworkTypes(engine::ComponentRegistry& registry) {
  engine::UiTemplateTypes::Register(registry);
  Corvath::Ui::UiTemplateTypes::RegisterFrameworkTypes(registry);
  Corvath::Ui::RegisterUiComponents(registry);
  Corvath::Sound::RegisterSoundComponents(registry);
  Corvath::Utils::UtilsComponentTypes::Register(registry);
  Corvath::Tools::ToolsComponentTypes::Register(registry);
  Corvath::Wallet::WalletViewTypes::Register(registry);
}

class TemplateBuilding {
 public:
  TemplateBuilding() { RegisterFrameworkTypes(registry_); }

  void Build(const nlohmann::json& tree) {
    try {
      engine::GameObject& root = instantiator_.Instantiate(tree, nullptr, "UI/Fuzzed");
      engine_.GetWorld().Destroy(root);
    } catch (const engine::TemplateError&) {
    }
    engine_.Step();
  }

 private:
  engine::Engine engine_{engine::EngineSettings{std::make_shared<engine::ManualClock>(), 1}};
  engine::ComponentRegistry registry_;
  engine::TemplateInstantiator instantiator_{registry_};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static TemplateBuilding building;
  const auto tree = nlohmann::json::parse(fuzzing::AsText(data, size), nullptr, false);
  if (!tree.is_discarded()) building.Build(tree);
  return 0;
}
