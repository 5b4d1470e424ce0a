#include "host/registry.h"

#include <filesystem>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace vantrel::host {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::TempDir;
using test::WriteFile;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;
using ::testing::UnorderedElementsAreArray;

RegValue Sz(const std::string& text) {
  RegValue v{REG_SZ, std::vector<uint8_t>(text.begin(), text.end())};
  v.data.push_back(0);
  return v;
}

RegValue Dword(uint32_t x) { return {REG_DWORD, {uint8_t(x), uint8_t(x >> 8), uint8_t(x >> 16), uint8_t(x >> 24)}}; }

// Values compare as (type, bytes); a missing one as nothing.
std::optional<std::pair<DWORD, std::vector<uint8_t>>> Tie(const std::optional<RegValue>& v) {
  if (!v) return std::nullopt;
  return std::make_pair(v->type, v->data);
}

// One value of every shape the text form distinguishes, with names that need escaping.
const std::map<std::string, RegValue>& Shapes() {
  // clang-format off
  static const std::map<std::string, RegValue> shapes{
      {"Text", Sz("Corvane capi")},
      {"Escapes", Sz("quote \" back \\ end\nsecond line")},
      {"Utf8", Sz("Gr\xc3\xbc\xc3\x9f" "e \xe2\x9c\x93")},
      {"EmptyText", Sz("")},
      {"SzWithoutNul", {REG_SZ, {'a', 'b'}}},
      {"SzInnerNul", {REG_SZ, {'a', 0, 'b', 0}}},
      {"SzNoData", {REG_SZ, {}}},
      {"Dword", Dword(0xdeadbeef)},
      {"ShortDword", {REG_DWORD, {1, 2}}},
      {"Binary", {REG_BINARY, {0x00, 0xff, 0x0a}}},
      {"EmptyBinary", {REG_BINARY, {}}},
      {"None", {REG_NONE, {}}},
      {"MultiSz", {7, {'a', 0, 'b', 0, 0}}},
      {"HighType", {0xffffffff, {1}}},
      {"", Sz("default value")},
      {"Na\"me\\x", Dword(1)},
  };
  // clang-format on
  return shapes;
}

// Reads a value the way callers do: probe the size, then fetch.
std::optional<RegValue> Query(const RegKey& key, const char* name) {
  RegValue v;
  DWORD size = 0;
  if (key.QueryValue(name, &v.type, nullptr, &size) != ERROR_SUCCESS) return std::nullopt;
  v.data.resize(size);
  DWORD got = size;
  EXPECT_EQ(key.QueryValue(name, nullptr, v.data.data(), &got), ERROR_SUCCESS);
  EXPECT_EQ(got, size);
  return v;
}

LONG Set(RegKey& key, const char* name, const RegValue& v) {
  return key.SetValue(name, v.type, v.data.data(), static_cast<DWORD>(v.data.size()));
}

// Installs a store over roots in a fresh directory for the length of a test.
class RegistryFixture : public ::testing::Test {
 protected:
  void TearDown() override { SetRegistryForTest(nullptr); }

  void Install(bool file) {
    auto next = file ? MakeFileRegistry(Root(Hive::LocalMachine), Root(Hive::CurrentUser)) : MakeMemoryRegistry();
    SetRegistryForTest(next.get());
    store_ = std::move(next);
  }
  std::string Root(Hive hive) const { return dir_ / (hive == Hive::LocalMachine ? "HKLM" : "HKCU"); }
  static std::unique_ptr<RegKey> Create(const std::string& path, Hive hive = Hive::CurrentUser) {
    std::unique_ptr<RegKey> key;
    EXPECT_EQ(RegKey::Create(hive, path, &key), ERROR_SUCCESS) << path;
    return key;
  }
  static std::unique_ptr<RegKey> Open(const std::string& path, Hive hive = Hive::CurrentUser) {
    std::unique_ptr<RegKey> key;
    EXPECT_EQ(RegKey::Open(hive, path, &key), ERROR_SUCCESS) << path;
    return key;
  }
  std::vector<std::string> Entries(const std::string& dir) const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    return names;
  }

  TempDir dir_;
  std::unique_ptr<RegistryStore> store_;
};

class FileRegistry : public RegistryFixture {
 protected:
  void SetUp() override { Install(true); }
};

// Behaviour both stores must share, so tests of other components can use the memory one.
class AnyRegistry : public RegistryFixture, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override { Install(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Registry, AnyRegistry, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "File" : "Memory"; });

TEST(RegistryKeyFile, FormatThenParseKeepsEveryShape) {
  auto parsed = ParseKeyFile(FormatKeyFile(Shapes()));
  ASSERT_TRUE(parsed);
  ASSERT_EQ(parsed->size(), Shapes().size());
  for (const auto& [name, value] : Shapes()) EXPECT_EQ(Tie(parsed->at(name)), Tie(value)) << name;
}

