#pragma once

#include <string>
#include <vector>

namespace platform::device {

// The platform's URL opener (the store page, links).
class IUrlOpener {
 public:
  virtual ~IUrlOpener() = default;
  virtual void OpenUrl(const std::string& url) = 0;
};

// Without a shell to hand the address to, the desktop build records and logs what it was asked to open.
class RecordingUrlOpener final : public IUrlOpener {
 public:
  void OpenUrl(const std::string& url) override;
  const std::vector<std::string>& OpenedUrls() const { return opened_; }

 private:
  std::vector<std::string> opened_;
};

}  // namespace platform::device
