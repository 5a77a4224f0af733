/*
 * Tests which platforms an event reaches and what happens when a platform throws or none is
 * connected. The platforms are small fakes that append to one list shared by the test, so a single
 * comparison shows both who received an event and in which order. Log captures at the matching
 * level check the warnings and errors that go with it.
 */
#include "framework/analytics/Analytics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/async/testing/LogCapture.h"
#include "framework/Shared/Connectivity/TestLabDetector.h"

namespace Corvath::Analytics {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Notes each event it receives as "<platform>:<event>"; one may fail on every event.
class NotingPlatform final : public IAnalyticsPlatform {
 public:
  // The notes are held by reference, so the list must outlive the platform. Sharing one list among
  // platforms is what makes their order visible.
  NotingPlatform(std::string name, std::vector<std::string> tags, std::vector<std::string>& notes, bool fails = false)
      : name_(std::move(name)), tags_(std::move(tags)), notes_(notes), fails_(fails) {}

  std::vector<std::string> Tags() const override { return tags_; }
  void TrackGameEvent(std::string_view eventName) override { Note(eventName); }
  void TrackGameEvent(std::string_view eventName, std::string_view, std::int32_t) override { Note(eventName); }
  void TrackGameEvent(std::string_view eventName, std::string_view, std::string_view) override { Note(eventName); }
  void TrackGameEvent(std::string_view eventName, const ParameterMap&) override { Note(eventName); }
  void TrackBusinessEvent(const BusinessEvent&) override { Note("business"); }

 private:
  void Note(std::string_view eventName) {
    // Throws before noting, so a failing platform leaves no entry, and the text names both the
    // platform and the event for the log check.
    if (fails_) throw std::runtime_error(name_ + " refused " + std::string(eventName));
    notes_.push_back(name_ + ":" + std::string(eventName));
  }