TEST(RegistryKeyFile, ReadsHandWrittenText) {
  auto parsed = ParseKeyFile(
      "; camera defaults\n\n"
      "\"Mode\"=dword:0000ABcd\n"
      ";\"Ignored\"=dword:00000001\n"
      "\"Say \\\"hi\\\"\"=\"C:\\\\x\"\n"
      "\"Multi\"=hex(0007):61,00,00\n"
      "\"Raw\"=hex:");
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->size(), 4u);
  EXPECT_EQ(Tie(parsed->at("Mode")), Tie(Dword(0xabcd)));
  EXPECT_EQ(Tie(parsed->at("Say \"hi\"")), Tie(Sz("C:\\x")));
  EXPECT_EQ(Tie(parsed->at("Multi")), Tie(RegValue{7, {'a', 0, 0}}));
  EXPECT_EQ(Tie(parsed->at("Raw")), Tie(RegValue{REG_BINARY, {}}));
}

TEST(RegistryKeyFile, RejectsMalformedText) {
  // clang-format off
  const char* const cases[] = {
      "garbage\n",
      "Name=dword:00000001\n",            // unquoted name
      " \"a\"=dword:00000001\n",          // leading blank
      "\"a\"dword:00000001\n",            // no '='
      "\"a\"=\"unterminated\n",
      "\"a\\q\"=\"bad escape\"\n",
      "\"a\"=\"x\" trailing\n",
      "\"a\"=dword:1\n",                  // DWORDs have eight digits
      "\"a\"=dword:000000001\n",
      "\"a\"=dword:0000000g\n",
      "\"a\"=hex:0a,\n",
      "\"a\"=hex:a\n",
      "\"a\"=hex:0a 0b\n",
      "\"a\"=hex(7:00\n",
      "\"a\"=hex(123456789):00\n",
      "\"a\"=hex():00\n",
      "\"a\"=string:x\n",
      "\"a\"=hex:\n\"A\"=hex:\n",         // one name twice
  };
  // clang-format on
  for (const char* text : cases) EXPECT_FALSE(ParseKeyFile(text)) << text;
}

TEST_F(FileRegistry, EveryValueShapeRoundTripsThroughAFreshStore) {
  auto key = Create("Software\\Corvane");
  for (const auto& [name, value] : Shapes()) ASSERT_EQ(Set(*key, name.c_str(), value), ERROR_SUCCESS) << name;

  Install(true);
  key = Open("Software\\Corvane");
  ASSERT_TRUE(key);
  EXPECT_EQ(store_->ValueNames(Hive::CurrentUser, "Software\\Corvane").size(), Shapes().size());
  for (const auto& [name, value] : Shapes()) {
    EXPECT_EQ(Tie(Query(*key, name.c_str())), Tie(value)) << name;
  }
}

TEST_F(FileRegistry, KeyIsOneReadableFileUnderItsHive) {
  auto key = Create("Software\\Corvane\\Cam");
  ASSERT_EQ(Set(*key, "Serial", Sz("A1")), ERROR_SUCCESS);
  ASSERT_EQ(Set(*key, "Gain", Dword(0x1234)), ERROR_SUCCESS);
  ASSERT_EQ(Set(*key, "Lut", {REG_BINARY, {1, 0xab}}), ERROR_SUCCESS);
  EXPECT_EQ(ReadFile(Root(Hive::CurrentUser) + "/Software/Corvane/Cam.reg"),
            "\"Gain\"=dword:00001234\n\"Lut\"=hex:01,ab\n\"Serial\"=\"A1\"\n");
  EXPECT_FALSE(fs::exists(Root(Hive::LocalMachine) + "/Software"));

  // A parent level exists as a directory alone, without values, until one is set.
  auto parent = Open("Software\\Corvane");
  ASSERT_TRUE(parent);
  EXPECT_FALSE(Query(*parent, "Serial"));
  ASSERT_EQ(Set(*parent, "Vendor", Sz("Corvane")), ERROR_SUCCESS);
  EXPECT_EQ(ReadFile(Root(Hive::CurrentUser) + "/Software/Corvane.reg"), "\"Vendor\"=\"Corvane\"\n");
  // Another spelling finds the same directories and file instead of making new ones.
  Create("SOFTWARE\\corvane\\CAM");
  EXPECT_THAT(Entries(Root(Hive::CurrentUser)), ElementsAre("Software"));
  EXPECT_THAT(Entries(Root(Hive::CurrentUser) + "/Software"), UnorderedElementsAre("Corvane", "Corvane.reg"));
  EXPECT_THAT(Entries(Root(Hive::CurrentUser) + "/Software/Corvane"), ElementsAre("Cam.reg"));

  // A file written by hand is read as it stands.
  fs::create_directories(Root(Hive::LocalMachine));
  WriteFile(Root(Hive::LocalMachine) + "/SYSTEM.reg", "; by hand\n\n\"Mode\"=dword:00000002\n");
  auto system = Open("SYSTEM", Hive::LocalMachine);
  ASSERT_TRUE(system);
  EXPECT_EQ(Tie(Query(*system, "mode")), Tie(Dword(2)));
}

