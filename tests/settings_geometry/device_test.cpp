// Device settings of a camera object over a simulated camera: speed, fan,
// cooler, real-time mode, pixel-format queries, raw format, focus record,
// defect reset, device list, and the restore of the model's defaults.
#include <cstring>

#include "geo_camera.h"

namespace vantrel::test {
namespace {

// Both cooler flags together, so that one camera takes put_TEC as well as put_TECTarget; a camera
// with neither flag answers both with E_NOTIMPL.
constexpr uint64_t kCooled = modelflag::kTecOnOff | modelflag::kTec;

TEST(Speed, AboveTheMaximumIsTheMaximum) {
  GeoCamera c;  // maximum speed 3
  ICam* h = c.handle;
  // Empties the log of device calls made so far, so the next Take returns only what this test
  // caused. The other tests that check device calls start the same way.
  c.dev().Take();
  EXPECT_EQ(S_OK, h->put_Speed(9));
  // The limit is applied before the device and the configuration see the value: 9 goes out as
  // SetSpeed(3), and 3 is also what is stored under FrameRate and read back.
  EXPECT_EQ((std::vector<std::string>{"SetSpeed(3)"}), c.dev().Take({"SetSpeed"}));
  EXPECT_EQ(3, c.cfg->GetInt("FrameRate", -1));
  uint16_t level = 0;
  EXPECT_EQ(S_OK, h->get_Speed(&level));
  EXPECT_EQ(3, level);
  EXPECT_EQ(S_OK, h->put_Speed(3)) << "unchanged is still a success";
  EXPECT_EQ(E_POINTER, h->get_Speed(nullptr));

  // The model row is consulted at each call, so changing it on an open camera takes effect at
  // once. With a maximum of 0 the setter and the getter fail with different codes.
  c.row.model.maxspeed = 0;
  EXPECT_EQ(E_NOTIMPL, h->put_Speed(1));
  EXPECT_EQ(E_UNEXPECTED, h->get_Speed(&level));
}

TEST(Fan, BitFifteenSelectsTheModelDefault) {
  GeoCamera c(modelflag::kFan);  // fan speeds 0..2
  c.row.deffanspeed = 1;
  ICam* h = c.handle;
  struct Case {
    int32_t value, sent;
  };
  // Bit 15 outweighs the bits below it: 0xFFFF is not refused as out of range but sends the
  // default 1, just as 0x8000 does. The middle case moves the fan to 2, so the last one has to
  // bring it back to 1.
  const Case cases[] = {{0x8000, 1}, {2, 2}, {0xFFFF, 1}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.value);
    c.dev().Take();
    EXPECT_EQ(S_OK, h->put_Fan(k.value));
    EXPECT_EQ((std::vector<std::string>{"SetFan(" + std::to_string(k.sent) + ")"}), c.dev().Take({"SetFan"}));
    int16_t speed = -1;
    EXPECT_EQ(S_OK, h->get_Fan(&speed));
    EXPECT_EQ(k.sent, speed);
  }
  c.camera->started = true;
  // The last case left the fan at 1, so this call repeats the current value. The flag is set by
  // hand; no stream runs.
  EXPECT_EQ(S_FALSE, h->put_Fan(1)) << "unchanged while streaming";
  c.camera->started = false;
  // One above the top speed is refused here, whereas put_Speed lowers a value that is too high to
  // its maximum.
  EXPECT_EQ(E_INVALIDARG, h->put_Fan(3));

  GeoCamera plain;
  EXPECT_EQ(E_NOTIMPL, plain.handle->put_Fan(1));
}

TEST(Cooler, OnOffAndTargetWithItsDefault) {
  GeoCamera c(kCooled);
  c.row.deftectarget = 100;
  // The minimum lies below -2730 on purpose: that target is inside the range, so the 100 it
  // produces comes from the default rule and not from a limit.
  c.row.tecTargetMin = -3000;
  c.row.tecTargetMax = 400;
  ICam* h = c.handle;
  c.dev().Take();
  EXPECT_EQ(S_OK, h->put_TEC(1));
  EXPECT_EQ((std::vector<std::string>{"SetTEC(1)"}), c.dev().Take({"SetTEC"}));
  int32_t value = -1;
  EXPECT_EQ(S_OK, h->get_TEC(&value));
  EXPECT_EQ(1, value);

  struct Case {
    int32_t target, sent;
  };
  // Targets of -2730 and below select the model's default: -2730 and -5000 both send 100. The
  // first value above, -2729, is sent as it stands, and so is 250.
  const Case cases[] = {{-2730, 100}, {-5000, 100}, {-2729, -2729}, {250, 250}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.target);
    EXPECT_EQ(S_OK, h->put_TECTarget(k.target));
    EXPECT_EQ((std::vector<std::string>{"SetTECTarget(" + std::to_string(k.sent) + ")"}),
              c.dev().Take({"SetTECTarget"}));
    EXPECT_EQ(S_OK, h->get_TECTarget(&value));
    EXPECT_EQ(k.sent, value);
  }
  c.camera->started = true;
  // The loop ended with target 250 and the cooler was switched on earlier, so both calls repeat
  // what is already set.
  EXPECT_EQ(S_FALSE, h->put_TECTarget(250));
  EXPECT_EQ(S_FALSE, h->put_TEC(1));
  c.camera->started = false;
  // S_FALSE has to mean that nothing was sent: neither repeated call may reach the device.
  EXPECT_TRUE(c.dev().Take({"SetTEC", "SetTECTarget"}).empty());

