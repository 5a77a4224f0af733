#pragma once

#include "framework/Scripts/Modules/ModuleInstaller.h"

namespace Corvath::Notifications {

// Base of the notification modules: the save signal, and the platform's provider unless one is bound.
class NotificationInstaller : public Core::Modules::ModuleInstaller {
 public:
  void InstallBindings() override;

 protected:
  virtual void InstallNotificationsProvider() = 0;
};

class AndroidNotificationsInstaller final : public NotificationInstaller {
 public:
  std::string Name() const override { return "Corvath.Notifications.Android"; }

 protected:
  void InstallNotificationsProvider() override;
};

}  // namespace Corvath::Notifications
