#pragma once

#include <functional>
#include <string_view>

namespace Game::InAppPurchases {

// The steps of a delivered purchase at which a test build may stop the process: "delivered" (the store's
// confirmation reached the gateway), "granted" (the grant and its receipt ran), "committed" (the save
// holding them is in the file) and "confirming" (just before the store is told).
using PurchaseCheckpointHook = std::function<void(std::string_view checkpoint)>;
void SetPurchaseCheckpointHook(PurchaseCheckpointHook hook);
void PassPurchaseCheckpoint(std::string_view checkpoint);

}  // namespace Game::InAppPurchases
