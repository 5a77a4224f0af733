#pragma once

#include <memory>
#include <vector>

#include "engine/signals/SignalBus.h"
#include "engine/templates/TemplateStore.h"
#include "framework/Scripts/Flow/Command.h"
#include "framework/Scripts/Flow/LockableCommand.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "game/Shared/Challenges/IChallengeTutorialServices.h"
#include "game/Shared/Challenges/IChallengeWindows.h"
#include "game/Shared/Configs/MordaneConfigs.h"
#include "game/Shared/GiftBox/GiftBoxStatus.h"
#include "game/Shared/ILevelEndMrec.h"
#include "game/Shared/IStagedProgressSystem.h"
#include "game/Shared/LevelFlow/ModeLevelParts.h"
#include "game/Shared/LevelFlow/StartupGateStatus.h"
#include "game/Shared/LevelProvider.h"
#include "game/Shared/Rank/RankSystem.h"
#include "game/Shared/GiftBox/GiftBoxSaver.h"
#include "game/Shared/IBottleSkinGiftProgress.h"

// The level loop's steps that choose and open windows.
namespace Game {

class GiftBoxWindow;

// Creates window T in the given root unless a window of class T (or derived from it) is open; the window,
// or null when one was open.
template <class T>
T* OpenUnlessOpen(Corvath::Ui::UiBuilder& builder, Corvath::Ui::UiRootType root) {
  if (builder.FindWindow<T>() != nullptr) return nullptr;
  return &builder.CreateWindow<T>(root);
}

template <class T, Corvath::Ui::UiRootType Root>
class WindowCreationStep final : public Corvath::Commands::Command {
 public:
  void Inject(std::shared_ptr<Corvath::Ui::UiBuilder> builder) { builder_ = std::move(builder); }
  engine::Task<void> Execute() override {
    OpenUnlessOpen<T>(*builder_, Root);
    co_return;
  }

 private:
  std::shared_ptr<Corvath::Ui::UiBuilder> builder_;
};

template <class T>
using WindowCreationWrapper = WindowCreationStep<T, Corvath::Ui::UiRootType::Local>;
template <class T>
using GlobalWindowCreationWrapper = WindowCreationStep<T, Corvath::Ui::UiRootType::Global>;

// A step that uses the window builder.
class WindowCommand : public Corvath::Commands::LockableCommand {
 public:
  void Inject(std::shared_ptr<Corvath::Ui::UiBuilder> builder) { builder_ = std::move(builder); }

 protected:
  Corvath::Ui::UiBuilder& Builder() const { return *builder_; }

 private:
  std::shared_ptr<Corvath::Ui::UiBuilder> builder_;
};

// Creates the home window, hidden, and prepares it; puts up the screen fader of the shell's switches,
// which stays for the rest of the run.
// The challenge list is loaded first, for the home window's challenges page.
class PrepareHomeWindowCommand final : public WindowCommand {
 public:
  void Inject(std::shared_ptr<Corvath::Ui::UiBuilder> builder, engine::TemplateStore& templates,
              std::vector<std::shared_ptr<IChallengeLevelsLoader>> challenges) {
    WindowCommand::Inject(std::move(builder));
    templates_ = &templates;
    challenges_ = challenges.empty() ? nullptr : std::move(challenges.front());
  }

 protected:
  void Perform() override;

 private:
  engine::TemplateStore* templates_ = nullptr;
  std::shared_ptr<IChallengeLevelsLoader> challenges_;
};

// Shows the home window, refreshed, with the buttons disabled until the start-up gate has passed: once it
// has, they are enabled again at once, so they work after every return home.
class ShowHomeWindow final : public Corvath::Commands::LockableCommand {
 public:
  void Inject(std::shared_ptr<Corvath::Ui::UiBuilder> builder, std::shared_ptr<engine::SignalBus> signalBus,
              std::shared_ptr<StartupGateStatus> gate) {
    builder_ = std::move(builder);
    signalBus_ = std::move(signalBus);
    gate_ = std::move(gate);
  }

 protected:
  void Perform() override;

 private:
  std::shared_ptr<Corvath::Ui::UiBuilder> builder_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<StartupGateStatus> gate_;
};

class HideHomeWindow final : public WindowCommand {
 protected:
  void Perform() override;
};

// The level-end window: the gift box window while a rank-up or stage-goal box is pending, otherwise (outside
// challenges) the level-completed window; never a second one. Each opens as its medium-rectangle variant
// when the ad rule allows it.
class OpenLevelCompletedOrGiftBoxWindowCommand final : public WindowCommand {
 public:
  static constexpr float StageAnimationDelay = 1.0f;

