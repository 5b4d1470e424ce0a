// The pipeline side: construction from the model row, the pipeline made at
// the first open from what the store remembers, settings surviving a
// re-creation, and the black level's single rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "plbase/pl_fixture.h"

namespace vantrel::test {
namespace {

TEST(PlBaseConstruct, FormatsAndDefaultsFollowTheModelRow) {
  struct Case {
    uint64_t flag;
    uint8_t defFormat;
    uint8_t count, format;
  };
  // Each bit in the flag offers one format and the codes follow depth, with 0 for RAW8, 1 for
  // RAW10 and 2 for RAW12. In the third row the default 0 is not offered, so the lowest code that
  // is, 1, is chosen.
  const Case cases[] = {
      {0, 0, 0, 0},                        // nothing offered
      {kRaw8 | kRaw12, 2, 2, 2},           // default offered
      {kRaw10 | kRaw16, 0, 2, 1},          // default not offered: lowest code
      {kRaw8 | kRaw10 | kRaw12, 7, 3, 0},  // out of range default
  };
  for (const Case& c : cases) {
    // The fixture's constructor already builds once with the unchanged row. The default format is
    // read when the pipeline side is constructed, so the row has to be edited first and Build
    // called again.
    PlCamera cam(c.flag);
    cam.row.defpixelformat = c.defFormat;
    cam.Build();
    EXPECT_EQ(cam.pl->formatCount, c.count) << c.flag;
    EXPECT_EQ(cam.pl->pixelFormat, c.format) << c.flag;
  }
}

TEST(PlBaseConstruct, ExposureLimitsAndNoPipelineBeforeTheOpen) {
  PlCamera cam(kRaw8);
  cam.row.expoMax = 200000;
  cam.Build();
  // Both limits follow the row's expoMax here. With the fixture's own 2,000,000 the auto-exposure
  // limit stays at 350,000 instead, as the start test below shows.
  EXPECT_EQ(cam.pl->aeMaxTime, 200000u);
  EXPECT_EQ(cam.pl->triggerExpoTime, 200000u);
  // This is the fixture's expoDef, which the edit above leaves alone.
  EXPECT_EQ(cam.pl->videoExpoTime, 10000u);
  EXPECT_FALSE(cam.pl->HasPipeline());
  EXPECT_TRUE(cam.cam->calls.empty());
}

// The deepest format offered sets the unit, for the default, the store and
// the setter alike.
TEST(PlBaseBlackLevel, DeepestFormatSetsUnitAndCeiling) {
  struct Case {
    uint64_t formats;
    uint16_t scale, max;
  };
  // The ceiling is 31 units of the deepest format: for RAW12 the unit is 16 and 31 * 16 = 496, and
  // for RAW16 it is 256 and 31 * 256 = 7936. The shallower format in a pair has no influence.
  const Case cases[] = {
      {kRaw8, 1, 31}, {kRaw8 | kRaw10, 4, 124}, {kRaw10 | kRaw12, 16, 496}, {kRaw10 | kRaw16, 256, 7936}};
  for (const Case& c : cases) {
    const uint64_t flags = c.formats | modelflag::kBlackLevel;
    EXPECT_EQ(BlackLevelScaleOf(flags), c.scale);
    EXPECT_EQ(BlackLevelMaxOf(flags), c.max);
    PlCamera cam(flags);
    // The row holds the default in units, so 2 becomes 32 on a RAW12 model.
    cam.row.defblacklevel = 2;
    cam.Build();
    EXPECT_EQ(cam.pl->blackLevel, 2 * c.scale);
    EXPECT_EQ(cam.pl->SetBlackLevel(c.max), S_FALSE);  // kept; the device gets it at the next start
    // One above the ceiling is refused and not clamped, and the check below confirms that the
    // earlier value stays.
    EXPECT_EQ(cam.pl->SetBlackLevel(static_cast<uint16_t>(c.max + 1)), E_INVALIDARG);
    EXPECT_EQ(cam.pl->blackLevel, c.max);
  }
}

TEST(PlBaseBlackLevel, SavedValueSurvivesTheNextOpen) {
  PlCamera cam(kRaw10 | kRaw16 | modelflag::kBlackLevel);
  cam.FirstOpen();
  ASSERT_EQ(cam.pl->SetBlackLevel(7000), S_FALSE);  // kept while the device is closed
  // Reopen makes a new object that knows just what the store holds, so without this flush the 7000
  // would be lost.
  cam.pl->FlushCfg();
  cam.Reopen();
  EXPECT_EQ(cam.pl->blackLevel, 7000);
  // Written straight to the store, past the setter. The setter would refuse 9000, but the open
  // brings it down to 31 * 256 = 7936.
  cam.cfg->PutUShort("BlackLevel", 9000);  // beyond the ceiling: clamped
  cam.Reopen();
  EXPECT_EQ(cam.pl->blackLevel, 7936);
}

TEST(PlBaseFirstOpen, RestoresStoredSettingsIntoThePipeline) {
  PlCamera cam(kRaw8 | kRaw12 | modelflag::kFan);
  cam.row.model.maxfanspeed = 3;
  cam.cfg->PutByte("PixelFormat", 2);
  cam.cfg->PutUShort("FrameRate", 2);
  cam.cfg->PutUShort("Fan", 9);  // clamped to the model's maximum
  cam.cfg->PutUShort("BBR2", 100);
  // The digit at the end of the black balance keys is the pixel format code, so these three belong
  // to RAW12, the format stored above. The open reduces 5000 to 4095 and leaves the other two
  // channels as they are.
  cam.cfg->PutUShort("BBG2", 5000);  // above RAW12's 4095
  cam.cfg->PutUShort("BBB2", 300);
  cam.cfg->PutInt("Hue", 40);
  // Picks up the changed fan maximum. The store is not rebuilt, so the keys written above are
  // still there for the open.
  cam.Build();
  cam.FirstOpen();
  // Formats deeper than 8 bits use the 16-bit pipeline, and just one of the two pointers is set at
  // a time.
  ASSERT_NE(cam.pl->pipeline16, nullptr);
  EXPECT_EQ(cam.pl->pipeline8, nullptr);
  EXPECT_EQ(cam.pl->pixelFormat, 2);
  EXPECT_EQ(cam.pl->speed, 2);
  EXPECT_EQ(cam.pl->fan, 3);
  uint16_t bb[3];
  ASSERT_TRUE(cam.pl->PipelineBlackBalance(bb));
  EXPECT_EQ(bb[0], 100);
  EXPECT_EQ(bb[1], 4095);
  EXPECT_EQ(bb[2], 300);
  EXPECT_EQ(cam.pl->pipeline16->settings.Hue, 40);
  EXPECT_EQ(cam.pl->pipeline16->width, 2592);
}

TEST(PlBaseFirstOpen, StoredBinningByteIsNormalised) {
  // The 0x80 bit is kept while the rest is checked: 0x83 has 3 below that bit, which becomes 1,
  // giving 0x81. Without the bit, 5 passes unchanged, and 12 and 0 both fall back to 1.
  const std::pair<uint8_t, uint8_t> cases[] = {{0x83, 0x81}, {12, 1}, {5, 5}, {0, 1}};
  for (const auto& [stored, expected] : cases) {
    PlCamera cam(kRaw8);
    cam.cfg->PutByte("Binning", stored);
    cam.FirstOpen();
    EXPECT_EQ(cam.cam->binning, expected) << int(stored);
  }
}

TEST(PlBaseFirstOpen, SingleFormatIgnoresStoredFormatAndWithoutStoreNothingIsRead) {
  PlCamera one(kRaw12);
  one.cfg->PutByte("PixelFormat", 0);
  one.FirstOpen();
  EXPECT_EQ(one.pl->pixelFormat, 2);

  // Null parameters leave the store inactive, and the open must still make a pipeline from the
  // defaults.
  PlCamera none(kRaw8 | kRaw12, nullptr);
  ASSERT_FALSE(none.cfg->active());
  none.FirstOpen();
  EXPECT_NE(none.pl->pipeline8, nullptr);
}

TEST(PlBaseFirstOpen, ExcludedStoredFormatFallsBackPerResolution) {
  PlCamera cam(kRaw8 | kRaw12);
  cam.cam->excluded[0] = {{2}, 1};  // RAW12 not at resolution 0
  // These keys end in the resolution index, not the format code. Both ask for RAW12, but
  // resolution 0 excludes it and gets RAW8, while resolution 1 may use it.
  cam.cfg->PutByte("PixelFormat0", 2);
  cam.cfg->PutByte("PixelFormat1", 2);
  cam.FirstOpen();
  EXPECT_EQ(cam.pl->pixelFormat, 0);
  cam.pl->EpfPixelFormat(1);
  EXPECT_EQ(cam.pl->pixelFormat, 2);
  cam.pl->EpfPixelFormat(0);
  EXPECT_EQ(cam.pl->pixelFormat, 0);
}

// A format switch while streaming re-creates the pipeline with the user's
// settings and converts the black balance to the new depth.
TEST(PlBaseRecreate, FormatSwitchKeepsSettingsAndRescalesBlackBalance) {
  struct Case {
    uint64_t formats;
    const char* deviceCall;
  };
  // The number of formats offered decides which device call is made. With three, the device is
  // sent 0 for pixel format code 2, so its argument is not the code itself.
  const Case cases[] = {{kRaw8 | kRaw12, "SetHighBitDepth(1)"}, {kRaw8 | kRaw10 | kRaw12, "SetPixelFormat(0)"}};
  for (const Case& c : cases) {
    PlCamera cam(c.formats);
    cam.FirstOpen();
    cam.pl->InitPipeLineStep1(0);
    ASSERT_NE(cam.pl->pipeline8, nullptr);
    cam.pl->pipeline8->settings.Hue = -25;
    const uint16_t black[3] = {1, 2, 3};
    cam.pl->SetPipelineBlackBalance(black);
    // Drops what the open and the first step recorded, so the call found below must come from the
    // switch.
    cam.cam->calls.clear();
    cam.pl->PutPixelFormat(2, true);
    ASSERT_NE(cam.pl->pipeline16, nullptr);
    EXPECT_EQ(cam.pl->pipeline8, nullptr);
    EXPECT_EQ(cam.pl->pixelFormat, 2);
    EXPECT_EQ(cam.pl->pipeline16->settings.Hue, -25);
    uint16_t bb[3];
    cam.pl->PipelineBlackBalance(bb);
    // Going from 8 to 12 bits multiplies by 16, so 1 becomes 16 and 3 becomes 48.
    EXPECT_EQ(bb[0], 16);
    EXPECT_EQ(bb[2], 48);
    const auto& calls = cam.cam->calls;
    EXPECT_NE(std::find(calls.begin(), calls.end(), c.deviceCall), calls.end());
    EXPECT_EQ(cam.cfg->GetByte("PixelFormat", 9, 0, 19), 2);
    // The old format's values were kept under its own keys.
    EXPECT_EQ(cam.cfg->GetUShort("BBB0", 0, 0, 255), 3);
  }
}

TEST(PlBaseRecreate, ResolutionChangeAtStartRecreatesWithTheSameSettings) {
  PlCamera cam(kRaw8);
  cam.FirstOpen();
  cam.pl->InitPipeLineStep1(0);
  const auto* before = cam.pl->pipeline8;
  cam.pl->pipeline8->settings.Saturation = 77;
  cam.pl->InitPipeLineStep1(0);
  EXPECT_EQ(cam.pl->pipeline8, before);  // nothing changed: kept
  // A different resolution needs a pipeline of another size. The test checks the size and not the
  // pointer, since a new object may land at the address of the freed one.
  cam.pl->InitPipeLineStep1(2);
  ASSERT_NE(cam.pl->pipeline8, nullptr);
  EXPECT_EQ(cam.pl->pipeline8->width, 1280);
  EXPECT_EQ(cam.pl->pipeline8->height, 720);
  EXPECT_EQ(cam.pl->pipeline8->settings.Saturation, 77);
  EXPECT_EQ(cam.pl->resolution, 2);
}

TEST(PlBaseRecreate, IgnoresFormatsNotOffered) {
  PlCamera cam(kRaw8 | kRaw12);
  cam.FirstOpen();
  const auto* before = cam.pl->pipeline8;
  cam.pl->PutPixelFormat(4, true);
  // Format 0 is offered but already current, so this also leaves the pipeline alone. The empty
  // call list further down covers the first open as well.
  cam.pl->PutPixelFormat(0, true);
  EXPECT_EQ(cam.pl->pipeline8, before);
  EXPECT_TRUE(cam.cam->calls.empty());
}

TEST(PlBaseStart, AeLimitsFromStoreWithinRange) {
  PlCamera cam(kRaw8);
  cam.cfg->PutUInt("AeMaxTime", 5000);  // below 10,000: ignored
  cam.FirstOpen();
  cam.pl->InitPipeLineStep1(0);
  cam.pl->InitPipeLineStep2();
  EXPECT_EQ(cam.pl->aeMaxTime, 350000u);
  cam.cfg->PutUInt("AeMaxTime", 40000);
  // The second step reads the store again each time it runs, so the new limit arrives without
  // another open, and the pipeline receives it too.
  cam.pl->InitPipeLineStep2();
  EXPECT_EQ(cam.pl->aeMaxTime, 40000u);
  EXPECT_EQ(cam.pl->pipeline8->aeMaxTime, 40000u);
}

TEST(PlBaseStart, StartSendsExposureAndAutoExposureReachesTheDevice) {
  PlCamera cam(kRaw8 | modelflag::kVariant1);  // a sensor kind: exposure goes to the device
  cam.FirstOpen();
  cam.pl->InitPipeLineStep1(0);
  cam.pl->InitPipeLineStep2();
  // A reference to the device's own list, so it follows the clear below and then shows just what
  // the callback sends.
  const auto& calls = cam.cam->calls;
  EXPECT_NE(std::find(calls.begin(), calls.end(), "SetExpoTime(10000)"), calls.end());
  cam.cam->calls.clear();
  int notified = 0;
  cam.pl->exposureNotify = [&] { ++notified; };
  cam.pl->pipeline8->settings.ExposureTime = 20000;
  // Stands in for auto-exposure: the new time is written to the settings first, then the callback
  // is run by hand. The gain passed is the current one, so the device is sent the time alone and
  // no SetExpoGain.
  cam.pl->pipeline8->callbacks.ExpoGainProc(cam.pl->pipeline8->settings.ExposureAGain);
  EXPECT_EQ(calls, std::vector<std::string>{"SetExpoTime(20000)"});
  EXPECT_EQ(notified, 1);
}

TEST(PlBaseStart, StoredLevelRangeModeOtherThanTwoRestoresAsZero) {
  // Both 2 and -2 come back as stored. The save mode 1 and the unknown 5 restore as 0.
  const std::pair<int32_t, int16_t> cases[] = {{1, 0}, {2, 2}, {-2, -2}, {5, 0}};
  for (const auto& [stored, expected] : cases) {
    PlCamera cam(kRaw8 | modelflag::kMono16Range);
    cam.cfg->PutInt("LevelRange", stored);
    cam.cfg->PutUInt("LevelRangeLow", 0x01020304);
    cam.FirstOpen();
    cam.pl->InitPipeLineStep1(0);
    cam.pl->InitPipeLineStep2();
    EXPECT_EQ(cam.pl->levelRangeMode, expected) << stored;
  }
}

TEST(PlBaseFlush, WritesPersistedKeys) {
  PlCamera cam(kRaw8 | modelflag::kFan | modelflag::kBlackLevel);
  cam.row.model.maxfanspeed = 3;
  cam.Build();
  cam.FirstOpen();
  // Set after the open, because the open restores these from the store and would overwrite them.
  cam.pl->fan = 2;
  cam.pl->speed = 1;
  cam.cam->binning = 0x81;
  cam.pl->SetBlackLevel(20);
  const uint16_t black[3] = {7, 8, 9};
  cam.pl->SetPipelineBlackBalance(black);
  cam.pl->FlushCfg();
  EXPECT_EQ(cam.cfg->GetUShort("Fan", 0, 0, 10), 2);
  EXPECT_EQ(cam.cfg->GetUShort("FrameRate", 0, 0, 10), 1);
  EXPECT_EQ(cam.cfg->GetByte("Binning", 0, 0, 255), 0x81);
  EXPECT_EQ(cam.cfg->GetUShort("BlackLevel", 0, 0, 100), 20);
  EXPECT_EQ(cam.cfg->GetUShort("BBG0", 0, 0, 255), 8);
}

TEST(PlBasePreset, DeviceValuesRoundTripThroughARecord) {
  PlCamera cam(kRaw8 | modelflag::kBlackLevel | modelflag::kTecOnOff);
  cam.FirstOpen();
  cam.pl->fan = 2, cam.pl->tec = 1, cam.pl->tecTarget = -150, cam.pl->lowPowerTime = 777;
  cam.pl->usmRadius = 4, cam.pl->taillight = 0, cam.pl->voltageBias = 12;
  cam.pl->SetBlackLevel(9);
  cam.cam->binning = 3;
  PresetRecord rec{};
  cam.pl->CaptureDevice(&rec);
  // The record keeps the tail light inverted, so a taillight of 0 is captured as 1.
  EXPECT_EQ(rec.tailLightOff, 1);
  // Every captured value is changed to something else, so the checks below can pass only if
  // ApplyDevice writes it back.
  cam.pl->fan = 0, cam.pl->tec = 0, cam.pl->tecTarget = 0, cam.pl->lowPowerTime = 0;
  cam.pl->usmRadius = 1, cam.pl->taillight = 1, cam.pl->voltageBias = 0;
  cam.pl->SetBlackLevel(0);
  cam.cam->binning = 1;
  cam.pl->ApplyDevice(rec);
  EXPECT_EQ(cam.pl->fan, 2);
  EXPECT_EQ(cam.pl->tec, 1u);
  EXPECT_EQ(cam.pl->tecTarget, -150);
  EXPECT_EQ(cam.pl->lowPowerTime, 777u);
  EXPECT_EQ(cam.pl->usmRadius, 4);
  EXPECT_EQ(cam.pl->taillight, 0);
  EXPECT_EQ(cam.pl->voltageBias, 12);
  EXPECT_EQ(cam.pl->blackLevel, 9);
  EXPECT_EQ(cam.cam->binning, 3);
}

TEST(PlBaseSerial, CopyWithoutSerialIsNotImplemented) {
  PlCamera cam(kRaw8);
  char out[32] = {};
  EXPECT_EQ(cam.pl->CopySerialNumber(out), E_NOTIMPL);
  EXPECT_EQ(cam.pl->SerialNumber(), nullptr);
  // Nine characters are copied without a terminator, so the length set on the next line is what
  // marks the end and makes the serial count as present.
  std::memcpy(cam.pl->serialNumber, "AB1234567", 9);
  cam.pl->serialLength = 9;
  EXPECT_EQ(cam.pl->CopySerialNumber(out), S_OK);
  EXPECT_STREQ(out, "AB1234567");
}

}  // namespace
}  // namespace vantrel::test
