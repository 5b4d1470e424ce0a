// The library's whole C interface as a host sees it: every export bound by
// name from a copy of libvantrel.so, the null-handle answers of each export
// shape, the library-wide options and the API trace lines.
#include <dlfcn.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "nerilux.h"
#include "support/library_copy.h"
#include "support/temp_dir.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using vantrel::test::ReadFile;
using vantrel::test::TempDir;
using vantrel::test::WriteFile;

// Every export of the library, in name order.
const char* const kExports[] = {
    "DllAfStep",
    "DllAppName",
    "DllAwbOnce",
    "DllCamName",
    "DllCompany",
    "DllDumpStack",
    "DllEnumCamera",
    "DllEnumV2",
    "DllGetDefAE",
    "DllGigeEnable",
    "DllGigeReadId",
    "DllGigeWriteId",
    "DllInitCti",
    "DllInitPci",
    "DllIspEnable",
    "DllLensName",
    "DllMmgrName",
    "DllOpen",
    "DllPrefix",
    "DllPullImageExt",
    "DllPullImageV3",
    "DllPullImageV4",
    "DllPullImageWithRowPitchV2",
    "DllRdEEPROM",
    "DllReadPtr",
    "DllReplug",
    "DllResetDefect",
    "DllRwcFlash",
    "DllST4Connect",
    "DllST4PlusGuide",
    "DllST4PlusGuideState",
    "DllSetHwEvent",
    "DllStartPullModeWithCallback",
    "DllStartPullModeWithCallbackExt",
    "DllVenReq",
    "DllVersion",
    "DllWrEEPROM",
    "DllWriteFlashBlock",
    "DllWritePtr",
    "DllgetName",
    "DllgetPrivateFlag",
    "DllputName",
    "DllputPrivateFlag",
    "HandleST4PlusGuide",
    "HandleST4PlusGuideState",
    "Nerilux_AAF",
    "Nerilux_AbbOnce",
    "Nerilux_AbbOnePush",
    "Nerilux_AwbInit",
    "Nerilux_AwbOnce",
    "Nerilux_AwbOnePush",
    "Nerilux_Close",
    "Nerilux_CtiEnable",
    "Nerilux_DfcExport",
    "Nerilux_DfcImport",
    "Nerilux_DfcOnce",
    "Nerilux_DfcOnePush",
    "Nerilux_Enable",
    "Nerilux_Enum",
    "Nerilux_EnumV2",
    "Nerilux_EnumWithName",
    "Nerilux_FfcExport",
    "Nerilux_FfcImport",
    "Nerilux_FfcOnce",
    "Nerilux_FfcOnePush",
    "Nerilux_Flush",
    "Nerilux_FpncExport",
    "Nerilux_FpncImport",
    "Nerilux_FpncOnce",
    "Nerilux_Gain2TempTint",
    "Nerilux_GetHistogram",
    "Nerilux_GetHistogramV2",
    "Nerilux_GigeEnable",
    "Nerilux_IoControl",
    "Nerilux_LevelRangeAuto",
    "Nerilux_Open",
    "Nerilux_OpenByIndex",
    "Nerilux_Pause",
    "Nerilux_PciEnable",
    "Nerilux_PullImage",
    "Nerilux_PullImageV2",
    "Nerilux_PullImageV3",
    "Nerilux_PullImageV4",
    "Nerilux_PullImageWithRowPitch",
    "Nerilux_PullImageWithRowPitchV2",
    "Nerilux_PullStillImage",
    "Nerilux_PullStillImageV2",
    "Nerilux_PullStillImageWithRowPitch",
    "Nerilux_PullStillImageWithRowPitchV2",
    "Nerilux_Replug",
    "Nerilux_ST4PlusGuide",
    "Nerilux_ST4PlusGuideState",
    "Nerilux_Snap",
    "Nerilux_SnapN",
    "Nerilux_SnapR",
    "Nerilux_StartPullModeWithCallback",
    "Nerilux_StartPullModeWithWndMsg",
    "Nerilux_StartPushMode",
    "Nerilux_StartPushModeV2",
    "Nerilux_StartPushModeV3",
    "Nerilux_StartPushModeV4",
    "Nerilux_Stop",
    "Nerilux_TempTint2Gain",
    "Nerilux_Trigger",
    "Nerilux_TriggerSync",
    "Nerilux_TriggerSyncV4",
    "Nerilux_Update",
    "Nerilux_Version",
    "Nerilux_WaitImageV3",
    "Nerilux_WaitImageV4",
    "Nerilux_all_Model",
    "Nerilux_calc_ClarityFactor",
    "Nerilux_calc_ClarityFactorV2",
    "Nerilux_deBayer",
    "Nerilux_deBayerV2",
    "Nerilux_export_Cfg",
    "Nerilux_feed_Pipe",
    "Nerilux_get_ABBAuxRect",
    "Nerilux_get_AEAuxRect",
    "Nerilux_get_AFRoi",
    "Nerilux_get_AFState",
    "Nerilux_get_AWBAuxRect",
    "Nerilux_get_AutoExpoEnable",
    "Nerilux_get_AutoExpoRange",
    "Nerilux_get_AutoExpoTarget",
    "Nerilux_get_Binning",
    "Nerilux_get_BinningMethod",
    "Nerilux_get_BinningNumber",
    "Nerilux_get_BinningValue",
    "Nerilux_get_BlackBalance",
    "Nerilux_get_Brightness",
    "Nerilux_get_Chrome",
    "Nerilux_get_Contrast",
    "Nerilux_get_ExpTimeRange",
    "Nerilux_get_ExpoAGain",
    "Nerilux_get_ExpoAGainRange",
    "Nerilux_get_ExpoTime",
    "Nerilux_get_FanMaxSpeed",
    "Nerilux_get_Field",
    "Nerilux_get_FinalSize",
    "Nerilux_get_FocusMotor",
    "Nerilux_get_FpgaVersion",
    "Nerilux_get_FrameRate",
    "Nerilux_get_FwVersion",
    "Nerilux_get_Gamma",
    "Nerilux_get_HFlip",
    "Nerilux_get_HZ",
    "Nerilux_get_Hue",
    "Nerilux_get_HwVersion",
    "Nerilux_get_LensInfo",
    "Nerilux_get_LevelRange",
    "Nerilux_get_LevelRangeV2",
    "Nerilux_get_MaxAutoExpoTimeAGain",
    "Nerilux_get_MaxBitDepth",
    "Nerilux_get_MaxSpeed",
    "Nerilux_get_MinAutoExpoTimeAGain",
    "Nerilux_get_Mode",
    "Nerilux_get_Model",
    "Nerilux_get_MonoMode",
    "Nerilux_get_Name",
    "Nerilux_get_Negative",
    "Nerilux_get_Option",
    "Nerilux_get_PixelFormatName",
    "Nerilux_get_PixelFormatSupport",
    "Nerilux_get_PixelSize",
    "Nerilux_get_ProcessMode",
    "Nerilux_get_ProductionDate",
    "Nerilux_get_RawFormat",
    "Nerilux_get_RealExpoTime",
    "Nerilux_get_RealTime",
    "Nerilux_get_Resolution",
    "Nerilux_get_ResolutionNumber",
    "Nerilux_get_ResolutionRatio",
    "Nerilux_get_Revision",
    "Nerilux_get_Roi",
    "Nerilux_get_RoiMode",
    "Nerilux_get_Saturation",
    "Nerilux_get_SelfTrigger",
    "Nerilux_get_SerialNumber",
    "Nerilux_get_Size",
    "Nerilux_get_Speed",
    "Nerilux_get_StillResolution",
    "Nerilux_get_StillResolutionNumber",
    "Nerilux_get_TempTint",
    "Nerilux_get_Temperature",
    "Nerilux_get_VFlip",
    "Nerilux_get_VignetAmountInt",
    "Nerilux_get_VignetEnable",
    "Nerilux_get_VignetMidPointInt",
    "Nerilux_get_WhiteBalanceGain",
    "Nerilux_get_eSize",
    "Nerilux_log_File",
    "Nerilux_log_Level",
    "Nerilux_put_ABBAuxRect",
    "Nerilux_put_AEAuxRect",
    "Nerilux_put_AFAperture",
    "Nerilux_put_AFFMPos",
    "Nerilux_put_AFMode",
    "Nerilux_put_AFRoi",
    "Nerilux_put_AWBAuxRect",
    "Nerilux_put_AutoExpoEnable",
    "Nerilux_put_AutoExpoRange",
    "Nerilux_put_AutoExpoTarget",
    "Nerilux_put_Binning",
    "Nerilux_put_BlackBalance",
    "Nerilux_put_Brightness",
    "Nerilux_put_Chrome",
    "Nerilux_put_ChromeCallback",
    "Nerilux_put_ColorMatrix",
    "Nerilux_put_Contrast",
    "Nerilux_put_Curve",
    "Nerilux_put_Demosaic",
    "Nerilux_put_ExpoAGain",
    "Nerilux_put_ExpoCallback",
    "Nerilux_put_ExpoTime",
    "Nerilux_put_Gamma",
    "Nerilux_put_HFlip",
    "Nerilux_put_HZ",
    "Nerilux_put_Hue",
    "Nerilux_put_InitWBGain",
    "Nerilux_put_LEDState",
    "Nerilux_put_LevelRange",
    "Nerilux_put_LevelRangeV2",
    "Nerilux_put_Linear",
    "Nerilux_put_MaxAutoExpoTimeAGain",
    "Nerilux_put_MinAutoExpoTimeAGain",
    "Nerilux_put_Mode",
    "Nerilux_put_Name",
    "Nerilux_put_Negative",
    "Nerilux_put_Option",
    "Nerilux_put_Process",
    "Nerilux_put_ProcessMode",
    "Nerilux_put_RealTime",
    "Nerilux_put_Roi",
    "Nerilux_put_RoiMode",
    "Nerilux_put_RoiN",
    "Nerilux_put_Saturation",
    "Nerilux_put_SelfTrigger",
    "Nerilux_put_Size",
    "Nerilux_put_Speed",
    "Nerilux_put_TempTint",
    "Nerilux_put_TempTintInit",
    "Nerilux_put_Temperature",
    "Nerilux_put_VFlip",
    "Nerilux_put_VignetAmountInt",
    "Nerilux_put_VignetEnable",
    "Nerilux_put_VignetMidPointInt",
    "Nerilux_put_WhiteBalanceGain",
    "Nerilux_put_XY",
    "Nerilux_put_eSize",
    "Nerilux_query_Model",
    "Nerilux_query_Name",
    "Nerilux_read_EEPROM",
    "Nerilux_read_Pipe",
    "Nerilux_read_UART",
    "Nerilux_rwc_Flash",
    "Nerilux_set_Name",
    "Nerilux_write_EEPROM",
    "Nerilux_write_Pipe",
    "Nerilux_write_UART",
};

