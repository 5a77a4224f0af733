/*
 * Tests the resource store against real files in temporary folders: lookup through an overlay,
 * listing, loading as text, bytes, JSON and typed settings, and the errors for missing, malformed,
 * invalid and ambiguous paths. The fixture writes its files first and then builds one store over
 * them, which the fixture's tests only read. Tests that need other folder contents, or a store
 * whose construction fails, build their own.
 */
#include "engine/resources/ResourceStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/io/testing/TempDir.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::TempDir;

struct CacheSettings {
  bool isCacheEnabled = false;
  int limit = 0;
};
// LoadSettings reaches this by argument-dependent lookup through json.get, so it must stay in the
// namespace of CacheSettings. Both at() and get_to throw a json exception on a missing key or a
// wrong type, which LoadSettings turns into a ResourceError.
void from_json(const nlohmann::json& json, CacheSettings& settings) {
  json.at("isCacheEnabled").get_to(settings.isCacheEnabled);
  json.at("limit").get_to(settings.limit);
}

class ResourceStoreTest : public ::testing::Test {
 protected:
  // A packaged store and an overlay, filled before the store indexes them.
  struct Folders {
    Folders() {
      packaged.Write("Configs/wallet_defaults.json", R"({"coins": 100})");
      packaged.Write("Configs/shop.txt", "packaged shop");
      packaged.Write("Configs/Nested/deep.json", "{}");
      packaged.Write("Configs/.hidden.json", "{}");
      packaged.Write("Settings/CacheSettings.json", R"({"isCacheEnabled": true, "limit": 3})");
      // Valid JSON up to the third line, where the bare word oops stands; the failure test expects
      // that line number in the message.
      packaged.Write("Settings/Broken.json", "{\n  \"a\": 1,\n  oops\n}");
      // Well-formed JSON with a string where a bool belongs, so parsing succeeds and only the
      // conversion to CacheSettings fails.
      packaged.Write("Settings/WrongType.json", R"({"isCacheEnabled": "yes", "limit": 3})");
      // The first three bytes are the UTF-8 byte-order mark; LoadText must return just the five
      // letters after them.
      packaged.Write("Texts/bom.txt", "\xEF\xBB\xBFhello");
      // Shares the path Configs/shop with the packaged shop.txt despite the other extension. The
      // content is not JSON, which does no harm as it is loaded only as text and bytes.
      overlay.Write("Configs/shop.json", "overlay shop");
      overlay.Write("Configs/ab_test.txt", "overlay only");
    }
    TempDir packaged;
    TempDir overlay;
  };

  // Calls `load` and answers the ResourceError's message.
  template <class Load>
  static std::string ErrorOf(Load load) {
    try {
      load();
    } catch (const ResourceError& error) {
      return error.what();
    }
    // Reached only when load returns normally. The test is marked failed but goes on, and the
    // empty string then fails the caller's substring check too.
    ADD_FAILURE() << "no ResourceError";
    return "";
  }

  // Must stay declared before store_: members are initialised in order, and the store indexes the
  // folders once, in its constructor.
  Folders folders_;
  ResourceStore store_{folders_.packaged.Path(), folders_.overlay.Path()};
};

TEST_F(ResourceStoreTest, OverlayReplacesPackagedFilesAndListsTheSortedUnion) {
  EXPECT_EQ(store_.LoadText("Configs/shop"), "overlay shop");
  EXPECT_EQ(store_.LoadText("Configs/wallet_defaults"), R"({"coins": 100})");
  // Three paths from two roots: shop appears once although both have it, while the hidden file and
  // the nested one are left out.
  EXPECT_THAT(store_.List("Configs"), ElementsAre("Configs/ab_test", "Configs/shop", "Configs/wallet_defaults"));
  EXPECT_THAT(store_.List("Configs/"), ElementsAre("Configs/ab_test", "Configs/shop", "Configs/wallet_defaults"));
  // Byte order puts capitals first: 'N' (0x4E) sorts before 'a' (0x61), so the nested file leads
  // the list.
  EXPECT_THAT(store_.ListRecursive("Configs"),
              ElementsAre("Configs/Nested/deep", "Configs/ab_test", "Configs/shop", "Configs/wallet_defaults"));
  // Listing an unknown folder gives an empty list, not an error, unlike loading an unknown
  // resource.
  EXPECT_THAT(store_.List("Nothing"), ElementsAre());
  EXPECT_TRUE(store_.Exists("Configs/ab_test"));
  // A folder is not a resource, even though it can be listed.
  EXPECT_FALSE(store_.Exists("Configs"));
  EXPECT_FALSE(store_.Exists("Configs/.hidden"));
}

