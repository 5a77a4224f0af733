/*
 * Binds the two service clients to implementations that write their calls to files. Each bind
 * function first checks whether its client interface is already bound, then registers a factory
 * that builds the call log and the client from other services in the container.
 */
#include "framework/analytics/AnalyticsClientBindings.h"

#include "engine/io/DataFolder.h"
#include "engine/io/Environment.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/resources/ResourceStore.h"
#include "platform/analytics/AnalyticsServiceStandIn.h"
#include "platform/analytics/AttributionStandIn.h"

namespace Corvath::Analytics {
namespace {

// Needs the resource store and the data folder in the container: the first supplies the record
// settings, the second the folder that the file name is appended to.
std::shared_ptr<platform::analytics::AnalyticsCallLog> NewCallLog(engine::DiContainer& container,
                                                                  std::string_view fileName) {
  const auto settings =
      platform::analytics::AnalyticsRecordSettings::Load(*container.Resolve<engine::ResourceStore>(), engine::GetEnv);
  const auto folder =
      container.Resolve<engine::DataFolder>()->PathOf(platform::analytics::AnalyticsRecordSettings::FolderName);
  return std::make_shared<platform::analytics::AnalyticsCallLog>(folder / fileName, settings);
}

}  // namespace

void BindAnalyticsServiceClient(engine::DiContainer& container) {
  using platform::analytics::AnalyticsServiceStandIn;
  // The first binding wins, so a repeated call, or a client bound earlier by someone else, is left
  // as it is.
  if (container.HasBinding<platform::analytics::IAnalyticsServiceClient>()) return;
  // Both interfaces lead to one shared object. Its dependencies are resolved inside the factory,
  // so they must be bound by the time the client is first made.
  container.Bind<platform::analytics::IAnalyticsServiceClient, platform::analytics::IAppInstanceIdSource>()
      .FromMethod([](engine::DiContainer& c) {
        return std::make_shared<AnalyticsServiceStandIn>(NewCallLog(c, AnalyticsServiceStandIn::FileName),
                                                         *c.Resolve<engine::PreferencesStore>());
      })
      .AsSingle();
}

void BindAttributionClient(engine::DiContainer& container) {
  using platform::analytics::AttributionStandIn;
  if (container.HasBinding<platform::analytics::IAttributionClient>()) return;
  // Also bound under its concrete type, so code that needs more than the client interface gets the
  // same instance.
  container.Bind<platform::analytics::IAttributionClient, AttributionStandIn>()
      .FromMethod([](engine::DiContainer& c) {
        return std::make_shared<AttributionStandIn>(
            NewCallLog(c, AttributionStandIn::FileName), *c.Resolve<engine::PreferencesStore>(),
            platform::analytics::AttributionStandInSettings::Load(*c.Resolve<engine::ResourceStore>()));
      })
      .AsSingle();
}

}  // namespace Corvath::Analytics
