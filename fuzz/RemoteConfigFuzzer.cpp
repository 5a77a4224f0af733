// The remote configuration service's answer: read by the client, made active, and each value split into
// its meta data and its text as the configuration cache does.
#include "engine/async/testing/FrameDriver.h"
#include "framework/configs/MetaExtractor.h"
#include "fuzz/FuzzSupport.h"
#include "platform/remoteconfig/RemoteConfigClient.h"

namespace {

// Answers every request with the input; no network is touched.
class AnsweringHttpClient final : public platform::HttpClient {
 public:
  platform::HttpResponse Send(const platform::HttpRequest&) const override { return {200, {}, body}; }
  std::string body;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static engine::testing::FrameDriver driver(1);
  auto http = std::make_shared<AnsweringHttpClient>();
  http->body = std::string(fuzzing::AsText(data, size));
  platform::RemoteConfigClient client({.url = "http://127.0.0.1/configs"}, http);
  engine::Task<void> fetch = client.FetchAsync(0);
  driver.RunUntil([&] { return fetch.IsDone(); });
  try {
    fetch.Result();
  } catch (const platform::RemoteConfigError&) {
    return 0;  // the fetcher logs it and the defaults serve
  }
  client.Activate();
  const Corvath::Configs::MetaExtractor extractor;
  for (const auto& key : client.GetKeysByPrefix("")) {
    try {
      extractor.SplitConfig(client.GetValue(key));
    } catch (const std::exception&) {
      // the cache logs it and keeps the whole text as the value
    }
  }
  return 0;
}
