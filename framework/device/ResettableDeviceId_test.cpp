/*
 * Checks three parts of device identity. The id creator runs against a real preferences store in a
 * temporary folder, so renewal and saving are seen both in memory and on disk. The advertising
 * helper is asked through a scripted bridge while the test drives the frames, which lets a request
 * that never answers run into its time limit. The indicator is woken on an object with and without
 * a text label.
 */
#include "framework/device/ResettableDeviceId.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/async/testing/FrameDriver.h"
#include "engine/async/testing/LogCapture.h"
#include "engine/io/AsyncFileWriter.h"
#include "engine/io/testing/TempDir.h"
#include "engine/loop/testing/TestEngine.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/device/AdvertisingIdHelper.h"
#include "framework/device/DeviceIdIndicator.h"

namespace Corvath::Device {
namespace {

using ::testing::Each;
using ::testing::Not;
using ::testing::HasSubstr;

// The store is built from the folder and the writer, so it is declared after them and destroyed
// before them.
class DeviceIdTest : public ::testing::Test {
 protected:
  // The lazy creator stays empty because the creator is called directly. Value() turns to it only
  // while the id is empty, and CreateOrLoad has set the id by then. New objects are made on each
  // call, so only the store carries anything over.
  std::string Load() {
    auto id = std::make_shared<ResettableDeviceId>(engine::Lazy<IDeviceIdCreator>());
    DeviceIdCreator(id, preferences_).CreateOrLoad();
    return id->Value();
  }

  engine::testing::TempDir folder_;
  engine::AsyncFileWriter writer_;
  engine::PreferencesStore preferences_{folder_ / "preferences.json", writer_};
};

TEST_F(DeviceIdTest, BlankOrMarkedValuesAreRenewedAndSavedOthersKept) {
  struct Case {
    std::optional<std::string> stored;
    bool renewed;
  };
  // The kept cases show that the format is not checked: only blank text or a leading "!" brings a
  // renewal, so even "not a guid at all" stays.
  for (const Case& c : {Case{std::nullopt, true}, Case{"", true}, Case{"  \t", true}, Case{"!ab-cdef", true},
                        Case{"not a guid at all", false}, Case{"ab-0123", false}}) {
    // The nullopt case writes nothing, so it depends on an empty store here.
    preferences_.DeleteAll();
    if (c.stored) preferences_.SetString(DeviceIdCreator::DeviceResettableIDKey, *c.stored);
    engine::testing::LogCapture log(engine::LogLevel::Info);
    const std::string id = Load();
    if (c.renewed) {
      // 32 digits and one hyphen make 33 characters; the first and the last hyphen both at index 2
      // prove there is just one.
      ASSERT_EQ(id.size(), 33u) << id;
      EXPECT_EQ(id.find('-'), 2u);
      EXPECT_EQ(id.rfind('-'), 2u);
      EXPECT_EQ(id.find_first_not_of("0123456789abcdef-"), std::string::npos) << id;
      preferences_.Flush();  // saved at once
      // A second store on the same file shows that the id reached the disk and not only the first
      // store's memory.
      EXPECT_EQ(engine::PreferencesStore(folder_ / "preferences.json", writer_)
                    .GetString(DeviceIdCreator::DeviceResettableIDKey),
                id);
    } else {
      EXPECT_EQ(id, *c.stored);
    }
    EXPECT_EQ(preferences_.GetString(DeviceIdCreator::DeviceResettableIDKey), id);
    // The log tells identifiers apart without printing one whole.
    EXPECT_THAT(log.Lines(), Each(Not(HasSubstr(id))));
  }
}

// A bridge whose answers the test chooses; an advertising id of nullopt never answers, an app-set id of
// nullopt fails unless the app-set service is silent.
class ScriptedBridge final : public platform::IDeviceBridge {
 public:
  std::optional<std::string> appSetId;
  std::optional<std::string> advertisingId;
  bool appSetSilent = false;

  // Silence is checked first, so it wins over both answers. Otherwise the callback runs inside the
  // request, before the caller gets control back.
  void RequestAppSetId(std::function<void(const std::string&)> onSuccess,
                       std::function<void(const std::string&)> onFailure) override {
    if (appSetSilent) return;
    if (appSetId) {
      onSuccess(*appSetId);
    } else {
      onFailure("service unavailable");
    }
  }
  void RequestAdvertisingId(AdvertisingIdCallback callback) override {
    // Empty text is still an answer and reaches the callback; only nullopt leaves the request
    // open.
    if (advertisingId) callback(*advertisingId, false, "");
  }
  std::optional<std::string> SystemSetting(const std::string&) override { return std::nullopt; }
  void OpenUrl(const std::string&) override {}
};

TEST(AdvertisingIdHelperTest, AMissingOrZeroAppSetIdFallsBackToTheAdvertisingIdWithinTheTimeLimit) {
  engine::testing::FrameDriver driver;
  struct Case {
    std::optional<std::string> appSet;
    std::optional<std::string> advertising;
    std::optional<std::string> id;
    IdType type;
    bool appSetSilent = false;
  };
  // An app-set id of only zeros and hyphens counts as missing. When neither source gives an id,
  // the type is still GAID, the source asked last. The last two cases each hold a request that
  // never answers, so only the time limit lets them finish.
  for (const Case& c : {Case{"app-set-1", "gaid-1", "app-set-1", IdType::AppSetId},
                        Case{"0000-0000", "gaid-1", "gaid-1", IdType::GAID},
                        Case{"00000000-0000-0000-0000-000000000000", "", std::nullopt, IdType::GAID},
                        Case{std::nullopt, "gaid-2", "gaid-2", IdType::GAID},
                        Case{"", std::nullopt, std::nullopt, IdType::GAID},
                        Case{std::nullopt, "gaid-3", "gaid-3", IdType::GAID, true}}) {
    auto bridge = std::make_shared<ScriptedBridge>();
    bridge->appSetSilent = c.appSetSilent;
    bridge->appSetId = c.appSet;
    bridge->advertisingId = c.advertising;
    engine::Task<AdvertisingIdResult> asking = AdvertisingIdHelper::GetUniqueId(bridge, 2);
    ASSERT_TRUE(driver.RunUntil([&] { return asking.IsDone(); }, 1000, 0.1));
    const AdvertisingIdResult result = asking.Result();
    EXPECT_EQ(result.id, c.id);
    EXPECT_EQ(result.idType, c.type);
  }
  // The time limits of answered requests still run; let them end before the engine goes.
  driver.RunUntil([] { return false; }, 30, 0.1);
}

TEST(DeviceIdIndicatorTest, ALabelShowsThePrefixAndTheIdentifierWithoutALabelNothingChanges) {
  engine::testing::TestEngine engine;
  auto id = std::make_shared<ResettableDeviceId>(engine::Lazy<IDeviceIdCreator>());
  id->Set("ab-0123");
  // Injected before it wakes, as a template builds it.
  auto wake = [&](bool withLabel) -> engine::GameObject& {
    // Deactivated before the indicator is added, so waking waits for SetActive(true), when the id
    // is already injected.
    engine::GameObject& object = engine::RectTransform::CreateObject("Label");
    object.SetActive(false);
    if (withLabel) object.AddComponent<engine::Text>();
    object.AddComponent<DeviceIdIndicator>().Inject(id);
    object.SetActive(true);
    return object;
  };
  EXPECT_EQ(wake(true).GetComponent<engine::Text>()->GetText(), "Player ID : ab-0123");
  // The indicator adds no label of its own.
  EXPECT_EQ(wake(false).GetComponent<engine::Text>(), nullptr);
}

}  // namespace
}  // namespace Corvath::Device
