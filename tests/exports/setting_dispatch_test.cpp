// Setting, device and secondary-interface exports against a recording
// camera: the arguments each slot receives, the checks of the exports that
// refuse or rewrite arguments, and the second names of one operation.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "exports/recording_camera.h"

namespace vantrel::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Addresses a host might pass; the slots only see them.
int32_t i32a, i32b;
uint32_t u32a, u32b, u32c;
uint16_t u16a, u16b;
uint8_t bytes[8];
char text[64];
NxRect rect;
alignas(8) uint8_t recordStorage[64];
void HostTempTint(int32_t, int32_t, void*) {}
void HostBlackBalance(const uint16_t*, void*) {}
void HostDemosaic(uint32_t, int32_t, int32_t, const void*, void*, uint8_t, void*) {}
void HostStage(uint8_t, uint8_t, uint32_t, int32_t, int32_t, const void*, uint8_t, void*) {}

// Exports that hand their arguments to the slot, rewritten only where the
// export says so. The slot answers E_UNEXPECTED, and so must the export.
TEST_P(Dispatched, ReachTheSlotWithTheseArguments) {
  RecordingCamera cam;
  cam.log.results[GetParam().reaches.slot] = E_UNEXPECTED;
  EXPECT_EQ(GetParam().call(cam.handle()), E_UNEXPECTED);
  EXPECT_THAT(cam.log.calls, ElementsAre(GetParam().reaches));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Setters, Dispatched,
    ::testing::Values(
        Dispatch{"AutoExpoOff", [](HNerilux h) { return Nerilux_put_AutoExpoEnable(h, 0); }, {"put_AutoExpoEnable", {0}}},
        Dispatch{"AutoExpoOn", [](HNerilux h) { return Nerilux_put_AutoExpoEnable(h, 1); }, {"put_AutoExpoEnable", {1}}},
        Dispatch{"AutoExpoOnce", [](HNerilux h) { return Nerilux_put_AutoExpoEnable(h, 2); }, {"put_AutoExpoEnable", {2}}},
        Dispatch{"BlinkingLedSlowedTo500", [](HNerilux h) { return Nerilux_put_LEDState(h, 1, 2, 100); },
                 {"put_LEDState", {1, 2, 500}}},
        Dispatch{"BlinkingLedJustBelow500", [](HNerilux h) { return Nerilux_put_LEDState(h, 1, 2, 499); },
                 {"put_LEDState", {1, 2, 500}}},
        Dispatch{"BlinkingLedAt500", [](HNerilux h) { return Nerilux_put_LEDState(h, 1, 2, 500); },
                 {"put_LEDState", {1, 2, 500}}},
        Dispatch{"BlinkingLedSlower", [](HNerilux h) { return Nerilux_put_LEDState(h, 0, 2, 0xFFFF); },
                 {"put_LEDState", {0, 2, 0xFFFF}}},
        Dispatch{"SteadyLedKeepsItsPeriod", [](HNerilux h) { return Nerilux_put_LEDState(h, 1, 1, 100); },
                 {"put_LEDState", {1, 1, 100}}},
        Dispatch{"LedOffKeepsItsPeriod", [](HNerilux h) { return Nerilux_put_LEDState(h, 3, 0, 0); },
                 {"put_LEDState", {3, 0, 0}}},
        Dispatch{"FlashActionGoesToTheUserZone", [](HNerilux h) { return Nerilux_rwc_Flash(h, 5, 0x1000, 64, bytes); },
                 {"rwc_Flash", {0x2000005, 0x1000, 64, Arg(bytes)}}},
        Dispatch{"FlashLargestActionGoesToTheUserZone",
                 [](HNerilux h) { return Nerilux_rwc_Flash(h, 0xFFFFFF, 0, 0, nullptr); },
                 {"rwc_Flash", {0x2FFFFFF, 0, 0, 0}}},
        Dispatch{"DllFlashActionUnchanged", [](HNerilux h) { return DllRwcFlash(h, 5, 0x1000, 64, bytes); },
                 {"rwc_Flash", {5, 0x1000, 64, Arg(bytes)}}},
        Dispatch{"DllFlashWideActionUnchanged",
                 [](HNerilux h) { return DllRwcFlash(h, 0x3000004, 0x20, 8, bytes); },
                 {"rwc_Flash", {0x3000004, 0x20, 8, Arg(bytes)}}},
        Dispatch{"TemperatureKeepsItsSign", [](HNerilux h) { return Nerilux_put_Temperature(h, -55); },
                 {"put_Temperature", {-55}}},
        Dispatch{"AutoExpoTarget", [](HNerilux h) { return Nerilux_put_AutoExpoTarget(h, 0xFFFF); },
                 {"put_AutoExpoTarget", {0xFFFF}}},
        Dispatch{"ExpoAGain", [](HNerilux h) { return Nerilux_put_ExpoAGain(h, 40000); }, {"put_ExpoAGain", {40000}}},
        Dispatch{"Speed", [](HNerilux h) { return Nerilux_put_Speed(h, 3); }, {"put_Speed", {3}}},
        Dispatch{"Hue", [](HNerilux h) { return Nerilux_put_Hue(h, -180); }, {"put_Hue", {-180}}},
        Dispatch{"Size", [](HNerilux h) { return Nerilux_put_Size(h, 2592, 1944); }, {"put_Size", {2592, 1944}}},
        Dispatch{"eSize", [](HNerilux h) { return Nerilux_put_eSize(h, 0xFFFFFFFF); }, {"put_eSize", {0xFFFFFFFF}}},
        Dispatch{"TempTint", [](HNerilux h) { return Nerilux_put_TempTint(h, 6503, -1000); },
                 {"put_TempTint", {6503, -1000}}},
        Dispatch{"MaxAutoExpo", [](HNerilux h) { return Nerilux_put_MaxAutoExpoTimeAGain(h, 350000, 500); },
                 {"put_MaxAutoExpoTimeAGain", {350000, 500}}},
        Dispatch{"MinAutoExpo", [](HNerilux h) { return Nerilux_put_MinAutoExpoTimeAGain(h, 100, 65535); },
                 {"put_MinAutoExpoTimeAGain", {100, 65535}}},
        Dispatch{"AutoExpoRange", [](HNerilux h) { return Nerilux_put_AutoExpoRange(h, 350000, 100, 5000, 100); },
                 {"put_AutoExpoRange", {350000, 100, 5000, 100}}},
        Dispatch{"LevelRangeV2",
                 [](HNerilux h) { return Nerilux_put_LevelRangeV2(h, 0x8001, &rect, &u16a, &u16b); },
                 {"put_LevelRangeV2", {0x8001, Arg(&rect), Arg(&u16a), Arg(&u16b)}}},
        Dispatch{"XYWithThirdValueZero", [](HNerilux h) { return Nerilux_put_XY(h, -3, 4); }, {"put_XY", {-3, 4, 0}}},
        Dispatch{"Roi", [](HNerilux h) { return Nerilux_put_Roi(h, 8, 16, 640, 480); }, {"put_Roi", {8, 16, 640, 480}}},
        Dispatch{"RoiMode", [](HNerilux h) { return Nerilux_put_RoiMode(h, -1, 2, 3); }, {"put_RoiMode", {-1, 2, 3}}},
        Dispatch{"SelfTrigger",
                 [](HNerilux h) { return Nerilux_put_SelfTrigger(h, reinterpret_cast<NxSelfTrigger*>(recordStorage)); },
                 {"put_SelfTrigger", {Arg(recordStorage)}}},
        Dispatch{"OptionWithAHandleGoesToTheCamera",
                 [](HNerilux h) { return Nerilux_put_Option(h, 0x1008, 20000); }, {"put_Option", {0x1008, 20000}}},
        Dispatch{"IspEnableIsOption95", [](HNerilux h) { return DllIspEnable(h, 1); }, {"put_Option", {95, 1}}},
        Dispatch{"AFMode", [](HNerilux h) { return Nerilux_put_AFMode(h, 2, -1, 10, 20); },
                 {"put_AFMode", {2, -1, 10, 20}}},
        Dispatch{"AAFQuery", [](HNerilux h) { return Nerilux_AAF(h, 2, 7, bytes); }, {"AAF", {2, 7, Arg(bytes)}}},
        Dispatch{"AAFAction", [](HNerilux h) { return Nerilux_AAF(h, 3, -7, nullptr); }, {"AAF", {3, -7, 0}}},
        Dispatch{"SetNameUnderItsKey", [](HNerilux h) { return Nerilux_set_Name(h, text); },
                 {"set_Name name", {Arg(text), 0}}},
        Dispatch{"TempTintInitIsAwbOnce",
                 [](HNerilux h) { return Nerilux_put_TempTintInit(h, HostTempTint, &i32a); },
                 {"AwbOnce", {Arg(&HostTempTint), Arg(&i32a)}}},
        Dispatch{"WriteEEPROM", [](HNerilux h) { return Nerilux_write_EEPROM(h, -1, bytes, 8); },
                 {"write_EEPROM", {-1, Arg(bytes), 8}}},
        Dispatch{"IoControl", [](HNerilux h) { return Nerilux_IoControl(h, 1, 0x80000001, -5, &i32a); },
                 {"IoControl", {1, 0x80000001, -5, Arg(&i32a)}}}),
    CaseName{});
