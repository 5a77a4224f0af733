#pragma once

#include <cstddef>
#include <memory>

#include "engine/async/Task.h"
#include "engine/di/Injection.h"
#include "framework/Game/Flow/VersionData/VersionDataTypes.h"
#include "platform/http/HttpClient.h"

namespace Game::Flow {

class IVersionDataProvider {
 public:
  virtual ~IVersionDataProvider() = default;
  // Never fails: an answer that cannot be had or read is an empty VersionData.
  virtual engine::Task<VersionData> GetVersionData() = 0;
};

// Posts an empty JSON body to the configured address and reads the target versions from the answer.
class VersionDataProvider final : public IVersionDataProvider {
 public:
  static constexpr double TimeoutSeconds = 16;
  // The answer is two short version texts; anything near this size is not one.
  static constexpr std::size_t MaxAnswerBytes = 64 * 1024;

  using Inject = engine::Constructor<std::shared_ptr<VersionDataSettings>, std::shared_ptr<platform::HttpClient>>;
  VersionDataProvider(std::shared_ptr<VersionDataSettings> settings, std::shared_ptr<platform::HttpClient> client,
                      double timeoutSeconds = TimeoutSeconds, std::size_t maxAnswerBytes = MaxAnswerBytes)
      : settings_(std::move(settings)),
        client_(std::move(client)),
        timeoutSeconds_(timeoutSeconds),
        maxAnswerBytes_(maxAnswerBytes) {}

  engine::Task<VersionData> GetVersionData() override;

  // The answer body as VersionData: none or null is empty; anything but an object is an error.
  static VersionData Read(const std::string& body);

 private:
  std::shared_ptr<VersionDataSettings> settings_;
  std::shared_ptr<platform::HttpClient> client_;
  double timeoutSeconds_;
  std::size_t maxAnswerBytes_;
};

}  // namespace Game::Flow
