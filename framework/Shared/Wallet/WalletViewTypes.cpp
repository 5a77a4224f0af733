#include "framework/Shared/Wallet/WalletViewTypes.h"

#include <stdexcept>
#include <string>

#include "engine/templates/TemplateInstantiator.h"
#include "framework/Scripts/Context/AppContext.h"
#include "framework/Shared/Wallet/CurrencyIndicator.h"
#include "framework/Shared/Wallet/PriceIndicator.h"

namespace Corvath::Wallet {
namespace {

using nlohmann::json;

void InjectFromApplication(auto& component) {
  if (Core::AppContext* app = Core::AppContext::Current()) app->Container().Inject(component);
}

engine::WeakRef<engine::Text> TextAt(const json& properties, const char* key, const engine::TemplateContext& context) {
  if (!properties.contains(key)) return {};
  return engine::MakeWeak(&context.RequireComponent<engine::Text>(properties[key].get<std::string>()));
}

void ConfigureCurrencyIndicator(CurrencyIndicator& indicator, const json& properties,
                                const engine::TemplateContext& context) {
  indicator.currencyName = properties.value("currencyName", indicator.currencyName);
  indicator.counter = TextAt(properties, "counter", context);
  indicator.duration = properties.value("duration", indicator.duration);
  if (properties.contains("ease")) {
    const auto ease = engine::ParseEase(properties["ease"].get<std::string>());
    if (!ease) throw std::invalid_argument("unknown ease");
    indicator.ease = *ease;
  }
  InjectFromApplication(indicator);
}

void ConfigurePriceIndicator(PriceIndicator& indicator, const json& properties, const engine::TemplateContext& context) {
  indicator.text = TextAt(properties, "text", context);
  InjectFromApplication(indicator);
}

}  // namespace

void WalletViewTypes::Register(engine::ComponentRegistry& registry) {
  registry.Register<CurrencyIndicator>("CurrencyIndicator", ConfigureCurrencyIndicator);
  registry.Register<PriceIndicator>("PriceIndicator", ConfigurePriceIndicator);
}

}  // namespace Corvath::Wallet