// Fixture that gives each test its own loaded library copy and log. GoogleTest builds a new
// fixture object per test, so library-wide state changed in one test, such as the loss options or
// the log level, is not meant to be seen by the next.
class Exports : public ::testing::Test {
 protected:
  // The order matters: the library looks for the log file when it starts, so the empty file has to
  // exist before Load. Without it the trace goes elsewhere and the tests that expect lines in
  // Log() find none.
  void SetUp() override {
    // A log file beside the library makes it trace verbosely into it.
    WriteFile(dir_ / "libvantrel.log", "");
    // A failed load is fatal here, and GoogleTest then skips the test body, so no test calls Bind
    // on a library that is not there. The dlerror text is the loader's own reason.
    ASSERT_TRUE(lib_.Load()) << dlerror();
    handle_ = lib_.handle();
  }

  // Fn is a plain function type such as HRESULT(HNerilux, int32_t), and the result is a pointer to
  // it. The name is only a string, so the compiler cannot compare the signature written at the
  // call with the real export. A wrong parameter list compiles and then misbehaves when called.
  template <typename Fn>
  Fn* Bind(const char* name) {
    return lib_.Bind<Fn>(name);
  }
  std::string Log() const { return lib_.Log(); }

  // Declared before dir_ because members are initialised in declaration order and dir_ is a
  // reference taken from this object.
  vantrel::test::LibraryCopy lib_;
  const TempDir& dir_ = lib_.dir();
  // Null until SetUp has loaded the library. It is borrowed from lib_ for direct dlsym calls, and
  // the fixture does not close it.
  void* handle_ = nullptr;
};

