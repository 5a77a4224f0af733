// The save pipeline for a 100 KB document: the pool's share (document building, BSON, encryption), the
// packer against the cipher alone, and the
// main thread's share (taking the records, committing the file twice as the two workers do).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/io/testing/TempDir.h"
#include "engine/resources/ResourceStore.h"
#include "framework/saves/BsonCodec.h"
#include "framework/saves/LocalSaveWorker.h"
#include "framework/saves/SaveInjector.h"
#include "framework/saves/SaveJson.h"
#include "framework/saves/SavePacker.h"
#include "framework/saves/SaveParser.h"
#include "framework/saves/SaveableComponent.h"
#include "framework/saves/Saver.h"
#include "platform/crypto/AesCbc.h"

namespace bench {

using namespace Corvath::Saves;

struct LedgerSave : ISaveComponent {
  std::vector<std::string> entries;
  std::vector<int> amounts;
};
CORVATH_SAVE_FIELDS(LedgerSave, entries, amounts)

}  // namespace bench

CORVATH_SAVE_COMPONENT(bench::LedgerSave, "LedgerSave");

namespace bench {
namespace {

class NoScheduler final : public ISaveScheduler {
 public:
  void ScheduleSave() override {}
};

class NoWorker final : public ISaveWorker {
 public:
  void Write(const SaveData&, SaveCommitNotice) override {}
  void KeepRecord(std::string, SaveModel) override {}
};

class LedgerService final : public SaveableComponent<LedgerSave> {
 public:
  explicit LedgerService(std::shared_ptr<SaveableServices> services) : SaveableComponent(std::move(services)) {
    for (int i = 0; i < 1470; ++i) {
      state_.entries.push_back("purchase " + std::to_string(i) + ": coins for the level-end reward box");
      state_.amounts.push_back(i * 7);
    }
  }
  LedgerSave Serialize() override { return state_; }
  void Deserialize(const LedgerSave& save, UtcTime) override { state_ = save; }

 private:
  LedgerSave state_;
};

struct Fixture {
  Fixture() {
    auto injector = std::make_shared<SaveInjector>();
    injector->RegisterSave<LedgerSave>();
    saver = std::make_shared<Saver>(registry, injector, serialization, clock, std::make_shared<NoWorker>());
    service->Initialize();
  }

  engine::ResourceStore resources{engine::ResourceStore::PackagedRoot()};
  std::shared_ptr<Serialization> serialization = std::make_shared<Serialization>(resources);
  std::shared_ptr<IUtcClock> clock = std::make_shared<SystemUtcClock>();
  std::shared_ptr<SaveablesRegistry> registry = std::make_shared<SaveablesRegistry>();
  std::shared_ptr<LedgerService> service = std::make_shared<LedgerService>(
      std::make_shared<SaveableServices>(SaveableServices{std::make_shared<NoScheduler>(), registry, clock}));
  std::shared_ptr<Saver> saver;
  SaveParser parser{serialization, clock};
  SavePacker packer{resources.LoadSettings<SaveEncryptionSettings>(SaveEncryptionSettings::ResourcePath)};
};

void BM_PackAndEncrypt100KbDocument(benchmark::State& state) {
  Fixture fixture;
  const SaveData save = fixture.saver->CreateSave();
  const auto bsonBytes = BsonCodec::Encode(fixture.parser.ToJson(*save.Result())).size();
  for (auto _ : state) {
    benchmark::DoNotOptimize(fixture.packer.Pack(fixture.parser.ToJson(*save.Result())));
  }
  state.counters["bson_bytes"] = static_cast<double>(bsonBytes);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bsonBytes));
}
BENCHMARK(BM_PackAndEncrypt100KbDocument)->Unit(benchmark::kMicrosecond);

// The pair that measures the packer against its cipher, on the same document in the same run: the pack
// (BSON writing, the IV, encryption) of a document already built, and AES-128-CBC alone over the document's
// BSON bytes. Their bytes_per_second give the ratio.
void BM_PackOf100KbDocument(benchmark::State& state) {
  Fixture fixture;
  const Json document = fixture.parser.ToJson(*fixture.saver->CreateSave().Result());
  const auto bsonBytes = BsonCodec::Encode(document).size();
  for (auto _ : state) benchmark::DoNotOptimize(fixture.packer.Pack(document));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bsonBytes));
}
BENCHMARK(BM_PackOf100KbDocument)->Unit(benchmark::kMicrosecond);

void BM_CipherAloneOn100KbDocument(benchmark::State& state) {
  Fixture fixture;
  const engine::Bytes plain = BsonCodec::Encode(fixture.parser.ToJson(*fixture.saver->CreateSave().Result()));
  const engine::Bytes key = SavePacker::DeriveKey(
      fixture.resources.LoadSettings<SaveEncryptionSettings>(SaveEncryptionSettings::ResourcePath));
  const engine::Bytes iv(platform::crypto::AesCbc::BlockSize, 7);
  for (auto _ : state) benchmark::DoNotOptimize(platform::crypto::AesCbc::Encrypt(key, iv, plain));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * plain.size()));
}
BENCHMARK(BM_CipherAloneOn100KbDocument)->Unit(benchmark::kMicrosecond);

// What one save costs the main thread: collecting the records and copying them for the pool.
void BM_MainThreadShareOfOneSave(benchmark::State& state) {
  Fixture fixture;
  for (auto _ : state) {
    auto save = fixture.saver->CreateSave();
    auto copyForThePool = *save.Result();
    benchmark::DoNotOptimize(copyForThePool);
  }
}
BENCHMARK(BM_MainThreadShareOfOneSave)->Unit(benchmark::kMicrosecond);

// The commit that follows on the pool: both workers write the file with its backup.
void BM_CommitOfOneSave(benchmark::State& state) {
  Fixture fixture;
  engine::testing::TempDir folder;
  LocalSaveWorker local(folder / LocalSaveWorker::FileName);
  LocalSaveWorker remote(folder / LocalSaveWorker::FileName);
  const auto bytes = fixture.packer.Pack(fixture.parser.ToJson(*fixture.saver->CreateSave().Result()));
  for (auto _ : state) {
    local.Write(bytes, {});
    remote.Write(bytes, {});
  }
  state.counters["file_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_CommitOfOneSave)->Unit(benchmark::kMicrosecond);

void BM_RecordCollectionOnly(benchmark::State& state) {
  Fixture fixture;
  for (auto _ : state) benchmark::DoNotOptimize(fixture.saver->CreateSave());
}
BENCHMARK(BM_RecordCollectionOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
