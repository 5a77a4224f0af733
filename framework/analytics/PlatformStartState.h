#pragma once

namespace Corvath::Analytics {

// Whether a platform's outside client has been started; only that platform's start command uses it. The tag
// gives each platform a type of its own, so each is its own shared instance.
template <class TPlatformTag>
class PlatformStartState final {
 public:
  bool IsInitialized() const { return isInitialized_; }
  void SetInitialized() { isInitialized_ = true; }

 private:
  bool isInitialized_ = false;
};

}  // namespace Corvath::Analytics