TEST_F(Exports, EveryExportIsBoundByName) {
  for (const char* name : kExports) {
    // A non-fatal check, so one run reports every missing name. dlsym on a handle also searches
    // the libraries that one depends on, so the symbol table test below is the stricter proof that
    // libvantrel.so itself defines the name.
    EXPECT_NE(dlsym(handle_, name), nullptr) << name;
  }
}

// The dynamic symbol table holds exactly the exports: nothing missing and no
// export-named symbol that hosts do not know of.
TEST_F(Exports, DynamicSymbolTableMatchesTheExportList) {
  // Reads the file on disk rather than the loaded image. -D selects the dynamic symbols and
  // --defined-only drops the ones the library merely imports, such as those from libc.
  const std::string command = "nm -D --defined-only " + dir_ / "libvantrel.so";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::set<std::string> defined;
  char line[512];
  while (fgets(line, sizeof(line), pipe)) {
    char type = 0;
    char name[400];
    // An nm line has an address, a type letter and a name. The address is skipped with %*s, which
    // sscanf does not count, so a full match returns 2. T is a global function in the text section
    // and W a weak symbol; data symbols and other types are passed over. The width 399 leaves room
    // for the terminating zero in name[400].
    if (sscanf(line, "%*s %c %399s", &type, name) == 2 && (type == 'T' || type == 'W')) defined.insert(name);
  }
  // pclose waits for the command and returns its exit status. A missing nm or an unreadable
  // library gives a non-zero status, which stops the test here instead of reporting every export
  // as absent.
  ASSERT_EQ(pclose(pipe), 0);
  const std::set<std::string> expected(std::begin(kExports), std::end(kExports));
  // First direction: each listed name must be in the table. Both sides are sets, so a name
  // repeated in kExports would go unnoticed.
  for (const std::string& name : expected) {
    EXPECT_EQ(defined.count(name), 1u) << name;
  }
  for (const std::string& name : defined) {
    // rfind with position 0 can only match at the start, so each comparison is a prefix test.
    // Symbols without one of the three prefixes, for instance weak C++ template functions, are
    // tolerated; a new export with such a prefix has to be added to kExports.
    const bool exportNamed =
        name.rfind("Nerilux_", 0) == 0 || name.rfind("Dll", 0) == 0 || name.rfind("Handle", 0) == 0;
    if (exportNamed) {
      EXPECT_EQ(expected.count(name), 1u) << "unlisted export " << name;
    }
  }
}

