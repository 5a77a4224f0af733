// Start-up cost of the resource store: indexing a folder tree of the size the game ships, and reading.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "engine/io/Files.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/resources/ResourceStore.h"

namespace {

namespace fs = std::filesystem;

// A temporary tree of small JSON files, removed with the object. The process id in its name keeps
// parallel runs apart, but two of these alive in one process would share a root, so each benchmark
// holds just one.
class BenchFolder {
 public:
  explicit BenchFolder(int files) : root_(fs::temp_directory_path() / ("mordane-bench-" + std::to_string(::getpid()))) {
    for (int i = 0; i < files; ++i) {
      // Files are dealt out over 20 folders by remainder: file 47 goes to Folder7, since 47 % 20 =
      // 7, and 5,000 files put 250 in each folder.
      const fs::path file = root_ / ("Folder" + std::to_string(i % 20)) / ("asset_" + std::to_string(i) + ".json");
      fs::create_directories(file.parent_path());
      engine::files::WriteAllBytes(file, R"({"value": 1})");
    }
  }
  ~BenchFolder() { fs::remove_all(root_); }
  const fs::path& Root() const { return root_; }

 private:
  fs::path root_;
};

void BM_IndexResourceStore(benchmark::State& state) {
  const BenchFolder folder(static_cast<int>(state.range(0)));
  // The temporary store dies at the end of the statement, so its destruction is timed along with
  // the indexing.
  for (auto _ : state) benchmark::DoNotOptimize(engine::ResourceStore(folder.Root()));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_IndexResourceStore)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_LoadJson(benchmark::State& state) {
  const BenchFolder folder(100);
  const engine::ResourceStore store(folder.Root());
  // The asset must be one the folder rule really produces: 47 is below the 100 files made and
  // falls in Folder7. The key carries no ".json".
  for (auto _ : state) benchmark::DoNotOptimize(store.LoadJson("Folder7/asset_47"));
}
BENCHMARK(BM_LoadJson)->Unit(benchmark::kMicrosecond);

void BM_ListFolder(benchmark::State& state) {
  const BenchFolder folder(5000);
  const engine::ResourceStore store(folder.Root());
  for (auto _ : state) benchmark::DoNotOptimize(store.List("Folder7"));
}
BENCHMARK(BM_ListFolder)->Unit(benchmark::kMicrosecond);

// What the frame loop pays on the main thread for a save: the snapshot and its text, not the disk.
void BM_PreferencesSave(benchmark::State& state) {
  const BenchFolder folder(0);
  // With zero files the constructor's loop creates nothing, not even the root, so it is made here.
  fs::create_directories(folder.Root());
  engine::AsyncFileWriter writer;
  engine::PreferencesStore store(folder.Root() / "preferences.json", writer);
  for (int i = 0; i < state.range(0); ++i) store.SetInt("local:Counter" + std::to_string(i), i);
  for (auto _ : state) store.Save();
  // Outside the loop, so it is not timed, and ahead of the destructors, which end with the removal
  // of the folder.
  writer.Flush();
}
BENCHMARK(BM_PreferencesSave)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace
