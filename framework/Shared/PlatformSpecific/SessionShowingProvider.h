#pragma once

namespace VelloricGames::PlatformSpecific {

// Whether something was shown in this session; never saved.
class ISessionShowingProvider {
 public:
  virtual ~ISessionShowingProvider() = default;
  virtual void SetShown() = 0;
  virtual bool WasShown() const = 0;
};

class SessionShowingProvider final : public ISessionShowingProvider {
 public:
  void SetShown() override { isShown_ = true; }
  bool WasShown() const override { return isShown_; }

 private:
  bool isShown_ = false;
};

// The player asked to rate the game.
struct GameRated {};

}  // namespace VelloricGames::PlatformSpecific
