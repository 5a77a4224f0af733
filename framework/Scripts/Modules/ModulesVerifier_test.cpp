/*
 * Runs stub modules through the verifier and compares the log it prints line by line, with level
 * and order, then checks the writers of FormatExtensions on their own. The fixture's Add fills the
 * module list and Report verifies and prints it, so a fixture test adds modules, takes the report
 * and may then look at the verifier's state.
 */
#include "framework/Scripts/Modules/ModulesVerifier.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "engine/core/Log.h"
#include "framework/Scripts/Modules/ModuleInstaller.h"

namespace Corvath::Core::Modules {
namespace {

using ::testing::ElementsAre;

// Returns the same prepared results on every call, so a second verification finds what the first
// did; the inherited Verify still merges them.
class ReportingModule final : public ModuleInstaller {
 public:
  ReportingModule(std::string name, std::vector<ModuleVerificationResult> results)
      : name_(std::move(name)), results_(std::move(results)) {}
  void InstallBindings() override {}
  std::string Name() const override { return name_; }

 protected:
  std::vector<ModuleVerificationResult> FindModuleErrors() override { return results_; }

 private:
  std::string name_;
  std::vector<ModuleVerificationResult> results_;
};

struct Line {
  engine::LogLevel level;
  std::string text;
  bool operator==(const Line&) const = default;
};

class ModulesVerifierTest : public ::testing::Test {
 protected:
  // The default is one Valid result, which holds no messages, so such a module counts as verified
  // and prints nothing of its own.
  void Add(std::string name, std::vector<ModuleVerificationResult> results = {ModuleVerificationResult::Valid()}) {
    modules_.push_back(std::make_shared<ReportingModule>(std::move(name), std::move(results)));
  }
  std::vector<Line> Report() {
    std::vector<Line> lines;
    // Declared after lines, so it is destroyed first and cannot write to a vector that is gone.
    engine::ScopedLogListener listener([&](const engine::LogEntry& entry) {
      lines.push_back({entry.level, entry.message});
    });
    verifier_.Verify(modules_);
    verifier_.PrintMessages(LogFormat::Engine);
    return lines;
  }

  std::vector<std::shared_ptr<IModuleInstaller>> modules_;
  ModulesVerifier verifier_;
};

using engine::LogLevel;

// One error spoils the set although Corvath.Core is fine. The module's heading takes the error
// level, but the log message under it stays Info; Corvath.Core has no messages and so gets no
// heading.
TEST_F(ModulesVerifierTest, ErrorsMakeTheModulesInvalidAndAreReportedInRed) {
  Add("Corvath.Saves",
      {ModuleVerificationResult::HasError("No save settings"), ModuleVerificationResult::Log("checked")});
  Add("Corvath.Core");
  EXPECT_THAT(Report(), ElementsAre(Line{LogLevel::Error,
                                         "<color=red>Some modules weren't set up correctly. See next "
                                         "messages to find errors:</color>"},
                                    Line{LogLevel::Error, "<color=red>Corvath.Saves:</color>"},
                                    Line{LogLevel::Error, "<color=red>\tNo save settings</color>"},
                                    Line{LogLevel::Info, "\tchecked"}));
  EXPECT_FALSE(verifier_.AreModulesValid());
}

// Two messages make the total 2, so the general line carries its hint; Warning is below Error, so
// the flag stays true.
TEST_F(ModulesVerifierTest, WarningsOnlyLeaveTheModulesValid) {
  Add("Corvath.Configs", {ModuleVerificationResult::Warnings({"first", "second"})});
  EXPECT_THAT(Report(), ElementsAre(Line{LogLevel::Info, "Modules are valid. See next logs for additional information"},
                                    Line{LogLevel::Warning, "Corvath.Configs:"}, Line{LogLevel::Warning, "\tfirst"},
                                    Line{LogLevel::Warning, "\tsecond"}));
  EXPECT_TRUE(verifier_.AreModulesValid());
}

TEST_F(ModulesVerifierTest, NoMessagesGiveTheGeneralLineWithItsTrailingBlank) {
  Add("Corvath.Core");
  EXPECT_THAT(Report(), ElementsAre(Line{LogLevel::Info, "Modules are valid. "}));
}

// The first GetType has an error and the last only a log, so results keyed by name would lose one
// of them.
TEST_F(ModulesVerifierTest, ModulesSharingANameKeepTheirOwnResults) {
  Add("GetType", {ModuleVerificationResult::HasError("first")});
  Add("Corvath.Core");
  Add("GetType", {ModuleVerificationResult::Log("last")});
  EXPECT_THAT(Report(), ElementsAre(Line{LogLevel::Error,
                                         "<color=red>Some modules weren't set up correctly. See next "
                                         "messages to find errors:</color>"},
                                    Line{LogLevel::Error, "<color=red>GetType:</color>"},
                                    Line{LogLevel::Error, "<color=red>\tfirst</color>"},
                                    Line{LogLevel::Info, "GetType:"}, Line{LogLevel::Info, "\tlast"}));
  ASSERT_EQ(verifier_.ModuleVerification().size(), 3u);
  EXPECT_FALSE(verifier_.AreModulesValid());
}

// Two modules verified twice give four results but only two entries, and entry 1 still belongs to
// the second module, whose message is "b".
TEST_F(ModulesVerifierTest, VerifyingAgainReplacesEachModulesResultInPlace) {
  Add("GetType", {ModuleVerificationResult::Log("a")});
  Add("GetType", {ModuleVerificationResult::Log("b")});
  Report();
  Report();
  ASSERT_EQ(verifier_.ModuleVerification().size(), 2u);
  EXPECT_EQ(verifier_.ModuleVerification()[1].second.Messages[0].Message, "b");
}

// A special character becomes a bar plus one character, and a bar itself is doubled: a|b'c turns
// into a||b|'c. Log carries no status attribute, the other two severities do.
TEST(FormatExtensionsTest, TeamCityLinesAreEscapedServiceMessages) {
  std::ostringstream out;
  std::streambuf* previous = std::cout.rdbuf(out.rdbuf());
  FormatExtensions::GetLogMethod(LogFormat::TeamCity, MessageSeverity::Log)("a|b'c\nd\re[f]");
  FormatExtensions::GetLogMethod(LogFormat::TeamCity, MessageSeverity::Warning)("w");
  FormatExtensions::GetLogMethod(LogFormat::TeamCity, MessageSeverity::Error)("e");
  // Restored before out is destroyed, as std::cout would otherwise keep a pointer to a dead
  // buffer.
  std::cout.rdbuf(previous);
  EXPECT_EQ(out.str(),
            "##teamcity[message text='a||b|'c|nd|re|[f|]']\n"
            "##teamcity[message text='w' status='WARNING']\n"
            "##teamcity[message text='e' status='ERROR']\n");
}

// The values lie just outside the ranges: 2 after TeamCity (1), 3 after Error (2), -1 before Log
// (0). The throw comes from asking for the writer, not from using it.
TEST(FormatExtensionsTest, UnknownFormatOrSeverityIsAnArgumentError) {
  EXPECT_THROW(FormatExtensions::GetLogMethod(static_cast<LogFormat>(2), MessageSeverity::Log), std::invalid_argument);
  EXPECT_THROW(FormatExtensions::GetLogMethod(LogFormat::Engine, static_cast<MessageSeverity>(3)),
               std::invalid_argument);
  EXPECT_THROW(FormatExtensions::GetLogMethod(LogFormat::TeamCity, static_cast<MessageSeverity>(-1)),
               std::invalid_argument);
}

}  // namespace
}  // namespace Corvath::Core::Modules
