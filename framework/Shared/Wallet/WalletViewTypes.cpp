/*
 * Teaches the component registry to build the two wallet indicators from template JSON. Each
 * configure function copies the properties into the component's fields and then injects its
 * services from the application container.
 */
#include "framework/Shared/Wallet/WalletViewTypes.h"

#include <string>

#include "framework/Scripts/Utils/TemplateProperties.h"
#include "framework/Shared/Wallet/CurrencyIndicator.h"
#include "framework/Shared/Wallet/PriceIndicator.h"

namespace Corvath::Wallet {
namespace {

using nlohmann::json;
using Utils::TemplateProperties;

void ConfigureCurrencyIndicator(CurrencyIndicator& indicator, const json& properties,
                                const engine::TemplateContext& context) {
  // The component's own value is the fallback, so a template that omits the property keeps the
  // default set in the class; duration and ease work alike.
  indicator.currencyName = properties.value("currencyName", indicator.currencyName);
  indicator.counter = TemplateProperties::ComponentAt<engine::Text>(properties, "counter", context);
  indicator.duration = properties.value("duration", indicator.duration);
  indicator.ease = TemplateProperties::Ease(properties, "ease", indicator.ease);
  TemplateProperties::InjectFromApplication(indicator);
}

void ConfigurePriceIndicator(PriceIndicator& indicator, const json& properties, const engine::TemplateContext& context) {
  indicator.text = TemplateProperties::ComponentAt<engine::Text>(properties, "text", context);
  TemplateProperties::InjectFromApplication(indicator);
}

}  // namespace

void WalletViewTypes::Register(engine::ComponentRegistry& registry) {
  // The string is what a template writes as "type", so renaming it breaks the templates that use
  // it.
  registry.Register<CurrencyIndicator>("CurrencyIndicator", ConfigureCurrencyIndicator);
  registry.Register<PriceIndicator>("PriceIndicator", ConfigurePriceIndicator);
}

}  // namespace Corvath::Wallet
