// Saving and reloading the store in each kind, and damaged stores.
#include <cstring>
#include <functional>
#include <string>

#include <boost/property_tree/ptree.hpp>

#include "store/store_fixture.h"
#include "support/temp_dir.h"

namespace vantrel::test {
namespace {

// Returns a temporary, so a pointer from Text(...).c_str() lasts only until the end of the full
// expression; that covers a constructor call but not a stored pointer.
std::u16string Text(const std::string& s) { return host::ToUtf16(s); }

// Writes a few keys of each type.
void Fill(Implcfg& cfg) {
  // The zero byte in the middle exposes any step that treats the blob as a terminated string.
  const uint8_t preset[] = {0xDE, 0xAD, 0x00, 0x01};
  cfg.PutUInt("ExposureTime", 123456);
  cfg.PutInt("WBGainR", -42);
  cfg.PutByte("Bandwidth", 77);
  cfg.PutBlob("pgt", preset, sizeof preset);
}

void ExpectFilled(Implcfg& cfg) {
  // A failed ASSERT leaves this helper but not the calling test; it keeps the getters below from
  // reporting mere defaults.
  ASSERT_TRUE(cfg.active());
  EXPECT_EQ(cfg.GetUInt("ExposureTime", 0), 123456u);
  EXPECT_EQ(cfg.GetIntRange("WBGainR", 0, -127, 127), -42);
  EXPECT_EQ(cfg.GetByte("Bandwidth", 0, 1, 100), 77);
  EXPECT_EQ(cfg.GetBlob("pgt"), (std::vector<uint8_t>{0xDE, 0xAD, 0x00, 0x01}));
}

TEST_F(StoreTest, FileKindsSaveAndReload) {
  TempDir dir;
  for (const char* token : {"ini=", "json="}) {
    SCOPED_TRACE(token);
    // The token's first letter serves as file extension and as expected format. "cam.j" is
    // therefore written as JSON because of its token, not its name.
    const std::string path = dir / (std::string("cam.") + token[0]);
    const std::u16string params = u"wb=temptint;ae=true;" + Text(token + path);
    {
      Implcfg cfg(u"Model", params.c_str());  // missing file: active, empty
      ASSERT_TRUE(cfg.active());
      Fill(cfg);
      // File and registry kinds need no EEPROM, so null is accepted here; the EEPROM kind answers
      // null with E_POINTER.
      EXPECT_EQ(cfg.dump(nullptr), S_OK);
    }
    const std::string text = ReadFile(path);
    EXPECT_EQ(text[0] == '{', token[0] == 'j') << text;
    Implcfg again(u"Model", params.c_str());
    ExpectFilled(again);
  }
}

TEST_F(StoreTest, ExportChoosesFormatByExtension) {
  TempDir dir;
  Implcfg cfg(u"Model", u"eeprom");
  Fill(cfg);
  // Only the last extension counts, in any case: "b.json.ini" is written as ini, and so is a name
  // without an extension.
  const struct {
    const char* name;
    char kind;
  } cases[] = {{"a.JSON", 'j'}, {"b.json.ini", 'i'}, {"c", 'i'}, {"d.Json", 'j'}};
  for (const auto& c : cases) {
    const std::string path = dir / c.name;
    ASSERT_EQ(cfg.dump_to_file(path.c_str()), S_OK) << c.name;
    EXPECT_EQ(ReadFile(path)[0] == '{', c.kind == 'j') << c.name;
    // Reading takes the format from the token, not from the extension, so the token has to match
    // what the export wrote.
    const std::u16string params = std::u16string(c.kind == 'j' ? u"json=" : u"ini=") + Text(path);
    Implcfg back(u"Model", params.c_str());
    ExpectFilled(back);
  }
  EXPECT_EQ(cfg.dump_to_file((dir / "no/such/dir.ini").c_str()), E_FAIL);
  EXPECT_EQ(cfg.dump_to_file(nullptr), E_POINTER);
}

TEST_F(StoreTest, FailedWriteKeepsTheOldFile) {
  TempDir dir;
  const std::string json = dir / "nested.json", ini = dir / "old.ini";
  // An ini file holds keys and one level of sections, while this tree has a value three levels
  // down, so writing it as ini fails.
  WriteFile(json, R"({"a": {"b": {"c": "1"}}})");  // no ini form
  WriteFile(ini, "Gamma=120\n");
  Implcfg cfg(u"Model", Text("json=" + json).c_str());
  EXPECT_EQ(cfg.dump_to_file(ini.c_str()), E_FAIL);
  // The failed export neither truncates nor replaces the existing file.
  EXPECT_EQ(ReadFile(ini), "Gamma=120\n");
  EXPECT_TRUE(Traced("dump_to_file: ex = "));
}

TEST_F(StoreTest, RegistryKindSavesAndReloads) {
  {
    Implcfg cfg(u"ModelR", u"registry");
    Fill(cfg);
    cfg.PutBlob("bad", nullptr, 0);
    EXPECT_EQ(cfg.dump(nullptr), S_OK);
  }
  const std::string path = "Software\\Corvane\\capi\\ModelR";
  const auto wb = registry_->GetValue(host::Hive::CurrentUser, path, "WBGainR");
  ASSERT_TRUE(wb);
  // Although the tree holds text, the dump gives the number and the blob their own registry types,
  // which the lazy registry read requires.
  EXPECT_EQ(wb->type, REG_DWORD);
  EXPECT_EQ(registry_->GetValue(host::Hive::CurrentUser, path, "pgt")->type, REG_BINARY);
  Implcfg again(u"ModelR", u"registry");
  ExpectFilled(again);
}

TEST_F(StoreTest, EepromKindSavesAndReloads) {
  FakeEeprom eeprom;
  {
    // The argument is the decimal byte address of the block inside the EEPROM.
    Implcfg cfg(u"Model", u"eeprom=256");
    cfg.init_eeprom(&eeprom);  // nothing stored yet: a bad header, empty store
    EXPECT_TRUE(cfg.tree()->empty());
    Fill(cfg);
    const HRESULT written = cfg.dump(&eeprom);
    // A successful EEPROM dump returns a positive byte count rather than S_OK. It has to exceed
    // 12, the size of the header in front of the packed stream.
    EXPECT_GT(written, 12);
    EXPECT_EQ(std::memcmp(eeprom.at(256), "CFBZ", 4), 0);
  }
  Implcfg again(u"Model", u"eeprom=256");
  again.init_eeprom(&eeprom);
  ExpectFilled(again);

  // An export to another address is found by a store opened there.
  EXPECT_GT(again.dump_to_eeprom(&eeprom, 0x400), 0);
  // 1024 is the 0x400 of the export above.
  Implcfg moved(u"Model", u"eeprom=1024");
  moved.init_eeprom(&eeprom);
  ExpectFilled(moved);

  eeprom.failWith = static_cast<HRESULT>(0x8007001F);
  // The device's own error code comes back unchanged instead of a general E_FAIL.
  EXPECT_EQ(again.dump(&eeprom), static_cast<HRESULT>(0x8007001F));
}

TEST_F(StoreTest, EepromRefusesBlocksItCannotReadBack) {
  FakeEeprom eeprom;
  Implcfg empty(u"Model", u"eeprom");
  EXPECT_EQ(empty.dump(&eeprom), E_FAIL);  // no keys: nothing to write
  Implcfg huge(u"Model", u"eeprom");
  // The text is one prefix character plus 2 x 40000 digits. Repeated bytes pack small, so it is
  // the text length that this case drives too high.
  const std::vector<uint8_t> big(40000, 0x5A);  // 80,000 characters of text
  huge.PutBlob("pgt", big.data(), big.size());
  EXPECT_EQ(huge.dump(&eeprom), E_FAIL);
  EXPECT_EQ(eeprom.memory[0], 0);  // nothing written
  EXPECT_EQ(empty.dump(nullptr), E_POINTER);
}

// A valid block at address 0 that each case then damages.
class EepromBlockTest : public StoreTest {
 protected:
  void SetUp() override {
    // The base set-up has to run first: it resets the configuration and installs the memory
    // registry before WriteGoodBlock builds a store.
    StoreTest::SetUp();
    WriteGoodBlock();
  }
  void WriteGoodBlock() {
    // A new FakeEeprom also clears failWith and restores the memory size, both of which some cases
    // change.
    eeprom_ = FakeEeprom();
    Implcfg cfg(u"Model", u"eeprom");
    Fill(cfg);
    ASSERT_GT(cfg.dump(&eeprom_), 0);
  }
  void SetLE32(size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) eeprom_.memory[at + i] = uint8_t(v >> (8 * i));
  }
  uint32_t GetLE32(size_t at) const {
    uint32_t v = 0;
    // Runs from the highest byte down, so bytes 78 56 34 12 give 0x12345678.
    for (int i = 3; i >= 0; --i) v = v << 8 | eeprom_.memory[at + i];
    return v;
  }
  FakeEeprom eeprom_;
};

TEST_F(EepromBlockTest, DamagedBlockGivesEmptyStore) {
  // Header layout: magic at 0, packed length at 4, text length at 8, stream from 12. The lengths
  // read here hold for each rebuilt block, because Fill writes the same keys each time.
  const uint32_t packed = GetLE32(4), text = GetLE32(8);
  const struct {
    const char* what;
    std::function<void()> damage;
  } cases[] = {
      {"magic", [this] { eeprom_.memory[3] = 'Y'; }},
      {"packed 70000", [this] { SetLE32(4, 70000); }},
      {"text 0", [this] { SetLE32(8, 0); }},
      {"text longer", [this, text] { SetLE32(8, text + 1); }},
      {"text shorter", [this, text] { SetLE32(8, text - 1); }},
      {"truncated stream", [this, packed] { SetLE32(4, packed / 2); }},
      {"corrupt stream", [this, packed] { eeprom_.memory[12 + packed / 2] ^= 0x55; }},
      {"device fails", [this] { eeprom_.failWith = E_FAIL; }},
      {"beyond device",
       [this] {
         // 12 + 65535 bytes would still fit the default memory of 0x20000, so the memory is shrunk
         // to make the read fail.
         SetLE32(4, 65535);
         eeprom_.memory.resize(4096);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteGoodBlock();
    c.damage();
    Implcfg cfg(u"Model", u"eeprom");
    cfg.init_eeprom(&eeprom_);
    // A damaged block does not close the store: it stays active and empty, so getters return their
    // defaults.
    ASSERT_TRUE(cfg.active());
    EXPECT_TRUE(cfg.tree()->empty());
    EXPECT_EQ(cfg.GetUInt("ExposureTime", 5), 5u);
  }
  EXPECT_TRUE(Traced("init_eeprom: bad header, hr = "));
}

struct BadFile {
  const char* name;
  const char* token;
  // A std::string with an explicit length, because one case begins with a zero byte.
  std::string content;
};

TEST_F(StoreTest, CorruptFileGivesDefaultsAndTrace) {
  TempDir dir;
  const BadFile cases[] = {
      {"dup.ini", "ini=", "Gamma=1\nGamma=2\n"},
      {"header.ini", "ini=", "[section\nGamma=1\n"},
      {"cut.json", "json=", R"({"Gamma": "1)"},
      {"deep.json", "json=", std::string(100000, '[')},
      {"binary.json", "json=", std::string("\0\xff{", 3)},
  };
  for (const BadFile& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the previous case's messages, which would otherwise satisfy the trace check below.
    capture_.clear();
    WriteFile(dir / c.name, c.content);
    Implcfg cfg(u"Model", Text(c.token + (dir / c.name)).c_str());
    ASSERT_TRUE(cfg.active());
    EXPECT_TRUE(cfg.tree()->empty());
    // 100 also rules out a partial load: a surviving Gamma of 1 or 2 would be clamped to 20.
    EXPECT_EQ(cfg.GetIntRange("Gamma", 100, 20, 180), 100);
    EXPECT_TRUE(Traced("CfgStr: ex = "));
  }
}

TEST_F(StoreTest, UnreadablePathLeavesStoreEmpty) {
  TempDir dir;
  // A directory stands for a path that exists but cannot be read as a file; it gives the same
  // active, empty store as a missing one.
  for (const std::string& path : {dir / "missing.ini", dir.path().string()}) {
    Implcfg cfg(u"Model", Text("ini=" + path).c_str());
    ASSERT_TRUE(cfg.active());
    EXPECT_TRUE(cfg.tree()->empty());
  }
}

}  // namespace
}  // namespace vantrel::test