  GeoCamera plain;
  EXPECT_EQ(E_NOTIMPL, plain.handle->put_TEC(1));
  EXPECT_EQ(E_NOTIMPL, plain.handle->put_TECTarget(100));
}

TEST(RealTime, RangeAndSameValue) {
  GeoCamera c;
  ICam* h = c.handle;
  struct Case {
    int32_t value;
    HRESULT result;
  };
  // The rows run in order on one camera and depend on each other: the second -1 gives S_FALSE
  // because the first one stored it, and the final 2 is what the getter must return below. Unlike
  // the fan, a repeat is reported here without streaming.
  const Case cases[] = {{3, E_INVALIDARG}, {-3, E_INVALIDARG}, {-1, S_OK}, {-1, S_FALSE}, {2, S_OK}};
  for (const Case& k : cases) EXPECT_EQ(k.result, h->put_RealTime(k.value)) << k.value;
  int32_t mode = 0;
  EXPECT_EQ(S_OK, h->get_RealTime(&mode));
  EXPECT_EQ(2, mode);
  EXPECT_EQ(E_POINTER, h->get_RealTime(nullptr));
  EXPECT_TRUE(c.dev().Take({"SetRealtime"}).empty()) << "no frame memory";
}

TEST(RealTime, FrameMemoryTakesItWhileStreaming) {
  GeoCamera c(modelflag::kDdr);
  ICam* h = c.handle;
  ASSERT_EQ(S_OK, h->put_AutoExpoEnable(0));  // automatic exposure alone keeps the memory real-time
  c.dev().Take();
  EXPECT_EQ(S_OK, h->put_RealTime(1));
  EXPECT_TRUE(c.dev().Take({"SetRealtime"}).empty()) << "kept for the next start";
  c.camera->started = true;
  EXPECT_EQ(S_OK, h->put_RealTime(0));
  EXPECT_EQ(S_OK, h->put_RealTime(-1));
  c.camera->started = false;
  // The log holds only the two calls made while started was set: 0 goes out as 0, and -1 goes out
  // as 1. The earlier put_RealTime(1) left no entry.
  EXPECT_EQ((std::vector<std::string>{"SetRealtime(0)", "SetRealtime(1)"}), c.dev().Take({"SetRealtime"}));
}

TEST(PixelFormats, SupportedFormatsInAscendingOrder) {
  GeoCamera c(modelflag::kRaw12 | modelflag::kRaw16);
  ICam* h = c.handle;
  std::vector<int32_t> want;
  // The expected list comes from the pipeline's own check for each format, so the test need not
  // know which formats the model flags switch on. Counting upwards gives the ascending order that
  // the getter must match.
  for (uint8_t f = 0; f < kPixelFormatCount; ++f)
    if (c.pl().FormatEnabled(f)) want.push_back(f);
  ASSERT_GE(want.size(), 3u);
  EXPECT_EQ(0, want.front());
  int32_t count = 0;
  // Index -1 asks for the number of formats; 0 to count - 1 ask for the entries. So count itself
  // is the first index out of range, and -2 has no meaning.
  ASSERT_EQ(S_OK, h->get_PixelFormatSupport(-1, &count));
  EXPECT_EQ(int32_t(want.size()), count);
  std::vector<int32_t> got;
  for (int8_t i = 0; i < count; ++i) {
    int32_t f = -1;
    EXPECT_EQ(S_OK, h->get_PixelFormatSupport(i, &f));
    got.push_back(f);
  }
  EXPECT_EQ(want, got);
  int32_t f = -1;
  EXPECT_EQ(E_INVALIDARG, h->get_PixelFormatSupport(static_cast<int8_t>(count), &f));
  EXPECT_EQ(E_INVALIDARG, h->get_PixelFormatSupport(-2, &f));
  EXPECT_EQ(E_POINTER, h->get_PixelFormatSupport(0, nullptr));
}

