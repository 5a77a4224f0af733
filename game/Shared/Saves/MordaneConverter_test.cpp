/*
 * Checks the step to version 10 at two depths. The first test converts documents in memory and
 * looks at the text and the refusals; the second packs a version 9 save into a file and lets the
 * save pipeline read, convert and load it.
 */
#include "game/Shared/Saves/MordaneConverter.h"

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/io/testing/TempDir.h"
#include "framework/saves/LocalSaveWorker.h"
#include "framework/saves/SavePacker.h"
#include "framework/saves/SavePipeline.h"
#include "framework/saves/testing/TestSaveSystem.h"
#include "game/Shared/testing/TestLevelParts.h"

namespace Game {
namespace {

using Corvath::Saves::Json;

Json Versioned(int version) {
  Json document = Json::object();
  document["header"] = {{"saveDate", "2024-05-01T10:00:00.000Z"}, {"serializationVersion", version}};
  return document;
}

TEST(MordaneConverterTest, PutsNewLevelFirstInLevelSaveAndRefusesDocumentsItCannotConvert) {
  Json document = Versioned(9);
  document["LevelSave"] = {{"level", 3}};
  MordaneConverter converter;
  ASSERT_TRUE(converter.CanConvert(document));
  converter.Convert(document);
  EXPECT_EQ(document["LevelSave"].dump(), R"({"NewLevel":1,"level":3})");
  // A converted document must not qualify again: a second pass would meet the "NewLevel" it
  // already has and throw.
  EXPECT_FALSE(converter.CanConvert(document));

  Json without = Versioned(9);
  EXPECT_ANY_THROW(converter.Convert(without));
  Json twice = Versioned(9);
  twice["LevelSave"] = {{"NewLevel", 1}};
  EXPECT_ANY_THROW(converter.Convert(twice));
}

TEST(MordaneConverterTest, AVersionNineSaveGainsNewLevelAndLoads) {
  using namespace Corvath::Saves;
  using namespace Corvath::Saves::testing;
  engine::testing::TempDir folder;
  Json document = Versioned(9);
  document["LevelSave"] = {{"MordaneLevel", 4}};
  {
    // The block ends the writing system before a second one opens the same folder.
    TestSaveSystem writer(folder.Path());
    engine::files::WriteAllBytes(folder / LocalSaveWorker::FileName, writer.Resolve<ISavePacker>()->Pack(document));
  }

  TestSaveSystem run(folder.Path());
  // The converter has to be registered before GetSaveModel reads the version 9 file.
  run.Resolve<ISaveConverter>()->AddConverter(std::make_shared<MordaneConverter>());
  testing::LevelProviderParts parts;
  auto levels = parts.Make(run.Resolve<SaveableServices>());
  auto model = run.Resolve<SavePipeline>()->GetSaveModel(*run.Resolve<ISaveIoWorker>("Local"));
  ASSERT_TRUE(model.model);
  EXPECT_EQ(model.model->header.version, 10);
  run.StartUp();
  // The 4 written as "MordaneLevel" arrives, so the conversion kept the members it did not add.
  EXPECT_EQ(levels->CurrentMordaneLevelNumber().Get(), 4);
}

}  // namespace
}  // namespace Game
