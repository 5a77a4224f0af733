/*
 * Adds the debug-log platform to the container as a single shared IAnalyticsPlatform and registers
 * the installer as an automatically installed module.
 */
#include "framework/analytics.debuglog/DebugLogAnalyticsInstaller.h"

#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "framework/analytics.debuglog/DebugLogAnalyticsPlatform.h"

namespace Corvath::Analytics {

void DebugLogAnalyticsInstaller::InstallBindings() {
  Container().Bind<IAnalyticsPlatform>().To<DebugLogAnalyticsPlatform>().AsSingle();
}

}  // namespace Corvath::Analytics

MORDANE_AUTO_INSTALLED_MODULE(Corvath::Analytics::DebugLogAnalyticsInstaller, 460)