// One call per export shape with a null handle; each must refuse it.
TEST_F(Exports, NullHandleIsInvalidForEveryShape) {
  // Real variables for the output arguments, so that a refusal points to the null handle and not
  // to a null output, which can have its own error code. The lambdas capture them by reference,
  // which is fine because they run in this same scope. The 16-byte buffer could not hold an image;
  // the pull calls are expected to be refused before any pixel is written.
  uint32_t u32 = 0;
  int32_t i32 = 0;
  uint16_t u16 = 0;
  char text[64] = {};
  NxRect rect = {};
  NxFrameInfoV2 v2 = {};
  NxFrameInfoV3 v3 = {};
  NxFrameInfoV4 v4 = {};
  NxFrameInfo full = {};
  uint8_t buffer[16] = {};
  NxPoster poster = {nullptr};
  // clang-format off
  const std::vector<std::pair<const char*, std::function<HRESULT()>>> calls = {
      {"setter", [&] { return Bind<HRESULT(HNerilux, int32_t)>("Nerilux_put_Hue")(nullptr, 1); }},
      {"narrowing setter", [&] { return Bind<HRESULT(HNerilux, uint16_t)>("Nerilux_put_ExpoAGain")(nullptr, 100); }},
      {"setter with check", [&] { return Bind<HRESULT(HNerilux, int32_t)>("Nerilux_put_AutoExpoEnable")(nullptr, 1); }},
      {"getter", [&] { return Bind<HRESULT(HNerilux, uint32_t*)>("Nerilux_get_ExpoTime")(nullptr, &u32); }},
      {"count getter", [&] { return Bind<HRESULT(HNerilux)>("Nerilux_get_ResolutionNumber")(nullptr); }},
      {"rectangle getter", [&] { return Bind<HRESULT(HNerilux, NxRect*)>("Nerilux_get_AEAuxRect")(nullptr, &rect); }},
      {"getter with check", [&] { return Bind<HRESULT(HNerilux, uint32_t*, uint32_t*)>("Nerilux_get_RawFormat")(nullptr, &u32, &u32); }},
      {"secondary", [&] { return Bind<HRESULT(HNerilux, char*)>("Nerilux_get_FwVersion")(nullptr, text); }},
      {"secondary setter", [&] { return Bind<HRESULT(HNerilux, uint32_t, uint32_t)>("HandleST4PlusGuide")(nullptr, 0, 10); }},
      {"stop", [&] { return Bind<HRESULT(HNerilux)>("Nerilux_Stop")(nullptr); }},
      {"snap", [&] { return Bind<HRESULT(HNerilux, uint32_t)>("Nerilux_Snap")(nullptr, 0); }},
      {"trigger", [&] { return Bind<HRESULT(HNerilux, uint16_t)>("Nerilux_Trigger")(nullptr, 1); }},
      {"pull start", [&] { return Bind<HRESULT(HNerilux, NxEventCallback, void*)>("Nerilux_StartPullModeWithCallback")(nullptr, nullptr, nullptr); }},
      {"window start", [&] { return Bind<HRESULT(HNerilux, NxPoster*, uint32_t)>("Nerilux_StartPullModeWithWndMsg")(nullptr, &poster, 0x400); }},
      {"pull", [&] { return Bind<HRESULT(HNerilux, void*, int32_t, uint32_t*, uint32_t*)>("Nerilux_PullImage")(nullptr, buffer, 24, &u32, &u32); }},
      {"pull V2", [&] { return Bind<HRESULT(HNerilux, void*, int32_t, NxFrameInfoV2*)>("Nerilux_PullImageV2")(nullptr, buffer, 24, &v2); }},
      {"wait V3", [&] { return Bind<HRESULT(HNerilux, uint32_t, void*, int32_t, int32_t, int32_t, NxFrameInfoV3*)>("Nerilux_WaitImageV3")(nullptr, 10, buffer, 0, 24, 0, &v3); }},
      {"pull V4", [&] { return Bind<HRESULT(HNerilux, void*, int32_t, int32_t, int32_t, NxFrameInfoV4*)>("DllPullImageV4")(nullptr, buffer, 1, 24, 0, &v4); }},
      {"pull ext", [&] { return Bind<HRESULT(HNerilux, void*, int32_t, int32_t, int32_t, NxFrameInfo*)>("DllPullImageExt")(nullptr, buffer, 0, 24, 0, &full); }},
      {"trigger sync", [&] { return Bind<HRESULT(HNerilux, uint32_t, void*, int32_t, int32_t, NxFrameInfoV4*)>("Nerilux_TriggerSyncV4")(nullptr, 10, buffer, 24, 0, &v4); }},
      {"one-push", [&] { return Bind<HRESULT(HNerilux)>("Nerilux_FfcOnePush")(nullptr); }},
      {"import", [&] { return Bind<HRESULT(HNerilux, const nx_wchar*)>("Nerilux_DfcImport")(nullptr, u"dark.dfc"); }},
      {"flash", [&] { return Bind<HRESULT(HNerilux, uint32_t, uint32_t, uint32_t, void*)>("Nerilux_rwc_Flash")(nullptr, 5, 0, 16, buffer); }},
      {"vendor request", [&] { return Bind<HRESULT(HNerilux, uint32_t, uint8_t, uint8_t, uint16_t, uint16_t, void*, uint32_t, uint32_t*)>("DllVenReq")(nullptr, 0, 0x81, 1, 0, 0, buffer, 1, &u32); }},
      {"named value", [&] { return Bind<HRESULT(HNerilux, const char*, uint32_t, const void*)>("DllWritePtr")(nullptr, "name", 4, &i32); }},
      {"isp switch", [&] { return Bind<HRESULT(HNerilux, int32_t)>("DllIspEnable")(nullptr, 1); }},
      {"level range", [&] { return Bind<HRESULT(HNerilux, uint16_t*, NxRect*, uint16_t*, uint16_t*)>("Nerilux_get_LevelRangeV2")(nullptr, &u16, &rect, &u16, &u16); }},
  };
  // clang-format on
  for (const auto& [shape, call] : calls) {
    // Binding and calling both happen here, not while the table is built. The shape label names
    // the row that failed, and the loop goes on to the rest.
    EXPECT_EQ(call(), NX_E_INVALIDARG) << shape;
  }
}

