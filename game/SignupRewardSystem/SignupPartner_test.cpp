/*
 * Exercises the partner requests and the return check over local HTTP servers, and the reward's
 * time texts by direct calls. A test points the settings at a server, starts a coroutine and
 * passes it to Run, which turns the frame driver until the task is done and hands back its result.
 * It then compares that result with what the server received, what the URL opener recorded and
 * what was logged. The partner shares the settings object with the fixture, so its addresses can
 * change between two requests.
 */
#include "game/SignupRewardSystem/SignupPartner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/async/testing/FrameDriver.h"
#include "engine/async/testing/LogCapture.h"
#include "game/SignupRewardSystem/SignupRewardSystemSave.h"
#include "game/SignupRewardSystem/SignupTexts.h"
#include "platform/http/testing/SignupPartnerStandIn.h"

namespace Game {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// `isDev` is left at its default, which the expected body shows as false; `GAID` appears there as
// the number 1.
SignupTokenRequest Player() {
  return {.userId = "0a-1b2c3d4e5f60718293a4b5c6d7e8f90",
          .deviceId = "ad-id-1234567890",
          .deviceIdType = Corvath::Device::IdType::GAID,
          .bundleId = "com.mordane.game",
          .platform = 0};
}

class SignupPartnerTest : public ::testing::Test {
 protected:
  void UseSettings(std::string token, std::string page, std::string check) {
    settings_->UserJwtDataConvertUrl = std::move(token);
    settings_->SignUpUrl = std::move(page);
    settings_->UserCheckUrl = std::move(check);
  }
  // Takes the task over, so a caller holding a named one has to move it in, as the test of
  // overlapping checks does with `first`.
  template <class T>
  T Run(engine::Task<T> task) {
    EXPECT_TRUE(driver_.RunUntil([&task] { return task.IsDone(); }, 100000));
    return task.Result();
  }
  std::vector<std::string> Logged() const { return lines_.Lines(); }

  engine::testing::FrameDriver driver_;
  engine::testing::LogCapture lines_{engine::LogLevel::Info};
  platform::testing::SignupPartnerStandIn standIn_{0};
  std::shared_ptr<SignUpSettings> settings_ = std::make_shared<SignUpSettings>();
  std::shared_ptr<platform::device::RecordingUrlOpener> urls_ = std::make_shared<platform::device::RecordingUrlOpener>();
  // Declared after `settings_` and `urls_` because members are initialized in declaration order
  // and this initializer copies both pointers.
  std::shared_ptr<SignupPartner> partner_ =
      std::make_shared<SignupPartner>(std::make_shared<platform::HttpClient>(), settings_, urls_);
};

// The issuer gets the player's identifiers in the exact body, as JSON; its click id opens the page with the id
// as the last query value, and the log names the identifiers by their prefix only.
TEST_F(SignupPartnerTest, TheTokenRequestCarriesTheExactBodyAndItsClickIdOpensThePage) {
  UseSettings(standIn_.TokenUrl(), standIn_.SignUpUrl(), standIn_.CheckUrl());
  const std::optional<std::string> clickId = Run(partner_->PostUserDataAsync(Player()));
  // An assertion that stops the test, since the id is dereferenced further down; the request count
  // is asserted for the same reason before element 0 is read.
  ASSERT_EQ(clickId, "click-1");
  const auto requests = standIn_.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].contentType, "application/json");
  EXPECT_EQ(requests[0].body,
            R"({"ver":1,"user_id":"0a-1b2c3d4e5f60718293a4b5c6d7e8f90","device_id":"ad-id-1234567890",)"
            R"("device_id_type":1,"bundle_id":"com.mordane.game","platform":0,"is_dev":false})");
  partner_->OpenSignUpPage(*clickId);
  EXPECT_THAT(urls_->OpenedUrls(), ElementsAre(standIn_.SignUpUrl() + "click-1"));
  EXPECT_EQ(partner_->CheckUrl("click-1"), standIn_.CheckUrl() + "?click_id=click-1");
  for (const std::string& line : Logged()) {
    // The searched text is the user id without its leading "0a-", and the next one the device id
    // without "ad-id-", so a logged prefix may show those first characters without failing the
    // test.
    EXPECT_THAT(line, Not(HasSubstr("1b2c3d4e5f60718293a4b5c6d7e8f90"))) << "whole identity logged";
    EXPECT_THAT(line, Not(HasSubstr("1234567890"))) << "whole device id logged";
  }
  EXPECT_THAT(Logged(), ::testing::Contains("SignUp UserId " + platform::IdentifierPrefix(Player().userId)));
  EXPECT_THAT(Logged(), ::testing::Contains("SignUp bundleId com.mordane.game"));
  EXPECT_THAT(Logged(), ::testing::Contains("SignUp IsDev False"));
}

