/*
 * Checks the save file format from outside and the ways in which reading it fails. The format test
 * decrypts a packed file with OpenSSL and walks the plain bytes with a small BSON reader, so that
 * a mistake shared by the program's packing and unpacking would still show. The other packer tests
 * go through Pack and Unpack, covering size, random IVs, the text fallback and refused input. The
 * last two tests load malformed encryption settings and search the error messages for pieces of
 * the values.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <cstring>
#include <map>

#include "engine/async/testing/LogCapture.h"
#include "engine/io/testing/TempDir.h"
#include "engine/resources/ResourceStore.h"
#include "framework/saves/SaveFormatError.h"
#include "framework/saves/SavePacker.h"
#include "framework/saves/SaveParser.h"
#include "framework/saves/testing/SaveTestRecords.h"

namespace Corvath::Saves::testing {
namespace {

using ::testing::Contains;

const SaveEncryptionSettings& PackagedSettings() {
  // Loaded on the first call and kept for the whole run, so the returned reference stays valid
  // across tests.
  static const auto settings = engine::ResourceStore(engine::ResourceStore::PackagedRoot())
                                   .LoadSettings<SaveEncryptionSettings>(SaveEncryptionSettings::ResourcePath);
  return settings;
}

// Decrypts with OpenSSL directly, not through the program's crypto code.
engine::Bytes DecryptWithOpenSsl(const engine::Bytes& key, const engine::Bytes& file) {
  EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
  // The file itself is passed as the IV: OpenSSL reads just the first 16 bytes for this cipher.
  EXPECT_EQ(EVP_DecryptInit_ex(context, EVP_aes_128_cbc(), nullptr, key.data(), file.data()), 1);
  // The cipher text is 16 bytes shorter than the file, so this size leaves the extra block of room
  // that EVP_DecryptUpdate may need.
  engine::Bytes plain(file.size());
  int length = 0;
  int last = 0;
  EXPECT_EQ(EVP_DecryptUpdate(context, plain.data(), &length, file.data() + 16, static_cast<int>(file.size() - 16)), 1);
  // Checks the padding and writes the last bytes behind those already decrypted, hence the two
  // lengths added up below.
  EXPECT_EQ(EVP_DecryptFinal_ex(context, plain.data() + length, &last), 1);
  EVP_CIPHER_CTX_free(context);
  plain.resize(static_cast<std::size_t>(length + last));
  return plain;
}

// A minimal BSON reader of its own: element type and name, in order, with int32, string and UTC date-time
// values; embedded documents and arrays are read recursively.
struct BsonElement {
  std::uint8_t type = 0;
  std::string name;
  std::int64_t number = 0;
  std::string text;
  std::vector<BsonElement> children;
};

std::int32_t Int32At(const engine::Bytes& bytes, std::size_t at) {
  std::int32_t value;
  // Copying allows an unaligned position; BSON stores integers with the low byte first, so the
  // value is right on a little-endian host.
  std::memcpy(&value, bytes.data() + at, 4);
  return value;
}

// Enters with `at` on the document's length prefix and leaves it just past the closing zero, so a
// nested call lets its caller go on with the next element.
std::vector<BsonElement> ReadBsonDocument(const engine::Bytes& bytes, std::size_t& at) {
  // The length counts its own four bytes and the closing zero: for an empty document, 05 00 00 00
  // 00, the end is at + 5.
  const std::size_t end = at + static_cast<std::size_t>(Int32At(bytes, at));
  at += 4;
  std::vector<BsonElement> elements;
  while (bytes.at(at) != 0) {
    BsonElement element;
    element.type = bytes[at++];
    while (bytes.at(at) != 0) element.name += static_cast<char>(bytes[at++]);
    ++at;
    switch (element.type) {
      case 0x02: {
        const auto length = static_cast<std::size_t>(Int32At(bytes, at));
        // The stored length includes the string's closing zero. For "ab" it is 3, so the
        // characters are those at at + 4 and at + 5, and the position moves on by 7.
        element.text.assign(bytes.begin() + static_cast<long>(at + 4), bytes.begin() + static_cast<long>(at + 3 + length));
        at += 4 + length;
        break;
      }
      case 0x03:  // document
      case 0x04:  // array: a document keyed "0", "1", ...
        element.children = ReadBsonDocument(bytes, at);
        break;
      case 0x09:
        std::memcpy(&element.number, bytes.data() + at, 8);
        at += 8;
        break;
      case 0x10:
        element.number = Int32At(bytes, at);
        at += 4;
        break;
      default:
        ADD_FAILURE() << "unexpected BSON type " << int(element.type);
        // The size of an unknown value cannot be told, so reading stops with the elements found so
        // far.
        return elements;
    }
    elements.push_back(std::move(element));
  }
  // The increment steps over the closing zero and is part of the reading, not only of the check.
  EXPECT_EQ(++at, end);
  return elements;
}

class SavePackerTest : public ::testing::Test {
 protected:
  // Builds its document through SaveParser, so the tests pack the same layout that a real model
  // gives. The format test expects exactly these values: version 10 and a count of 3.
  Json Document() const {
    SaveModel model;
    model.header = {ParseUtcTime("2024-05-01T12:30:00.250Z"), 10};
    CounterSave counter;
    counter.count = 3;
    model.components.push_back(std::make_shared<const CounterSave>(counter));
    return parser_.ToJson(model);
  }

  SavePacker packer_{PackagedSettings()};
  // Only ToJson is called on this parser, and that uses neither the serialization nor the clock,
  // so a null serialization will do.
  SaveParser parser_{nullptr, std::make_shared<ManualUtcClock>()};
};

TEST_F(SavePackerTest, AFileDecryptsWithTheDerivedKeyAndItsFirstBytesAsIvIntoABsonDocument) {
  const auto file = packer_.Pack(Document());
  const auto plain = DecryptWithOpenSsl(SavePacker::DeriveKey(PackagedSettings()), file);
  std::size_t at = 0;
  const auto root = ReadBsonDocument(plain, at);
  // Nothing may follow the root document once the padding is removed.
  EXPECT_EQ(at, plain.size());
  ASSERT_EQ(root.size(), 2u);
  EXPECT_EQ(root[0].name, "header");
  ASSERT_EQ(root[0].children.size(), 2u);
  EXPECT_EQ(root[0].children[0].name, "saveDate");
  EXPECT_EQ(root[0].children[0].type, 0x09);  // a UTC date-time, in milliseconds since the epoch
  // Comparing bare tick counts holds only while UtcTime counts in milliseconds.
  EXPECT_EQ(root[0].children[0].number, ParseUtcTime("2024-05-01T12:30:00.250Z").time_since_epoch().count());
  EXPECT_EQ(root[0].children[1].name, "serializationVersion");
  EXPECT_EQ(root[0].children[1].number, 10);
  EXPECT_EQ(root[1].name, "CounterSave");
  EXPECT_EQ(root[1].children.at(0).name, "count");
  EXPECT_EQ(root[1].children.at(0).number, 3);
}

TEST_F(SavePackerTest, AHeaderOnlySaveIsAnIvAndTheWholeBlocksOfItsBson) {
  SaveModel empty;
  empty.header = {UtcTime{}, 10};
  const Json document = parser_.ToJson(empty);
  const auto file = packer_.Pack(document);
  // {"header": {"saveDate": date, "serializationVersion": int32}}: 4 + (1 + 7 + 4 + 1 + 9 + 8 + 1 + 21 + 4 + 1) + 1
  const std::size_t bson = 62;
  // Padding adds 1 to 16 bytes, so there is one block more than 62 / 16 = 3: four blocks and the
  // IV make 80 bytes.
  EXPECT_EQ(file.size(), 16 + 16 * (bson / 16 + 1));
  EXPECT_EQ(packer_.Unpack(file), document);
}

TEST_F(SavePackerTest, TwoWritesOfOneSaveDifferButUnpackAlike) {
  const Json document = Document();
  const auto first = packer_.Pack(document);
  const auto second = packer_.Pack(document);
  // The IVs are compared on their own because they are the source of the difference; the key and
  // the document are the same in both calls.
  EXPECT_NE(engine::Bytes(first.begin(), first.begin() + 16), engine::Bytes(second.begin(), second.begin() + 16));
  EXPECT_NE(first, second);
  EXPECT_EQ(packer_.Unpack(first), document);
  EXPECT_EQ(packer_.Unpack(second), document);
  EXPECT_EQ(packer_.Unpack(engine::Bytes{}), std::nullopt);
}

TEST_F(SavePackerTest, Utf16TextIsReadAfterTheWarning) {
  // The text holds a byte-order mark, a two-byte UTF-8 character and one that takes a surrogate
  // pair, so each of these conversions is passed through.
  const std::u16string text = u"\uFEFF{\"header\":{\"serializationVersion\":10},\"CounterSave\":{\"note\":\"caf\u00e9 \U0001F600\"}}";
  engine::Bytes raw;
  for (const char16_t unit : text) {
    raw.push_back(static_cast<std::uint8_t>(unit & 0xFF));
    raw.push_back(static_cast<std::uint8_t>(unit >> 8));
  }
  engine::testing::LogCapture warnings(engine::LogLevel::Warning);
  const auto document = packer_.Unpack(raw);
  EXPECT_THAT(warnings.Lines(), Contains("Can not decrypt save. May be, raw data is a text string"));
  ASSERT_TRUE(document);
  EXPECT_EQ((*document)["CounterSave"]["note"], "caf\u00e9 \U0001F600");
  // In sorted order "CounterSave" would come first, as capitals sort before small letters, so this
  // shows that the document's order is kept.
  EXPECT_EQ(document->begin().key(), "header");
}

TEST_F(SavePackerTest, ShortOrAlteredFilesFallBackToTextAndFail) {
  auto altered = packer_.Pack(Document());
  // In CBC mode, a change in the last cipher block garbles the whole last plain block, padding
  // included.
  altered[altered.size() - 1] ^= 0x5A;
  auto otherKey = PackagedSettings();
  // One flipped bit in the salt is enough to derive a different key.
  otherKey.salt[0] ^= 1;
  const std::map<std::string, engine::Bytes> cases = {
      {"shorter than an IV", engine::Bytes(10, 7)},
      {"altered cipher text", altered},
      {"written with another key", SavePacker(otherKey).Pack(Document())},
  };
  for (const auto& [name, raw] : cases) {
    // A new capture for each case keeps an earlier case's warning from satisfying the check.
    engine::testing::LogCapture warnings(engine::LogLevel::Warning);
    EXPECT_ANY_THROW(packer_.Unpack(raw)) << name;
    EXPECT_THAT(warnings.Lines(), Contains("Can not decrypt save. May be, raw data is a text string")) << name;
  }
}

TEST_F(SavePackerTest, TextThatIsNotJsonIsRefusedWithoutQuotingIt) {
  engine::Bytes raw;
  // Widens ASCII to UTF-16LE by adding a zero byte: 'M' becomes 4D 00. The bare word MARK breaks
  // the JSON and serves as the text to search for in the message.
  for (const char c : std::string_view(R"({"note": MARK MARK})")) raw.insert(raw.end(), {static_cast<std::uint8_t>(c), 0});
  try {
    packer_.Unpack(raw);
    ADD_FAILURE() << "read";
  } catch (const SaveFormatError& error) {
    EXPECT_THAT(error.what(), ::testing::Not(::testing::HasSubstr("MARK")));
  }
}

TEST(SaveEncryptionSettingsTest, AMalformedSettingsFileIsRefusedWithoutAnyOfItsCharacters) {
  const std::string key = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";
  const std::string salt = "fedcba9876543210";
  // The first text ends inside the salt string, the second lacks a comma, and the third is valid
  // JSON whose salt is one character too long.
  for (const std::string& text : {R"({"keyMaterial": ")" + key + R"(", "salt": ")" + salt,
                                  R"({"keyMaterial": ")" + key + R"(" "salt": ")" + salt + R"("})",
                                  R"({"keyMaterial": ")" + key + R"(", "salt": ")" + salt + R"(x"})"}) {
    engine::testing::TempDir resources;
    resources.Write("Settings/SaveEncryptionSettings.json", text);
    try {
      LoadSaveEncryptionSettings(engine::ResourceStore(resources.Path()));
      ADD_FAILURE() << "accepted " << text;
    } catch (const std::exception& error) {
      const std::string message = error.what();
      for (const std::string& secret : {key, salt}) {
        // Looks for every run of three characters, 14 in the 16-character salt, so that even a
        // short quoted fragment fails the test.
        for (std::size_t at = 0; at + 3 <= secret.size(); ++at) {
          EXPECT_EQ(message.find(secret.substr(at, 3)), std::string::npos) << message;
        }
      }
    }
  }
}

TEST(SaveEncryptionSettingsTest, WrongSizesAreRefusedWithoutShowingTheValues) {
  const nlohmann::json shortSalt = {{"keyMaterial", std::string(64, 'a')}, {"salt", "abcd"}};
  // The length matches a proper key, so only the two last characters can cause the refusal.
  const nlohmann::json notHex = {{"keyMaterial", std::string(62, 'a') + "zz"}, {"salt", std::string(16, 'b')}};
  for (const auto& json : {shortSalt, notHex}) {
    try {
      json.get<SaveEncryptionSettings>();
      ADD_FAILURE() << "accepted " << json.dump();
    } catch (const std::invalid_argument& error) {
      // Both key materials are nearly all 'a', so four in a row would mean that part of the value
      // was quoted.
      EXPECT_EQ(std::string(error.what()).find("aaaa"), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace Corvath::Saves::testing
