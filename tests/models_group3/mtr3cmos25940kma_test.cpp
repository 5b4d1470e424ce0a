// MTR3CMOS25940KMA on a simulated board: its writes against its
// documentation's: the start-up of each readout and sample width, the
// exposure with the burst's clocks, gain codes, line lengths from the
// bandwidth and the frame-rate bounds, windows, the sample-width switch,
// trigger modes, counts and resets, the stop and the open; frames carry the
// board's focus value and luminance, and the lens is set up unless the open
// says "disableaf".
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

#include "accessory/af_lens.h"
#include "camera/lens_control.h"
#include "models/group03/catalogue_rows.h"
#include "models_group3/af_6224_camera.h"
#include "usb/venreq.h"

namespace vantrel::test {
namespace mtr3cmos25940kma_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kUsb3Row = 0x1537, kUsb2Row = 0x1538;

// The full readout's window 6224 x 4168 from row 25, cropped from column
// 20 / 4.
// clang-format off
const sony::Rows kFullWindow = {Sen(0x0008, 25),  Sen(0x0009, 0),   Sen(0x000A, 0x70), Sen(0x000B, 0x10),
                                Brd(0xA200, 1556), Brd(0xA400, 4168), Brd(0xA600, 5),    Brd(0xA800, 43),
                                kBulk};
// clang-format on
const sony::Rows kFullCommon = {Sen(0x000E, 0x18), Sen(0x0027, 0x06), Sen(0x0028, 0x00), kBulk};

TEST(Mtr3cmos25940kma, StartUpByReadoutAndSampleWidth) {
  // 8 bits: packets of 1024 pixels, 6 whole and 5 sixteenths a row, 7 x 4168 a frame.
  ExpectAfStartUp(kUsb3Row, 0, NX_PIXELFORMAT_RAW8,
                  Join({kAfWake,
                        {Brd(0x0200, 0), Sen(0x0001, 0x00), Brd(0x2000, 1), Sen(0x0002, 0x54), kBulk},
                        kFullCommon,
                        {Brd(0x5A00, 0x0506), Brd(0x5C00, 29176), Brd(0x5E00, 0)},
                        kFullWindow,
                        {{'P', 0, 10}}}));
  // More bits: packets of 512 pixels, 12 whole and 10 sixteenths a row, 13 x 4168 a frame.
  ExpectAfStartUp(kUsb3Row, 0, NX_PIXELFORMAT_RAW16,
                  Join({kAfWake,
                        {Brd(0x0200, 1), Sen(0x0001, 0x00), Brd(0x2000, 0), Sen(0x0002, 0x80), kBulk},
                        kFullCommon,
                        {Brd(0x5A00, 0x0A0C), Brd(0x5C00, 54184), Brd(0x5E00, 0)},
                        kFullWindow,
                        {{'P', 0, 10}}}));
  // Binned 2: 3104 x 2084 from row 25, 2124 rows read, cropped from (0 + 8) / 4.
  // clang-format off
  ExpectAfStartUp(kUsb3Row, 1, NX_PIXELFORMAT_RAW8,
                  Join({kAfWake,
                        {Brd(0x0200, 0), Brd(0x2000, 2), Sen(0x0001, 0x05), kBulk, Brd(0x5A00, 0x0203),
                         Brd(0x5C00, 8336), Brd(0x5E00, 0), Sen(0x0008, 25), Sen(0x0009, 0), Sen(0x000A, 0x4C),
                         Sen(0x000B, 0x08), Brd(0xA200, 776), Brd(0xA400, 2084), Brd(0xA600, 2), Brd(0xA800, 23),
                         kBulk, {'P', 0, 10}}}));
  // clang-format on
  // Binned 3 on USB 2.0: 2064 x 1386 from row 27, 1426 rows read, cropped from (0 + 4) / 4.
  // clang-format off
  ExpectAfStartUp(kUsb2Row, 2, NX_PIXELFORMAT_RAW8,
                  Join({kAfWake,
                        {Brd(0x0200, 0), Brd(0x2000, 3), Sen(0x0001, 0x07), kBulk, Brd(0x5A00, 0x0102),
                         Brd(0x5C00, 4158), Brd(0x5E00, 0), Sen(0x0008, 27), Sen(0x0009, 0), Sen(0x000A, 0x92),
                         Sen(0x000B, 0x05), Brd(0xA200, 516), Brd(0xA400, 1386), Brd(0xA600, 1), Brd(0xA800, 23),
                         kBulk, {'P', 0, 10}}}));
  // clang-format on
  EXPECT_TRUE(Group03SimulatorOnly("mtr3cmos25940kma"));
}

// The start step: in video mode the frame memory flushed and the gate
// opened; in a trigger mode the gate closed, the trigger logic on and the
// stored source; the stream switched on last either way.
TEST(Mtr3cmos25940kma, StartStepByTriggerMode) {
  CmosCamera cam(kUsb3Row);
  StartedAt(cam, 0);
  EXPECT_EQ(S_OK, cam.Dev().StartStep());
  ExpectRows(AfWrites(cam), Join({kFlush, {Brd(0x0A00, 0xFFFF), Brd(0xEC00, 0), Brd(0xEE00, 1)}}));
  cam.Dev().triggerMode = 2;
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().StartStep());
  ExpectRows(AfWrites(cam), Join({{Brd(0x0A00, 0)}, kFlush, {Brd(0xEC00, 1), Brd(0xEC01, 5), Brd(0xEE00, 1)}}));
}

