/*
 * Cuts a description to the length limit and sends it as a database record, telling listeners
 * about progress, success or failure. Submit sends a text below the minimum length to FakeSubmit,
 * which only waits and raises the same progress and submitted events, and any other text to
 * TrueSubmit. Building the record may end on another thread, so TrueSubmit returns to the main
 * thread before it sends and again before it raises the closing event.
 */
#include "framework/Shared/Reporting/DatabaseReporter.h"

#include "engine/async/Awaiters.h"
#include "engine/async/WhenAll.h"
#include "engine/core/Failures.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

namespace VelloricGames::Reporting {
namespace {

// Code points from 0x10000 up take a surrogate pair in UTF-16: U+1F600 counts as 2 and 'A' as 1.
int UnitsOf(char32_t code) { return code >= 0x10000 ? 2 : 1; }

engine::Task<void> WaitMilliseconds(int milliseconds) { co_await engine::Delay(milliseconds / 1000.0); }

class ReportTimeout : public std::runtime_error {
 public:
  ReportTimeout() : std::runtime_error("Timeout") {}
};

}  // namespace

int Utf16Length(std::string_view utf8) {
  int units = 0;
  for (const char32_t code : engine::DecodeUtf8(utf8)) units += UnitsOf(code);
  return units;
}

std::string CutToUtf16Units(std::string_view utf8, int units) {
  std::string cut;
  int taken = 0;
  for (const char32_t code : engine::DecodeUtf8(utf8)) {
    taken += UnitsOf(code);
    // A pair that would cross the limit is dropped whole: with 3 units, "ab" followed by U+1F600
    // gives "ab", as 2 + 2 is over 3.
    if (taken > units) break;
    engine::AppendUtf8(cut, code);
  }
  return cut;
}

DatabaseReporterBase::DatabaseReporterBase(std::shared_ptr<Corvath::Device::ResettableDeviceId> deviceId,
                                           std::shared_ptr<platform::RealtimeDatabase> database,
                                           DeviceDescription device)
    : deviceId_(std::move(deviceId)), database_(std::move(database)), device_(std::move(device)) {}

void DatabaseReporterBase::Submit(std::string description) {
  if (Utf16Length(description) > MaxDescriptionLength) description = CutToUtf16Units(description, MaxDescriptionLength);
  // Measured after the cut, which can end one unit below the limit when a pair did not fit. The
  // events carry this length.
  const int length = Utf16Length(description);
  if (length < MinDescriptionLength) {
    FakeSubmit(length).BindOwner(lifetime_.Token());
  } else {
    TrueSubmit(std::move(description), length).BindOwner(lifetime_.Token());
  }
}

void DatabaseReporterBase::Cancel(int descriptionLength) { OnCanceled.Invoke(descriptionLength); }

engine::Task<void> DatabaseReporterBase::FakeSubmit(int length) {
  OnSendingProgressChanged.Invoke(50.0f);
  co_await engine::Delay(FakeSubmissionDuration / 1000.0);
  OnSubmitted.Invoke(length);
}

// The progress is shown before the record is built, as building now takes the pool a few frames.
engine::Task<void> DatabaseReporterBase::TrueSubmit(std::string description, int length) {
  OnSendingProgressChanged.Invoke(50.0f);
  // The failure is kept for later because co_await is not allowed inside a catch handler.
  std::exception_ptr failure;
  try {
    engine::Task<std::string> building = CreateReportJson(std::move(description));
    std::string json = co_await building;
    co_await engine::ToMainThread();
    engine::Task<void> sending = SendReport(std::move(json));
    co_await sending;
  } catch (const engine::TaskCanceled&) {
    // A cancelled submission ends here, with neither the error event nor the submitted one.
    throw;
  } catch (...) {
    failure = std::current_exception();
  }
  // An exception can leave the thread pool as the current thread, so the switch is made on this
  // path too before listeners are called.
  co_await engine::ToMainThread();
  if (failure) {
    engine::Log::Error("The report was not sent: " + engine::Failures::Describe(failure));
    OnErrorOccured.Invoke(length);
  } else {
    OnSubmitted.Invoke(length);
  }
}

engine::Task<void> DatabaseReporterBase::SendReport(std::string json) {
  // Push makes a new child, so each report gets its own record under DbPath.
  const platform::DatabaseReference record = database_->Root().Child(DbPath()).Push();
  engine::Task<void> write = record.SetRawJsonValueAsync(std::move(json));
  // The wait never cancels the write: it may still store the record after the time-out.
  engine::Task<engine::WhenAnyResult<void>> race = engine::WhenAny(std::move(write), WaitMilliseconds(Timeout));
  engine::WhenAnyResult<void> first = co_await std::move(race);
  // Index 0 is the write, as the first argument of WhenAny; the other index means that the wait
  // ended first.
  if (first.index != 0) throw ReportTimeout();
  first.task.Result();  // a refused write fails the report
}

}  // namespace VelloricGames::Reporting
