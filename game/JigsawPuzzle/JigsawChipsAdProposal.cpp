/*
 * Decides when the chips-for-ads offer makes sense and carries out its ads. The rules work on
 * plain snapshots of the pictures, the timer compares clock times, and the controller counts the
 * ads reported as watched and pays the wallet.
 */
#include "game/JigsawPuzzle/JigsawChipsAdProposal.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Log.h"

namespace Game {

std::int32_t JigsawChipsAdProposalRules::PicturesLeft(const std::vector<PictureProgress>& pictures) {
  return static_cast<std::int32_t>(std::count_if(pictures.begin(), pictures.end(), [](const PictureProgress& picture) {
    return picture.State == PuzzleState::NotPassed || picture.State == PuzzleState::Current;
  }));
}

bool JigsawChipsAdProposalRules::ChipsCanBeUsed(const std::vector<PictureProgress>& pictures, std::int32_t reward) {
  if (PicturesLeft(pictures) > 1) return true;
  const auto current = std::find_if(pictures.begin(), pictures.end(),
                                    [](const PictureProgress& picture) { return picture.State == PuzzleState::Current; });
  // With 9 tiles, 5 of them open, a reward of 4 still fits and one of 5 does not.
  return current != pictures.end() && current->ChipsCount - current->OpenedCount >= reward;
}

std::optional<bool> JigsawChipsAdProposalRules::AllPassed(const JigsawSave& save) {
  const auto& models = save.GalleryState.PuzzlesModels;
  if (!models) return std::nullopt;
  // An empty list counts as passed; only a missing one gives no answer.
  return std::all_of(models->begin(), models->end(),
                     [](const PuzzleModel& model) { return model.State == PuzzleState::Passed; });
}

bool JigsawChipsAdProposalTimer::IsCooldownPassed() const {
  if (!lastProposalShowTime_) return true;
  const std::chrono::duration<double> since = clock_->UtcNow() - *lastProposalShowTime_;
  return since.count() >= configs_->JigsawChipsAdProposalConfig.CooldownSec;
}

engine::Task<void> JigsawChipsAdProposalController::ShowAds(std::function<void()> callback) {
  if (advertiser_) {
    try {
      engine::Task<Corvath::Ads::ShownAdResult> ad = advertiser_->ShowRewardedAd(RewardedAdPlacement);
      const Corvath::Ads::ShownAdResult shown = co_await std::move(ad);
      if (shown.AdResult == Corvath::Ads::AdResult::Watched) ++watched_;
    } catch (const std::exception& error) {
      // A failed ad is logged and not counted, and the callback below still runs, so the caller
      // hears of the end either way.
      engine::Log::Exception(error);
    }
  }
  if (callback) callback();
  if (IsProposalCompleted()) wallet_->AddChips(Config().ChipsRewardCount);
}

}  // namespace Game