TEST(Mtr3cmos25940kma, StopAndOpen) {
  CmosCamera cam(kUsb3Row);
  StartedAt(cam, 0);
  cam.Clear();
  cam.Api()->StopCamera();
  ExpectRows(AfWrites(cam), {Brd(0x0A00, 0), Sen(0x0000, 0x01)});

  // The open polled the chip in 0xFFFF and read no version word; the FPGA
  // version is read from 0xFEFF when asked.
  CmosCamera fresh(kUsb3Row);
  ASSERT_EQ(S_OK, fresh.Impl()->EnsureOpen());
  const std::vector<uint16_t> reads = fresh.Reads(0x0A, 2);
  ASSERT_FALSE(reads.empty());
  EXPECT_EQ(0xFFFF, reads.front());
  for (uint16_t reg : reads) EXPECT_NE(0xFE00, reg);
  fresh.Clear();
  uint16_t version = 0;
  EXPECT_EQ(S_OK, fresh.Dev().GetFpgaVersion(&version));
  EXPECT_EQ((std::vector<uint16_t>{0xFEFF, 0xFEFF}), fresh.Reads(0x0A, 2));  // read twice, as every board read
  // The version byte 56 adds 0x20000 to the reload bit.
  EXPECT_EQ(0x20001u, fresh.Dev().GetCaps());

  // A board whose chip never answers 0x1291 fails the open.
  CmosCamera other(kUsb3Row, [](VsimConfig& c) { c.chipId = 0x1290; });
  ASSERT_NE(nullptr, other.handle);
  EXPECT_EQ(static_cast<HRESULT>(0x8007001Fu), other.Impl()->EnsureOpen());
}

// At full readout, 8 bits, on USB 3 at full bandwidth (line 1200) and 14.0
// frames a second: the frame of 720,000,000 / (1200 x 140) = 4285 lines,
// made even; the shutter counted in pairs of lines. Binned 2 (line 906,
// shortest frame 2084 + 56) counts single lines. One frame per trigger.
TEST(Mtr3cmos25940kma, ExposureByReadout) {
  // 60 lines: SHS (4286 - 60) / 2; the burst 1200 x (4286 + 4224).
  ExpectAfExposure(kUsb3Row, 0, 1000, AfExposureRows(2113, 4286, 72000, 5071200, 10212000));
  // 60000 lines stretch the frame to 60002 with the shortest shutter.
  ExpectAfExposure(kUsb3Row, 0, 1000000, AfExposureRows(1, 60002, 72000000, 2400, 77071200));
  // 79 lines of 906 clocks in a frame of 5676: SHS 5676 - 79.
  ExpectAfExposure(kUsb3Row, 1, 1000, AfExposureRows(5597, 5676, 71574, 5070882, 7081296));
  // The shortest exposure is two lines in pairs.
  ExpectAfExposure(kUsb3Row, 0, 1, AfExposureRows(2142, 4286, 2400, 5140800, 10212000));
}

