#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/di/TypeId.h"

namespace engine {

// The subscribers of one declared signal type, called in subscription order. Safe against changes made by
// the subscribers themselves: one removed before its turn is not called, one added during a fire waits for
// the next fire, and fires may nest. Entries are only marked while a fire runs and swept after the outermost
// one, so a fire with no subscriber changes allocates nothing.
class SignalChannel {
 public:
  using Handler = std::function<void(const void*)>;

  explicit SignalChannel(TypeId type);

  TypeId Type() const { return type_; }
  const std::string& Name() const { return name_; }
  void SetOptionalSubscribers() { optionalSubscribers_ = true; }

  // A handler whose bound owner token has ended is skipped and dropped.
  std::uint64_t Add(Handler handler, LifetimeToken owner);
  void Remove(std::uint64_t id);
  // Calls every subscriber even when one throws, then rethrows the first failure (later ones are logged).
  void Fire(const void* signal);
  std::size_t SubscriberCount() const;

 private:
  struct Subscriber {
    std::uint64_t id;
    Handler handler;
    LifetimeToken owner;
    bool removed = false;
  };

  void Sweep();

  TypeId type_;
  std::string name_;
  bool optionalSubscribers_ = false;
  std::vector<std::unique_ptr<Subscriber>> subscribers_;  // stable addresses while handlers run
  std::uint64_t nextId_ = 1;
  int firing_ = 0;
  bool needsSweep_ = false;
};

}  // namespace engine
