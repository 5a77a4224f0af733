/*
 * Binds a single Analytics under its own type and its two interfaces, created without waiting for
 * something to ask for it.
 */
#include "framework/analytics/AnalyticsInstaller.h"

#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "framework/analytics/Analytics.h"

namespace Corvath::Analytics {

void AnalyticsInstaller::InstallBindings() {
  Container().BindInterfacesAndSelfTo<Analytics, IAnalytics, engine::IInitializable>().AsSingle().NonLazy();
}

}  // namespace Corvath::Analytics

MORDANE_AUTO_INSTALLED_MODULE(Corvath::Analytics::AnalyticsInstaller, 130)
