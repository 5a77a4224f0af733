/*
 * Binds the reporting services into the container. The database and the screen capture are bound
 * only when nobody has bound them yet, so a binding made earlier wins; the reporters and the save
 * and log providers are bound unconditionally. The database factory resolves the resource store
 * and the data folder from the container it is handed, so both must be resolvable when it runs.
 */
#include "framework/Shared/Reporting/ReportingInstaller.h"

#include "engine/io/DataFolder.h"
#include "engine/io/Environment.h"
#include "engine/resources/ResourceStore.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "framework/Shared/Reporting/BugReporter.h"
#include "framework/Shared/Reporting/LogProvider.h"
#include "framework/Shared/Reporting/SaveProvider.h"

namespace VelloricGames::Reporting {
namespace {

class ReportingInitializer final : public Corvath::Core::Modules::IModuleInitializer {
 public:
  void Prepare() override {}
};

// The renderer's capture; without a renderer (tests of other parts) one that nothing serves.
std::shared_ptr<engine::ScreenCapture> CurrentScreenCapture() {
  if (engine::ScreenCapture* current = engine::ScreenCapture::Current()) {
    // The pointer shares an empty owner, so releasing it never deletes the capture; whoever owns
    // the capture must keep it alive for as long as the container hands it out.
    return std::shared_ptr<engine::ScreenCapture>(std::shared_ptr<engine::ScreenCapture>(), current);
  }
  // Static because the lambda below returns a reference to it, which must stay valid after this
  // function returns.
  static engine::FrameBuffer nothing;
  return std::make_shared<engine::ScreenCapture>([]() -> const engine::FrameBuffer& { return nothing; },
                                                 [](engine::Sprite) {});
}

}  // namespace

std::shared_ptr<Corvath::Core::Modules::IModuleInitializer> ReportingInstaller::ModuleInitializer() {
  return std::make_shared<ReportingInitializer>();
}

void ReportingInstaller::InstallBindings() {
  engine::DiContainer& container = Container();
  if (!container.HasBinding<platform::RealtimeDatabase>()) {
    container.Bind<platform::RealtimeDatabase>()
        .FromMethod([](engine::DiContainer& c) {
          const auto settings = platform::RealtimeDatabaseSettings::Load(*c.Resolve<engine::ResourceStore>(), engine::GetEnv);
          return platform::RealtimeDatabase::Open(settings, c.Resolve<engine::DataFolder>()->Root());
        })
        .AsSingle();
  }
  if (!container.HasBinding<engine::ScreenCapture>()) {
    container.Bind<engine::ScreenCapture>().FromMethod([](engine::DiContainer&) { return CurrentScreenCapture(); }).AsSingle();
  }
  container.BindInterfacesAndSelfTo<BugReporter, IUserReporter>().AsSingle();
  container.BindInterfacesAndSelfTo<FeedbackReporter, IUserReporter>().AsSingle();
  container.BindInterfacesTo<SaveProvider, ISaveProvider>().AsSingle();
  container.BindInterfacesTo<LogProvider, ILogProvider, engine::IInitializable, engine::ITickable>().AsSingle().NonLazy();
}

}  // namespace VelloricGames::Reporting

MORDANE_AUTO_INSTALLED_MODULE(VelloricGames::Reporting::ReportingInstaller, 320)