TEST_F(FileRegistry, DamagedKeyFileReadsAsEmptyKey) {
  // clang-format off
  const std::string cases[] = {
      "garbage\n",
      std::string("\"a\"=hex:0\0\xff\n", 12),
      "\"a\"=dword:1\n",
      "\"a\"=\"" + std::string((16u << 20) + 1, 'x') + "\"\n",  // larger than any key file we read
  };
  // clang-format on
  auto key = Create("Cam");
  const std::string file = Root(Hive::CurrentUser) + "/Cam.reg";
  for (const auto& text : cases) {
    WriteFile(file, text);
    auto opened = Open("Cam");
    ASSERT_TRUE(opened);
    EXPECT_FALSE(Query(*opened, "a"));
    EXPECT_THAT(store_->ValueNames(Hive::CurrentUser, "Cam"), IsEmpty());
    // The next write replaces the damage with a valid key.
    ASSERT_EQ(Set(*opened, "b", Dword(7)), ERROR_SUCCESS);
    EXPECT_EQ(Tie(Query(*opened, "b")), Tie(Dword(7)));
  }
}

TEST_F(FileRegistry, WritesAreWholeAndLeaveNoTemporaries) {
  auto key = Create("Cam");
  for (uint32_t i = 0; i < 20; ++i) {
    ASSERT_EQ(Set(*key, ("v" + std::to_string(i % 3)).c_str(), Dword(i)), ERROR_SUCCESS);
    if (i % 4 == 0) {
      ASSERT_EQ(key->DeleteValue("v0"), ERROR_SUCCESS);
    }
  }
  // A write whose key file would be too large to read back is refused, and the key keeps its values.
  std::vector<uint8_t> huge(6u << 20, 0x5a);
  EXPECT_EQ(key->SetValue("Huge", REG_BINARY, huge.data(), static_cast<DWORD>(huge.size())), ERROR_ACCESS_DENIED);
  EXPECT_FALSE(Query(*key, "Huge"));
  EXPECT_EQ(Tie(Query(*key, "v1")), Tie(Dword(19)));
  EXPECT_THAT(Entries(Root(Hive::CurrentUser)), ElementsAre("Cam.reg"));
}

