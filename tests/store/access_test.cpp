// Typed keys, byte strings and the registry fall-back.
#include <boost/property_tree/ptree.hpp>

#include "base/hexblob.h"
#include "store/store_fixture.h"

namespace vantrel::test {
namespace {

// An active store without keys: the EEPROM kind before it is loaded.
class KeysTest : public StoreTest {
 protected:
  std::string Stored(const char* key) const { return cfg_.tree()->get<std::string>(key, "<none>"); }
  // Constructed with the fixture object, before StoreTest::SetUp resets the trace level and the
  // library configuration. A test that depends on either has to build its own Implcfg in the test
  // body, as the inactive-store test does.
  Implcfg cfg_{u"Model", u"eeprom"};
};

// A stored value outside the range gives the nearer bound, not the default 7, which is reserved
// for missing or unconvertible values. GetInt takes no range and returns -500 as stored.
TEST_F(KeysTest, GettersClampStoredValues) {
  cfg_.PutUInt("Byte", 300);
  cfg_.PutUInt("Short", 70000);
  cfg_.PutInt("Signed", -500);
  cfg_.PutInt("Rect", 20000000);
  cfg_.PutInt("NegRect", -3);
  // The range is applied to the full 300. Cutting it to 8 bits first would give 300 - 256 = 44,
  // which lies inside 0..255 and would pass unnoticed.
  EXPECT_EQ(cfg_.GetByte("Byte", 7, 0, 255), 255);
  EXPECT_EQ(cfg_.GetByte("Byte", 7, 0, 100), 100);
  EXPECT_EQ(cfg_.GetUShort("Short", 7, 0, 1000), 1000);
  EXPECT_EQ(cfg_.GetIntRange("Signed", 7, -255, 255), -255);
  EXPECT_EQ(cfg_.GetInt("Signed", 7), -500);
  EXPECT_EQ(cfg_.GetULong("Byte", 7, 10, 20), 20u);
  EXPECT_EQ(cfg_.GetUIntRange("Byte", 7, 400, 500), 400u);
  // GetRectPart takes no range from the caller: 20000000 comes down to 10000000 and -3 goes up to
  // 0, whatever default is passed.
  EXPECT_EQ(cfg_.GetRectPart("Rect", 4000000), 10000000);
  EXPECT_EQ(cfg_.GetRectPart("NegRect", 4000000), 0);
}

TEST_F(KeysTest, MissingOrUnconvertibleValuesGiveTheDefault) {
  cfg_.PutBlob("Text", "\x01", 1);  // "x01" is no number
  for (const char* key : {"Missing", "Text"}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(cfg_.GetUInt(key, 9), 9u);
    EXPECT_EQ(cfg_.GetInt(key, -9), -9);
    EXPECT_EQ(cfg_.GetByte(key, 120, 16, 220), 120);
    // No default can be passed here, so 0 stands both for a stored zero and for no usable value.
    EXPECT_EQ(cfg_.GetByteOpt(key), 0);
    EXPECT_EQ(cfg_.GetRectPart(key, -5), -5);  // the default is not clamped
    // 77 marks an untouched output: on failure the caller's variable keeps what it held before the
    // call.
    uint32_t out = 77;
    EXPECT_FALSE(cfg_.GetUIntIfInRange(key, &out, 0, 100));
    EXPECT_EQ(out, 77u);
  }
  EXPECT_EQ(cfg_.GetPseudoEnable(), 0);
}

TEST_F(KeysTest, PutsStoreDecimalText) {
  cfg_.PutByte("Byte", 200);
  cfg_.PutUShort("Short", 65535);
  cfg_.PutInt("Int", -7);
  // The key name puts the last argument first: 7 and 3 give "Precise37". Reads have to pass the
  // two numbers in the same order as the write.
  cfg_.PutPrecise(123456, 7, 3);
  EXPECT_EQ(Stored("Byte"), "200");  // a number, not a character
  EXPECT_EQ(Stored("Short"), "65535");
  EXPECT_EQ(Stored("Int"), "-7");
  EXPECT_EQ(Stored("Precise37"), "123456");
  uint32_t precise = 1;
  cfg_.GetPrecise(&precise, 7, 3);
  EXPECT_EQ(precise, 123456u);
  cfg_.GetPrecise(&precise, 8, 3);  // missing: the value passed in stays
  EXPECT_EQ(precise, 123456u);
}

TEST_F(KeysTest, SpecialKeys) {
  cfg_.PutInt("PseudoEnable", -1);
  EXPECT_EQ(cfg_.GetPseudoEnable(), 0xFFFF);
  // 40 is limited to 26, while -1 above comes back as 0xFFFF, so the negative value is not treated
  // as below the range.
  cfg_.PutInt("PseudoEnable", 40);
  EXPECT_EQ(cfg_.GetPseudoEnable(), 26);

  uint16_t gain = 0;
  // 99 is refused with false rather than raised to a minimum, unlike the clamping getters.
  cfg_.PutUShort("AeMaxGain", 99);
  EXPECT_FALSE(cfg_.GetAeMaxGain(&gain));
  cfg_.PutUShort("AeMaxGain", 5000);
  EXPECT_TRUE(cfg_.GetAeMaxGain(&gain));
  EXPECT_EQ(gain, 5000);

  uint32_t time = 0;
  cfg_.PutUInt("AeMaxTime", 9999);
  EXPECT_FALSE(cfg_.GetUIntIfInRange("AeMaxTime", &time, 10000, 5000000));
  // The lower bound is inclusive: 9999 fails and 10000 passes.
  cfg_.PutUInt("AeMaxTime", 10000);
  EXPECT_TRUE(cfg_.GetUIntIfInRange("AeMaxTime", &time, 10000, 5000000));
  EXPECT_EQ(time, 10000u);
}

// Each channel takes one byte of a 32-bit word: 1 | 2 << 8 | 3 << 16 | (0x104 & 0xFF) << 24 =
// 0x04030201.
TEST_F(KeysTest, LevelRangePacksChannelZeroLowest) {
  const uint16_t low[4] = {1, 2, 3, 0x104};  // only the low 8 bits count
  const uint16_t high[4] = {255, 255, 255, 255};
  cfg_.PutLevelRange(2, low, high);
  EXPECT_EQ(Stored("LevelRange"), "2");
  EXPECT_EQ(cfg_.GetUInt("LevelRangeLow", 0), 0x04030201u);
  EXPECT_EQ(cfg_.GetUInt("LevelRangeHigh", 0), 0xFFFFFFFFu);
  // One null array is enough to skip both limits, so the words from the previous call stay in the
  // tree.
  cfg_.PutLevelRange(0, low, nullptr);  // mode only
  EXPECT_EQ(Stored("LevelRange"), "0");
  EXPECT_EQ(cfg_.GetUInt("LevelRangeLow", 0), 0x04030201u);
}

TEST_F(StoreTest, InactiveStoreAnswersDefaultsAndIgnoresPuts) {
  Implcfg cfg(u"Model", nullptr);
  cfg.PutUInt("Gamma", 150);
  cfg.PutBlob("pgt", "ab", 2);
  EXPECT_EQ(cfg.GetIntRange("Gamma", 100, 20, 180), 100);
  EXPECT_TRUE(cfg.GetBlob("pgt").empty());
  EXPECT_EQ(cfg.tree(), nullptr);
  // E_INVALIDARG shows that the inactive state decides the result; an active store given an
  // unwritable path returns E_FAIL.
  EXPECT_EQ(cfg.dump_to_file("/nonexistent/x.ini"), E_INVALIDARG);
}

struct HexCase {
  const char* text;
  std::vector<uint8_t> bytes;
};

// The leading x is optional and digits may be of either case. An odd digit count or one bad
// character discards the whole text, so "x0a0" does not yield its good first byte. "x00" gives one
// zero byte, which keeps it apart from a refusal.
TEST(HexBlob, DecodesOnlyWellFormedText) {
  // clang-format off
  const HexCase cases[] = {
      {"x0aFF", {0x0A, 0xFF}}, {"0aff", {0x0A, 0xFF}}, {"x0a0", {}}, {"0af", {}}, {"x", {}},
      {"", {}},                {"x0g", {}},            {"x 1", {}},  {"x00", {0}},
  };
  // clang-format on
  for (const HexCase& c : cases) EXPECT_EQ(DecodeHexBlob(c.text), c.bytes) << c.text;
  const uint8_t bytes[] = {0x0A, 0xFF, 0x00};
  EXPECT_EQ(EncodeHexBlob(bytes, 3), "x0aff00");
  // An empty blob still encodes to the prefix, so its stored text is not empty.
  EXPECT_EQ(EncodeHexBlob(nullptr, 0), "x");
}

TEST_F(KeysTest, BlobsRoundTrip) {
  // Starts with a zero byte and goes past 0x7F, so treating the data as a C string or
  // sign-extending a byte would show.
  const uint8_t bytes[] = {0x00, 0x7F, 0x80, 0xFF};
  cfg_.PutBlob("pgt", bytes, sizeof bytes);
  EXPECT_EQ(Stored("pgt"), "x007f80ff");
  EXPECT_EQ(cfg_.GetBlob("pgt"), std::vector<uint8_t>(bytes, bytes + 4));
  cfg_.PutBlob("empty", nullptr, 0);
  EXPECT_EQ(Stored("empty"), "x");
  EXPECT_TRUE(cfg_.GetBlob("empty").empty());
}

// A registry key written by an earlier session, read lazily.
class RegistryKeysTest : public StoreTest {
 protected:
  // Has to match the path the store derives from the model name "ModelX" when no application name
  // is set.
  static constexpr const char* kPath = "Software\\Corvane\\capi\\ModelX";
  // Takes raw bytes and a free type, so a test can store a value whose size or type does not fit
  // the getter.
  void SetValue(const char* name, DWORD type, std::vector<uint8_t> data) {
    registry_->CreateKey(host::Hive::CurrentUser, kPath);
    registry_->SetValue(host::Hive::CurrentUser, kPath, name, {type, std::move(data)});
  }
  void SetDword(const char* name, uint32_t v) {
    // REG_DWORD data is little-endian: 0x12345 becomes 45 23 01 00.
    SetValue(name, REG_DWORD, {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)});
  }
};

TEST_F(RegistryKeysTest, MissingKeysFallBackToRegistryAndAreCached) {
  SetDword("ExposureTime", 5000);
  SetDword("ExposureAGain", 0x12345);    // cut to 16 bits, then clamped
  SetDword("WBGainR", 0xFFFFFFF6);       // -10
  SetDword("Bandwidth", 0x1FF);          // cut to 0xFF, then clamped to 100
  SetValue("Hue", REG_SZ, {'5', 0});     // wrong type
  SetValue("Short", REG_DWORD, {1, 2});  // wrong size
  SetValue("pgt", REG_BINARY, {1, 2, 0xAB});
  Implcfg cfg(u"ModelX", u"wb=rgb;registry");
  ASSERT_TRUE(cfg.active());
  EXPECT_EQ(cfg.GetUInt("ExposureTime", 1), 5000u);
  EXPECT_EQ(cfg.GetUShort("ExposureAGain", 1, 0, 0x3000), 0x2345);
  EXPECT_EQ(cfg.GetIntRange("WBGainR", 0, -127, 127), -10);
  EXPECT_EQ(cfg.GetByte("Bandwidth", 1, 1, 100), 100);
  EXPECT_EQ(cfg.GetInt("Hue", 3), 3);
  EXPECT_EQ(cfg.GetUInt("Short", 3), 3u);
  EXPECT_EQ(cfg.GetBlob("pgt"), (std::vector<uint8_t>{1, 2, 0xAB}));
  const auto& tree = *cfg.tree();
  EXPECT_EQ(tree.get<std::string>("ExposureTime"), "5000");
  // 0x2345 is 9029: the tree caches the value after the cut to 16 bits, not the registry's
  // 0x12345.
  EXPECT_EQ(tree.get<std::string>("ExposureAGain"), "9029");
  EXPECT_EQ(tree.get<std::string>("pgt"), "x0102ab");
  // A registry value of the wrong type is not cached, and neither is the default returned for it.
  EXPECT_EQ(tree.count("Hue"), 0u);
  // Served from the tree afterwards.
  SetDword("ExposureTime", 6000);
  EXPECT_EQ(cfg.GetUInt("ExposureTime", 1), 5000u);
}

// The application name replaces the "capi" part of the key path, and an empty name counts as none.
// The keys exist as soon as the store is constructed, without a put or a dump.
TEST_F(RegistryKeysTest, KeyPathFollowsApplicationName) {
  SetAppName("Mirovex");
  EXPECT_STREQ(AppName(), "Mirovex");
  Implcfg named(u"Cam A", u"registry");
  EXPECT_TRUE(registry_->KeyExists(host::Hive::CurrentUser, "Software\\Corvane\\Mirovex\\Cam A"));
  SetAppName("");
  EXPECT_EQ(AppName(), nullptr);
  Implcfg plain(u"Cam A", u"registry");
  EXPECT_TRUE(registry_->KeyExists(host::Hive::CurrentUser, "Software\\Corvane\\capi\\Cam A"));
  // A path given with the token replaces the whole derived path, the model name "Cam A" included.
  Implcfg given(u"Cam A", u"registry=Software\\Lab\\cam1");
  EXPECT_TRUE(given.active());
  EXPECT_TRUE(registry_->KeyExists(host::Hive::CurrentUser, "Software\\Lab\\cam1"));
}

}  // namespace
}  // namespace vantrel::test