TEST(PixelFormats, HighBitDepthFollowsTheCurrentFormat) {
  GeoCamera c(modelflag::kRaw16);
  int32_t high = -1;
  ASSERT_EQ(0, c.pl().pixelFormat);
  EXPECT_EQ(S_OK, c.handle->get_HighBitDepth(&high));
  EXPECT_EQ(0, high);
  // Written straight into the pipeline's settings, past the setter, which shows that both getters
  // read the current state and keep no copy of their own.
  c.pl().pixelFormat = 4;  // RAW16
  EXPECT_EQ(S_OK, c.handle->get_HighBitDepth(&high));
  EXPECT_EQ(1, high);
  int32_t format = -1;
  EXPECT_EQ(S_OK, c.handle->get_PixelFormat(&format));
  EXPECT_EQ(4, format);
  EXPECT_EQ(E_POINTER, c.handle->get_HighBitDepth(nullptr));
}

// Takes the four bytes in memory order, so on a little-endian machine the first letter is the
// lowest byte of the number. The explicit length is needed because no terminating zero follows.
std::string Text(uint32_t fourcc) { return std::string(reinterpret_cast<const char*>(&fourcc), 4); }

TEST(RawFormat, FourCCAndBitsOfEveryFormat) {
  struct Case {
    uint8_t format, bayer;
    const char* fourcc;
    uint32_t bits;
  };
  // In formats 0 to 4, Bayer values 0, 1, 2 and 3 read as GBRG, RGGB, BGGR and GRBG. Formats 9 and
  // 10 expect RGGB although their rows set Bayer 0 and 2, so there the setting must not show in
  // the code.
  const Case cases[] = {
      {0, 0, "GBRG", 8},   {1, 1, "RGGB", 10},  {2, 2, "BGGR", 12},  {3, 3, "GRBG", 14},  {4, 1, "RGGB", 16},
      {5, 1, "Y411", 12},  {6, 1, "VUYY", 16},  {7, 1, "Y444", 24},  {8, 1, "RGB8", 24},  {9, 0, "RGGB", 8},
      {10, 2, "RGGB", 12}, {11, 1, "UYVY", 12}, {12, 3, "GRBG", 12}, {13, 0, "GBRG", 11}, {14, 1, "RGGB", 16},
      {18, 2, "BGGR", 16}, {19, 1, "RGGB", 10},
  };
  // The second argument makes this a colour camera; left at its default, as in the monochrome test
  // below, the code would be YYYY for a raw format.
  GeoCamera c(0, false);
  for (const Case& k : cases) {
    SCOPED_TRACE(int{k.format});
    c.pl().pixelFormat = k.format;
    c.pl().bayerPattern = k.bayer;
    uint32_t fourcc = 0, bits = 0;
    ASSERT_EQ(S_OK, c.handle->get_RawFormat(&fourcc, &bits));
    EXPECT_EQ(k.fourcc, Text(fourcc));
    EXPECT_EQ(k.bits, bits);
    EXPECT_EQ(S_OK, c.handle->get_RawFormat(nullptr, &bits));
    EXPECT_EQ(S_OK, c.handle->get_RawFormat(&fourcc, nullptr));
  }
  c.pl().pixelFormat = kPixelFormatCount;
  // The format is checked even when neither output is asked for; a null pointer alone is no error,
  // as the two calls in the loop show.
  EXPECT_EQ(E_UNEXPECTED, c.handle->get_RawFormat(nullptr, nullptr));
}

TEST(RawFormat, MonochromeIsAlwaysY) {
  GeoCamera c(modelflag::kRaw16);
  c.pl().pixelFormat = 4;
  uint32_t fourcc = 0, bits = 0;
  ASSERT_EQ(S_OK, c.handle->get_RawFormat(&fourcc, &bits));
  EXPECT_EQ("YYYY", Text(fourcc));
  EXPECT_EQ(16u, bits);
}

TEST(FocusMotor, RecordFromThePipelineSide) {
  GeoCamera plain;
  uint8_t record[28];
  auto* out = reinterpret_cast<FocusMotorRecord*>(record);
  EXPECT_EQ(E_NOTIMPL, plain.handle->get_FocusMotor(out));
  GeoCamera c(modelflag::kFocusMotor);
  EXPECT_EQ(E_POINTER, c.handle->get_FocusMotor(nullptr));
  // The filler makes the zeros below meaningful: a byte the call did not write would still be
  // 0xAA.
  std::memset(record, 0xAA, sizeof record);
  EXPECT_EQ(S_OK, c.handle->get_FocusMotor(out));
  EXPECT_EQ(std::vector<uint8_t>(28, 0), std::vector<uint8_t>(record, record + 28));
}

