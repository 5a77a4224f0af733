#include "engine/io/DataFolder.h"

#include <gtest/gtest.h>

#include "engine/io/testing/TempDir.h"

namespace engine {
namespace {

struct ResolutionCase {
  const char* name;
  DataFolderSources sources;
  std::optional<std::filesystem::path> expected;
};

TEST(DataFolder, ResolvesByPrecedence) {
  const std::optional<std::string> unset;
  // Each row drops or spoils the source that won before it, so the next in line must take over.
  // The empty-value row must give the same result as the unset one after it.
  const ResolutionCase cases[] = {
      {"explicit wins", {"/x", "/env", "/xdg", "/home/u"}, "/x"},
      {"environment next", {unset, "/env", "/xdg", "/home/u"}, "/env"},
      {"empty values are unset", {"", "", "/xdg", "/home/u"}, "/xdg/mordane"},
      {"xdg data home", {unset, unset, "/xdg", "/home/u"}, "/xdg/mordane"},
      {"relative xdg is ignored", {unset, unset, "rel", "/home/u"}, "/home/u/.local/share/mordane"},
      {"home fallback", {unset, unset, unset, "/home/u"}, "/home/u/.local/share/mordane"},
      {"nothing applies", {unset, unset, unset, unset}, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ResolveDataFolder(c.sources), c.expected) << c.name;
}

TEST(DataFolder, ReadsTheEnvironmentVariables) {
  // GetEnvFunction is a plain function pointer, so this lambda can convert to it only while it
  // captures nothing.
  const auto sources = DataFolderSources::FromEnvironment("/cli", [](const char* name) -> const char* {
    const std::string key = name;
    if (key == "MORDANE_DATA_DIR") return "/env";
    if (key == "HOME") return "/home/u";
    return nullptr;
  });
  EXPECT_EQ(sources.explicitDir, "/cli");
  EXPECT_EQ(sources.dataDirEnv, "/env");
  EXPECT_EQ(sources.xdgDataHome, std::nullopt);
  EXPECT_EQ(sources.home, "/home/u");
}

TEST(DataFolder, CreatesTheFolder) {
  testing::TempDir dir;
  // Neither "nested" nor "data" exists yet, so the parents must be created too.
  const DataFolder folder(dir / "nested/data");
  EXPECT_TRUE(std::filesystem::is_directory(folder.Root()));
  EXPECT_EQ(folder.PathOf("save.dat"), dir / "nested/data/save.dat");
}

}  // namespace
}  // namespace engine
