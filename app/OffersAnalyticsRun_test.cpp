// Headless runs of the game binary on fresh data folders, read through what the analytics-service stand-in
// recorded: the remove-ads offer (opened by the test-mode build's key) with a purchase cancelled in the
// simulated store and one bought, a skin bought for coins in the shop, and a spin of the roulette on a local
// network time. Each names its events, parameters, kinds and order exactly.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/testing/TempDir.h"
#include "engine/resources/ResourceStore.h"
#include "platform/analytics/testing/RecordedCalls.h"
#include "platform/http/testing/DateHeaderServer.h"

namespace app {
namespace {

using platform::analytics::testing::ReadRecordedCalls;
using ::testing::ElementsAre;

class OffersAnalyticsRun : public ::testing::Test {
 protected:
  OffersAnalyticsRun() {
    folder_.Write(
        "overlay/Configs/tutorials_config.json",
        R"({"homePageTutorialConfig": {"isGameStartTutorialEnabled": false, "isHomePageTutorialEnabled": false}})");
  }

  // Runs the script with that binary on the data folder and the overlay.
  void Run(const char* binary, const std::string& script) {
    const std::filesystem::path file = folder_.Write("run.script", script);
    const std::filesystem::path log = folder_ / "run.log";
    const std::string command = std::string(
                                    "env -u MORDANE_DATA_DIR -u MORDANE_RESOURCES_OVERLAY -u MORDANE_ANALYTICS_URL "
                                    "-u MORDANE_SIMULATED_STORE_SETTINGS \"") +
                                binary + "\" --headless --fixed-fps 30 --screen 1080x1920 --seconds 300 --script \"" +
                                file.string() + "\" --data-dir \"" + data_.string() + "\" --resources-overlay \"" +
                                (folder_ / "overlay").string() + "\" > \"" + log.string() + "\" 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << engine::files::ReadAllText(log);
  }

  // The events of those names that one service received, in order, as "name {key=value:type, ...}".
  std::vector<std::string> Events(const char* record, const std::set<std::string>& names) const {
    std::vector<std::string> events;
    for (const nlohmann::json& call : ReadRecordedCalls(data_ / "analytics" / record)) {
      if (call.at("call") != "logEvent" || !names.contains(call.at("name").get<std::string>())) continue;
      std::string parameters;
      for (const nlohmann::json& parameter : call.at("params")) {
        if (!parameters.empty()) parameters += ", ";
        const nlohmann::json& value = parameter.at("value");
        parameters += parameter.at("key").get<std::string>() + "=" +
                      (value.is_string() ? value.get<std::string>() : value.dump()) + ":" +
                      parameter.at("type").get<std::string>();
      }
      events.push_back(call.at("name").get<std::string>() + " {" + parameters + "}");
    }
    return events;
  }
  std::vector<std::string> ServiceEvents(const std::set<std::string>& names) const {
    return Events("analytics-service.jsonl", names);
  }

