// The numbers of the player's progress records, as a save hands them over, each against the range its
// meaning has: what the service keeps and the line it logs.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "engine/async/testing/LogCapture.h"
#include "framework/Shared/Wallet/testing/TestWallet.h"
#include "framework/saves/testing/DetachedSaveServices.h"
#include "game/Shared/GiftBox/GiftBoxSaver.h"
#include "game/Shared/Rank/RankSaver.h"
#include "game/Shared/testing/TestLevelParts.h"

namespace Game {
namespace {

using Corvath::Saves::Json;
using Corvath::Saves::testing::CountingScheduler;
using Corvath::Saves::testing::DetachedServices;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The upper end that the expected log lines spell out as 2147483647.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Builds the four services on one scheduler. The test makes a new set for each case, so a number
// loaded in one case cannot affect the next. The scheduler and the parts stand above the services
// because their initialisers use them.
struct Services {
  std::shared_ptr<CountingScheduler> scheduler = std::make_shared<CountingScheduler>();
  testing::LevelProviderParts levelParts;
  std::shared_ptr<LevelProvider> levels = levelParts.Make(DetachedServices(scheduler));
  std::shared_ptr<RankSaver> rank =
      std::make_shared<RankSaver>(DetachedServices(scheduler), std::make_shared<MordaneConfigs>());
  std::shared_ptr<GiftBoxSaver> giftBoxes =
      std::make_shared<GiftBoxSaver>(DetachedServices(scheduler), levelParts.signals,
                                     std::make_shared<GiftBoxStatus>(levelParts.signals), nullptr);
  Corvath::Wallet::testing::WalletParts walletParts;
  std::shared_ptr<Corvath::Wallet::Wallet> wallet = walletParts.Make(DetachedServices(scheduler));

