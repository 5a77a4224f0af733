/*
 * Keeps the simulated store's transactions in three lists, open, pending and owned, and mirrors
 * them in one JSON file. A purchase enters as open or pending; a pending one is taken out when
 * resolved, and confirming an open one moves it to owned or, for a consumable, drops it. The
 * methods that change a list rewrite the whole file before they return. Load should come before
 * any of them, or the first write replaces the stored account with what is in memory.
 */
#include "platform/store/SimulatedStoreAccount.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace platform::store {

namespace {

const engine::Logger accountLog{"SimulatedStore"};

nlohmann::json TransactionJson(const StoreTransaction& transaction) {
  return {{"productId", transaction.productId},
          {"transactionId", transaction.transactionId},
          {"orderId", transaction.orderId},
          {"token", transaction.token}};
}

// Absent members become empty strings; a member of another type throws, which Load treats as an
// unreadable account.
StoreTransaction TransactionFrom(const nlohmann::json& json) {
  return {json.value("productId", ""), json.value("transactionId", ""), json.value("orderId", ""),
          json.value("token", "")};
}

// An absent list is read as an empty one.
std::vector<StoreTransaction> TransactionsFrom(const nlohmann::json& json, const char* name) {
  std::vector<StoreTransaction> transactions;
  if (const auto list = json.find(name); list != json.end()) {
    for (const auto& entry : *list) transactions.push_back(TransactionFrom(entry));
  }
  return transactions;
}

// Draws one value from the random device per digit, so RandomHex(4) makes four draws and gives
// four lower-case digits.
std::string RandomHex(std::size_t digits) {
  static std::random_device device;
  static constexpr char Digits[] = "0123456789abcdef";
  std::string text;
  for (std::size_t i = 0; i < digits; ++i) text += Digits[device() % 16];
  return text;
}

}  // namespace

SimulatedStoreAccount::SimulatedStoreAccount(std::filesystem::path file) : file_(std::move(file)) {}

void SimulatedStoreAccount::Load() {
  const auto text = engine::files::TryReadAllText(file_);
  if (!text) return;
  // Covers wrong types as well as broken syntax, since both throw exceptions derived from the one
  // caught below.
  try {
    const nlohmann::json json = nlohmann::json::parse(*text);
    owned_ = TransactionsFrom(json, "owned");
    open_ = TransactionsFrom(json, "open");
    pending_.clear();
    for (const auto& entry : json.value("pending", nlohmann::json::array())) {
      // The transaction's members and `approved` lie side by side in one object, as Write puts
      // them. Without `approved` the payment counts as approved.
      pending_.push_back({TransactionFrom(entry), entry.value("approved", true)});
    }
    nextTransaction_ = json.value("nextTransaction", std::uint64_t{1});
  } catch (const nlohmann::json::exception& error) {
    accountLog.Error("Unreadable account " + file_.string() + " kept aside: " + error.what());
    // Moved out of the way before the reset, so that the next Write doesn't replace it. The reset
    // also discards lists read before the error and restarts the counter at 1.
    engine::files::KeepAside(file_, ".unreadable");
    *this = SimulatedStoreAccount(file_);
  }
}

// The counter makes transaction ids unique within the account: at 7 it gives "sim-transaction-7",
// an order id ending in "-7", and moves to 8. The new count reaches the file only with the next
// Write, so a transaction that is never added may see its number used again after a restart.
StoreTransaction SimulatedStoreAccount::NewTransaction(const std::string& productId) {
  const std::string number = std::to_string(nextTransaction_++);
  return {productId, "sim-transaction-" + number, "SIM." + RandomHex(4) + "-" + number, "simtoken." + RandomHex(32)};
}

void SimulatedStoreAccount::AddOpen(StoreTransaction transaction) {
  open_.push_back(std::move(transaction));
  Write();
}

void SimulatedStoreAccount::AddPending(PendingPayment payment) {
  pending_.push_back(std::move(payment));
  Write();
}

std::optional<PendingPayment> SimulatedStoreAccount::TakePending(const std::string& transactionId) {
  const auto found = std::find_if(pending_.begin(), pending_.end(), [&](const PendingPayment& payment) {
    return payment.transaction.transactionId == transactionId;
  });
  if (found == pending_.end()) return std::nullopt;
  // Copied out first, because erase invalidates the iterator.
  PendingPayment payment = *found;
  pending_.erase(found);
  Write();
  return payment;
}

bool SimulatedStoreAccount::Confirm(const std::string& productId, bool consumable) {
  // New transactions are appended, so the first match is the oldest. With numbers 3 and 5 open for
  // one product, a call settles 3 and leaves 5 for the next.
  const auto found = std::find_if(open_.begin(), open_.end(),
                                  [&](const StoreTransaction& transaction) { return transaction.productId == productId; });
  if (found == open_.end()) return false;
  // Must precede the erase, which invalidates `found`. The owned entry keeps its token, which
  // BuildProducts uses as the restored product's transaction id.
  if (!consumable) owned_.push_back(*found);
  open_.erase(found);
  Write();
  return true;
}

// The transaction counter is kept, so later purchases don't repeat earlier ids.
void SimulatedStoreAccount::Clear() {
  owned_.clear();
  open_.clear();
  pending_.clear();
  Write();
}

void SimulatedStoreAccount::Write() const {
  nlohmann::json json;
  // Set up front so that empty lists are saved as [] instead of being left out.
  json["owned"] = nlohmann::json::array();
  json["open"] = nlohmann::json::array();
  json["pending"] = nlohmann::json::array();
  for (const auto& transaction : owned_) json["owned"].push_back(TransactionJson(transaction));
  for (const auto& transaction : open_) json["open"].push_back(TransactionJson(transaction));
  for (const auto& payment : pending_) {
    nlohmann::json entry = TransactionJson(payment.transaction);
    entry["approved"] = payment.approved;
    json["pending"].push_back(std::move(entry));
  }
  json["nextTransaction"] = nextTransaction_;
  // A bare file name has no parent path, hence no directory to create.
  if (file_.has_parent_path()) engine::files::CreateDirectories(file_.parent_path());
  engine::files::WriteAtomic(file_, json.dump(2));
}

}  // namespace platform::store