TEST_F(FileRegistry, KeyRemovedBehindAnOpenKey) {
  auto key = Create("Cam");
  ASSERT_EQ(Set(*key, "a", Dword(1)), ERROR_SUCCESS);
  fs::remove(Root(Hive::CurrentUser) + "/Cam.reg");
  EXPECT_FALSE(Query(*key, "a"));
  EXPECT_EQ(Set(*key, "a", Dword(2)), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(key->DeleteValue("a"), ERROR_FILE_NOT_FOUND);
  EXPECT_FALSE(fs::exists(Root(Hive::CurrentUser) + "/Cam.reg"));
}

TEST_P(AnyRegistry, QueryFollowsTheWindowsRules) {
  auto key = Create("Software\\Corvane");
  const RegValue model = Sz("CX-12");  // six bytes with the terminator
  ASSERT_EQ(Set(*key, "Model", model), ERROR_SUCCESS);

  const struct {
    bool withBuffer;
    DWORD sizeIn;
    LONG result;
  } rows[] = {
      {false, 0, ERROR_SUCCESS},   // size probe
      {true, 5, ERROR_MORE_DATA},  // one byte short
      {true, 6, ERROR_SUCCESS},
      {true, 64, ERROR_SUCCESS},
  };
  for (const auto& row : rows) {
    std::vector<uint8_t> buffer(row.sizeIn + 1, 0xee);
    DWORD type = REG_NONE, size = row.sizeIn;
    EXPECT_EQ(key->QueryValue("Model", &type, row.withBuffer ? buffer.data() : nullptr, &size), row.result);
    EXPECT_EQ(type, REG_SZ);
    EXPECT_EQ(size, 6u);
    if (row.withBuffer && row.result == ERROR_SUCCESS) {
      EXPECT_TRUE(std::equal(model.data.begin(), model.data.end(), buffer.begin()));
      EXPECT_EQ(buffer[6], 0xee);
    }
  }
  uint8_t byte = 0;
  EXPECT_EQ(key->QueryValue("Model", nullptr, nullptr, nullptr), ERROR_SUCCESS);
  EXPECT_EQ(key->QueryValue("Model", nullptr, &byte, nullptr), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(key->QueryValue("Missing", nullptr, nullptr, nullptr), ERROR_FILE_NOT_FOUND);

  EXPECT_EQ(key->DeleteValue("Model"), ERROR_SUCCESS);
  EXPECT_EQ(key->QueryValue("Model", nullptr, nullptr, nullptr), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(key->DeleteValue("Model"), ERROR_FILE_NOT_FOUND);

  std::unique_ptr<RegKey> missing;
  EXPECT_EQ(RegKey::Open(Hive::CurrentUser, "Software\\Other", &missing), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegKey::Open(Hive::LocalMachine, "Software\\Corvane", &missing), ERROR_FILE_NOT_FOUND);
  EXPECT_FALSE(missing);
  EXPECT_TRUE(Open("Software"));  // created as the parent
}

TEST_P(AnyRegistry, KeyAndValueNamesIgnoreAsciiCase) {
  auto key = Create("Software\\Corvane\\Cam");
  ASSERT_EQ(Set(*key, "Gain", Dword(1)), ERROR_SUCCESS);
  auto same = Open("SOFTWARE\\corvane\\cAM");
  ASSERT_TRUE(same);
  ASSERT_EQ(Set(*same, "GAIN", Dword(2)), ERROR_SUCCESS);
  EXPECT_EQ(Tie(Query(*key, "gain")), Tie(Dword(2)));
  // The value keeps the spelling it was created with.
  EXPECT_THAT(store_->ValueNames(Hive::CurrentUser, "software\\CORVANE\\cam"), ElementsAre("Gain"));

  // Only ASCII letters fold: these are two names.
  ASSERT_EQ(Set(*key, "\xc3\x84", Dword(3)), ERROR_SUCCESS);
  EXPECT_FALSE(Query(*key, "\xc3\xa4"));

  EXPECT_EQ(same->DeleteValue("gAiN"), ERROR_SUCCESS);
  EXPECT_THAT(store_->ValueNames(Hive::CurrentUser, "Software\\Corvane\\Cam"), ElementsAre("\xc3\x84"));
}

TEST_P(AnyRegistry, RefusesPathsThatLeaveTheRoot) {
  // clang-format off
  const std::string paths[] = {
      "", ".", "..", "..\\HKLM", "Software\\..\\..\\x", "Software\\.", "Software\\\\x", "Software\\",
      "\\Software", "a/b", "../x", "/etc", std::string("a\0b", 3),
  };
  // clang-format on
  for (const auto& path : paths) {
    std::unique_ptr<RegKey> key;
    EXPECT_EQ(RegKey::Create(Hive::CurrentUser, path, &key), ERROR_INVALID_PARAMETER) << path;
    EXPECT_EQ(RegKey::Open(Hive::CurrentUser, path, &key), ERROR_INVALID_PARAMETER) << path;
    EXPECT_FALSE(key);
    EXPECT_FALSE(store_->CreateKey(Hive::LocalMachine, path)) << path;
    EXPECT_FALSE(store_->KeyExists(Hive::LocalMachine, path)) << path;
    EXPECT_FALSE(store_->SetValue(Hive::LocalMachine, path, "a", Dword(1))) << path;
  }
  EXPECT_TRUE(fs::is_empty(dir_.path()));
  // Dots within a name are ordinary characters.
  EXPECT_TRUE(Create("Software\\...\\.hidden\\a..b"));
}

TEST_P(AnyRegistry, ConcurrentWritersLoseNoValue) {
  Create("Software\\Corvane");
  constexpr int kThreads = 4, kValues = 25;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t] {
      std::unique_ptr<RegKey> key;
      ASSERT_EQ(RegKey::Open(Hive::CurrentUser, "Software\\Corvane", &key), ERROR_SUCCESS);
      for (int i = 0; i < kValues; ++i)
        ASSERT_EQ(Set(*key, ("t" + std::to_string(t) + "v" + std::to_string(i)).c_str(), Dword(t * 100 + i)),
                  ERROR_SUCCESS);
    });
  }
  for (auto& thread : threads) thread.join();

  std::vector<std::string> expected;
  auto key = Open("Software\\Corvane");
  for (int t = 0; t < kThreads; ++t) {
    for (int i = 0; i < kValues; ++i) {
      expected.push_back("t" + std::to_string(t) + "v" + std::to_string(i));
      EXPECT_EQ(Tie(Query(*key, expected.back().c_str())), Tie(Dword(t * 100 + i))) << expected.back();
    }
  }
  EXPECT_THAT(store_->ValueNames(Hive::CurrentUser, "Software\\Corvane"), UnorderedElementsAreArray(expected));
}

}  // namespace
}  // namespace vantrel::host
