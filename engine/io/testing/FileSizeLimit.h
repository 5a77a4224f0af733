#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdlib>
#include <functional>

#include "engine/io/Files.h"

namespace engine::testing {

// Runs `body` in a child process whose files may hold at most `bytes`, with oversized writes reported as
// the program start sets them up; expects the child to exit with 0, which it does when `body` is true.
inline void ExpectUnderFileSizeLimit(rlim_t bytes, const std::function<bool()>& body) {
  const auto child = [&] {
    files::ReportOversizedWrites();
    const rlimit limit{bytes, bytes};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::_Exit(body() ? 0 : 1);
  };
  EXPECT_EXIT(child(), ::testing::ExitedWithCode(0), "");
}

}  // namespace engine::testing
