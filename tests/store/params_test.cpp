// The open-parameter text: switches, store choice and their limits.
#include <climits>
#include <string>

#include "base/open_params.h"
#include "store/store_fixture.h"

namespace vantrel::test {
namespace {

// Each row states the expected value of every listed switch, not just the one its text sets, so a
// token that disturbs a neighbour fails too.
struct SwitchCase {
  const char16_t* text;
  bool tempTint, autoExposure, god, disableAf, gigeBusy;
  uint32_t usbBlockSize;
  int32_t cpuLatency;
};

// Defaults: TempTint true, auto exposure true, block size 100, latency 0.
const SwitchCase kSwitchCases[] = {
    {u"wb=temptint;ae=true", true, true, false, false, false, 100, 0},
    {u"wb=rgb;ae=false", false, false, false, false, false, 100, 0},
    {u"wb=rgb;ae=true;wb=RGB", false, true, false, false, false, 100, 0},
    {u"ae=0", true, false, false, false, false, 100, 0},
    {u"ae=yes", true, false, false, false, false, 100, 0},
    {u"ae=True", true, false, false, false, false, 100, 0},
    {u"ae=2", true, true, false, false, false, 100, 0},
    {u"god", true, true, false, false, false, 100, 0},
    {u"god=", true, true, true, false, false, 100, 0},
    {u"disableaf=0", true, true, false, true, false, 100, 0},
    {u"gigebusy=true", true, true, false, false, true, 100, 0},
    {u"gigebusy=7", true, true, false, false, true, 100, 0},
    {u"usbblocksize=5", true, true, false, false, false, 100, 0},
    {u"usbblocksize=250.9", true, true, false, false, false, 250, 0},
    {u"usbblocksize=1000.7", true, true, false, false, false, 1000, 0},
    {u"usbblocksize=nan;usbblocksize=1e300;usbblocksize=-20", true, true, false, false, false, 100, 0},
    {u"cpulatency=-15", true, true, false, false, false, 100, -15},
    {u"cpulatency=99999999999", true, true, false, false, false, 100, INT32_MAX},
    {u"god=a=b;Ae=false;;=;disableaf", true, true, false, false, false, 100, 0},
};

// The rows fix these rules: names are case-sensitive, a switch without "=" is ignored, and a token
// with a second "=" is dropped. Numbers lose their fraction, so 250.9 gives 250. A block size of
// 5, -20, nan or 1e300 keeps the default 100, while an oversized latency saturates at INT32_MAX.
TEST_F(StoreTest, OpenParametersSetTheSwitches) {
  for (const SwitchCase& c : kSwitchCases) {
    Implcfg cfg(u"Model", c.text);
    SCOPED_TRACE(host::ToUtf8(c.text));
    EXPECT_EQ(cfg.tempTint, c.tempTint);
    EXPECT_EQ(cfg.autoExposure, c.autoExposure);
    EXPECT_EQ(cfg.god, c.god);
    EXPECT_EQ(cfg.disableAf, c.disableAf);
    EXPECT_EQ(cfg.gigeBusy, c.gigeBusy);
    EXPECT_EQ(cfg.usbBlockSize, c.usbBlockSize);
    EXPECT_EQ(cfg.cpuLatency, c.cpuLatency);
    EXPECT_FALSE(cfg.active());
  }
}

TEST_F(StoreTest, SwitchDefaultsComeFromTheLibraryConfiguration) {
  // These changes have to come before the constructor, which takes its switch defaults from them.
  // StoreTest::SetUp assigns a fresh DllCfg, so they do not reach the next StoreTest.
  MutableCfg().TempTint = false;
  MutableCfg().GigeBusy = true;
  MutableCfg().IspEnable = -1;
  MutableCfg().CpuLatency = 42;
  Implcfg cfg(u"Model", nullptr);
  EXPECT_FALSE(cfg.tempTint);
  EXPECT_TRUE(cfg.gigeBusy);
  EXPECT_EQ(cfg.processorMode, -1);
  EXPECT_EQ(cfg.cpuLatency, 42);
  EXPECT_TRUE(cfg.autoExposure);
  EXPECT_FALSE(cfg.rawMode);
}

// The kind is the first letter of the token, or 0 when no store was chosen.
struct StoreCase {
  const char16_t* text;
  char kind;
  const char* argument;
};

// Store tokens follow the same syntax rules as the switches: "ini=a=b" and "INI=a.ini" choose
// nothing. Of two valid store tokens the last wins.
const StoreCase kStoreCases[] = {
    {u"ini=C:\\cfg\\cam.ini", 'i', "C:\\cfg\\cam.ini"},
    {u"json=x.json;ini=y.ini", 'i', "y.ini"},
    {u"eeprom=1024", 'e', "1024"},
    {u"registry", 'r', ""},
    // A later store token replaces the whole choice, argument included.
    {u"ini=a.ini;registry", 'r', ""},
    {u"ini=a=b", 0, ""},
    {u"INI=a.ini", 0, ""},
};

TEST_F(StoreTest, StoreTokenChoosesKindAndArgument) {
  // With kFlagBareOpen the constructor records kind and argument but opens nothing, so the made-up
  // paths and the registry stay untouched. TearDown restores the flags.
  g_logFlags.store(kTraceDebug | kFlagBareOpen);  // parse only
  for (const StoreCase& c : kStoreCases) {
    Implcfg cfg(u"Model", c.text);
    SCOPED_TRACE(host::ToUtf8(c.text));
    EXPECT_EQ(cfg.kind(), c.kind);
    EXPECT_EQ(cfg.argument(), c.argument);
    EXPECT_FALSE(cfg.active());
  }
  EXPECT_TRUE(Traced("parse: i, y.ini"));
}

TEST_F(StoreTest, BareOpenOpensNoStore) {
  g_logFlags.store(kTraceDebug | kFlagBareOpen);
  Implcfg cfg(u"Model", u"registry");
  EXPECT_FALSE(cfg.active());
  // Without the flag the same text would create this key during construction.
  EXPECT_FALSE(registry_->KeyExists(host::Hive::CurrentUser, "Software\\Corvane\\capi\\Model"));
}

TEST_F(StoreTest, StoreTokenWithoutPathLeavesTheStoreInactive) {
  Implcfg cfg(u"Model", u"ini");
  // The kind is recorded even though no store opens, so code that needs a usable store has to ask
  // active(), not kind().
  EXPECT_EQ(cfg.kind(), 'i');
  EXPECT_FALSE(cfg.active());
  EXPECT_EQ(cfg.dump(nullptr), E_INVALIDARG);
}

TEST_F(StoreTest, OverlongTextLosesOnlyItsCutToken) {
  // The text has 10 + 5000 characters. A shortened path would name a different file, so the last
  // token is dropped whole while god=1 before it still counts.
  const std::u16string text = u"god=1;ini=" + std::u16string(5000, u'a');
  Implcfg cfg(u"Model", text.c_str());
  EXPECT_TRUE(cfg.god);
  EXPECT_EQ(cfg.kind(), 0);  // the cut path is not used
  EXPECT_LT(NarrowOpenParams(text.c_str()).size(), kOpenParamsMax);
}

TEST_F(StoreTest, DeviceIdentifierCannotAddParameters) {
  EXPECT_EQ(SanitizeParamText(u"cam;ini=x"), u"cam_ini_x");
  EXPECT_EQ(SanitizeParamText(std::string("SN=12;34")), "SN_12_34");
  EXPECT_EQ(SanitizeParamText(u"plain-name 1"), u"plain-name 1");
  // Each ';' and '=' becomes one '_', so the text ends in "name=x_registry_god_1": a single
  // unknown token that neither chooses a store nor sets god.
  const std::u16string text = u"wb=rgb;name=" + SanitizeParamText(u"x;registry;god=1");
  Implcfg cfg(u"Model", text.c_str());
  EXPECT_EQ(cfg.kind(), 0);
  EXPECT_FALSE(cfg.god);
}

}  // namespace
}  // namespace vantrel::test
