/*
 * Checks how SaveParser turns a SaveModel into its JSON document and back, and how Polymorphic
 * stores a value held through its base type. The fixture's parser takes its time from a manual
 * clock, so a header made for a document without one can be compared exactly. Failures come in two
 * strengths: a bad shape or header throws for the whole document, while a bad record stays in the
 * model as an UnreadableRecord, which UnreadableError looks up. Error texts and captured log lines
 * are also searched for the values read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/async/testing/LogCapture.h"
#include "framework/saves/PolymorphicSave.h"
#include "framework/saves/SaveParser.h"
#include "framework/saves/testing/SaveTestRecords.h"

namespace Corvath::Saves::testing {
namespace {

// Value is the one thing visible through the base, so a test can tell which derived object came
// back, and with what content.
struct Reward {
  virtual ~Reward() = default;
  virtual int Value() const = 0;
};
// Value returns the stored field, so a change to one copy shows up if another copy shares the
// object.
struct CoinReward : Reward {
  int coins = 0;
  int Value() const override { return coins; }
};
CORVATH_SAVE_FIELDS(CoinReward, coins)
struct SkinReward : Reward {
  std::string skin;
  int Value() const override { return 100; }
};
CORVATH_SAVE_FIELDS(SkinReward, skin)

const bool rewardsRegistered = SaveTypeTable<Reward>::Global().Add<CoinReward>("Game.CoinReward, Game") &&
                               SaveTypeTable<Reward>::Global().Add<SkinReward>("Game.SkinReward, Game");

// The smallest record with a polymorphic member: the type name has to travel inside "reward", next
// to the fields of the derived type.
struct GiftSave {
  Polymorphic<Reward> reward;
};
CORVATH_SAVE_FIELDS(GiftSave, reward)

class SaveParserTest : public ::testing::Test {
 protected:
  // The initializer uses resources_ and clock_, which works because both are declared before
  // parser_ and so are built first; keep that order.
  SaveParserTest() : parser_(std::make_shared<Serialization>(resources_), clock_) {}

  engine::ResourceStore resources_{engine::ResourceStore::PackagedRoot()};
  // Kept by the fixture as well as the parser, so a test can ask the same clock what time a
  // made-up header should carry.
  std::shared_ptr<ManualUtcClock> clock_ = std::make_shared<ManualUtcClock>();
  SaveParser parser_;
};

// The records are written in the order of model.components, and the unset note is left out while
// the empty history is still written as [].
TEST_F(SaveParserTest, TheDocumentIsTheHeaderThenTheRecordsInOrderWithAbsentMembersLeftOut) {
  SaveModel model;
  model.header = {ParseUtcTime("2024-05-01T12:30:00Z"), 10};
  CoinsSave coins;
  coins.coins = 5;
  CounterSave counter;
  counter.mood = Mood::Eager;
  // 90061 seconds are 86400 + 3600 + 60 + 1, one of each unit, so the text must be "1.01:01:01"
  // and a mixed-up field would show.
  counter.played = std::chrono::seconds(90061);
  model.components = {std::make_shared<const CoinsSave>(coins), std::make_shared<const CounterSave>(counter)};

  const Json document = parser_.ToJson(model);
  // Comparing the text rather than the parsed values also fixes the order of the members and the
  // spelling of the mood as a name.
  EXPECT_EQ(document.dump(),
            R"({"header":{"saveDate":"2024-05-01T12:30:00.000Z","serializationVersion":10},)"
            R"("CoinsSave":{"coins":5},)"
            R"("CounterSave":{"count":0,"mood":"Eager","played":"1.01:01:01","history":[]}})");

  const auto read = parser_.FromJson(document);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->header.saveTimestamp, model.header.saveTimestamp);
  ASSERT_EQ(read->components.size(), 2u);
  const auto* counterRead = read->Get<CounterSave>();
  ASSERT_NE(counterRead, nullptr);
  EXPECT_EQ(counterRead->mood, Mood::Eager);
  EXPECT_EQ(counterRead->note, std::nullopt);
  EXPECT_EQ(counterRead->played, counter.played);
}

// The header stands last here, so its place in the document does not matter to reading. "Stranger"
// has no record type and adds no component, which is why the count below is one.
TEST_F(SaveParserTest, ReadingKeepsDefaultsIgnoresUnknownNamesAndMakesAMissingHeader) {
  const Json document = Json::parse(R"({"Stranger":{"x":1},"CounterSave":{"mood":1,"note":null},"header":{"serializationVersion":"9"}})");
  const auto read = parser_.FromJson(document);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->header.version, 9);  // a version converted to text reads as its number
  ASSERT_EQ(read->components.size(), 1u);
  EXPECT_EQ(read->Get<CounterSave>()->mood, Mood::Eager);  // numbers are read too
  EXPECT_EQ(read->Get<CounterSave>()->count, 0);

  const auto headless = parser_.FromJson(Json::parse(R"({"CoinsSave":{"coins":2}})"));
  // Without a header the save gets the clock's present time and version 10, instead of being
  // refused.
  EXPECT_EQ(headless->header.saveTimestamp, clock_->UtcNow());
  EXPECT_EQ(headless->header.version, 10);
  EXPECT_EQ(parser_.FromJson(std::nullopt), std::nullopt);
}

// Unlike a bad record, these leave nothing to load: a version that is not a number, a header that
// is an array, and a root that is not an object. The good CoinsSave beside the first two does not
// rescue them.
TEST_F(SaveParserTest, ADocumentWhoseShapeOrHeaderDoesNotParseIsRefused) {
  for (const char* text : {
           R"({"header":{"serializationVersion":"ten"},"CoinsSave":{"coins":2}})",
           R"({"header":[1],"CoinsSave":{"coins":2}})",
           R"([1])",
       }) {
    EXPECT_ANY_THROW(parser_.FromJson(Json::parse(text))) << text;
  }
}

// The error a record that does not read stands with in the model; none when it read.
std::optional<std::string> UnreadableError(const SaveModel& model) {
  // Gives the first unreadable record in component order; the documents in these tests hold at
  // most one.
  for (const auto& component : model.components) {
    if (const auto* unreadable = dynamic_cast<const UnreadableRecord*>(component.get())) return unreadable->error;
  }
  return std::nullopt;
}

// One record that does not fit its type costs only that record: it stands unreadable, naming the record and
// the member, with the form the document held, and the records around it read.
TEST_F(SaveParserTest, ARecordThatDoesNotFitItsTypeStandsUnreadableBesideTheOthers) {
  // The whole numbers sit one step outside int: 2147483648 is its largest value plus one,
  // -2147483649 its smallest minus one. In "history" only the second element is too large, and the
  // error still names the member that holds the list.
  const struct {
    const char* record;
    const char* member;  // empty: the record as a whole
  } cases[] = {
      {R"({"mood":"Sleepy"})", "mood"},  // a renamed or unknown member
      {R"({"mood":7})", "mood"},         // a number no member has
      {R"({"mood":"3"})", "mood"},
      {R"({"mood":1e300})", "mood"},
      {R"({"count":"three"})", "count"},
      {R"({"count":1e300})", "count"},
      {R"({"count":2147483648})", "count"},
      {R"({"count":-2147483649})", "count"},
      {R"({"count":2.5})", "count"},
      {R"({"history":[1,1e19]})", "history"},
      {R"([1,2])", ""},
      {R"("a string")", ""},
  };
  for (const auto& [record, member] : cases) {
    // Made anew for each case, so a line logged for an earlier record cannot satisfy the check on
    // this one.
    engine::testing::LogCapture log(engine::LogLevel::Error);
    // The bad record stands between two good ones, so CoinsSave shows that reading goes on after
    // the failure and LevelSave that earlier results are kept.
    const std::string text = std::string(R"({"LevelSave":{"level":3},"CounterSave":)") + record +
                             R"(,"CoinsSave":{"coins":125}})";
    const auto read = parser_.FromJson(Json::parse(text));
    ASSERT_TRUE(read) << text;
    EXPECT_EQ(read->Get<LevelSave>()->level, 3) << text;
    EXPECT_EQ(read->Get<CoinsSave>()->coins, 125) << text;
    EXPECT_EQ(read->Get<CounterSave>(), nullptr) << text;
    const auto error = UnreadableError(*read);
    ASSERT_TRUE(error) << text;
    // With an empty member only the record's name and the colon are required, as no single member
    // is at fault when the record is an array or a string.
    EXPECT_THAT(*error, ::testing::HasSubstr("record \"CounterSave\": " +
                                             (*member ? "\"" + std::string(member) + "\"" : std::string())))
        << text;
    EXPECT_THAT(log.Lines(), ::testing::Contains(::testing::HasSubstr("The save record \"CounterSave\" could not be read")));
    // Written back as the document held it.
    EXPECT_EQ(parser_.ToJson(*read)["CounterSave"], Json::parse(record)) << text;
  }
  // One more than the largest long long, 9223372036854775807: the 64-bit field must refuse it
  // rather than wrap to a negative amount.
  const auto coins = parser_.FromJson(Json::parse(R"({"CoinsSave":{"coins":9223372036854775808}})"));
  EXPECT_THAT(UnreadableError(*coins).value_or(""), ::testing::HasSubstr("record \"CoinsSave\": \"coins\""));
}

TEST_F(SaveParserTest, NumbersAtTheEdgesOfTheirRangeRead) {
  // The edges of the range and whole numbers written with a fraction still read.
  const auto read = parser_.FromJson(Json::parse(
      R"({"CounterSave":{"count":-2147483648,"history":[2147483647,3.0]},"CoinsSave":{"coins":-9223372036854775808}})"));
  EXPECT_EQ(read->Get<CounterSave>()->count, std::numeric_limits<int>::min());
  EXPECT_EQ(read->Get<CounterSave>()->history, (std::vector<int>{std::numeric_limits<int>::max(), 3}));
  EXPECT_EQ(read->Get<CoinsSave>()->coins, std::numeric_limits<long long>::min());
}

// MARK stands in for saved data. The three records cover an enum name, a date-time and a time
// span, each of which is read from text in its own way.
TEST_F(SaveParserTest, ErrorsNeverRepeatTheValuesRead) {
  for (const char* text : {
           R"({"CounterSave":{"mood":"\u001b[2J MARK"}})",
           R"({"CounterSave":{"lastVisit":"MARK"}})",
           R"({"CounterSave":{"played":"MARK"}})",
       }) {
    engine::testing::LogCapture log(engine::LogLevel::Error);
    const auto read = parser_.FromJson(Json::parse(text));
    const auto error = UnreadableError(*read);
    ASSERT_TRUE(error) << text << " was read";
    EXPECT_THAT(*error, ::testing::Not(::testing::HasSubstr("MARK")));
    EXPECT_THAT(log.Lines(), ::testing::Each(::testing::Not(::testing::HasSubstr("MARK"))));
  }
  // A bad header throws out of FromJson instead of standing in the model, so here the exception's
  // own text is searched.
  try {
    parser_.FromJson(Json::parse(R"({"header":{"serializationVersion":"MARK"}})"));
    ADD_FAILURE() << "a header was read";
  } catch (const std::exception& error) {
    EXPECT_THAT(error.what(), ::testing::Not(::testing::HasSubstr("MARK"))) << error.what();
  }
  // Only SaveFormatError is caught, so an exception of another kind escapes and fails the test
  // too.
  try {
    Json::parse(R"({"reward":{"$type":"MARK","coins":1}})").get<GiftSave>();
    ADD_FAILURE() << "an unknown type was read";
  } catch (const SaveFormatError& error) {
    EXPECT_THAT(error.what(), ::testing::Not(::testing::HasSubstr("MARK")));
  }
}

TEST(PolymorphicSaveTest, TypeNamesComeOnlyFromTheClosedTableAndCopiesAreDeep) {
  // The registration runs while the program's globals are initialized and is true only if both
  // names were added; without it the reads below would fail for the wrong reason.
  ASSERT_TRUE(rewardsRegistered);
  GiftSave gift;
  CoinReward coins;
  coins.coins = 30;
  gift.reward = coins;
  const Json json = gift;
  EXPECT_EQ(json.dump(), R"({"reward":{"$type":"Game.CoinReward, Game","coins":30}})");
  EXPECT_EQ(json.get<GiftSave>().reward.Get()->Value(), 30);

  GiftSave copy = gift;
  // The cast holds because gift.reward was set from a CoinReward. Changing the original to 1 must
  // leave the copy at 30, which a shared object would not.
  static_cast<CoinReward*>(gift.reward.Get())->coins = 1;
  EXPECT_EQ(copy.reward.Get()->Value(), 30);

  // A name outside the table and a missing "$type" are refused alike: the text never picks a type
  // that was not registered.
  for (const char* text : {R"({"reward":{"$type":"System.Diagnostics.Process, System","coins":1}})",
                           R"({"reward":{"coins":1}})"}) {
    EXPECT_THROW(Json::parse(text).get<GiftSave>(), SaveFormatError) << text;
  }
  // An empty reward is left out altogether, not written as null.
  EXPECT_FALSE(Json(GiftSave{}).contains("reward"));
}

}  // namespace
}  // namespace Corvath::Saves::testing