// The exports that do not answer a null handle with NX_E_INVALIDARG: one returns nothing, one
// returns a null model, and DllReadPtr answers two names without any device.
TEST_F(Exports, NullHandleExceptions) {
  Bind<void(HNerilux)>("Nerilux_Close")(nullptr);  // does nothing
  EXPECT_EQ(Bind<const NxModel*(HNerilux)>("Nerilux_query_Model")(nullptr), nullptr);
  uint32_t value = 0;
  auto* readPtr = Bind<HRESULT(HNerilux, const char*, uint32_t, void*)>("DllReadPtr");
  EXPECT_EQ(readPtr(nullptr, "maxdefectsize", 4, &value), NX_S_OK);
  // 0x400000 is 4194304, which needs more than 16 bits; the two-byte read at the end of this test
  // is refused for the same name.
  EXPECT_EQ(value, 0x400000u);
  EXPECT_EQ(readPtr(nullptr, "maxdefectpixel", 4, &value), NX_S_OK);
  EXPECT_EQ(value, 0xFFFFFu);
  // An unknown name falls back to the ordinary null-handle answer, while a null name has an error
  // of its own.
  EXPECT_EQ(readPtr(nullptr, "other", 4, &value), NX_E_INVALIDARG);
  EXPECT_EQ(readPtr(nullptr, nullptr, 4, &value), NX_E_POINTER);
  uint16_t small = 0;
  // The name is known but the length is 2 instead of 4. The call must fail rather than store a
  // shortened value or write past the two bytes.
  EXPECT_EQ(readPtr(nullptr, "maxdefectsize", sizeof(small), &small), NX_E_INVALIDARG);
}

