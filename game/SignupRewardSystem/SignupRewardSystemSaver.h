/*
 * Gives the offer's windows and checks one record to read and change through an interface, while
 * the save framework loads and stores the same record through Serialize and Deserialize. The
 * getters read straight from that record, so a change shows at once, before it is stored. Levels
 * and time come from injected services, which lets a test replace them.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/di/Injection.h"
#include "framework/saves/SaveableComponent.h"
#include "game/Ads/AdLevelState.h"
#include "game/SignupRewardSystem/SignupRewardSystemSave.h"
#include "platform/notifications/DeviceClock.h"

namespace Game {

// The sign-up offer's saved state. Every change asks for a save.
class ISignupRewardSystemSaver {
 public:
  virtual ~ISignupRewardSystemSaver() = default;
  // No setter here changes this count; it comes from the loaded record.
  virtual std::int32_t SessionCount() const = 0;
  virtual std::int32_t ShownOnLevelSort() const = 0;
  virtual std::int32_t ShownOnLevelMordane() const = 0;
  virtual std::int32_t ShownOnLevelTimeAttack() const = 0;
  virtual bool Visited() const = 0;
  virtual bool Used() const = 0;
  virtual std::int32_t ShowCount() const = 0;
  // Equals SignupNeverTime until the first sign-up press.
  virtual Corvath::Saves::UtcTime Time() const = 0;
  virtual Corvath::Saves::UtcTime ShowTime() const = 0;
  // A reference into the record: a later SetToken or load changes the text behind it, so copy it
  // to keep the old one.
  virtual const std::string& Token() const = 0;

  virtual void IncreaseShowCount() = 0;
  // The shapes, sort and time-attack levels of now.
  virtual void SetShownOnLevel() = 0;
  // Setting it also stamps `Time` with now.
  virtual void SetVisited(bool visited) = 0;
  // There is no setter back to false, so once set, the flag lasts until a load replaces the
  // record.
  virtual void SetUsed() = 0;
  virtual void SetToken(std::string token) = 0;
  virtual void SetShowTime() = 0;
};

// Keeps "SignupRewardSystemSave"; the device's UTC clock stamps its two date-times.
class SignupRewardSystemSaver final : public Corvath::Saves::SaveableComponent<SignupRewardSystemSave>,
                                      public ISignupRewardSystemSaver {
 public:
  using Inject = engine::Constructor<std::shared_ptr<Corvath::Saves::SaveableServices>,
                                     std::shared_ptr<Ads::IAdLevelState>,
                                     std::shared_ptr<platform::notifications::IDeviceClock>>;
  SignupRewardSystemSaver(std::shared_ptr<Corvath::Saves::SaveableServices> saves,
                          std::shared_ptr<Ads::IAdLevelState> levels,
                          std::shared_ptr<platform::notifications::IDeviceClock> clock)
      : SaveableComponent(std::move(saves)), levels_(std::move(levels)), clock_(std::move(clock)) {}

  std::int32_t SessionCount() const override { return save_.SessionCounter; }
  std::int32_t ShownOnLevelSort() const override { return save_.ShownOnLevelSort; }
  std::int32_t ShownOnLevelMordane() const override { return save_.ShownOnLevelMordane; }
  std::int32_t ShownOnLevelTimeAttack() const override { return save_.ShownOnLevelTimeAttack; }
  bool Visited() const override { return save_.Visited; }
  bool Used() const override { return save_.Used; }
  std::int32_t ShowCount() const override { return save_.ShowCount; }
  Corvath::Saves::UtcTime Time() const override { return save_.Time; }
  Corvath::Saves::UtcTime ShowTime() const override { return save_.ShowTime; }
  const std::string& Token() const override { return save_.Token; }

  void IncreaseShowCount() override;
  void SetShownOnLevel() override;
  void SetVisited(bool visited) override;
  void SetUsed() override;
  void SetToken(std::string token) override;
  void SetShowTime() override;

  // Returns a copy, so changes made afterwards don't reach a snapshot already taken.
  SignupRewardSystemSave Serialize() override { return save_; }
  // Replaces the whole record, including changes made before the load; the time passed along is
  // not used.
  void Deserialize(const SignupRewardSystemSave& save, Corvath::Saves::UtcTime) override { save_ = save; }

 private:
  Corvath::Saves::UtcTime Now() const;

  std::shared_ptr<Ads::IAdLevelState> levels_;
  std::shared_ptr<platform::notifications::IDeviceClock> clock_;
  // Until a load, the member defaults apply: nothing pressed, nothing taken, both dates never set.
  SignupRewardSystemSave save_;
};

}  // namespace Game
