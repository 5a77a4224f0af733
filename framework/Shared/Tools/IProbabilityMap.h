/*
 * Declares a map of items with integer weights. Where is const and gives the caller ownership of
 * its result; Get may change the map.
 */
#pragma once

#include <functional>
#include <memory>

namespace Corvath::Tools {

template <class T>
class IProbabilityMap {
 public:
  virtual ~IProbabilityMap() = default;
  virtual void Add(const T& item, int weight) = 0;
  virtual void Add(const T& item) = 0;
  virtual void Remove(const T& item) = 0;
  virtual void Clear() = 0;
  virtual std::unique_ptr<IProbabilityMap<T>> Where(const std::function<bool(const T&)>& predicate) const = 0;
  virtual T Get() = 0;
};

}  // namespace Corvath::Tools
