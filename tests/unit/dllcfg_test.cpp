#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "api/library.h"
#include "base/cpu.h"
#include "base/dllcfg.h"
#include "base/trace.h"
#include "host/registry.h"
#include "support/debug_capture.h"
#include "support/temp_dir.h"

namespace vantrel {
namespace {

using host::RegKey;
using test::DebugCapture;
using test::TempDir;
using test::WriteFile;
using ::testing::Contains;
using ::testing::IsSupersetOf;
using ::testing::Not;

// Each test reads a fresh configuration from an ini file in a temporary
// folder and from an in-memory registry.
class Configuration : public ::testing::Test {
 protected:
  void SetUp() override {
    MutableCfg() = DllCfg{};
    g_logFlags.store(kFlagSimd | kFlagIpp);
    host::SetRegistryForTest(registry_.get());
  }
  void TearDown() override {
    host::SetRegistryForTest(nullptr);
    g_logFlags.store(0);
  }

  void Ini(const std::string& text) { WriteFile(dir_ / "libvantrel.ini", text); }
  void Dword(const char* name, uint32_t value) { Set(name, REG_DWORD, &value, 4); }
  void Text(const char* name, const char* text) { Set(name, REG_SZ, text, static_cast<DWORD>(std::strlen(text) + 1)); }
  void Set(const char* name, DWORD type, const void* data, DWORD size) {
    std::unique_ptr<RegKey> key;
    ASSERT_EQ(RegKey::Create(host::Hive::LocalMachine, "SYSTEM", &key), ERROR_SUCCESS);
    ASSERT_EQ(key->SetValue(name, type, data, size), ERROR_SUCCESS);
  }
  void Read() { ReadLibraryConfiguration(dir_ / "libvantrel.so"); }
  uint32_t Level() const { return LogFlags() & (kLevelBits | kLogRegister); }