// These two options belong to the library and not to a camera, so put and get accept a null handle
// for them. The steps build on each other: 500 is stored first, must survive the change to the
// other option, and must still be there after the refused puts.
TEST_F(Exports, LibraryWideLossOptions) {
  auto* put = Bind<HRESULT(HNerilux, uint32_t, int32_t)>("Nerilux_put_Option");
  auto* get = Bind<HRESULT(HNerilux, uint32_t, int32_t*)>("Nerilux_get_Option");
  // Starts at -1 so that the expected 0 proves the getter wrote the value.
  int32_t value = -1;
  EXPECT_EQ(get(nullptr, NX_OPTION_GVSP_LOST, &value), NX_S_OK);
  EXPECT_EQ(value, 0);

  EXPECT_EQ(put(nullptr, NX_OPTION_GVCP_LOST, 500), NX_S_OK);
  EXPECT_EQ(get(nullptr, NX_OPTION_GVCP_LOST, &value), NX_S_OK);
  EXPECT_EQ(value, 500);
  EXPECT_EQ(get(nullptr, NX_OPTION_GVSP_LOST, &value), NX_S_OK);
  EXPECT_EQ(value, 0);  // the other option is untouched

  // 10000 is the largest accepted value; the refused cases below try 10001 and -1, one step
  // outside each end of the range 0 to 10000.
  EXPECT_EQ(put(nullptr, NX_OPTION_GVSP_LOST, 10000), NX_S_OK);
  EXPECT_EQ(get(nullptr, NX_OPTION_GVSP_LOST, &value), NX_S_OK);
  EXPECT_EQ(value, 10000);

  // Pairs an option with a value that must be refused. The first two rows have a valid option and
  // a value out of range; the last two have the acceptable value 1, so there it is the option
  // number that is refused for a null handle.
  struct Refused {
    uint32_t option;
    int32_t value;
  };
  for (const Refused& r :
       {Refused{NX_OPTION_GVCP_LOST, 10001}, Refused{NX_OPTION_GVSP_LOST, -1}, Refused{0x1006, 1}, Refused{0x24, 1}}) {
    EXPECT_EQ(put(nullptr, r.option, r.value), NX_E_INVALIDARG) << r.option << ", " << r.value;
  }
  EXPECT_EQ(get(nullptr, NX_OPTION_GVCP_LOST, &value), NX_S_OK);
  EXPECT_EQ(value, 500);  // refused values change nothing
  // With a supported option the null output pointer is the error reported; with an unsupported
  // option and a good pointer it is the option.
  EXPECT_EQ(get(nullptr, NX_OPTION_GVCP_LOST, nullptr), NX_E_POINTER);
  EXPECT_EQ(get(nullptr, 0x1006, &value), NX_E_INVALIDARG);

  // Read after all the calls, so one text holds the lines of accepted and refused puts together.
  const std::string log = Log();
  EXPECT_THAT(log, HasSubstr("]GlobalOpton: GvcpLost = 500\n"));
  EXPECT_THAT(log, HasSubstr("]GlobalOpton: GvspLost = 10000\n"));
  // A refused put may still have its call line, which ends in 10001 as an argument. This text with
  // the equals sign belongs to the line for a stored setting, and that one must not appear.
  EXPECT_THAT(log, Not(HasSubstr("GvcpLost = 10001")));
  // The call line shows the option in hexadecimal and the value in decimal. "(nil)" is how glibc
  // prints a null pointer with %p, so these expectations are tied to that C library.
  EXPECT_THAT(log, HasSubstr("]Nerilux_put_Option: arg = ((nil), 0x1008, 500)\n"));
}

