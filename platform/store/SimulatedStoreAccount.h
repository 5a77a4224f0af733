#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform::store {

// One purchase the store has taken the money for.
struct StoreTransaction {
  std::string productId;
  std::string transactionId;
  std::string orderId;
  std::string token;
};

// A purchase waiting for its payment; resolved as `approved` says, after a delay or at the next start.
struct PendingPayment {
  StoreTransaction transaction;
  bool approved = true;
};

// The player's account at the simulated store, kept in a file of its own (written whole and atomically
// after every change), so that it outlives the game's data folder as a store account outlives an install.
class SimulatedStoreAccount {
 public:
  explicit SimulatedStoreAccount(std::filesystem::path file);

  // Reads the file; a missing file is a new account, an unreadable one is kept aside and starts a new one.
  void Load();

  const std::filesystem::path& File() const { return file_; }
  // Non-consumables bought and confirmed.
  const std::vector<StoreTransaction>& Owned() const { return owned_; }
  // Delivered to the game and not yet confirmed: delivered again at every start.
  const std::vector<StoreTransaction>& Open() const { return open_; }
  const std::vector<PendingPayment>& Pending() const { return pending_; }

  // A new transaction with fresh ids, not yet stored.
  StoreTransaction NewTransaction(const std::string& productId);
  void AddOpen(StoreTransaction transaction);
  void AddPending(PendingPayment payment);
  // The pending payment of that transaction, removed; none when there is none.
  std::optional<PendingPayment> TakePending(const std::string& transactionId);
  // Moves the open transaction of that product (the oldest) out of the open list; a non-consumable becomes
  // owned. False when the product has no open transaction.
  bool Confirm(const std::string& productId, bool consumable);
  // Forgets what was owned (a refund, in tests).
  void Clear();

 private:
  void Write() const;

  std::filesystem::path file_;
  std::vector<StoreTransaction> owned_;
  std::vector<StoreTransaction> open_;
  std::vector<PendingPayment> pending_;
  std::uint64_t nextTransaction_ = 1;
};

}  // namespace platform::store