// clang-format on

// Getters take no part in their arguments: null outs included, they reach
// the slot as the caller gave them.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Getters, Dispatched,
    ::testing::Values(
        Dispatch{"Size", [](HNerilux h) { return Nerilux_get_Size(h, &i32a, &i32b); },
                 {"get_Size", {Arg(&i32a), Arg(&i32b)}}},
        Dispatch{"SizeNullOuts", [](HNerilux h) { return Nerilux_get_Size(h, nullptr, nullptr); }, {"get_Size", {0, 0}}},
        Dispatch{"Resolution", [](HNerilux h) { return Nerilux_get_Resolution(h, 0xFFFFFFFF, &i32a, nullptr); },
                 {"get_Resolution", {0xFFFFFFFF, Arg(&i32a), 0}}},
        Dispatch{"ExpTimeRange", [](HNerilux h) { return Nerilux_get_ExpTimeRange(h, &u32a, nullptr, &u32c); },
                 {"get_ExpTimeRange", {Arg(&u32a), 0, Arg(&u32c)}}},
        Dispatch{"AutoExpoRange",
                 [](HNerilux h) { return Nerilux_get_AutoExpoRange(h, &u32a, &u32b, &u16a, &u16b); },
                 {"get_AutoExpoRange", {Arg(&u32a), Arg(&u32b), Arg(&u16a), Arg(&u16b)}}},
        Dispatch{"LevelRangeV2", [](HNerilux h) { return Nerilux_get_LevelRangeV2(h, &u16a, &rect, nullptr, &u16b); },
                 {"get_LevelRangeV2", {Arg(&u16a), Arg(&rect), 0, Arg(&u16b)}}},
        Dispatch{"PixelFormatSupport", [](HNerilux h) { return Nerilux_get_PixelFormatSupport(h, -1, &i32a); },
                 {"get_PixelFormatSupport", {-1, Arg(&i32a)}}},
        Dispatch{"OptionWithAHandle", [](HNerilux h) { return Nerilux_get_Option(h, 0x1007, nullptr); },
                 {"get_Option", {0x1007, 0}}},
        Dispatch{"RawFormatOneOut", [](HNerilux h) { return Nerilux_get_RawFormat(h, nullptr, &u32b); },
                 {"get_RawFormat", {0, Arg(&u32b)}}},
        Dispatch{"SelfTrigger",
                 [](HNerilux h) { return Nerilux_get_SelfTrigger(h, reinterpret_cast<NxSelfTrigger*>(recordStorage)); },
                 {"get_SelfTrigger", {Arg(recordStorage)}}},
        Dispatch{"QueryNameUnderItsKey", [](HNerilux h) { return Nerilux_query_Name(h, text); },
                 {"query_Name name", {Arg(text), 0}}},
        Dispatch{"ReadPtrUnderTheCallersKey", [](HNerilux h) { return DllReadPtr(h, "maxdefectsize", 4, &u32a); },
                 {"query_Name maxdefectsize", {Arg(&u32a), 4}}},
        Dispatch{"ReadEEPROM", [](HNerilux h) { return Nerilux_read_EEPROM(h, -2, bytes, 0); },
                 {"read_EEPROM", {-2, Arg(bytes), 0}}},
        Dispatch{"VendorRequest",
                 [](HNerilux h) { return DllVenReq(h, 0xF, 0xB5, 0xC0, 0xFFFF, 0x1234, bytes, 8, &u32a); },
                 {"DllVenReq", {0xF, 0xB5, 0xC0, 0xFFFF, 0x1234, Arg(bytes), 8, Arg(&u32a)}}},
        Dispatch{"MaxSpeedIsTheSlotsValue", [](HNerilux h) { return Nerilux_get_MaxSpeed(h); }, {"get_MaxSpeed", {}}}),
    CaseName{});