// A click id is outside input: only a short token of letters, digits, "-", "_" and "." is taken; anything else
// fails the request as no answer does.
TEST_F(SignupPartnerTest, AnswersThatAreNoShortTokenFailTheRequest) {
  EXPECT_TRUE(SignupPartner::IsAcceptableClickId("abc-DEF_123.x"));
  // The limit itself is still accepted: 128 characters pass, while the 300 in the list below do
  // not.
  EXPECT_TRUE(SignupPartner::IsAcceptableClickId(std::string(SignupPartner::MaxClickIdLength, 'a')));
  for (const std::string& refused :
       {std::string("a&b=c"), std::string("../x/y"), std::string("a b"), std::string(300, 'a'), std::string(),
        std::string("id\n"), std::string("id%20")}) {
    EXPECT_FALSE(SignupPartner::IsAcceptableClickId(refused)) << refused;
  }
  platform::testing::LocalHttpServer issuer;
  // The handler holds this by reference, so assigning a new value changes the next response
  // without registering the route again.
  std::string answer;
  issuer.Server().Post("/token", [&answer](const httplib::Request&, httplib::Response& response) {
    response.set_content(answer, "text/plain");
  });
  UseSettings(issuer.Url("/token"), "", "");
  for (const std::string& refused : {std::string("a&click_id=b"), std::string("a/b"), std::string(" "),
                                     std::string(300, 'x'), std::string()}) {
    answer = refused;
    EXPECT_EQ(Run(partner_->PostUserDataAsync(Player())), std::nullopt) << refused;
  }
  // The same server and route now succeed, which shows that the refusals above came from the body
  // and not from the setup.
  answer = "ok-1";
  EXPECT_EQ(Run(partner_->PostUserDataAsync(Player())), "ok-1");
}

// An error status or no partner at all is no click id, logged as an error.
TEST_F(SignupPartnerTest, AnErrorStatusOrNoAnswerIsNoClickId) {
  platform::testing::LocalHttpServer issuer;
  issuer.Server().Post("/token", [](const httplib::Request&, httplib::Response& response) { response.status = 500; });
  UseSettings(issuer.Url("/token"), "", "");
  EXPECT_EQ(Run(partner_->PostUserDataAsync(Player())), std::nullopt);
  UseSettings(platform::testing::UnusedLocalUrl("/token"), "", "");
  // Created after the request answered with 500, so the error line it must hold comes from the
  // address where nobody listens.
  engine::testing::LogCapture errors;
  EXPECT_EQ(Run(partner_->PostUserDataAsync(Player())), std::nullopt);
  EXPECT_THAT(errors.Lines(), Not(IsEmpty()));
  UseSettings("", "", "");
  EXPECT_EQ(Run(partner_->PostUserDataAsync(Player())), std::nullopt) << "the packaged settings name no partner";
}

// The check asks once a second until the checker answers 200 (at its k-th check), logging each status;
// never confirmed, it stops after ten.
TEST_F(SignupPartnerTest, TheReturnCheckAsksUntilConfirmedOrTenTimes) {
  struct Case {
    int confirmFromCheck;
    SignupReturnCheck::Outcome outcome;
    int checks;
  };
  for (const Case& c : {Case{1, SignupReturnCheck::Outcome::Confirmed, 1},
                        Case{3, SignupReturnCheck::Outcome::Confirmed, 3},
                        Case{0, SignupReturnCheck::Outcome::NotConfirmed, 10}}) {
    platform::testing::SignupPartnerStandIn standIn(c.confirmFromCheck);
    UseSettings("", "", standIn.CheckUrl());
    engine::testing::LogCapture lines(engine::LogLevel::Info);
    SignupReturnCheck check(partner_);
    const double start = driver_.Clock().RealtimeSeconds();
    EXPECT_EQ(Run(check.Poll("click-7")), c.outcome) << c.confirmFromCheck;
    EXPECT_EQ(standIn.Checks(), c.checks);
    // Pauses lie between checks, so one check needs 0 seconds, three need at least 2 and ten at
    // least 9. Only the lower bound is tested, as requests take time too.
    EXPECT_GE(driver_.Clock().RealtimeSeconds() - start, (c.checks - 1) * SignupReturnCheck::PauseSeconds);
    for (const auto& request : standIn.Requests()) EXPECT_EQ(request.clickId, "click-7");
    std::vector<std::string> attempts;
    for (const std::string& line : lines.Lines()) {
      // `rfind` with position 0 matches only at the start of the line, which keeps other log lines
      // out of the count.
      if (line.rfind("Attempt ", 0) == 0) attempts.push_back(line);
    }
    ASSERT_EQ(attempts.size(), static_cast<std::size_t>(c.checks));
    EXPECT_EQ(attempts.back(), "Attempt " + std::to_string(c.checks) + ". Status: " +
                                   (c.outcome == SignupReturnCheck::Outcome::Confirmed ? "200" : "404"));
  }
}