TEST_F(ResourceStoreTest, LoadsJsonSettingsAndBytes) {
  EXPECT_EQ(store_.LoadJson("Configs/wallet_defaults")["coins"], 100);
  const auto settings = store_.LoadSettings<CacheSettings>("Settings/CacheSettings");
  EXPECT_TRUE(settings.isCacheEnabled);
  EXPECT_EQ(settings.limit, 3);
  EXPECT_EQ(store_.LoadText("Texts/bom"), "hello");
  EXPECT_EQ(store_.LoadBytes("Configs/shop").size(), std::string("overlay shop").size());
  EXPECT_EQ(store_.TryLoadText("Configs/missing"), std::nullopt);
}

TEST_F(ResourceStoreTest, FailuresNameTheResourcePath) {
  EXPECT_THAT(ErrorOf([&] { store_.LoadText("Configs/missing"); }), HasSubstr("'Configs/missing'"));
  EXPECT_THAT(ErrorOf([&] { store_.LoadBytes("Sounds/click"); }), HasSubstr("'Sounds/click'"));
  const std::string malformed = ErrorOf([&] { store_.LoadJson("Settings/Broken"); });
  EXPECT_THAT(malformed, HasSubstr("'Settings/Broken'"));
  EXPECT_THAT(malformed, HasSubstr("line 3"));
  EXPECT_THAT(ErrorOf([&] { store_.LoadSettings<CacheSettings>("Settings/WrongType"); }),
              HasSubstr("'Settings/WrongType'"));
}

TEST_F(ResourceStoreTest, RejectsPathsThatEscapeOrAreMalformed) {
  // In turn: a leading parent part, one in the middle, an absolute path, an empty part, a "."
  // part, a backslash as separator, and the empty path, which is valid for List but not for a
  // load.
  for (const char* path : {"../secret", "Configs/../../etc/passwd", "/etc/passwd", "Configs//shop", "./Configs/shop",
                           "Configs\\shop", ""}) {
    EXPECT_THAT(ErrorOf([&] { store_.LoadText(path); }), HasSubstr("Invalid resource path")) << path;
    // A malformed path throws even here; false is kept for valid paths that name nothing.
    EXPECT_THROW(store_.Exists(path), ResourceError) << path;
  }
  EXPECT_THROW(store_.List("../"), ResourceError);
}

TEST(ResourceStore, TwoFilesWithOneResourcePathInARootAreAmbiguous) {
  TempDir packaged;
  packaged.Write("UI/InfoPopUp.json", "{}");
  packaged.Write("UI/InfoPopUp.txt", "");
  const ResourceStore store(packaged.Path());
  // Ambiguity does not hide the path: it exists, and the error comes only when it is loaded.
  EXPECT_TRUE(store.Exists("UI/InfoPopUp"));
  try {
    store.LoadJson("UI/InfoPopUp");
    FAIL() << "no error";
  } catch (const ResourceError& error) {
    EXPECT_THAT(error.what(), HasSubstr("ambiguous"));
    EXPECT_THAT(error.what(), HasSubstr("InfoPopUp.json"));
    EXPECT_THAT(error.what(), HasSubstr("InfoPopUp.txt"));
  }
  // One overlay file settles it.
  TempDir overlay;
  // The overlay's single file replaces both packaged candidates, so the path names one file again.
  overlay.Write("UI/InfoPopUp.json", R"({"overlay": true})");
  EXPECT_EQ(ResourceStore(packaged.Path(), overlay.Path()).LoadJson("UI/InfoPopUp")["overlay"], true);
}

TEST(ResourceStore, MissingFoldersAreReportedAtConstruction) {
  TempDir dir;
  EXPECT_THROW(ResourceStore(dir / "missing"), ResourceError);
  EXPECT_THROW(ResourceStore(dir.Path(), dir / "missing-overlay"), ResourceError);
}

TEST(ResourceStore, PackagedRootPrefersTheEnvironment) {
  // Compared as a string_view so that the characters are matched, not the pointers.
  EXPECT_EQ(ResourceStore::PackagedRoot([](const char* name) -> const char* {
              return std::string_view(name) == "MORDANE_RESOURCES_DIR" ? "/from/env" : nullptr;
            }), "/from/env");
  // An empty variable counts as unset, so the folder given by the build is used, just as for null
  // below.
  EXPECT_EQ(ResourceStore::PackagedRoot([](const char*) -> const char* { return ""; }), MORDANE_RESOURCES_DIR);
  EXPECT_EQ(ResourceStore::PackagedRoot([](const char*) -> const char* { return nullptr; }), MORDANE_RESOURCES_DIR);
}

}  // namespace
}  // namespace engine