// The calls are made only for their trace, so their results are ignored. The null handle shows
// that a call is traced even when it is refused, and each line pins down how one kind of argument
// is printed.
TEST_F(Exports, ApiTraceLines) {
  Bind<HRESULT(HNerilux, int32_t)>("Nerilux_put_Hue")(nullptr, -7);
  Bind<HRESULT(HNerilux, uint32_t, uint16_t)>("Nerilux_put_MaxAutoExpoTimeAGain")(nullptr, 350000, 300);
  // The argument is signed but is traced as an unsigned 16-bit number: -1 has all 16 bits set,
  // which reads as 65536 - 1 = 65535.
  Bind<HRESULT(HNerilux, int16_t)>("Nerilux_put_Temperature")(nullptr, -1);
  // The UTF-16 path must appear in the log as UTF-8. The character U+00E9 becomes the two bytes C3
  // A9, which the expected text spells as hex escapes; the dot after them ends the second escape.
  Bind<HRESULT(HNerilux, const nx_wchar*)>("Nerilux_FfcImport")(nullptr, u"flat\u00e9.ffc");
  // The first two numbers are printed as eight hex digits, so 5 becomes 0x00000005 and 0x100
  // becomes 0x00000100, while the length 16 stays decimal.
  Bind<HRESULT(HNerilux, uint32_t, uint32_t, uint32_t, void*)>("DllRwcFlash")(nullptr, 5, 0x100, 16, nullptr);
  Bind<HRESULT(HNerilux, int32_t, int32_t, void*)>("Nerilux_AAF")(nullptr, 2, 9, nullptr);  // a query: no line
  const std::string log = Log();
  EXPECT_THAT(log, HasSubstr("]Nerilux_put_Hue: arg = ((nil), -7)\n"));
  EXPECT_THAT(log, HasSubstr("]Nerilux_put_MaxAutoExpoTimeAGain: arg = ((nil), 350000, 300)\n"));
  EXPECT_THAT(log, HasSubstr("]Nerilux_put_Temperature: arg = ((nil), 65535)\n"));
  EXPECT_THAT(log, HasSubstr("]Nerilux_FfcImport: arg = ((nil), flat\xc3\xa9.ffc)\n"));
  EXPECT_THAT(log, HasSubstr("]DllRwcFlash: arg = ((nil), 0x00000005, 0x00000100, 16, (nil))\n"));
  EXPECT_THAT(log, Not(HasSubstr("Nerilux_AAF")));
}

