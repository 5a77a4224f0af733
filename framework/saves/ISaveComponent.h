#pragma once

namespace Corvath::Saves {

// The marker of every save record: a plain data class with public members, made with no arguments and
// copied by value (it holds no pointers into live state), so that a copy taken on the main thread can be
// written on a pool thread.
class ISaveComponent {
 public:
  virtual ~ISaveComponent() = default;

 protected:
  ISaveComponent() = default;
  ISaveComponent(const ISaveComponent&) = default;
  ISaveComponent& operator=(const ISaveComponent&) = default;
};

}  // namespace Corvath::Saves
