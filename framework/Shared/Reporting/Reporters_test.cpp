/*
 * Drives the bug and feedback reporters through a test app, frame by frame, and checks the events
 * they raise and the records they store. ReportingRun installs the modules, plays the renderer's
 * capture after each frame and by default waits for the pool, so the test clock and the background
 * work advance in step. Without a database URL the records land as files below the app's data
 * folder; with one they go as PUT requests to a local server whose status and stalling a test
 * sets. Events are compared as ordered strings, which pins both their order and their number.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/async/testing/LogCapture.h"
#include "engine/render/ImageCodec.h"
#include "framework/Scripts/Context/testing/TestApp.h"
#include "framework/Scripts/Utils/UtilsInstaller.h"
#include "framework/Shared/Reporting/BugReporter.h"
#include "framework/Shared/Reporting/ReportingInstaller.h"
#include "framework/Shared/Reporting/testing/Base64Decode.h"
#include "framework/device/DeviceIdentificationInstaller.h"
#include "platform/http/testing/LocalHttpServer.h"

namespace VelloricGames::Reporting {
namespace {

using Corvath::Core::Modules::AutoInstalledModuleAttribute;
using ::testing::Contains;
using ::testing::ElementsAre;
using testing::FromBase64;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// What one reporter raised, in order: "progress 50", "ready", "submitted 3", ...
struct EventLog {
  std::vector<std::string> events;

  // The handlers keep this object's address, so it must not be moved once it follows a reporter.
  // Percentages are cut to whole numbers.
  void Follow(IUserReporter& reporter) {
    reporter.OnSendingProgressChanged.Add([this](float percent) { Add("progress " + std::to_string(int(percent))); });
    reporter.OnReportReadyToSend.Add([this] { Add("ready"); });
    reporter.OnSubmitted.Add([this](int length) { Add("submitted " + std::to_string(length)); });
    reporter.OnCanceled.Add([this](int length) { Add("canceled " + std::to_string(length)); });
    reporter.OnErrorOccured.Add([this](int length) { Add("error " + std::to_string(length)); });
  }
  void Add(std::string event) { events.push_back(std::move(event)); }
};

// The 30 seconds lie well above the reporter's own limit of 5000 ms, so in the stall test it is
// the reporter that gives up first. The URL goes in unescaped and must hold no quote or backslash.
std::string SettingsWith(const std::string& url) { return R"({"url": ")" + url + R"(", "timeoutSeconds": 30})"; }

// The reporting module over the test app, with the renderer's end-of-frame capture played by the test.
class ReportingRun {
 public:
  explicit ReportingRun(const std::string& databaseUrl = "")
      : app_(databaseUrl.empty() ? Corvath::Core::testing::TestApp::ResourceFiles{}
                                 : Corvath::Core::testing::TestApp::ResourceFiles{
                                       {"Settings/RealtimeDatabaseSettings.json", SettingsWith(databaseUrl)}}) {
    engine::ScreenCapture::SetCurrent(&capture_);
    app_.Start({AutoInstalledModuleAttribute::Of<Corvath::Utils::UtilsInstaller>(1),
                AutoInstalledModuleAttribute::Of<Corvath::Device::DeviceIdentificationInstaller>(2),
                AutoInstalledModuleAttribute::Of<ReportingInstaller>(3)});
    bug_ = app_.Container().Resolve<BugReporter>();
    feedback_ = app_.Container().Resolve<FeedbackReporter>();
    // Following starts before a test can touch the reporters, so no event of the test is missed.
    bugEvents_.Follow(*bug_);
    feedbackEvents_.Follow(*feedback_);
  }
  // Runs before the members are destroyed, so the global pointer is cleared while capture_ still
  // exists.
  ~ReportingRun() { engine::ScreenCapture::SetCurrent(nullptr); }

  // A frame, as the host runs it on the fixed clock: the captures are served once it is drawn, and the frame
  // waits for the work it handed to the pool (unless a test holds that work back on purpose).
  void Frame() {
    app_.Engine().Frame();
    capture_.ServeRequests();
    if (waitForThePool_) {
      app_.Engine().Get().Async().Pool().WaitUntilIdle(std::chrono::seconds(10));
    } else {
      // With a pool thread held, waiting for idle would use up its ten seconds; a short sleep
      // still gives the other pool threads some real time.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  void Seconds(double seconds) {
    // Counts 60 frames to the second and rounds to the nearest: 1.45 gives 87 frames, even if the
    // product comes out slightly below 87.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) Frame();
  }
  bool FramesUntil(const std::function<bool()>& done, int limit = 600) {
    // The condition is tested before each frame, so one that already holds runs none. The second
    // test after the loop also counts what the last allowed frame brought about.
    for (int i = 0; i < limit && !done(); ++i) Frame();
    return done();
  }
  // The request is served once the first frame is drawn; the second frame gives the reporter a
  // turn to go on with the image.
  void Screenshot() {
    bug_->MakeScreenshot();
    Frame();
    Frame();
  }
  std::filesystem::path Records(std::string_view child) { return app_.Folder() / "data" / "realtime-database" / child; }
  std::vector<std::filesystem::path> RecordFiles(std::string_view child) {
    std::vector<std::filesystem::path> files;
    // Until something is stored the folder may not exist, and directory_iterator would throw on
    // it.
    if (!std::filesystem::exists(Records(child))) return files;
    for (const auto& entry : std::filesystem::directory_iterator(Records(child))) files.push_back(entry.path());
    return files;
  }

  engine::FrameBuffer screen_{4, 2, {200, 100, 50, 255}};
  engine::ScreenCapture capture_{[this]() -> const engine::FrameBuffer& { return screen_; }, [](engine::Sprite) {}};
  // Declared after the screen and the capture, so it is built after both and destroyed before
  // them.
  Corvath::Core::testing::TestApp app_;
  std::shared_ptr<BugReporter> bug_;
  std::shared_ptr<FeedbackReporter> feedback_;
  EventLog bugEvents_;
  EventLog feedbackEvents_;
  bool waitForThePool_ = true;
};

TEST(ReportersTest, AShortDescriptionIsOnlyShownAsSent) {
  struct Case {
    std::string description;
    int length;
  };
  // All three lie below MinDescriptionLength. The emoji is four bytes in UTF-8 but 2 units, so a
  // count of bytes would wrongly let it through.
  for (const Case& c : {Case{"", 0}, Case{"ab", 2}, Case{"😀", 2}}) {
    ReportingRun run;
    run.feedback_->Create(4);
    run.feedback_->Submit(c.description);
    const std::string submitted = "submitted " + std::to_string(c.length);
    // "ready" comes from Create and "progress 50" from Submit, both before a single frame has run.
    EXPECT_THAT(run.feedbackEvents_.events, ElementsAre("ready", "progress 50")) << c.description;
    // The pretended sending takes 1500 ms: after 87 frames (1.45 s) it is still under way, and the
    // 6 frames below bring it to 1.55 s.
    run.Seconds(1.45);
    EXPECT_THAT(run.feedbackEvents_.events, ElementsAre("ready", "progress 50")) << c.description;
    run.Seconds(0.1);
    EXPECT_THAT(run.feedbackEvents_.events, ElementsAre("ready", "progress 50", submitted)) << c.description;
    EXPECT_THAT(run.RecordFiles("feedbacks"), IsEmpty());
  }
}

TEST(ReportersTest, ThreeUnitsAreWrittenAndANonBmpCharacterCountsTwo) {
  ReportingRun run;
  // 2 + 1 units, exactly the least length that is really sent.
  run.feedback_->Submit("😀a");
  ASSERT_TRUE(run.FramesUntil([&] { return run.feedbackEvents_.events.size() == 2; }));
  // There is no "ready" here, because Create was not called; Submit does not depend on it.
  EXPECT_THAT(run.feedbackEvents_.events, ElementsAre("progress 50", "submitted 3"));
  const auto files = run.RecordFiles("feedbacks");
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].stem().string().size(), platform::PushKeys::Length);
  const auto record = nlohmann::ordered_json::parse(engine::files::ReadAllText(files[0]));
  EXPECT_EQ(record["Description"], "😀a");
  EXPECT_EQ(record["Level"], 0);  // no Create yet
  std::vector<std::string> keys;
  for (const auto& [key, value] : record.items()) keys.push_back(key);
  EXPECT_THAT(keys, ElementsAre("Description", "DeviceId", "Device", "OS", "AppVersion", "Level"));
}

TEST(ReportersTest, CreateIsReadyAtOnceForFeedbackAndAfterTheScreenshotForBugs) {
  ReportingRun run;
  run.feedback_->Create(2);
  run.bug_->Create(5);
  EXPECT_THAT(run.feedbackEvents_.events, ElementsAre("ready"));
  // For bugs, Create stores the level but leaves "ready" to the screenshot, so a window waiting
  // for that event has an image to show.
  EXPECT_THAT(run.bugEvents_.events, IsEmpty());
  EXPECT_EQ(run.bug_->Level(), 5);
  run.Screenshot();
  EXPECT_THAT(run.bugEvents_.events, ElementsAre("ready"));
}

TEST(ReportersTest, AScreenshotIsTheFinishedFrameWithoutAlpha) {
  ReportingRun run;
  engine::testing::LogCapture log(engine::LogLevel::Info);
  std::shared_ptr<const engine::RgbImage> taken;
  run.bug_->OnScreenshotTaken.Add([&](std::shared_ptr<const engine::RgbImage> image) { taken = image; });
  run.bug_->MakeScreenshot();
  // MakeScreenshot merely asks for the capture; the image exists once a frame has been drawn and
  // served.
  EXPECT_EQ(run.bug_->Thumbnail(), nullptr);
  run.Frame();
  run.Frame();
  ASSERT_NE(taken, nullptr);
  // Event and getter hand out the same object, not two copies of the image.
  EXPECT_EQ(run.bug_->Thumbnail(), taken);
  EXPECT_EQ(taken->width, 4);
  EXPECT_EQ(taken->height, 2);
  // Three bytes a pixel make 24; with alpha there would be 32.
  EXPECT_EQ(taken->pixels.size(), 4u * 2u * 3u);
  EXPECT_EQ(taken->pixels[0], 200);
  EXPECT_THAT(log.Lines(), Contains("Recording frame"));
}

TEST(ReportersTest, AResetBeforeTheEndOfTheFrameLeavesNoThumbnailAndNoEvent) {
  ReportingRun run;
  run.bug_->MakeScreenshot();
  run.bug_->Reset();
  // Six frames, more than a capture takes, so a late image would show up here.
  run.Seconds(0.1);
  EXPECT_EQ(run.bug_->Thumbnail(), nullptr);
  EXPECT_THAT(run.bugEvents_.events, IsEmpty());
  run.Screenshot();
  // The second half covers the other order: a reset after the image has arrived drops it as well.
  run.bug_->Reset();
  EXPECT_EQ(run.bug_->Thumbnail(), nullptr);
}

TEST(ReportersTest, ABugRecordCarriesTheStoredSaveTheLogsAndTheJpeg) {
  ReportingRun run;
  // Sixteen characters and the literal's closing zero make 17 bytes. The 0xff is not valid UTF-8,
  // so the save would not survive being treated as text.
  const std::string save = std::string("\x01\x02\x03 ciphertext \xff", 17);
  run.app_.Folder().Write("data/save.dat", save);
  engine::Log::Info("Loading level 1 with id: test");
  run.Frame();  // the drain
  run.bug_->Create(1);
  run.Screenshot();
  run.bug_->Submit("It froze");
  // "ready" from the screenshot, then the progress and the end of the submission.
  ASSERT_TRUE(run.FramesUntil([&] { return run.bugEvents_.events.size() == 3; }));
  EXPECT_THAT(run.bugEvents_.events, ElementsAre("ready", "progress 50", "submitted 8"));
  const auto files = run.RecordFiles("reports");
  ASSERT_EQ(files.size(), 1u);
  const auto record = nlohmann::ordered_json::parse(engine::files::ReadAllText(files[0]));
  std::vector<std::string> keys;
  for (const auto& [key, value] : record.items()) keys.push_back(key);
  EXPECT_THAT(keys, ElementsAre("Description", "DeviceId", "Device", "OS", "AppVersion", "Level", "Save", "Logs",
                                "Screenshot"));
  EXPECT_EQ(record["Level"], 1);
  EXPECT_EQ(record["Save"], ToBase64(engine::Bytes(save.begin(), save.end())));
  EXPECT_EQ(record["DeviceId"], run.app_.Container().Resolve<Corvath::Device::ResettableDeviceId>()->Value());
  const std::string logs = FromBase64(record["Logs"]);
  EXPECT_THAT(logs, HasSubstr("LogType = Log, stacktrace = , condition = Loading level 1 with id: test\n"));
  EXPECT_TRUE(std::all_of(logs.begin(), logs.end(), [](char c) { return static_cast<unsigned char>(c) < 128; }));
  const std::string jpeg = FromBase64(record["Screenshot"]);
  const engine::FrameBuffer decoded = engine::ImageCodec::Decode(engine::Bytes(jpeg.begin(), jpeg.end()), "shot");
  // Only the size is compared, as JPEG is lossy and need not give back the exact colours.
  EXPECT_EQ(decoded.Width(), 4);
  EXPECT_EQ(decoded.Height(), 2);
}

TEST(ReportersTest, WithoutASaveFileTheRecordCarriesTheFallbackText) {
  ReportingRun run;
  run.Screenshot();
  // No save was written to the app's folder, so reading it throws. The error's text takes the
  // place of the save and the report still goes out.
  run.bug_->Submit("abc");
  ASSERT_TRUE(run.FramesUntil([&] { return run.bugEvents_.events.size() == 3; }));
  const auto files = run.RecordFiles("reports");
  ASSERT_EQ(files.size(), 1u);
  const auto record = nlohmann::ordered_json::parse(engine::files::ReadAllText(files[0]));
  // The fallback text is stored in Base64 like a real save, so whoever reads the record must tell
  // the two apart by this opening.
  EXPECT_THAT(FromBase64(record["Save"]), ::testing::StartsWith("Trouble with save provider engine::FileError: "));
  EXPECT_THAT(FromBase64(record["Save"]), HasSubstr("save.dat"));
}

TEST(ReportersTest, ABugReportWithoutAScreenshotIsLoggedAndEndsInAnError) {
  ReportingRun run;
  engine::testing::LogCapture errors;
  // Unlike a missing save, a missing screenshot ends the submission. The failure shows after the
  // progress event, so a listener sees "progress 50" before the error.
  run.bug_->Submit("abc");
  ASSERT_TRUE(run.FramesUntil([&] { return run.bugEvents_.events.size() == 2; }));
  EXPECT_THAT(run.bugEvents_.events, ElementsAre("progress 50", "error 3"));
  EXPECT_THAT(errors.Lines(), Contains(HasSubstr("no screenshot")));
  EXPECT_THAT(run.RecordFiles("reports"), IsEmpty());
}

TEST(ReportersTest, CancelIsRaisedAtOnceAndTheSubmissionStillEnds) {
  ReportingRun run;
  run.feedback_->Submit("hello");
  // Cancel reports back at once but stops nothing, so a listener must expect "submitted" after
  // "canceled".
  run.feedback_->Cancel(5);
  EXPECT_THAT(run.feedbackEvents_.events, ElementsAre("progress 50", "canceled 5"));
  ASSERT_TRUE(run.FramesUntil([&] { return run.feedbackEvents_.events.size() == 3; }));
  EXPECT_EQ(run.feedbackEvents_.events.back(), "submitted 5");
}

TEST(ReportersTest, TheDescriptionIsCutAtTheFieldsLimit) {
  ReportingRun run;
  // Of 1010 units the first 1000 are kept, and the event carries the length after the cut, not the
  // length handed in.
  run.feedback_->Submit(std::string(DatabaseReporterBase::MaxDescriptionLength + 10, 'x'));
  ASSERT_TRUE(run.FramesUntil([&] { return run.feedbackEvents_.events.size() == 2; }));
  EXPECT_EQ(run.feedbackEvents_.events.back(), "submitted 1000");
  const auto files = run.RecordFiles("feedbacks");
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(nlohmann::json::parse(engine::files::ReadAllText(files[0]))["Description"].get<std::string>().size(),
            1000u);
}

TEST(Utf16Test, LengthsAndCuts) {
  EXPECT_EQ(Utf16Length("abc"), 3);
  EXPECT_EQ(Utf16Length("Привет"), 6);
  EXPECT_EQ(Utf16Length("😀"), 2);
  // "a" takes one unit and the emoji would need two more, so with a budget of 2 it is left out
  // whole; with 3 it fits exactly.
  EXPECT_EQ(CutToUtf16Units("a😀b", 2), "a");  // never half a pair
  EXPECT_EQ(CutToUtf16Units("a😀b", 3), "a😀");
}

class ReportersOverHttpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The handler runs on the server's threads while the test reads paths_, hence the lock.
    // status_ and stall_ have none, so a test sets them before it submits.
    server_.Server().Put(R"(/db/(.*))", [this](const httplib::Request& request, httplib::Response& response) {
      {
        std::lock_guard lock(mutex_);
        paths_.push_back(request.path);
      }
      // Waits outside the lock's scope; with the mutex held, Paths() would block for as long as
      // the exchange is stalled.
      if (stall_) gate_.Wait();
      response.status = status_;
      response.set_content("{}", "application/json");
    });
  }
  // Lets a handler that still waits go, also when a test has failed halfway, before the server is
  // destroyed. After the stall test this is a second release.
  void TearDown() override { gate_.Release(); }

  std::vector<std::string> Paths() {
    std::lock_guard lock(mutex_);
    return paths_;
  }
  // Whether the server has been asked, given up to 50 ms of real time: the request travels on the pool, and
  // the frames that wait for it must not run the report's game-time clock on by however slow this machine is.
  bool ServerAsked() {
    // The lock is taken anew for each look, so the handler can add its path in between.
    for (int i = 0; i < 50 && Paths().empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return !Paths().empty();
  }

  std::mutex mutex_;
  std::vector<std::string> paths_;
  int status_ = 200;
  bool stall_ = false;
  platform::testing::ReleaseGate gate_;
  // Declared last and so destroyed first, while the gate, the mutex and the list its handler uses
  // still exist.
  platform::testing::LocalHttpServer server_;
};

TEST_F(ReportersOverHttpTest, AnAcceptedWriteIsAPutAtThePushKey) {
  ReportingRun run(server_.Url("/db"));
  run.feedback_->Submit("hello");
  ASSERT_TRUE(run.FramesUntil([&] { return run.feedbackEvents_.events.size() == 2; }));
  EXPECT_EQ(run.feedbackEvents_.events.back(), "submitted 5");
  ASSERT_EQ(Paths().size(), 1u);
  // The path is the base URL, the reporter's child, a push key of 20 characters and ".json".
  EXPECT_THAT(Paths()[0], ::testing::MatchesRegex("/db/feedbacks/[-0-9A-Za-z_]{20}\\.json"));
}

TEST_F(ReportersOverHttpTest, ARefusedWriteEndsInAnError) {
  status_ = 403;
  ReportingRun run(server_.Url("/db"));
  engine::testing::LogCapture errors;
  run.feedback_->Submit("hello");
  ASSERT_TRUE(run.FramesUntil([&] { return run.feedbackEvents_.events.size() == 2; }));
  // A refusal ends in the same event as any failed submission; the status is found only in the
  // log.
  EXPECT_EQ(run.feedbackEvents_.events.back(), "error 5");
  EXPECT_THAT(errors.Lines(), Contains(HasSubstr("403")));
}

TEST_F(ReportersOverHttpTest, AStalledWriteTimesOutAfterFiveSecondsWithoutBeingCancelled) {
  stall_ = true;
  ReportingRun run(server_.Url("/db"));
  run.waitForThePool_ = false;  // the stalled exchange holds a pool thread
  engine::testing::LogCapture errors;
  run.feedback_->Submit("hello");
  // The wait runs as few frames as it can: the limit lies at 300 frames and the next step takes
  // 294, which leaves room for about five here.
  ASSERT_TRUE(run.FramesUntil([&] { return ServerAsked(); }));
  run.Seconds(4.9);
  EXPECT_THAT(run.feedbackEvents_.events, ElementsAre("progress 50"));
  // Twelve more frames carry the clock past five seconds.
  run.Seconds(0.2);
  EXPECT_THAT(run.feedbackEvents_.events, ElementsAre("progress 50", "error 5"));
  EXPECT_THAT(errors.Lines(), Contains(HasSubstr("Timeout")));
  // The write goes on: once the server answers, it ends stored, with no failure of its own and no second event.
  gate_.Release();
  // Thirty frames, each with its short sleep, give the released write real time to finish.
  run.Seconds(0.5);
  EXPECT_THAT(run.feedbackEvents_.events, ElementsAre("progress 50", "error 5"));
  // An exact match: a later failure of the abandoned write would add a second line.
  EXPECT_THAT(errors.Lines(), ElementsAre("The report was not sent: Timeout"));
}

}  // namespace
}  // namespace VelloricGames::Reporting