// Second names trace under the name of the operation they repeat.
TEST_F(Exports, SecondNamesTraceUnderTheFirst) {
  Bind<HRESULT(HNerilux, NxEventCallback, void*)>("DllStartPullModeWithCallback")(nullptr, nullptr, nullptr);
  Bind<HRESULT(HNerilux, uint32_t, uint32_t)>("HandleST4PlusGuide")(nullptr, 2, 300);
  // Takes the handle alone, so the expected line has a double bracket: the outer pair is the
  // argument list and the inner one is part of "(nil)".
  Bind<HRESULT(HNerilux)>("Nerilux_DfcOnePush")(nullptr);
  Bind<HRESULT(HNerilux, NxTempTintCallback, void*)>("Nerilux_AwbOnePush")(nullptr, nullptr, nullptr);
  const std::string log = Log();
  EXPECT_THAT(log, HasSubstr("]Nerilux_StartPullModeWithCallback: arg = ((nil), (nil), (nil))\n"));
  EXPECT_THAT(log, HasSubstr("]Nerilux_ST4PlusGuide: arg = ((nil), 2, 300)\n"));
  EXPECT_THAT(log, HasSubstr("]Nerilux_DfcOnce: arg = ((nil))\n"));
  EXPECT_THAT(log, HasSubstr("]Nerilux_AwbOnce: arg = ((nil), (nil), (nil))\n"));
  // Fragments that occur only in the second names. "OnePush", for example, is in
  // Nerilux_DfcOnePush but not in Nerilux_DfcOnce, so a match would mean that a call was traced
  // under the name the host used.
  for (const char* second : {"DllStartPull", "HandleST4", "OnePush"}) {
    EXPECT_THAT(log, Not(HasSubstr(second)));
  }
}

TEST_F(Exports, NoTraceWithTheLevelOff) {
  // Has to come before the calls it silences. The log file made in SetUp starts the library at the
  // verbose level, so 0 is a real change and gives NX_S_OK; setting the level already in force
  // gives NX_S_FALSE.
  EXPECT_EQ(Bind<HRESULT(int32_t)>("Nerilux_log_Level")(0), NX_S_OK);
  Bind<HRESULT(HNerilux, int32_t)>("Nerilux_put_Hue")(nullptr, 3);
  // 7 is within the accepted range, so with tracing on this put would write both its call line and
  // the line for the stored setting.
  Bind<HRESULT(HNerilux, uint32_t, int32_t)>("Nerilux_put_Option")(nullptr, NX_OPTION_GVSP_LOST, 7);
  // The log is not expected to be empty, because the start-up lines were written before the level
  // was turned off. The test therefore looks for the absence of particular texts.
  const std::string log = Log();
  EXPECT_THAT(log, Not(HasSubstr("Nerilux_put_Hue")));
  EXPECT_THAT(log, Not(HasSubstr("GlobalOpton")));
}

}  // namespace
