/*
 * Picks one save by a chain of early returns, from unusable origins through missing metadata to
 * comparing the metadata itself.
 */
#include "framework/saves/AutoConflictSolver.h"

namespace Corvath::Saves {

ConflictSolveResult AutoConflictSolver::Solve(const SaveData& local, const SaveData& remote) const {
  using enum ConflictSolveStatus;
  if (local.HasErrors() && remote.HasErrors()) return {BothCorrupted, std::nullopt};
  if (local.IsEmpty() && remote.IsEmpty()) return {BothEmpty, std::nullopt};
  if (local.IsEmpty()) return {Solved, remote};
  if (remote.IsEmpty()) return {Solved, local};
  const auto& localMeta = local.Result()->meta;
  const auto& remoteMeta = remote.Result()->meta;
  if (!localMeta || !remoteMeta) return {Solved, remote};
  if (localMeta->IsEqualTo(*remoteMeta)) {
    // Strictly later, so equal timestamps keep the local save.
    const bool remoteIsLater = remote.Result()->header.saveTimestamp > local.Result()->header.saveTimestamp;
    return {Solved, remoteIsLater ? remote : local};
  }
  const auto comparison = localMeta->CompareTo(*remoteMeta);
  // The winner is recognised by its address, not its content; without a comparison the remote save
  // is taken.
  const bool localWins = comparison && (comparison->areEqual || comparison->bestOne == localMeta.get());
  return {Solved, localWins ? local : remote};
}

}  // namespace Corvath::Saves