// A page fetch marks the click id; the query value reaches the checker URL-encoded and comes back whole.
TEST_F(SignupPartnerTest, APageVisitConfirmsThatClickIdOnly) {
  UseSettings(standIn_.TokenUrl(), standIn_.SignUpUrl(), standIn_.CheckUrl());
  standIn_.MarkSignedUp("click-9");
  SignupReturnCheck check(partner_);
  EXPECT_EQ(Run(check.Poll("click-9")), SignupReturnCheck::Outcome::Confirmed);
  // Unescaped, the "&" would start another query parameter and cut the id off after "a b".
  EXPECT_EQ(partner_->SignUpPageUrl("a b&c"), standIn_.SignUpUrl() + "a%20b%26c");
}

// One check at a time: a start while one runs asks nothing and says so.
TEST_F(SignupPartnerTest, AStartWhileACheckRunsDoesNothing) {
  platform::testing::SignupPartnerStandIn standIn(3);
  UseSettings("", "", standIn.CheckUrl());
  SignupReturnCheck check(partner_);
  // The coroutine runs up to its first wait within this call, so the flag is already set before
  // Run drives anything.
  engine::Task<SignupReturnCheck::Outcome> first = check.Poll("click-1");
  EXPECT_TRUE(check.IsRunning());
  EXPECT_EQ(Run(check.Poll("click-1")), SignupReturnCheck::Outcome::Busy);
  EXPECT_EQ(Run(std::move(first)), SignupReturnCheck::Outcome::Confirmed);
  // The first poll alone accounts for all three; the refused one sent no request.
  EXPECT_EQ(standIn.Checks(), 3);
  EXPECT_FALSE(check.IsRunning());
}

// Times out of the game are given in minutes, with "60+" from a full hour on. The count-down fills
// its three places with days, hours and minutes from one day up, and with hours, minutes and
// seconds below that.
TEST(SignupTextsTest, TimeOutOfGameAndTheCountDown) {
  const Corvath::Saves::UtcTime visited{std::chrono::sys_days(std::chrono::year(2026) / 12 / 27)};
  EXPECT_EQ(SignupTexts::TimeSpentOutOfGame(visited, visited + 90s), "1.5");
  EXPECT_EQ(SignupTexts::TimeSpentOutOfGame(visited, visited + 10min), "10");
  EXPECT_EQ(SignupTexts::TimeSpentOutOfGame(visited, visited + 59min + 30s), "59.5");
  EXPECT_EQ(SignupTexts::TimeSpentOutOfGame(visited, visited + 60min), "60+");
  EXPECT_EQ(SignupTexts::TimeSpentOutOfGame(SignupNeverTime, visited), "60+") << "never pressed";
  // 30 hours are 1 day, 6 hours and 0 minutes.
  EXPECT_EQ(SignupTexts::Countdown("{0}:{1}:{2}", 30 * 3600.0), "01:06:00");
  // 0.4 milliseconds short of 24 hours rounds up to 86400 seconds, which moves the text to the
  // form with days: 1 day, 0 hours, 0 minutes.
  EXPECT_EQ(SignupTexts::Countdown("{0}:{1}:{2}", 23 * 3600.0 + 59 * 60 + 59.9996), "01:00:00")
      << "a whole day at the nearest millisecond";
  // Below a day the places are hours, minutes and seconds; the remaining 0.4 seconds are dropped.
  EXPECT_EQ(SignupTexts::Countdown("{0}:{1}:{2}", 3 * 3600.0 + 4 * 60 + 5.4), "03:04:05");
  EXPECT_EQ(SignupTexts::Countdown("{0}d {1}h {2}m", 12 * 86400.0 + 7 * 60), "12d 00h 07m");
  EXPECT_EQ(SignupTexts::Countdown("{0}:{1}:{2}", 0), "00:00:00");
}

}  // namespace
}  // namespace Game
