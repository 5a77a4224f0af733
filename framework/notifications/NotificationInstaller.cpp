/*
 * Binds the notification services into the container: the save signal first, then, if no provider
 * is bound yet, the device clock, the notification centre and the provider built on them.
 */
#include "framework/notifications/NotificationInstaller.h"

#include "engine/io/AsyncFileWriter.h"
#include "engine/io/DataFolder.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "framework/notifications/AndroidNotificationsProvider.h"

namespace Corvath::Notifications {

void NotificationInstaller::InstallBindings() {
  DeclareSignal<SaveNotifications>();
  // A provider bound earlier is kept, and then the clock and the centre are not bound here either.
  // The signal is declared in both cases.
  if (!Container().HasBinding<INotificationsProvider>()) InstallNotificationsProvider();
}

void AndroidNotificationsInstaller::InstallNotificationsProvider() {
  if (!Container().HasBinding<platform::notifications::IDeviceClock>()) {
    Container().Bind<platform::notifications::IDeviceClock>().To<platform::notifications::SystemDeviceClock>().AsSingle();
  }
  Container().Bind<platform::notifications::LocalNotificationCenter>()
      .FromMethod([](engine::DiContainer& container) {
        return std::make_shared<platform::notifications::LocalNotificationCenter>(
            container.Resolve<engine::DataFolder>()->Root(), *container.Resolve<engine::AsyncFileWriter>());
      })
      .AsSingle();
  // One instance answers for both the class and its interface, so all users share the same lists.
  Container().BindInterfacesAndSelfTo<AndroidNotificationsProvider, INotificationsProvider>().AsSingle();
}

}  // namespace Corvath::Notifications

MORDANE_AUTO_INSTALLED_MODULE(Corvath::Notifications::AndroidNotificationsInstaller, 350)
