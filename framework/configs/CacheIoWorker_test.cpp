/*
 * Checks that the error for a damaged cache file does not repeat any of the file's text.
 */
#include "framework/configs/CacheIoWorker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/io/testing/TempDir.h"
#include "framework/configs/Utf16.h"

namespace Corvath::Configs {
namespace {

TEST(CacheIoWorkerTest, TextThatIsNotJsonIsRefusedWithoutQuotingIt) {
  engine::testing::TempDir folder;
  CacheIoWorker worker(folder / "cache.dat");
  // Encoded as proper UTF-16, so decoding succeeds and the JSON parser is what refuses the text.
  engine::files::WriteAllBytes(worker.Filename(), EncodeUtf16Le(R"({"configs": MARK MARK})"));
  try {
    worker.Read();
    // Reached only if Read does not throw; without it the test would pass unchecked.
    ADD_FAILURE() << "read";
  } catch (const std::exception& error) {
    EXPECT_THAT(error.what(), ::testing::Not(::testing::HasSubstr("MARK")));
  }
}

}  // namespace
}  // namespace Corvath::Configs