  void Inject(std::shared_ptr<Corvath::Ui::UiBuilder> builder, std::shared_ptr<IChallengesLevelProvider> challenges,
              std::shared_ptr<GiftBoxStatus> giftBoxes, std::shared_ptr<RankUpdateStatus> rankUpdates,
              std::shared_ptr<IRankSystem> rankSystem, std::shared_ptr<StagedProgressSystems> stagedSystems,
              std::shared_ptr<ILevelProvider> levels, std::shared_ptr<ILevelEndMrec> mrec,
              std::vector<std::shared_ptr<GiftBoxSaver>> savers,
              std::vector<std::shared_ptr<IChallengeWindows>> challengeWindows,
              std::vector<std::shared_ptr<IBottleSkinGiftProgress>> bottleSkinGift = {}) {
    WindowCommand::Inject(std::move(builder));
    challengeWindows_ = challengeWindows.empty() ? nullptr : std::move(challengeWindows.front());
    bottleSkinGift_ = bottleSkinGift.empty() ? nullptr : std::move(bottleSkinGift.front());
    mrec_ = std::move(mrec);
    saver_ = savers.empty() ? nullptr : savers.front();
    challenges_ = std::move(challenges);
    giftBoxes_ = std::move(giftBoxes);
    rankUpdates_ = std::move(rankUpdates);
    rankSystem_ = std::move(rankSystem);
    stagedSystems_ = std::move(stagedSystems);
    levels_ = std::move(levels);
  }

 protected:
  void Perform() override;

 private:
  void OpenGiftBoxWindow();
  GiftBoxWindow& CreateGiftBoxWindow();
  void OpenChallengeCompletedWindow();
  int RankUpBoxesHad() const;

  std::shared_ptr<ILevelEndMrec> mrec_;
  std::shared_ptr<IBottleSkinGiftProgress> bottleSkinGift_;
  std::shared_ptr<GiftBoxSaver> saver_;
  std::shared_ptr<IChallengeWindows> challengeWindows_;
  std::shared_ptr<IChallengesLevelProvider> challenges_;
  std::shared_ptr<GiftBoxStatus> giftBoxes_;
  std::shared_ptr<RankUpdateStatus> rankUpdates_;
  std::shared_ptr<IRankSystem> rankSystem_;
  std::shared_ptr<StagedProgressSystems> stagedSystems_;
  std::shared_ptr<ILevelProvider> levels_;
};

// The gift box of a finished jigsaw picture, over the gallery; never a second one.
class OpenJigsawGalleryGiftBoxWindowCommand final : public WindowCommand {
 public:
  void Inject(std::shared_ptr<Corvath::Ui::UiBuilder> builder, std::shared_ptr<GiftBoxStatus> giftBoxes) {
    WindowCommand::Inject(std::move(builder));
    giftBoxes_ = std::move(giftBoxes);
  }

 protected:
  void Perform() override;

 private:
  std::shared_ptr<GiftBoxStatus> giftBoxes_;
};

// The level-failed window, or its medium-rectangle variant with the ad shown a moment after it.
class OpenLevelFailedWindowCommand final : public Corvath::Commands::Command {
 public:
  static constexpr float MrecDelaySeconds = 0.2f;

  void Inject(std::shared_ptr<Corvath::Ui::UiBuilder> builder, std::shared_ptr<ILevelEndMrec> mrec) {
    builder_ = std::move(builder);
    mrec_ = std::move(mrec);
  }
  engine::Task<void> Execute() override;

 private:
  std::shared_ptr<Corvath::Ui::UiBuilder> builder_;
  std::shared_ptr<ILevelEndMrec> mrec_;
};

// The pause window of where the player is: the plain one on the home page and in the shapes mode, the
// mode's own in the sort mode. Never a second one while any pause window is open.
class OpenPauseWindowCommand final : public WindowCommand {
 public:
  void Inject(std::shared_ptr<Corvath::Ui::UiBuilder> builder, std::shared_ptr<ILevelProvider> levels,
              std::shared_ptr<ModeLevelParts> modes, std::shared_ptr<IChallengesLevelProvider> challenges,
              std::vector<std::shared_ptr<IChallengeWindows>> challengeWindows) {
    WindowCommand::Inject(std::move(builder));
    levels_ = std::move(levels);
    modes_ = std::move(modes);
    challenges_ = std::move(challenges);
    challengeWindows_ = challengeWindows.empty() ? nullptr : std::move(challengeWindows.front());
  }

 protected:
  void Perform() override;

 private:
  std::shared_ptr<ILevelProvider> levels_;
  std::shared_ptr<ModeLevelParts> modes_;
  std::shared_ptr<IChallengesLevelProvider> challenges_;
  std::shared_ptr<IChallengeWindows> challengeWindows_;
};

// A second after a level-end window opened, suggests the other mode when the configuration asks for it.
// It does not hold its sequence.
class OpenTryAnotherModeWindowCommand final : public WindowCommand,
                                              public std::enable_shared_from_this<OpenTryAnotherModeWindowCommand> {
 public:
  static constexpr float DecisionDelaySeconds = 1.0f;

  void Inject(std::shared_ptr<Corvath::Ui::UiBuilder> builder, std::shared_ptr<LevelProvider> levels,
              std::shared_ptr<MordaneConfigs> configs, std::shared_ptr<engine::SignalBus> signalBus) {
    WindowCommand::Inject(std::move(builder));
    levels_ = std::move(levels);
    configs_ = std::move(configs);
    signalBus_ = std::move(signalBus);
  }
  void Decide();

 protected:
  void Perform() override;

 private:
  std::shared_ptr<LevelProvider> levels_;
  std::shared_ptr<MordaneConfigs> configs_;
  std::shared_ptr<engine::SignalBus> signalBus_;
};

}  // namespace Game
