// The save file as start-up reads it: unpacked (decrypted, or else read as UTF-16 JSON text), brought to
// the current version and parsed into its records, through the services the game binds. Each input is
// read twice: as the file's bytes, and as the plain text of a file encrypted with the packaged key, so
// that the fuzzer reaches the BSON reader and the parser without forging cipher text.
#include <memory>

#include "engine/core/Clock.h"
#include "engine/di/DiContainer.h"
#include "engine/loop/Engine.h"
#include "engine/resources/ResourceStore.h"
#include "framework/Game/Flow/VersionData/VersionDataTypes.h"
#include "framework/Shared/PlatformSpecific/RateSaveData.h"
#include "framework/Shared/Wallet/WalletSave.h"
#include "framework/notifications/Notification.h"
#include "framework/saves/SaveEncryptionSettings.h"
#include "framework/saves/SavePacker.h"
#include "framework/saves/SavePipeline.h"
#include "framework/saves/SavesBindings.h"
#include "fuzz/FuzzSupport.h"
#include "platform/crypto/AesCbc.h"

// The record headers above make the game's records known to the parser, as linking their modules does.
namespace {

using namespace Corvath::Saves;

class InputReader final : public ISaveIoReader {
 public:
  explicit InputReader(engine::Bytes bytes) : bytes_(std::move(bytes)) {}
  std::optional<engine::Bytes> Read(std::string_view) override { return bytes_; }
  std::string Name() const override { return "fuzz input"; }

 private:
  engine::Bytes bytes_;
};

class SaveReading {
 public:
  SaveReading() {
    BindSaves(container_, {engine_, resources_, std::filesystem::temp_directory_path()});
    pipeline_ = container_.Resolve<SavePipeline>();
    key_ = SavePacker::DeriveKey(
        resources_.LoadSettings<SaveEncryptionSettings>(SaveEncryptionSettings::ResourcePath));
  }

  void Read(engine::Bytes file) {
    InputReader reader(std::move(file));
    pipeline_->GetSaveModel(reader);
  }

  engine::Bytes Encrypted(std::span<const std::uint8_t> plain) const {
    engine::Bytes file(SavePacker::IvSize, 0);
    const engine::Bytes cipher = platform::crypto::AesCbc::Encrypt(key_, file, plain);
    file.insert(file.end(), cipher.begin(), cipher.end());
    return file;
  }

 private:
  engine::Engine engine_{engine::EngineSettings{std::make_shared<engine::ManualClock>(), 1}};
  engine::ResourceStore resources_{engine::ResourceStore::PackagedRoot()};
  engine::DiContainer container_;
  std::shared_ptr<SavePipeline> pipeline_;
  engine::Bytes key_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static SaveReading reading;
  const auto input = fuzzing::AsBytes(data, size);
  reading.Read(engine::Bytes(input.begin(), input.end()));
  reading.Read(reading.Encrypted(input));
  return 0;
}