// Code 4095 - 409500 / g in 0x0030-0x0033, the range in 0x002F with the
// conversion-gain bit, the readout setting in 0x004F.
TEST(Mtr3cmos25940kma, GainCodesAndConversionGain) {
  const auto rows = [](uint16_t code, uint8_t range, uint8_t readout) {
    // clang-format off
    return sony::Rows{Sen(0x0030, code & 0xFF), Sen(0x0031, (code >> 8) & 0x0F), Sen(0x0032, code & 0xFF),
                      Sen(0x0033, (code >> 8) & 0x0F), Sen(0x002F, range),        Sen(0x004F, readout),
                      kBulk};
    // clang-format on
  };
  struct Case {
    int32_t cg;
    uint16_t gain;
    sony::Rows rows;
  };
  const std::vector<Case> cases = {
      {0, 100, rows(0, 0x00, 0x00)},    {0, 199, rows(2038, 0x00, 0x00)}, {0, 200, rows(2048, 0x00, 0x02)},
      {0, 800, rows(3584, 0x10, 0x04)}, {1, 100, rows(0, 0x01, 0x00)},    {1, 800, rows(3584, 0x11, 0x04)},
  };
  CmosCamera cam(kUsb3Row);
  StartedAt(cam, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "cg " << c.cg << ", gain " << c.gain);
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_CG, c.cg));
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().SetExpoGain(c.gain));
    ExpectRows(AfWrites(cam), c.rows);
  }
  // The conversion-gain switch alone: the range of the pipeline's gain.
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().SetCG(1));
  ExpectRows(AfWrites(cam), {Sen(0x002F, 0x01)});
}

// The line length of full bandwidth by readout, link and sample width, at
// a percent of the bandwidth (even, at most 0xFFFE), the board's
// trigger-frame unit, and the highest frame rate, 720,000,000 / (shortest
// frame x line).
TEST(Mtr3cmos25940kma, LineLengthsAndFrameRates) {
  ExpectLineRates(
      {
          {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 100, 1200, 142},
          {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 33, 3636, 46},
          {kUsb3Row, 0, NX_PIXELFORMAT_RAW16, 100, 2496, 68},
          {kUsb2Row, 0, NX_PIXELFORMAT_RAW16, 100, 28800, 5},
          {kUsb2Row, 0, NX_PIXELFORMAT_RAW16, 1, 0xFFFE, 2},
          {kUsb2Row, 0, NX_PIXELFORMAT_RAW8, 100, 14400, 11},
          {kUsb3Row, 1, NX_PIXELFORMAT_RAW8, 100, 906, 371},
          {kUsb3Row, 1, NX_PIXELFORMAT_RAW16, 100, 1200, 280},
          {kUsb2Row, 1, NX_PIXELFORMAT_RAW8, 100, 4712, 71},
          {kUsb3Row, 2, NX_PIXELFORMAT_RAW16, 100, 780, 640},
          {kUsb2Row, 2, NX_PIXELFORMAT_RAW16, 100, 5904, 84},
      },
      [](const CmosCamera& cam) { return LastWrite(cam, 0x8000); });
  // The board's trigger-frame unit by link and sample width.
  for (const auto& [product, format, unit] :
       {std::tuple<uint16_t, int32_t, uint16_t>{kUsb3Row, NX_PIXELFORMAT_RAW8, 500},
        {kUsb3Row, NX_PIXELFORMAT_RAW16, 2000},
        {kUsb2Row, NX_PIXELFORMAT_RAW8, 6000},
        {kUsb2Row, NX_PIXELFORMAT_RAW16, 24000}}) {
    SCOPED_TRACE(testing::Message() << std::hex << product << std::dec << " format " << format);
    CmosCamera cam(product);
    StartedAt(cam, 0, format);
    EXPECT_EQ(S_OK, cam.Dev().SetBandwidth(100, false));
    EXPECT_EQ(unit, LastWrite(cam, 0xEC28));
  }
  // The lowest rate: 32764 lines at full bandwidth.
  CmosCamera cam(kUsb3Row);
  StartedAt(cam, 0);
  EXPECT_EQ(19u, cam.Dev().GetMinFrameRate());
}