  engine::testing::TempDir folder_;
  std::filesystem::path data_ = folder_ / "data";
};

// From the home page: the offer opens, Buy goes to the store's dialog, which is cancelled; Buy again and the
// dialog's Buy remove the ads and close the offer. Before any level the last played mode is "no info".
TEST_F(OffersAnalyticsRun, TheRemoveAdsOfferACancelledAndABoughtPurchase) {
  Run(MORDANE_TEST_MODE_BINARY,
      "0 wait-for 60 log AppOpeningDone\n"
      "0 wait-for 30 log [IAP] Initialized.\n"
      "3 key ctrl+alt+b\n"
      "3.1 wait-for 10 log loading UI/NoAdsOfferWindow\n"
      "5 tap 540 1390\n"
      "5.1 wait-for 10 ui StoreDialog/Sheet/Cancel\n"
      "6 tap 540 1610\n"
      "7 tap 540 1390\n"
      "7.1 wait-for 10 ui StoreDialog/Sheet/Buy\n"
      "8 tap 540 1450\n"
      "9 wait-for 30 log Purchase of com.mordane.noads confirmed\n"
      "10 quit\n");
  const std::string noInfo = "mode=no info:string, level=-1:long";
  EXPECT_THAT(ServiceEvents({"RemoveAdsOfferShown", "RemoveAdsButtonPressed", "ProductPurchased",
                             "ProductPurchaseFailed", "RemoveAdsOfferClosed"}),
              ElementsAre("RemoveAdsOfferShown {" + noInfo + "}", "RemoveAdsButtonPressed {" + noInfo + "}",
                          "ProductPurchaseFailed {productId=com.mordane.noads:string, priceUsd=4.99:double, "
                          "purchaseFailureReason=UserCancelled:string, isOnLevel=false:string, "
                          "lastPlayedMode=no info:string, level=-1:long}",
                          "RemoveAdsButtonPressed {" + noInfo + "}",
                          "ProductPurchased {productId=com.mordane.noads:string, priceUsd=4.99:double, "
                          "isAppleProductRestored=False:string, isOnLevel=False:string, "
                          "lastPlayedMode=no info:string, level=-1:long}",
                          "RemoveAdsOfferClosed {isOfferUsed=True:string, " + noInfo + "}"));
}

// The shop opens from the home page's coin panel from the first level on; the second cubes skin is bought
// for its 40 coins, which applies it, and the shop is closed.
TEST_F(OffersAnalyticsRun, ASkinBoughtForCoinsInTheShop) {
  folder_.Write("overlay/Configs/shop.json", [] {
    nlohmann::json shop =
        nlohmann::json::parse(engine::ResourceStore(engine::ResourceStore::PackagedRoot()).LoadText("Configs/shop"));
    shop["MinLevel"] = 1;
    return shop.dump();
  }());
  Run(MORDANE_BINARY,
      "0 wait-for 60 log AppOpeningDone\n"
      "0 wait-for 10 ui Home/CoinCounter/ShopButton\n"
      "2 tap 307 253\n"
      "2.1 wait-for 10 ui ShopWindow/Panel/CloseButton\n"
      "4 tap 540 853\n"
      "9 tap 950 300\n"
      "10 quit\n");
  EXPECT_THAT(
      ServiceEvents({"OpenShop", "ItemBought", "SpendCoins", "ItemSelected", "CloseShop"}),
      ElementsAre("OpenShop {source=CoinsPanelLevel:string, mode=no info:string, level=1:long}",
                  "SpendCoins {source=Shop, SortCubes:SortCubes_Candy:string, amount=-40:long, balance=60:long}",
                  "ItemBought {id=SortCubes_Candy:string, lastMode=no info:string, level=1:long, price=40:long}",
                  "ItemSelected {id=SortCubes_Candy:string, lastMode=no info:string, level=1:long}", "CloseShop {}"));
}

// The home page's roulette button on a local network time: the free spin, then the wheel is closed.
TEST_F(OffersAnalyticsRun, ASpinOfTheRoulette) {
  platform::testing::DateHeaderServer date(std::time_t{1'797'588'000});
  folder_.Write("overlay/Settings/GlobalDateTimeSettings.json", date.Settings());
  folder_.Write("overlay/Configs/roulette_main_configs.json",
                R"({"IsEnabled": true, "MinLevel": -1, "CheckShop": false, "ResetTime": "00:00:00", "Timer": 24,
                    "ExcludedLevels": [{"Mode": "Sort", "ExLevels": []}]})");
  Run(MORDANE_BINARY,
      "0 wait-for 60 log AppOpeningDone\n"
      "3.5 tap 254 674\n"
      "4 wait-for 10 ui RouletteWindow\n"
      "6 tap 540 1570\n"
      "13.5 tap 540 1570\n"
      "16 tap 950 260\n"
      "17.5 quit\n");
  const std::vector<std::string> wheel = ServiceEvents({"OpenWheel", "SpinWheel", "CloseWheel"});
  ASSERT_EQ(wheel.size(), 3u);
  EXPECT_EQ(wheel[0], "OpenWheel {spinCount=0:long, placement=home:string, level=-1:long, mode=no info:string}");
  EXPECT_THAT(wheel[1], ::testing::StartsWith("SpinWheel {isItFree=True:string, prize="));
  EXPECT_THAT(wheel[1],
              ::testing::EndsWith(", spinNumber=1:long, placement=home:string, level=-1:long, mode=no info:string}"));
  EXPECT_EQ(wheel[2], "CloseWheel {spinCount=1:long, placement=home:string, level=-1:long, mode=no info:string}");
}

}  // namespace
}  // namespace app
