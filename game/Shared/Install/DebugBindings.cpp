/*
 * Binds the records through which debug tools reach both modes' stage goals. A template adapter
 * gives the two unrelated saver types one interface, and a pointer to member tells it which
 * configured step belongs to its mode. The factory makes both adapters together, and they share
 * one configuration object.
 */
#include "game/Shared/Install/DebugBindings.h"

#include <memory>

#include "game/ShapesGame/Stages/MordaneStageProgressSaver.h"
#include "game/Shared/Configs/MordaneConfigs.h"
#include "game/Shared/Debug/HotKeyDebugTicker.h"
#include "game/Shared/Debug/StageLengthRecords.h"
#include "game/SortGame/Boosters/SortStageProgressSaver.h"

namespace Game::Debug {
namespace {

// A mode's stage record through its saver; the configured step is read from the live configuration.
template <class TSaver>
class SaverStageLengthRecord final : public IStageLengthRecord {
 public:
  // `step` must not be null: ConfiguredStep() dereferences it unchecked.
  SaverStageLengthRecord(std::shared_ptr<TSaver> saver, std::shared_ptr<MordaneConfigs> configs,
                         std::int32_t StagedProgressConfig::*step)
      : saver_(std::move(saver)), configs_(std::move(configs)), step_(step) {}

  // Hands out the saver's own record, not a copy, so a caller changes it in place and then calls
  // Save().
  StageGoals& Goals() override { return saver_->CurrentSave(); }
  // The step is looked up at each call, so a value changed in the configuration shows without
  // remaking the record.
  std::int32_t ConfiguredStep() const override { return configs_->StagedProgressConfig.*step_; }
  void Save() override { saver_->Save(); }

 private:
  std::shared_ptr<TSaver> saver_;
  std::shared_ptr<MordaneConfigs> configs_;
  std::int32_t StagedProgressConfig::*step_;
};

}  // namespace

void BindGameDebugServices(engine::DiContainer& container) {
  // Made when the stages window first opens, from the modes' savers.
  container.Bind<StageLengthRecords>()
      .FromMethod([](engine::DiContainer& c) {
        auto configs = c.Resolve<MordaneConfigs>();
        return std::make_shared<StageLengthRecords>(StageLengthRecords{
            .Sort = std::make_shared<SaverStageLengthRecord<SortStageProgressSaver>>(
                c.Resolve<SortStageProgressSaver>(), configs, &StagedProgressConfig::SortStagedProgressStep),
            .Mordane = std::make_shared<SaverStageLengthRecord<Shapes::MordaneStageProgressSaver>>(
                c.Resolve<Shapes::MordaneStageProgressSaver>(), configs,
                &StagedProgressConfig::MordaneStagedProgressStep)});
      })
      .AsSingle();
#ifdef MORDANE_DEVELOPMENT
  // NonLazy() has the ticker made without anyone resolving it, as nothing here asks for it.
  container.BindInterfacesAndSelfTo<HotKeyDebugTicker, engine::ITickable>().AsSingle().NonLazy();
#endif
}

}  // namespace Game::Debug
