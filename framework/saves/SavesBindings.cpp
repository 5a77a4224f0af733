/*
 * Wires the saves module into the container in four steps: the format, the writing, the records
 * and the startup. The serialization, converter and injector are built on the spot, while most
 * other objects come from factories that resolve their parts from the container. The factories of
 * each step resolve only types bound in that step or an earlier one, so a new dependency should
 * keep to that order. Some factories hold plain pointers to the environment's engine and
 * resources, which must be alive whenever those factories run.
 */
#include "framework/saves/SavesBindings.h"

#include "engine/core/EnumNames.h"
#include "framework/saves/AutoConflictSolver.h"
#include "framework/saves/LocalSaveWorker.h"
#include "framework/saves/SaveConverter.h"
#include "framework/saves/SaveEncryptionSettings.h"
#include "framework/saves/SaveHolder.h"
#include "framework/saves/SaveInjector.h"
#include "framework/saves/SavePacker.h"
#include "framework/saves/SaveParser.h"
#include "framework/saves/SavePipeline.h"
#include "framework/saves/SaveScheduler.h"
#include "framework/saves/SaveWorker.h"
#include "framework/saves/SaveableComponent.h"
#include "framework/saves/Saver.h"
#include "framework/saves/SavesStartup.h"

namespace Corvath::Saves {
namespace {

using engine::DiContainer;

// The id that tells the two ISaveIoWorker bindings apart; binding and resolving must both go
// through it to match.
std::string IdOf(SaveOrigin origin) { return engine::EnumToName(origin); }

void BindFormat(DiContainer& container, const SavesEnvironment& environment) {
  auto serialization = std::make_shared<Serialization>(environment.resources);
  container.Bind<Serialization>().FromInstance(serialization);
  container.Bind<IUtcClock>().FromInstance(environment.clock);
  container.Bind<ISaveParser>().FromMethod([](DiContainer& c) {
    return std::make_shared<SaveParser>(c.Resolve<Serialization>(), c.Resolve<IUtcClock>());
  }).AsSingle();
  const auto* resources = &environment.resources;
  container.Bind<ISavePacker>().FromMethod([resources] {
    return std::make_shared<SavePacker>(LoadSaveEncryptionSettings(*resources));
  }).AsSingle();
  auto converter = std::make_shared<SaveConverter>();
  // The minimum version is read here, once, from the same instance that is bound above.
  converter->AddConverter(std::make_shared<DropOlderSavesConverter>(serialization->MinimumVersion()));
  container.Bind<ISaveConverter>().FromInstance(converter);
  // SaveWorker resolves the same single packer and parser, so both sides share one set of
  // encryption settings.
  container.Bind<SavePipeline>().FromMethod([](DiContainer& c) {
    return std::make_shared<SavePipeline>(c.Resolve<ISavePacker>(), c.Resolve<ISaveConverter>(),
                                          c.Resolve<ISaveParser>());
  }).AsSingle();
}

void BindWriting(DiContainer& container, const SavesEnvironment& environment) {
  const auto saveFile = environment.dataFolder / LocalSaveWorker::FileName;
  // Each origin gets a LocalSaveWorker of its own over the same path, and only the id differs. The
  // path is captured by copy, so these factories need nothing from the environment later.
  for (const auto origin : {SaveOrigin::Remote, SaveOrigin::Local}) {
    container.Bind<ISaveIoWorker>().WithId(IdOf(origin)).FromMethod([saveFile] {
      return std::make_shared<LocalSaveWorker>(saveFile);
    }).AsSingle();
  }
  auto* engine = &environment.engine;
  container.Bind<ISaveWorker>().FromMethod([engine](DiContainer& c) {
    auto worker = std::make_shared<SaveWorker>(engine->Async(), c.Resolve<ISaveIoWorker>(IdOf(SaveOrigin::Local)),
                                               c.Resolve<ISaveIoWorker>(IdOf(SaveOrigin::Remote)),
                                               c.Resolve<ISavePacker>(), c.Resolve<ISaveParser>());
    // SaveWorker's destructor does not flush, so this handler is what waits for saves still being
    // packed at quitting. The weak pointer keeps the handler from prolonging the worker's life;
    // when the worker is already gone, nothing is done.
    engine->OnQuitting([weak = std::weak_ptr<SaveWorker>(worker)] {
      if (auto live = weak.lock()) live->Flush();
    });
    return worker;
  }).AsSingle();
}

void BindRecords(DiContainer& container, const SavesEnvironment& environment) {
  container.Bind<ISaveablesRegistry>().To<SaveablesRegistry>().AsSingle();
  auto injector = std::make_shared<SaveInjector>();
  // Filled before it is bound, so that nobody can resolve an injector without its record types.
  injector->AutoRegisterSaves(SaveComponentTable::Global());
  container.Bind<ISaveInjector>().FromInstance(injector);
  container.Bind<ISaveContext>().To<SaveContext>().AsSingle();
  container.Bind<ISaver>().FromMethod([](DiContainer& c) {
    return std::make_shared<Saver>(c.Resolve<ISaveablesRegistry>(), c.Resolve<ISaveInjector>(),
                                   c.Resolve<Serialization>(), c.Resolve<IUtcClock>(), c.Resolve<ISaveWorker>());
  }).AsSingle();
  auto* engine = &environment.engine;
  // One binding serves all four types, so that they lead to the same scheduler; a binding for each
  // would give them separate state.
  container.Bind<SaveScheduler, ISaveScheduler, ISaveHolding, ISaveCommits>().FromMethod([engine](DiContainer& c) {
    return std::make_shared<SaveScheduler>(*engine, c.Resolve<ISaveContext>(), c.Resolve<ISaveWorker>(),
                                           c.Resolve<ISaver>());
  }).AsSingle();
  // Persistent services depend on this bundle, and through the scheduler on the saver. The saver
  // reaches them only through the registry they join in Initialize; resolving them in its factory
  // would close a circle.
  container.Bind<SaveableServices>().FromMethod([](DiContainer& c) {
    return std::make_shared<SaveableServices>(SaveableServices{c.Resolve<ISaveScheduler>(),
                                                               c.Resolve<ISaveablesRegistry>(), c.Resolve<IUtcClock>()});
  }).AsSingle();
}

void BindStartup(DiContainer& container) {
  container.Bind<SaveHolder>().AsSingle();
  container.Bind<IAutoConflictSolver>().To<AutoConflictSolver>().AsSingle();
  container.Bind<SavesStartup>().FromMethod([](DiContainer& c) {
    // Both workers have the same type, so the compiler would not notice them swapped: the field
    // name and the id must agree. Designated initializers must also follow the order in which
    // Services declares its fields.
    return std::make_shared<SavesStartup>(SavesStartup::Services{
        .remoteWorker = c.Resolve<ISaveIoWorker>(IdOf(SaveOrigin::Remote)),
        .localWorker = c.Resolve<ISaveIoWorker>(IdOf(SaveOrigin::Local)),
        .conflictSolver = c.Resolve<IAutoConflictSolver>(),
        .pipeline = c.Resolve<SavePipeline>(),
        .holder = c.Resolve<SaveHolder>(),
        .saver = c.Resolve<ISaver>(),
        .context = c.Resolve<ISaveContext>(),
    });
  }).AsSingle();
}

}  // namespace

void BindSaves(DiContainer& container, const SavesEnvironment& environment) {
  BindFormat(container, environment);
  BindWriting(container, environment);
  BindRecords(container, environment);
  BindStartup(container);
}

}  // namespace Corvath::Saves
