#pragma once

#include <cstddef>
#include <functional>

namespace levelgen {

// Runs work(i) for every i in [0, count) on all cores, each index once, in no fixed order; returns when all
// have run. The first failure stops the indices not yet started and is rethrown here.
void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace levelgen