  std::unique_ptr<host::RegistryStore> registry_ = host::MakeMemoryRegistry();
  TempDir dir_;
};

TEST_F(Configuration, NoSourcesKeepTheBuiltInValues) {
  Read();
  const DllCfg& c = Cfg();
  EXPECT_EQ(c.FrontEnd, 4u);
  EXPECT_EQ(c.BackEnd, 3u);
  EXPECT_EQ(c.CpuPolicy, 1u);
  EXPECT_EQ(c.SlowUsbGrab, 0xFFFFFFFFu);
  EXPECT_TRUE(c.EnableDefect);
  EXPECT_TRUE(c.TempTint);
  EXPECT_EQ(c.GvcpResendTrigger, 5);
  EXPECT_EQ(c.GvspWaitPercent, 1);
  EXPECT_EQ(LogFlags(), kFlagSimd | kFlagIpp);
}

TEST_F(Configuration, IniValuesAreClampedOrIgnored) {
  struct Case {
    const char* line;
    uint32_t DllCfg::*field;
    uint32_t expected;
  } cases[] = {
      {"FrontEnd=1", &DllCfg::FrontEnd, 2},   {"FrontEnd=5000", &DllCfg::FrontEnd, 1024},
      {"FrontEnd=abc", &DllCfg::FrontEnd, 4}, {"FrontEnd=12", &DllCfg::FrontEnd, 12},
      {"BackEnd=0", &DllCfg::BackEnd, 2},     {"CpuPolicy=7", &DllCfg::CpuPolicy, 2},
      {"RealTime=9", &DllCfg::RealTime, 2},   {"FrontEnd= 8 ", &DllCfg::FrontEnd, 8},
      {"FrontEnd=8x", &DllCfg::FrontEnd, 4},  {"SlowUsbGrab=20", &DllCfg::SlowUsbGrab, 20},
  };
  for (const Case& c : cases) {
    SetUp();
    Ini(std::string(c.line) + "\n");
    Read();
    EXPECT_EQ(Cfg().*c.field, c.expected) << c.line;
  }
}

TEST_F(Configuration, SignedAndSixteenBitSettings) {
  Ini("IspEnable=-5\nCpuLatency=-70\nGvcpRetry=1\nGvcpTimeout=100\nGvspWaitPercent=101\n");
  Read();
  EXPECT_EQ(Cfg().IspEnable, -1);
  EXPECT_EQ(Cfg().CpuLatency, -70);
  EXPECT_EQ(Cfg().GvcpRetry, 2);
  EXPECT_EQ(Cfg().GvcpTimeout, 75);
  EXPECT_EQ(Cfg().GvspWaitPercent, 100);
}

TEST_F(Configuration, BooleansReadNumbersOrExactlyTrue) {
  struct Case {
    const char* value;
    bool expected;
  } cases[] = {{"yes", false}, {"2", true}, {"0", false}, {"true", true}, {"True", false}, {"-1", true}};
  for (const Case& c : cases) {
    SetUp();
    Ini(std::string("EnableDefect=") + c.value + "\nZeroPadding=" + c.value + "\n");
    Read();
    EXPECT_EQ(Cfg().EnableDefect, c.expected) << c.value;
    EXPECT_EQ(Cfg().ZeroPadding, c.expected) << c.value;
  }
}

TEST_F(Configuration, LogLevelFromIniText) {
  struct Case {
    const char* value;
    uint32_t level;
  } cases[] = {{"Debug", kLogDebug},
               {"ERROR", kLogError},
               {"verbose", kLogVerbose},
               {"2", kLogDebug},
               {"4", kLogVerbose},
               {"0", 0},
               {"loud", 0},
               {"0x5E9A17", kLogVerbose | kLogRegister},
               {"6199831", kLogVerbose | kLogRegister}};
  for (const Case& c : cases) {
    SetUp();
    Ini(std::string("LogLevel=") + c.value + "\n");
    Read();
    EXPECT_EQ(Level(), c.level) << c.value;
  }
}

TEST_F(Configuration, RegistryOverridesIni) {
  Ini("LogLevel=error\nFrontEnd=10\nIspEnable=1\n");
  Dword("LogLevel", 3);
  Dword("FrontEnd", 20);
  Dword("IspEnable", 0xFFFFFFFB);
  Dword("GvcpTimeout", 1);
  Dword("GvcpResendTrigger", 0xFFFFFFFF);
  Read();
  EXPECT_EQ(Level(), kLogVerbose);
  EXPECT_EQ(Cfg().FrontEnd, 20u);
  EXPECT_EQ(Cfg().IspEnable, -1);
  EXPECT_EQ(Cfg().GvcpTimeout, 3);
  EXPECT_EQ(Cfg().GvcpResendTrigger, 10);
}

TEST_F(Configuration, RegistryValuesOfOtherTypeOrSizeCountAsMissing) {
  const uint16_t shortValue = 9;
  const uint32_t binaryValue = 9;
  Set("FrontEnd", REG_DWORD, &shortValue, 2);
  Set("BackEnd", REG_BINARY, &binaryValue, 4);
  Text("RealTime", "2");
  Text("GigeDebug", "true");
  Text("TempTint", "yes");
  Text("LogLevel", "Debug");
  Read();
  EXPECT_EQ(Cfg().FrontEnd, 4u);
  EXPECT_EQ(Cfg().BackEnd, 3u);
  EXPECT_EQ(Cfg().RealTime, 0u);
  EXPECT_TRUE(LogFlags() & kLogGige);
  EXPECT_FALSE(Cfg().TempTint);
  EXPECT_EQ(Level(), kLogDebug);
}

TEST_F(Configuration, DisableNeedsTheExactAccessCode) {
  Ini("DisableSIMD=12345\nDisableIPP=3898961\n");
  Read();
  EXPECT_TRUE(LogFlags() & kFlagSimd);
  EXPECT_FALSE(LogFlags() & kFlagIpp);
}

TEST_F(Configuration, AccessCodesAreSettings) {
  Ini("LogAccessCode=77\nDisableAccessCode=88\nLogLevel=77\nDisableSIMD=3898961\n");
  Dword("DisableIPP", 88);
  Read();
  EXPECT_EQ(Level(), kLogVerbose | kLogRegister);
  EXPECT_TRUE(LogFlags() & kFlagSimd);  // the built-in code no longer unlocks
  EXPECT_FALSE(LogFlags() & kFlagIpp);
}

TEST_F(Configuration, FlagSettingsSetAndClear) {
  g_logFlags.store(kLogGige | kLogGentlDump);
  Ini("GigeDebug=0\nDumpGenTL=false\nLogDefect=0\nLogLut=3\n");
  Read();
  EXPECT_EQ(LogFlags() & (kLogGige | kLogGentlDump | kLogDefect | kLogLut), kLogLut);
}

TEST_F(Configuration, KeysInsideASectionAreNotFound) {
  Ini("BackEnd=5\n[camera]\nFrontEnd=9\n");
  Read();
  EXPECT_EQ(Cfg().FrontEnd, 4u);
  EXPECT_EQ(Cfg().BackEnd, 5u);
}

TEST_F(Configuration, RejectedIniIsIgnoredWholeAndTraced) {
  g_logFlags.store(kLogError);
  DebugCapture capture;
  Ini("FrontEnd=9\nFrontEnd=10\n");  // duplicate keys
  Dword("BackEnd", 7);
  Read();
  EXPECT_EQ(Cfg().FrontEnd, 4u);
  EXPECT_EQ(Cfg().BackEnd, 7u);
  ASSERT_EQ(capture.messages().size(), 1u);
  EXPECT_EQ(capture.messages()[0].rfind("InitDll: err = ", 0), 0u);
}

TEST_F(Configuration, EachKeyTracesUnderTheLevelInForceBeforeIt) {
  DebugCapture capture;
  Ini("LogLevel=debug\nFrontEnd=1\nIspEnable=-1\nGvcpRetry=3\nDisableSIMD=3898961\nCpuLatency=5\n"
      "EnableDefect=0\nUsbBlockSize=100\n");
  Read();
  // clang-format off
  EXPECT_THAT(capture.messages(),
              IsSupersetOf({"DllCfg: frontend = 2", "DllCfg: IspEnable = -1", "DllCfg: GvcpRetry = 3",
                            "DllCfg: DisableSIMD", "DllCfg: Defect = 0"}));
  // clang-format on
  for (const std::string& m : capture.messages()) EXPECT_EQ(m.find("CpuLatency"), std::string::npos) << m;

  // At the error level ordinary setting traces stay silent.
  SetUp();
  capture.clear();
  Dword("FrontEnd", 6);
  Dword("LogLevel", 1);
  Read();
  EXPECT_THAT(capture.messages(), Not(Contains("DllCfg: frontend = 6")));
}

TEST_F(Configuration, UsbBlockScaling) {
  struct Case {
    uint32_t percent, old, unit, expected;
  } cases[] = {
      {150, 1000, 512, 1536}, {150, 1024, 512, 1536}, {10, 1000, 1024, 1024},
      {50, 4096, 1024, 2048}, {10, 5, 512, 5},        {1000, 0x80000, 1024, 0x500000},
  };
  for (const Case& c : cases) EXPECT_EQ(ScaledUsbBlockSize(c.percent, c.old, c.unit), c.expected) << c.percent;
}

// The configuration scales the models' block sizes through the walk that
// start-up installed: once per source that sets it, the registry after the file.
TEST_F(Configuration, UsbBlockSizeGoesToTheInstalledWalk) {
  static std::vector<uint32_t> seen;
  seen.clear();
  SetUsbBlockSizeScaler([](uint32_t percent) { seen.push_back(percent); });
  Ini("UsbBlockSize=150\n");
  Dword("UsbBlockSize", 120);
  Read();
  EXPECT_EQ(seen, (std::vector<uint32_t>{150, 120}));

  SetUsbBlockSizeScaler(nullptr);  // none installed: the value is only stored
  Ini("UsbBlockSize=200\n");
  Dword("UsbBlockSize", 300);
  Read();
  StartCatalogue();  // the library's walk again, for the tests after this one
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_EQ(Cfg().UsbBlockSize, 300u);
}

TEST(CpuFeatures, SimdBitsComeFromLeavesOneAndSeven) {
  const uint32_t ecx = (1u << 9) | (1u << 19), ebx = 1u << 5;
  struct Case {
    uint32_t maxLeaf;
    bool ssse3, sse41, avx2;
  } cases[] = {{0, false, false, false}, {1, true, true, false}, {6, true, true, false}, {7, true, true, true}};
  for (const Case& c : cases) {
    const CpuFeatures f = SimdFeatures(c.maxLeaf, ecx, ebx);
    EXPECT_EQ(f.ssse3, c.ssse3);
    EXPECT_EQ(f.sse41, c.sse41);
    EXPECT_EQ(f.avx2, c.avx2);
  }
  EXPECT_FALSE(SimdFeatures(7, 1u << 9, 0).sse41);
}

}  // namespace
}  // namespace vantrel