TEST(Mtr3cmos25940kma, WindowRule) {
  ExpectNormalized(kUsb3Row, 0, {10, 10, 20, 20}, {0, 8, 32, 40});
  ExpectNormalized(kUsb3Row, 0, {0, 0, 0, 0}, {0, 0, 6224, 4168});
  // Near the far corner the minimum grows toward the frame's start.
  ExpectNormalized(kUsb3Row, 0, {6200, 4150, 6210, 4160}, {6192, 4128, 6224, 4160});
  ExpectNormalized(kUsb3Row, 2, {0, 0, 0, 0}, {0, 0, 2064, 1386});
}

// A region at binned 2: the sensor reads from row 2 y + 25, the board crops
// from the region's right edge counted from the frame's, (x + 8) / 4; then
// the bandwidth's packets and line again.
TEST(Mtr3cmos25940kma, RegionOfInterest) {
  CmosCamera cam(kUsb3Row);
  StartedAt(cam, 1);
  const RECT rect = {320, 200, 1920, 1000};
  cam.Dev().WriteRoi(&rect);
  // 1600 x 800: 36 sixteenths and 1 whole packet a row; x = 3104 - 1920 = 1184; y 200 -> 425.
  // clang-format off
  ExpectFromFirst(AfWrites(cam),
                  {Brd(0x5A00, 0x2401), Brd(0x5C00, 1600), Brd(0x5E00, 0), Sen(0x0008, 0xA9), Sen(0x0009, 0x01),
                   Sen(0x000A, 0x48), Sen(0x000B, 0x03), Brd(0xA200, 400), Brd(0xA400, 800), Brd(0xA600, 298),
                   Brd(0xA800, 23), kBulk, Brd(0x5A00, 0x2401), Brd(0x5C00, 1600), Brd(0x5E00, 0),
                   Brd(0x8000, 906), Brd(0xEC28, 500)},
                  false);
  // clang-format on
  // The shortest frame follows the region: 720,000,000 / ((800 + 56) x 906).
  EXPECT_EQ(928u, cam.Dev().GetMaxFrameRate());
}

// At full readout the sample width changes the readout program itself.
TEST(Mtr3cmos25940kma, SampleWidthSwitchAtFullReadout) {
  CmosCamera cam(kUsb3Row);
  StartedAt(cam, 0);
  cam.Pl().pixelFormat = NX_PIXELFORMAT_RAW16;
  cam.Dev().SetHighBitDepth(true);
  // clang-format off
  ExpectFromFirst(AfWrites(cam),
                  Join({{Sen(0x0001, 0x00), Brd(0x2000, 0), Sen(0x0002, 0x80), kBulk},
                        kFullCommon,
                        {Brd(0x5A00, 0x0A0C), Brd(0x5C00, 54184), Brd(0x5E00, 0)},
                        kFullWindow,
                        {Brd(0x0200, 1), Brd(0x5A00, 0x0A0C), Brd(0x5C00, 54184), Brd(0x5E00, 0),
                         Brd(0x5A00, 0x0A0C), Brd(0x5C00, 54184), Brd(0x5E00, 0), Brd(0x8000, 2496),
                         Brd(0xEC28, 2000)}}),
                  false);
  // clang-format on
  // Binned, only the width register, the packets and the line change.
  CmosCamera binned(kUsb3Row);
  StartedAt(binned, 2);
  binned.Pl().pixelFormat = NX_PIXELFORMAT_RAW16;
  binned.Dev().SetHighBitDepth(true);
  ExpectFromFirst(AfWrites(binned),
                  {Brd(0x0200, 1), Brd(0x5A00, 0x0204), Brd(0x5C00, 6930), Brd(0x5E00, 0), Brd(0x5A00, 0x0204),
                   Brd(0x5C00, 6930), Brd(0x5E00, 0), Brd(0x8000, 780), Brd(0xEC28, 2000)},
                  false);
}