TEST(DeviceList, CountEntriesAndRange) {
  GeoCamera c;
  ICam* h = c.handle;
  uint32_t value = 0;
  // With no entries even the count query fails, so a host gets E_NOTIMPL here and not a count of
  // 0.
  EXPECT_EQ(E_NOTIMPL, h->get_DeviceList(-1, &value)) << "an empty list";
  c.dev().deviceList = ByteList{{3, 7, 9}, 3};
  EXPECT_EQ(E_POINTER, h->get_DeviceList(0, nullptr));
  struct Case {
    int8_t index;
    HRESULT result;
    uint32_t value;
  };
  // The two threes differ in meaning: for index -1 it is the number of entries, for index 0 it is
  // the first entry.
  const Case cases[] = {{-1, S_OK, 3}, {0, S_OK, 3}, {2, S_OK, 9}, {3, E_INVALIDARG, 0}, {-2, E_INVALIDARG, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(int{k.index});
    // Cleared for each row, so the refused indexes also prove that no entry was handed out.
    value = 0;
    EXPECT_EQ(k.result, h->get_DeviceList(k.index, &value));
    EXPECT_EQ(k.value, value);
  }
}

TEST(DeviceCalls, XYGoesToTheDeviceUnchanged) {
  GeoCamera c;
  c.dev().Take();
  EXPECT_EQ(S_OK, c.handle->put_XY(1, 2, 3));
  EXPECT_EQ((std::vector<std::string>{"SetXY(10203)"}), c.dev().Take({"SetXY"}));
}

TEST(DefectReset, DeviceCorrectionOrAFreshTable) {
  GeoCamera c;
  // Set by hand so that a change shows: the rebuild must clear it even though it then fails, while
  // the device's own reset further down must leave it at 1.
  c.pl().defectLoaded = 1;
  c.dev().Take();
  // No defect list on this device: the rebuild finds none.
  EXPECT_EQ(E_FAIL, c.handle->DllResetDefect());
  EXPECT_EQ((std::vector<std::string>{"ReadDefect(0)"}), c.dev().Take({"ReadDefect", "ResetDefect"}));
  EXPECT_EQ(0, c.pl().defectLoaded);

  c.dev().caps = devcap::kHwDefect;
  c.pl().defectLoaded = 1;
  EXPECT_EQ(S_OK, c.handle->DllResetDefect());
  EXPECT_EQ((std::vector<std::string>{"ResetDefect(0)"}), c.dev().Take({"ReadDefect", "ResetDefect"}));
  EXPECT_EQ(1, c.pl().defectLoaded) << "the device keeps its own list";
}

// What a host reads back of the settings that the defaults cover.
struct Readback {
  uint32_t res = 0;
  int32_t vflip = 0, hflip = 0, hz = 0, vignet = 0;
  uint32_t roi[4] = {};
  uint8_t binX = 0, switchByte = 0, triggerMode = 0;
  std::string bin;
  // A new field has to be added here, in the output operator and in Read; if it is left out here,
  // a setting that was not restored would pass unnoticed.
  bool operator==(const Readback& o) const {
    return res == o.res && vflip == o.vflip && hflip == o.hflip && hz == o.hz && vignet == o.vignet &&
           std::memcmp(roi, o.roi, sizeof roi) == 0 && binX == o.binX && switchByte == o.switchByte &&
           triggerMode == o.triggerMode && bin == o.bin;
  }
};

// GoogleTest prints both sides with this when a comparison fails. The int casts keep the byte
// fields from being printed as characters.
std::ostream& operator<<(std::ostream& os, const Readback& r) {
  return os << "res " << r.res << ", flips " << r.vflip << r.hflip << ", hz " << r.hz << ", vignet " << r.vignet
            << ", roi " << r.roi[0] << "," << r.roi[1] << "," << r.roi[2] << "," << r.roi[3] << ", bin " << r.bin
            << " x" << int{r.binX} << ", switch " << int{r.switchByte} << ", trigger " << int{r.triggerMode};
}

// Results of the getters are ignored: one that fails without writing leaves the field's initial
// value, equally in both cameras compared. The last three fields are read from the camera object
// directly.
Readback Read(GeoCamera& c) {
  Readback r;
  ICam* h = c.handle;
  h->get_eSize(&r.res);
  h->get_VFlip(&r.vflip);
  h->get_HFlip(&r.hflip);
  h->get_HZ(&r.hz);
  h->get_VignetEnable(&r.vignet);
  h->get_Roi(&r.roi[0], &r.roi[1], &r.roi[2], &r.roi[3]);
  const char* bin = nullptr;
  // Building a string from a null pointer is undefined, so the text is copied only when the call
  // succeeded and gave one.
  if (h->get_Binning(&bin, nullptr) == S_OK && bin) r.bin = bin;
  r.binX = c.cam().binX;
  r.switchByte = c.cam().switchByte;
  r.triggerMode = c.cam().triggerMode;
  return r;
}

constexpr uint64_t kTrigger = modelflag::kTriggerSoftware;

TEST(RestoreDefaults, FactoryOptionRaisesTheEventAndEverySettingReadsItsDefault) {
  // An untouched camera with the same flags and binning support supplies the expected values, so
  // no default is written out here. Both cameras must be set up alike or the comparison means
  // nothing.
  GeoCamera fresh(kTrigger);
  fresh.dev().binning = true;
  const Readback defaults = Read(fresh);

  GeoCamera c(kTrigger);
  c.dev().binning = true;
  StreamProbe probe;
  // This camera is never started, so the callback is put in place by hand; the streaming test
  // below passes it to Start.
  c.camera->eventCallback = StreamProbe::OnEvent;
  c.camera->eventCtx = &probe;
  ICam* h = c.handle;
  ASSERT_EQ(S_OK, h->put_Binning("2x2", nullptr));
  ASSERT_EQ(S_OK, h->put_eSize(1));
  ASSERT_EQ(S_OK, h->put_Roi(8, 8, 32, 16));
  ASSERT_EQ(S_OK, h->put_VFlip(1));
  ASSERT_EQ(S_OK, h->put_HFlip(1));
  // Picks a value that is sure to differ from the default: 1 if that is 2, otherwise 2.
  ASSERT_EQ(S_OK, h->put_HZ(defaults.hz == 2 ? 1 : 2));
  ASSERT_EQ(S_OK, h->put_VignetEnable(1));
  c.cam().switchByte = 0;
  c.cam().triggerMode = 1;
  c.pl().pipeline8->corrections->ffcPresent = true;
  // Without this check the final comparison could pass even if the settings above had never
  // changed.
  ASSERT_FALSE(Read(c) == defaults);

  // Option 31 accepts only the value 0 of the two tried; the refused call must not raise the event
  // either.
  EXPECT_EQ(E_INVALIDARG, h->put_Option(31, 1));
  EXPECT_FALSE(probe.Saw(evt::kFactory));
  EXPECT_EQ(S_OK, h->put_Option(31, 0));
  EXPECT_TRUE(probe.Saw(evt::kFactory));
  EXPECT_EQ(defaults, Read(c));
  EXPECT_FALSE(c.pl().pipeline8->corrections->ffcPresent.load()) << "tables of the old geometry are gone";
  int32_t value = 0;
  EXPECT_EQ(E_INVALIDARG, h->get_Option(31, &value)) << "only written";
}

TEST(RestoreDefaults, FactoryOptionWhileStreamingRestartsAtTheDefaultGeometry) {
  GeoCamera c;
  StreamProbe probe;
  c.pl().upsideDown = 0;
  ICam* h = c.handle;
  ASSERT_EQ(S_OK, h->put_eSize(1));
  ASSERT_EQ(S_OK, h->put_Roi(8, 8, 32, 16));
  // Declared after the camera and the probe, so it is destroyed before both, also when an ASSERT
  // leaves the test early.
  StreamGuard guard{c.impl()};
  ASSERT_EQ(S_OK, h->Start(nullptr, nullptr, StreamProbe::OnFrame, nullptr, nullptr, &probe, StreamProbe::OnEvent,
                           nullptr, &probe, nullptr, 0));
  // The frames must first arrive at the region's 32 x 16; otherwise the 64 x 48 further down would
  // not show a change made by the restore.
  ASSERT_EQ(std::make_pair(32u, 16u), probe.WaitFrames(2));
  EXPECT_EQ(S_OK, h->put_Option(31, 0));
  EXPECT_TRUE(probe.Saw(evt::kFactory));
  EXPECT_TRUE(c.camera->started.load());
  EXPECT_EQ(std::make_pair(64u, 48u), probe.WaitFrames(6)) << "default resolution, no region";
  // Starts at a value other than the default, so the 0 below must have been written by the getter.
  uint32_t res = 9;
  EXPECT_EQ(S_OK, h->get_eSize(&res));
  EXPECT_EQ(0u, res);
}

}  // namespace
}  // namespace vantrel::test
