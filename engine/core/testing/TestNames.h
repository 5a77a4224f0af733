#pragma once

#include <gtest/gtest.h>

#include <string>

namespace engine::testing {

// Names a case run on a portrait phone screen of the given width by its size: 1080 -> "1080x1920".
struct PortraitScreenName {
  std::string operator()(const ::testing::TestParamInfo<int>& info) const {
    return std::to_string(info.param) + "x" + std::to_string(info.param * 16 / 9);
  }
};

}  // namespace engine::testing