// Trigger modes are applied between the legacy start-up steps 0 and 3; the
// gate 0x0A00 runs free in video mode and is closed before the trigger
// logic goes on.
TEST(Mtr3cmos25940kma, TriggerModes) {
  struct Case {
    uint8_t mode;
    sony::Rows rows;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {0, Join({{Legacy(0), {'P', 0, 10}}, kFlush, {Brd(0x0A00, 0xFFFF), Brd(0xEC00, 0)}, kFlush,
                {Legacy(3), {'P', 0, 10}}})},
      {1, Join({{Legacy(0), {'P', 0, 10}, Brd(0x0A00, 0)}, kFlush, {Brd(0xEC00, 1), Brd(0xEC01, 5)}, kFlush,
                {Legacy(3), {'P', 0, 10}}})},
      {2, Join({{Legacy(0), {'P', 0, 10}, Brd(0x0A00, 0)}, kFlush, {Brd(0xEC00, 1)}, kFlush,
                {Legacy(3), {'P', 0, 10}}})},
  };
  // clang-format on
  CmosCamera cam(kUsb3Row);
  StartedAt(cam, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    cam.Dev().triggerMode = c.mode;
    cam.Clear();
    cam.Dev().SetTriggerMode();
    ExpectRows(AfWrites(cam), c.rows);
  }
}

// Counts: 0xFFFF cancels (the gate runs free), 0 re-arms between the
// legacy steps, any other count is the burst, re-applies the exposure and
// pulses the software trigger only with the software source. The trigger
// state reset arms again only in a trigger mode.
TEST(Mtr3cmos25940kma, TriggerCountsAndReset) {
  CmosCamera cam(kUsb3Row);
  StartedAt(cam, 0);
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PRECISE_FRAMERATE, 140));
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_TRIGGER, 2));
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().Trigger(0xFFFF));
  ExpectRows(AfWrites(cam), Join({kFlush, {Brd(0x0A00, 0xFFFF), Brd(0xEC00, 0)}}));
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().Trigger(0));
  // clang-format off
  ExpectRows(AfWrites(cam), Join({{Legacy(0), {'P', 0, 10}}, kFlush, {Brd(0x0A00, 0xFFFF), Brd(0xEC00, 0),
                                   {'P', 0, 1}, Brd(0x0A00, 0)}, kFlush, {Brd(0xEC00, 1), {'P', 0, 1}}, kFlush,
                                  {Legacy(3), {'P', 0, 10}}}));
  // clang-format on

  // External source: the burst of 5 enters the exposure, no pulse.
  int32_t out = 0;
  ASSERT_EQ(S_OK, Nerilux_IoControl(cam.handle, 0, 14, 0, &out));  // source: input line 0
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().Trigger(5));
  std::vector<StampedRow> rows = AfWrites(cam);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(Brd(0xEC03, 5), rows.front().row);
  bool pulse = false, burst = false;
  for (const StampedRow& r : rows) {
    pulse = pulse || r.row.reg == 0xEC0A;
    burst = burst || r.row.reg == 0xEC25;
  }
  EXPECT_FALSE(pulse);
  EXPECT_TRUE(burst) << "the exposure is applied again with the burst";
  // The same 1 ms exposure with a burst of 5 takes 1200 x (4286 x 5 + 4224) clocks.
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().SetExpoTime(1000));
  ExpectRows(AfWrites(cam), AfExposureRows(2113, 4286, 72000, 5071200, 30784800));

  // The burst count set alone does the same; none is refused and writes nothing.
  cam.Clear();
  EXPECT_EQ(S_OK, Nerilux_IoControl(cam.handle, 0, 18, 3, &out));
  rows = AfWrites(cam);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(Brd(0xEC03, 3), rows.front().row);
  EXPECT_EQ(Brd(0xEC25, (1200 * (4286 * 3 + 4224)) & 0xFFFF), rows[rows.size() - 2].row);
  cam.Clear();
  EXPECT_EQ(E_INVALIDARG, Nerilux_IoControl(cam.handle, 0, 18, 0, &out));
  EXPECT_TRUE(AfWrites(cam).empty());

  // Software source: a pulse after the burst.
  ASSERT_EQ(S_OK, Nerilux_IoControl(cam.handle, 0, 14, 5, &out));
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().Trigger(2));
  ExpectEndsWith(AfWrites(cam), {Brd(0xEC0A, 0), Brd(0xEC0A, 1), Brd(0xEC0A, 0)});

  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().ResetTrigger());
  ExpectRows(AfWrites(cam), {Brd(0xB400, 0), Brd(0xB400, 1)});
  cam.Dev().triggerMode = 0;
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().ResetTrigger());
  ExpectRows(AfWrites(cam), {Brd(0xB400, 0)});
}

