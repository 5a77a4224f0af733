#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Lifetime.h"
#include "framework/Shared/Reporting/DeviceDescription.h"
#include "framework/Shared/Reporting/IUserReporter.h"
#include "framework/Shared/Reporting/ReportData.h"
#include "framework/device/ResettableDeviceId.h"
#include "platform/database/RealtimeDatabase.h"

namespace VelloricGames::Reporting {

// UTF-16 units of UTF-8 text (a character outside the basic plane counts 2).
int Utf16Length(std::string_view utf8);
// The text cut after `units` UTF-16 units, never inside a character.
std::string CutToUtf16Units(std::string_view utf8, int units);

// What both reporters share: the submission (a short description is only shown as sent; a longer one is
// built into a record and written under a new push key below DbPath, within Timeout), and the level.
class DatabaseReporterBase : public IUserReporter {
 public:
  static constexpr int Timeout = 5000;                 // milliseconds of real time
  static constexpr int MinDescriptionLength = 3;       // UTF-16 units
  static constexpr int FakeSubmissionDuration = 1500;  // milliseconds of real time
  // The description field's limit (UTF-16 units); the reporter cuts a longer text there.
  static constexpr int MaxDescriptionLength = 1000;

  void Submit(std::string description) override;
  void Cancel(int descriptionLength) override;
  virtual std::string DbPath() const = 0;
  // Stores the level of the next record.
  virtual void Create(int level) { level_ = level; }

  std::int32_t Level() const { return level_; }

 protected:
  DatabaseReporterBase(std::shared_ptr<Corvath::Device::ResettableDeviceId> deviceId,
                       std::shared_ptr<platform::RealtimeDatabase> database, DeviceDescription device);

  // The record's JSON text. Runs on the main thread up to its first wait; may go on on the pool.
  virtual engine::Task<std::string> CreateReportJson(std::string description) = 0;

  // The six fields both records start with.
  template <class TReportData>
  TReportData Header(const std::string& description) {
    TReportData data;
    data.Description = description;
    data.DeviceId = deviceId_->Value();
    data.Device = device_.Device;
    data.OS = device_.OS;
    data.AppVersion = device_.AppVersion;
    data.Level = level_;
    return data;
  }

 private:
  engine::Task<void> FakeSubmit(int length);
  engine::Task<void> TrueSubmit(std::string description, int length);
  engine::Task<void> SendReport(std::string json);

  std::shared_ptr<Corvath::Device::ResettableDeviceId> deviceId_;
  std::shared_ptr<platform::RealtimeDatabase> database_;
  DeviceDescription device_;
  std::int32_t level_ = 0;
  engine::Lifetime lifetime_;
};

// The reporter of one record type.
template <class TReportData>
class DatabaseReporter : public DatabaseReporterBase {
 protected:
  using DatabaseReporterBase::DatabaseReporterBase;
  // Builds one record.
  virtual engine::Task<TReportData> CreateReportData(std::string description) = 0;

 private:
  engine::Task<std::string> CreateReportJson(std::string description) final {
    engine::Task<TReportData> building = CreateReportData(std::move(description));
    TReportData data = co_await building;
    co_return ToJson(data);
  }
};

}  // namespace VelloricGames::Reporting
