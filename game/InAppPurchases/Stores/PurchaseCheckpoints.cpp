/*
 * Keeps one process-wide hook in a function-local static, built on first use; setting replaces it,
 * and passing a checkpoint calls it synchronously, or does nothing while it is empty.
 */
#include "game/InAppPurchases/Stores/PurchaseCheckpoints.h"

namespace Game::InAppPurchases {

namespace {

PurchaseCheckpointHook& CheckpointHook() {
  static PurchaseCheckpointHook hook;
  return hook;
}

}  // namespace

void SetPurchaseCheckpointHook(PurchaseCheckpointHook hook) { CheckpointHook() = std::move(hook); }

void PassPurchaseCheckpoint(std::string_view checkpoint) {
  if (const auto& hook = CheckpointHook()) hook(checkpoint);
}

}  // namespace Game::InAppPurchases