// Every frame brings the board's focus value and luminance with its frame
// number and time stamp.
TEST(Mtr3cmos25940kma, FramesCarryFocusValueAndLuminance) {
  CmosCamera cam(kUsb3Row, [](VsimConfig& c) { c.unpaced = 1; });
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 2));
  std::mutex mutex;
  std::condition_variable changed;
  uint32_t images = 0;
  struct Ctx {
    std::mutex* mutex;
    std::condition_variable* changed;
    uint32_t* images;
  } ctx{&mutex, &changed, &images};
  ASSERT_EQ(S_OK, Nerilux_StartPullModeWithCallback(
                      cam.handle,
                      [](uint32_t e, void* p) {
                        auto* c = static_cast<Ctx*>(p);
                        if (e != NX_EVENT_IMAGE) return;
                        std::lock_guard<std::mutex> lock(*c->mutex);
                        ++*c->images;
                        c->changed->notify_all();
                      },
                      &ctx));
  {
    std::unique_lock<std::mutex> lock(mutex);
    ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(20), [&] { return images > 0; }));
  }
  std::vector<uint8_t> pixels(size_t{2064} * 1386 * 3);
  NxFrameInfoV4 info{};
  ASSERT_EQ(S_OK, Nerilux_PullImageV4(cam.handle, pixels.data(), 0, 24, 0, &info));
  EXPECT_EQ(2064u, info.width);
  EXPECT_EQ(0x83u, info.flag & 0x83u);
  EXPECT_EQ(0x2540BE400ull, info.fv);
  EXPECT_EQ(1800u, info.lum);
  EXPECT_EQ(S_OK, Nerilux_Stop(cam.handle));
}

// The lens: after the open the camera object switches the lens ports on
// (0xF001 = 1, 0xF002 = 1) and makes its lens controller, unless the open
// says "disableaf".
TEST(Mtr3cmos25940kma, LensPortsUnlessDisabled) {
  // The port requests travel masked like every write; compared in that form.
  const auto ports = [](const CmosCamera& cam) {
    std::vector<uint16_t> out;
    for (const VsimRecord& r : cam.Records())
      if (r.kind == VSIM_RECORD_CONTROL && r.request == 0x94) {
        for (uint16_t port : {0xF001, 0xF002}) {
          const VenReqSetup s = Masked({0, 0x94, 1, port}, cam.Dev().maskWord);
          if (r.value == s.value && r.index == s.index) out.push_back(port);
        }
      }
    return out;
  };
  SetLensFactory(&MakeAfLens);  // as the library does when it is loaded
  CmosCamera cam(kUsb3Row);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  EXPECT_EQ((std::vector<uint16_t>{0xF001, 0xF002}), ports(cam));
  EXPECT_NE(nullptr, cam.Impl()->afLens);

  VsimConfig config;
  vsim_default_config(kUsb3Row, &config);
  const int id = vsim_add(&config);
  char text[96];
  std::snprintf(text, sizeof text, "\\\\?\\usb#vid_0547&pid_%04x#sim%04d;disableaf=1", kUsb3Row, id);
  const std::string narrow(text);
  const HNerilux h = Nerilux_Open(std::u16string(narrow.begin(), narrow.end()).c_str());
  ASSERT_NE(nullptr, h);
  BaseImpl* impl = static_cast<BaseImpl*>(reinterpret_cast<ICam*>(h));
  EXPECT_EQ(S_OK, impl->EnsureOpen());
  EXPECT_EQ(nullptr, impl->afLens);
  std::vector<VsimRecord> records(vsim_transcript(id, nullptr, 0));
  records.resize(vsim_transcript(id, records.data(), static_cast<uint32_t>(records.size())));
  for (const VsimRecord& r : records) EXPECT_FALSE(r.kind == VSIM_RECORD_CONTROL && r.request == 0x94);
  impl->Delete();
  vsim_unplug(id);
  SetLensFactory(nullptr);
}

}  // namespace mtr3cmos25940kma_test
}  // namespace vantrel::test