  // Hands the record, read from its save form as the save system reads it, to its service.
  void Load(const std::string& record, const std::string& json) {
    // The text is parsed once and then converted to the type of the named record. A name that
    // matches no branch loads nothing and raises no error here, so the table has to spell the
    // names exactly as below.
    const Json form = Json::parse(json);
    if (record == "LevelSave") levels->Deserialize(form.get<LevelSave>(), {});
    if (record == "RankSave") rank->Deserialize(form.get<RankSave>(), {});
    if (record == "GiftBoxSave") giftBoxes->Deserialize(form.get<GiftBoxSave>(), {});
    if (record == "Wallet") wallet->Deserialize(form.get<Corvath::Wallet::WalletSave>(), {});
  }
  // Dereferences the lookup at once, so it is meant for cases whose record holds a Coin account,
  // as the Wallet rows do.
  Corvath::Wallet::Account& Coins() { return *wallet->GetAccount(walletParts.money->TypeOf("Coin")); }
};

struct RangeCase {
  // Selects the branch in Services::Load and also opens the trace message of a failing row.
  const char* record;
  const char* json;
  // Reads the number back from the service after loading. A double lets integers and wallet
  // amounts share one table, and it holds every 32-bit integer exactly, so comparing for equality
  // works even at 2147483647.
  std::function<double(Services&)> kept;
  double expected;
  const char* logLine;  // empty: the number was in range
};

// Checks two things in each row: the value the service ends up with and the warnings logged on the
// way. A SortLevel of 0 is below 1, so 1 must be kept and one line logged; a SortLevel of 3 is in
// range, so 3 stays and the log must be empty.
TEST(SavedNumberRangesTest, EachSavedNumberIsKeptInsideItsRangeAndAChangeIsLoggedWithRecordAndField) {
  const auto sortLevel = [](Services& s) { return s.levels->CurrentSortLevelNumber().Get(); };
  const auto mordaneLevel = [](Services& s) { return s.levels->CurrentMordaneLevelNumber().Get(); };
  const auto rankLevel = [](Services& s) { return s.rank->CurrentSave().CurrentRankLevel; };
  const auto coins = [](Services& s) { return s.Coins().GetAmount().Value(); };
  // Level and rank numbers have a lower end of 1; attempts, progress, counts and amounts have 0.
  // Each number out of range here lies below its lower end and is replaced by that end. The wallet
  // stores doubles, so its upper end is the largest double, printed with six digits.
  const RangeCase cases[] = {
      {"LevelSave", R"({"SortLevel":0})", sortLevel, 1,
       "The saved LevelSave.SortLevel 0 is outside [1, 2147483647]; 1 is used"},
      {"LevelSave", R"({"MordaneLevel":-2147483648})", mordaneLevel, 1,
       "The saved LevelSave.MordaneLevel -2147483648 is outside [1, 2147483647]; 1 is used"},
      {"LevelSave", R"({"SortLevel":2147483647})", sortLevel, kMax, ""},
      {"LevelSave", R"({"SortLevel":3})", sortLevel, 3, ""},
      {"LevelSave", R"({"SortAttemptsCount":-1})", [](Services& s) { return s.levels->SortAttemptsCount(); }, 0,
       "The saved LevelSave.SortAttemptsCount -1 is outside [0, 2147483647]; 0 is used"},
      {"LevelSave", R"({"MordaneAttemptsCount":-7})", [](Services& s) { return s.levels->MordaneAttemptsCount(); },
       0, "The saved LevelSave.MordaneAttemptsCount -7 is outside [0, 2147483647]; 0 is used"},
      {"RankSave", R"({"CurrentRankLevel":0})", rankLevel, 1,
       "The saved RankSave.CurrentRankLevel 0 is outside [1, 2147483647]; 1 is used"},
      {"RankSave", R"({"CurrentRankLevel":-5})", rankLevel, 1,
       "The saved RankSave.CurrentRankLevel -5 is outside [1, 2147483647]; 1 is used"},
      {"RankSave", R"({"CurrentRankProgress":-10})", [](Services& s) { return s.rank->CurrentSave().CurrentRankProgress; },
       0, "The saved RankSave.CurrentRankProgress -10 is outside [0, 2147483647]; 0 is used"},
      {"RankSave", R"({"PreviousRankProgress":-1})",
       [](Services& s) { return s.rank->CurrentSave().PreviousRankProgress; }, 0,
       "The saved RankSave.PreviousRankProgress -1 is outside [0, 2147483647]; 0 is used"},
      {"RankSave", R"({"CurrentRankProgressGoal":-100})",
       [](Services& s) { return s.rank->CurrentSave().CurrentRankProgressGoal; }, 0,
       "The saved RankSave.CurrentRankProgressGoal -100 is outside [0, 2147483647]; 0 is used"},
      {"GiftBoxSave", R"({"GiftBoxes":[{"GiftSource":"RankUpdate","Gifts":[{"Type":"Money","Count":-50}]}]})",
       [](Services& s) { return s.giftBoxes->CurrentBoxSave().GiftBoxes.at(0).Gifts.at(0).Count; }, 0,
       "The saved GiftBoxSave.GiftBoxes.Gifts.Count -50 is outside [0, 2147483647]; 0 is used"},
      {"GiftBoxSave", R"({"GiftBoxesStats":[{"GiftSource":"RankUpdate","Counter":-1}]})",
       [](Services& s) { return s.giftBoxes->CurrentBoxSave().GiftBoxesStats->at(0).Counter; }, 0,
       "The saved GiftBoxSave.GiftBoxesStats.Counter -1 is outside [0, 2147483647]; 0 is used"},
      {"Wallet", R"({"accounts":[{"currency":"Coin","amount":-125}]})", coins, 0,
       "The saved Wallet.Coin.amount -125 is outside [0, 1.79769e+308]; 0 is used"},
      {"Wallet", R"({"accounts":[{"currency":"Coin","amount":125,"spent":-3}]})",
       [](Services& s) { return s.Coins().Spent().Value(); }, 0,
       "The saved Wallet.Coin.spent -3 is outside [0, 1.79769e+308]; 0 is used"},
      {"Wallet", R"({"accounts":[{"currency":"Coin","amount":125}]})", coins, 125, ""},
  };
  for (const RangeCase& c : cases) {
    // Names the row in any failure below, since the assertions sit on the same lines for all rows.
    SCOPED_TRACE(std::string(c.record) + " " + c.json);
    Services services;
    // Opened after the services are built and before the record is loaded, so lines logged during
    // construction are not counted against the row.
    engine::testing::LogCapture log(engine::LogLevel::Warning);
    services.Load(c.record, c.json);
    EXPECT_EQ(c.kept(services), c.expected);
    // Looks at the first character, which is the terminator in an empty string. A row with text
    // demands exactly one captured line equal to it; a row without text fails on any captured
    // line.
    if (*c.logLine) {
      EXPECT_THAT(log.Lines(), ElementsAre(c.logLine));
    } else {
      EXPECT_THAT(log.Lines(), IsEmpty());
    }
  }
}

// An enumeration's number that names no member is refused with the record's field, never cast.
TEST(SavedNumberRangesTest, AnEnumerationNumberThatNamesNoMemberIsRefused) {
  // Tries a number above the known members, one below them, and a number written as a string,
  // which must not be taken for the number itself.
  for (const char* json : {R"({"Mode":7})", R"({"Mode":-1})", R"({"Mode":"3"})"}) {
    // The conversion sits in a lambda because the matcher has to run it to catch the exception.
    // Both the exception's type and the quoted field name in its message are checked.
    EXPECT_THAT([&] { (void)Json::parse(json).get<LevelSave>(); },
                ::testing::ThrowsMessage<Corvath::Saves::SaveFormatError>(::testing::HasSubstr("\"Mode\"")))
        << json;
  }
  // The counterpart to the loop: a number that does name a member is accepted, so numbers as such
  // are not refused.
  EXPECT_EQ(Json::parse(R"({"Mode":1})").get<LevelSave>().Mode, GameMode::Sort);
  // An unknown number deep inside a list makes the conversion of the whole record throw. Only the
  // exception's type is checked here, not its message.
  EXPECT_THROW((void)Json::parse(R"({"GiftBoxes":[{"GiftSource":9,"Gifts":[]}]})").get<GiftBoxSave>(),
               Corvath::Saves::SaveFormatError);
}

}  // namespace
}  // namespace Game
