#pragma once

namespace Game::Gdpr {

// The game's own record that consent was given; once true it stays true.
class IUserConsentSaver {
 public:
  virtual ~IUserConsentSaver() = default;
  virtual bool IsConsent() const = 0;
  // Sets the flag; with `tellAdNetwork` the first ad network is told that the user consents. Nothing
  // happens once the flag is set.
  virtual void SaveConsent(bool tellAdNetwork) = 0;
};

}  // namespace Game::Gdpr
