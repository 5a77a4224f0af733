#pragma once

namespace platform {

// The crash-reporting service: whether it captures uncaught exceptions.
class ICrashReporter {
 public:
  virtual ~ICrashReporter() = default;
  virtual void SetExceptionCapture(bool enabled) = 0;
  virtual bool CapturesExceptions() const = 0;
};

// The desktop stand-in: no reports leave the machine; each change is logged.
class CrashReporter final : public ICrashReporter {
 public:
  void SetExceptionCapture(bool enabled) override;
  bool CapturesExceptions() const override { return capturing_; }

 private:
  bool capturing_ = true;
};

}  // namespace platform
