/*
 * Maps a reward kind to the applier that grants it. The caller supplies the appliers, and the one
 * chosen must not be null, as it is used unchecked.
 */
#include "game/InGameEvents/Rewards/InGameEventRewardDispatch.h"

namespace Game {

bool GrantInGameEventReward(const InGameEventRewardAppliers& appliers, RewardType type, std::int32_t amount) {
  switch (type) {
    case RewardType::PurpleCoin:
      appliers.rankPoints->ApplyPlayerReward(amount);
      return true;
    case RewardType::GoldCoin:
    case RewardType::GoldCoin2:
    case RewardType::GoldCoin3:
      appliers.goldCoins->ApplyPlayerReward(amount);
      return true;
    case RewardType::GreenGift:
      // The source is set before each grant because the applier keeps the last one and draws its
      // box from it.
      appliers.greenGiftBox->SetGiftSource(GiftSource::StageGoalReached);
      appliers.greenGiftBox->ApplyPlayerReward(amount);
      return true;
    case RewardType::RedGift:
      appliers.redGiftBox->SetGiftSource(GiftSource::RankUpdate);
      appliers.redGiftBox->ApplyPlayerReward(amount);
      return true;
    case RewardType::SortAdditionalBottle:
      appliers.booster->ApplyPlayerReward(amount, GiftType::SortAdditionalBottle);
      return true;
    case RewardType::SortUndo:
      appliers.booster->ApplyPlayerReward(amount, GiftType::SortUndo);
      return true;
    case RewardType::ShapesHint:
      appliers.booster->ApplyPlayerReward(amount, GiftType::ShapesHint);
      return true;
    // Listed explicitly, so that these kinds are a deliberate refusal; a value matching no case
    // leaves the switch and also gives false.
    case RewardType::JigsawPuzzlePart:
    case RewardType::None:
      return false;
  }
  return false;
}

}  // namespace Game