// clang-format on

// Exports whose own check refuses the arguments before the camera sees them.
TEST_P(Refused, AreInvalidAndNeverReachTheCamera) {
  RecordingCamera cam;
  EXPECT_EQ(GetParam().call(cam.handle()), E_INVALIDARG);
  EXPECT_THAT(cam.log.calls, IsEmpty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    OwnChecks, Refused,
    ::testing::Values(
        Dispatch{"AutoExpo3", [](HNerilux h) { return Nerilux_put_AutoExpoEnable(h, 3); }, {}},
        Dispatch{"AutoExpoNegative", [](HNerilux h) { return Nerilux_put_AutoExpoEnable(h, -1); }, {}},
        Dispatch{"FlashActionAt24Bits", [](HNerilux h) { return Nerilux_rwc_Flash(h, 0x1000000, 0, 8, bytes); }, {}},
        Dispatch{"FlashActionAlreadyMarked",
                 [](HNerilux h) { return Nerilux_rwc_Flash(h, 0x2000005, 0, 8, bytes); }, {}},
        Dispatch{"SelfTriggerNullRecord", [](HNerilux h) { return Nerilux_put_SelfTrigger(h, nullptr); }, {}},
        Dispatch{"GetSelfTriggerNullRecord", [](HNerilux h) { return Nerilux_get_SelfTrigger(h, nullptr); }, {}},
        Dispatch{"RawFormatNoOut", [](HNerilux h) { return Nerilux_get_RawFormat(h, nullptr, nullptr); }, {}}),
    CaseName{});
// clang-format on

// Installing a host hook succeeds whatever the slot answers.
TEST(HostHooks, SucceedWhateverTheSlotAnswers) {
  RecordingCamera cam;
  cam.log.results["put_Demosaic"] = E_FAIL;
  cam.log.results["put_Process"] = E_UNEXPECTED;
  EXPECT_EQ(Nerilux_put_Demosaic(cam.handle(), HostDemosaic, &i32a), S_OK);
  EXPECT_EQ(Nerilux_put_Process(cam.handle(), HostStage, &i32b), S_OK);
  EXPECT_THAT(cam.log.calls, ElementsAre(SlotCall{"put_Demosaic", {Arg(&HostDemosaic), Arg(&i32a)}},
                                         SlotCall{"put_Process", {Arg(&HostStage), Arg(&i32b)}}));
}

TEST(QueryModel, AnswersTheSlotsModel) {
  RecordingCamera cam;
  cam.model = reinterpret_cast<const CamModel*>(recordStorage);
  EXPECT_EQ(static_cast<const void*>(Nerilux_query_Model(cam.handle())), static_cast<const void*>(recordStorage));
  EXPECT_THAT(cam.log.calls, ElementsAre(SlotCall{"query_Model", {}}));
}

// Exports served by a secondary interface: E_NOTIMPL from a camera without
// it, the interface's slot otherwise, and no reference taken or dropped.
struct SecondaryCase {
  const char* name;
  GUID iid;
  std::function<HRESULT(HNerilux)> call;
  SlotCall reaches;
};
void PrintTo(const SecondaryCase& c, std::ostream* os) { *os << c.name; }

class Secondary : public ::testing::TestWithParam<SecondaryCase> {};

TEST_P(Secondary, IsNotImplementedWithoutTheInterface) {
  RecordingCamera cam;
  // Every other interface is there; only this one is missing.
  for (const GUID& iid : {IID_IVersion, IID_IST4, IID_IStillImage, IID_ISerialNumber})
    if (iid != GetParam().iid) cam.Offer(iid);
  EXPECT_EQ(GetParam().call(cam.handle()), E_NOTIMPL);
  EXPECT_THAT(cam.log.calls, IsEmpty());
}

TEST_P(Secondary, ReachesTheInterfacesSlot) {
  RecordingCamera cam;
  cam.Offer(GetParam().iid);
  cam.log.results[GetParam().reaches.slot] = E_FAIL;
  EXPECT_EQ(GetParam().call(cam.handle()), E_FAIL);
  EXPECT_THAT(cam.log.calls, ElementsAre(GetParam().reaches));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Dispatch, Secondary,
    ::testing::Values(
        SecondaryCase{"StillResolutionNumber", IID_IStillImage,
                      [](HNerilux h) { return Nerilux_get_StillResolutionNumber(h); },
                      {"IStillImage::get_StillResolutionNumber", {}}},
        SecondaryCase{"StillResolution", IID_IStillImage,
                      [](HNerilux h) { return Nerilux_get_StillResolution(h, 1, &i32a, nullptr); },
                      {"IStillImage::get_StillResolution", {1, Arg(&i32a), 0}}},
        SecondaryCase{"SerialNumber", IID_ISerialNumber, [](HNerilux h) { return Nerilux_get_SerialNumber(h, text); },
                      {"ISerialNumber::get_SerialNumber", {Arg(text)}}},
        SecondaryCase{"FwVersion", IID_IVersion, [](HNerilux h) { return Nerilux_get_FwVersion(h, text); },
                      {"IVersion::get_FwVersion", {Arg(text)}}},
        SecondaryCase{"HwVersion", IID_IVersion, [](HNerilux h) { return Nerilux_get_HwVersion(h, text); },
                      {"IVersion::get_HwVersion", {Arg(text)}}},
        SecondaryCase{"ProductionDate", IID_IVersion, [](HNerilux h) { return Nerilux_get_ProductionDate(h, text); },
                      {"IVersion::get_ProductionDate", {Arg(text)}}},
        SecondaryCase{"FpgaVersion", IID_IVersion, [](HNerilux h) { return Nerilux_get_FpgaVersion(h, text); },
                      {"IVersion::get_FpgaVersion", {Arg(text)}}},
        SecondaryCase{"Revision", IID_IVersion, [](HNerilux h) { return Nerilux_get_Revision(h, &u16a); },
                      {"IVersion::get_Revision", {Arg(&u16a)}}},
        SecondaryCase{"ST4PlusGuide", IID_IST4, [](HNerilux h) { return Nerilux_ST4PlusGuide(h, 3, 1500); },
                      {"IST4::ST4PlusGuide", {3, 1500}}},
        SecondaryCase{"HandleST4PlusGuide", IID_IST4, [](HNerilux h) { return HandleST4PlusGuide(h, 3, 1500); },
                      {"IST4::ST4PlusGuide", {3, 1500}}},
        SecondaryCase{"ST4PlusGuideState", IID_IST4, [](HNerilux h) { return Nerilux_ST4PlusGuideState(h); },
                      {"IST4::ST4PlusGuideState", {}}},
        SecondaryCase{"HandleST4PlusGuideState", IID_IST4, [](HNerilux h) { return HandleST4PlusGuideState(h); },
                      {"IST4::ST4PlusGuideState", {}}}),
    CaseName{});
// clang-format on

// A second name of an operation is the same operation: the same slot calls
// with the same arguments, the same answer, the same bytes for the host.
struct SecondName {
  const char* name;
  std::function<HRESULT(HNerilux, void* out)> first;
  std::function<HRESULT(HNerilux, void* out)> second;
};
void PrintTo(const SecondName& c, std::ostream* os) { *os << c.name; }

class SecondNames : public ::testing::TestWithParam<SecondName> {};

TEST_P(SecondNames, ReachTheSameSlotAsTheFirst) {
  RecordingCamera first, second;
  alignas(8) uint8_t firstOut[sizeof(NxFrameInfo)] = {};
  alignas(8) uint8_t secondOut[sizeof(NxFrameInfo)] = {};
  for (RecordingCamera* cam : {&first, &second}) {
    cam->Offer(IID_IST4);
    for (const char* slot : {"Start", "PullImage", "PullStillImage", "AwbOnce", "AbbOnce", "FfcOnce", "DfcOnce",
                             "IST4::ST4PlusGuide", "IST4::ST4PlusGuideState"})
      cam->log.results[slot] = S_FALSE;
  }
  EXPECT_EQ(GetParam().first(first.handle(), firstOut), S_FALSE);
  EXPECT_EQ(GetParam().second(second.handle(), secondOut), S_FALSE);
  ASSERT_EQ(first.log.calls.size(), 1u);
  EXPECT_EQ(second.log.calls, first.log.calls);
  EXPECT_EQ(0, std::memcmp(firstOut, secondOut, sizeof firstOut));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Dispatch, SecondNames,
    ::testing::Values(
        SecondName{"StartPullModeWithCallback",
                   [](HNerilux h, void*) { return Nerilux_StartPullModeWithCallback(h, nullptr, &i32a); },
                   [](HNerilux h, void*) { return DllStartPullModeWithCallback(h, nullptr, &i32a); }},
        SecondName{"PullImageWithRowPitchV2",
                   [](HNerilux h, void* o) {
                     return Nerilux_PullImageWithRowPitchV2(h, bytes, 8, 12, static_cast<NxFrameInfoV2*>(o));
                   },
                   [](HNerilux h, void* o) {
                     return DllPullImageWithRowPitchV2(h, bytes, 8, 12, static_cast<NxFrameInfoV2*>(o));
                   }},
        SecondName{"PullImageV3",
                   [](HNerilux h, void* o) {
                     return Nerilux_PullImageV3(h, bytes, 1, 8, 12, static_cast<NxFrameInfoV3*>(o));
                   },
                   [](HNerilux h, void* o) { return DllPullImageV3(h, bytes, 1, 8, 12, static_cast<NxFrameInfoV3*>(o)); }},
        SecondName{"PullImageV4",
                   [](HNerilux h, void* o) {
                     return Nerilux_PullImageV4(h, bytes, 0, 8, 12, static_cast<NxFrameInfoV4*>(o));
                   },
                   [](HNerilux h, void* o) { return DllPullImageV4(h, bytes, 0, 8, 12, static_cast<NxFrameInfoV4*>(o)); }},
        SecondName{"ST4PlusGuide", [](HNerilux h, void*) { return Nerilux_ST4PlusGuide(h, 1, 20); },
                   [](HNerilux h, void*) { return HandleST4PlusGuide(h, 1, 20); }},
        SecondName{"ST4PlusGuideState", [](HNerilux h, void*) { return Nerilux_ST4PlusGuideState(h); },
                   [](HNerilux h, void*) { return HandleST4PlusGuideState(h); }},
        SecondName{"AwbOnce", [](HNerilux h, void*) { return Nerilux_AwbOnce(h, HostTempTint, &i32a); },
                   [](HNerilux h, void*) { return Nerilux_AwbOnePush(h, HostTempTint, &i32a); }},
        SecondName{"AbbOnce", [](HNerilux h, void*) { return Nerilux_AbbOnce(h, HostBlackBalance, &i32a); },
                   [](HNerilux h, void*) { return Nerilux_AbbOnePush(h, HostBlackBalance, &i32a); }},
        SecondName{"FfcOnce", [](HNerilux h, void*) { return Nerilux_FfcOnce(h); },
                   [](HNerilux h, void*) { return Nerilux_FfcOnePush(h); }},
        SecondName{"DfcOnce", [](HNerilux h, void*) { return Nerilux_DfcOnce(h); },
                   [](HNerilux h, void*) { return Nerilux_DfcOnePush(h); }}),
    CaseName{});
// clang-format on

}  // namespace
}  // namespace vantrel::test
