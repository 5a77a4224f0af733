#pragma once

namespace Game::Gdpr {

class IUserConsentProvider {
 public:
  virtual ~IUserConsentProvider() = default;
  virtual bool IsConsent() const = 0;
  // Sets the game's flag; outside the consent region the first ad network is told as well, inside it
  // keeps the answer of its own consent flow.
  virtual void SetConsent() = 0;
  virtual bool HasNativeGDPR() const = 0;
  virtual bool IsInGdprRegion() const = 0;
  virtual bool HasNativeConsentSet() const = 0;
};

}  // namespace Game::Gdpr