  std::string name_;
  std::vector<std::string> tags_;
  std::vector<std::string>& notes_;
  bool fails_;
};

class AnalyticsRoutingTest : public ::testing::Test {
 protected:
  // Builds a new facade over platforms tagged like the real ones, in the order af, fr, dl, all
  // writing to notes_. Without the debug log, an event can be left with no receiver.
  Analytics Facade(bool withDebugLog = true) {
    std::vector<std::shared_ptr<IAnalyticsPlatform>> platforms{
        std::make_shared<NotingPlatform>("af", std::vector<std::string>{"af", "appsflyer"}, notes_),
        std::make_shared<NotingPlatform>("fr", std::vector<std::string>{"firebase", "fr"}, notes_)};
    if (withDebugLog) {
      platforms.push_back(std::make_shared<NotingPlatform>("dl", std::vector<std::string>{"DebugLog", "dl"}, notes_));
    }
    return Analytics(std::move(platforms));
  }
  std::vector<std::string> notes_;
};

// A tag and the exact notes expected for it, in platform order.
struct RoutingCase {
  std::string tag;
  std::vector<std::string> reached;
};

TEST_F(AnalyticsRoutingTest, ATagReachesThePlatformsListingItExactlyAndTheDebugLog) {
  // "FIREBASE" differs in case and "fire" is only a prefix, so neither matches the service and
  // both reach just the debug log. "dl" is that platform's own second tag, and the empty tag
  // reaches all three.
  const std::vector<RoutingCase> cases{{"firebase", {"fr:x", "dl:x"}},
                                       {"appsflyer", {"af:x", "dl:x"}},
                                       {"", {"af:x", "fr:x", "dl:x"}},
                                       {"FIREBASE", {"dl:x"}},
                                       {"fire", {"dl:x"}},
                                       {"dl", {"dl:x"}}};
  for (const RoutingCase& routing : cases) {
    // The list is shared by the cases, so what the previous one noted has to go first.
    notes_.clear();
    Analytics analytics = Facade();
    analytics.TrackGameEventWithTag(routing.tag, "x", Parameters::Value().Add("n", 1).Build());
    EXPECT_EQ(notes_, routing.reached) << "tag '" << routing.tag << "'";
  }
}

TEST_F(AnalyticsRoutingTest, EveryOperationWithoutATagReachesEveryPlatform) {
  Analytics analytics = Facade();
  analytics.TrackGameEvent("a");
  analytics.TrackGameEvent("b", "n", 3);
  analytics.TrackGameEvent("c", "s", "t");
  analytics.TrackGameEvent("d", ParameterMap{});
  analytics.TrackBusinessEvent({});
  // Five events times three platforms gives 15 notes.
  EXPECT_EQ(notes_.size(), 15u);
  // The business event was sent last, so the final three notes are its own, one for each platform.
  EXPECT_THAT(std::vector<std::string>(notes_.end() - 3, notes_.end()),
              ElementsAre("af:business", "fr:business", "dl:business"));
}

// Platforms are connected but none lists the tag. The warning is for an empty platform list only,
// so this event passes without a word.
TEST_F(AnalyticsRoutingTest, AnUnknownTagWithoutDebugLogReachesNothingAndWarnsOfNothing) {
  engine::testing::LogCapture warnings(engine::LogLevel::Warning);
  Analytics analytics = Facade(false);
  analytics.TrackGameEventWithTag("nobody", "x");
  EXPECT_THAT(notes_, IsEmpty());
  EXPECT_THAT(warnings.Lines(), IsEmpty());
}

TEST(AnalyticsTest, AFailingPlatformIsLoggedAndTheNextStillReceivesTheEvent) {
  std::vector<std::string> notes;
  // The failing platform comes first, so the notes of "good" can only appear if the loop goes on
  // after the throw.
  Analytics analytics({std::make_shared<NotingPlatform>("bad", std::vector<std::string>{"firebase"}, notes, true),
                       std::make_shared<NotingPlatform>("good", std::vector<std::string>{"firebase"}, notes)});
  engine::testing::LogCapture errors;
  analytics.TrackGameEventWithTag("firebase", "x");
  // The second event shows that a failure doesn't disconnect the platform: it is tried again and
  // fails again, which makes two error lines.
  analytics.TrackGameEventWithTag("firebase", "y");
  EXPECT_THAT(notes, ElementsAre("good:x", "good:y"));
  ASSERT_EQ(errors.Lines().size(), 2u);
  EXPECT_THAT(errors.Lines()[0], ::testing::HasSubstr("bad refused x"));
}

// The empty list is checked before any tag is compared, so the tagged and the untagged event each
// give the same warning.
TEST(AnalyticsTest, WithoutPlatformsEveryEventWarns) {
  Analytics analytics({});
  engine::testing::LogCapture warnings(engine::LogLevel::Warning);
  analytics.TrackGameEvent("a");
  analytics.TrackGameEventWithTag("firebase", "b");
  EXPECT_THAT(warnings.Lines(), ElementsAre("No analytics platforms connected", "No analytics platforms connected"));
}

TEST(AnalyticsTest, OnATestLabDeviceThePlatformsAreLetGo) {
  std::vector<std::string> notes;
  Analytics analytics({std::make_shared<NotingPlatform>("fr", std::vector<std::string>{"firebase"}, notes)});
  // The flag is static and would carry over into other tests, so it is reset straight after
  // Initialize. The facade reads it only there, and the platforms stay cleared once it is false
  // again.
  Connectivity::TestLabDetector::SetIsRunningInTestLab(true);
  analytics.Initialize();
  Connectivity::TestLabDetector::SetIsRunningInTestLab(false);
  engine::testing::LogCapture warnings(engine::LogLevel::Warning);
  analytics.TrackGameEvent("a");
  EXPECT_THAT(notes, IsEmpty());
  EXPECT_THAT(warnings.Lines(), ElementsAre("No analytics platforms connected"));
}

}  // namespace
}  // namespace Corvath::Analytics
