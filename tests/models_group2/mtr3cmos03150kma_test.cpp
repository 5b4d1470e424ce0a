// MTR3CMOS03150KMA on a simulated board: its writes against its
// documentation's: the bring-up in both readout modes, the exposure with the
// board's timing (and the strobe delays the host set, kept across exposure
// writes), the trigger offset, line lengths from the bandwidth, the window
// mirrored at full resolution only, the trigger switch and the temperature.
#include "io_board_7425_rows.h"

namespace vantrel::test {
namespace mtr3cmos03150kma_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kUsb3Row = 0x157A, kUsb2Row = 0x157B;
const sony::Row kHold = Br(0x02F8, 1), kRelease = Br(0x02F8, 0);
using board7425::ExpectBandwidthRows;
using board7425::FrameSlots8;
using board7425::kBulk;
using board7425::kFlush;

// The frame memory for 8-bit frames of w x h: its slots, then the packet
// rows from w x h / 16 + 4.
sony::Rows FrameMemory8(uint32_t w, uint32_t h) {
  const uint32_t t = w * h / 16 + 4;
  return Join({FrameSlots8(w, h),
               {{'B', 0x5A00, static_cast<uint16_t>(t % 64 << 8)}, {'B', 0x5C00, static_cast<uint16_t>(t / 64)}}});
}
// The line length in one bulk list, held.
sony::Rows LineLength(uint16_t line) {
  return {kHold, Br(0x02D8, line & 0xFF), Br(0x02D9, line >> 8), kRelease, kBulk};
}

TEST(Mtr3cmos03150kma, OpenReadsChipThenVersion) { board7425::ExpectOpenWithoutVersionByte(kUsb3Row, 0x30000043); }

TEST(Mtr3cmos03150kma, StartUpTranscript) {
  // clang-format off
  const sony::Rows expected = Join({
      {{'B', 0x1002, 0x0001}, {'B', 0x0200, 0},
       // The first two programs as far as they are known, then the third.
       Br(0x0214, 0x2B), Br(0x0215, 0xD3), Br(0x0216, 0xB0), Br(0x0217, 0x02), Br(0x0218, 0x08), Br(0x0219, 0x01),
       Br(0x2BC2, 0x45), Br(0x2BC3, 0x02), Br(0x2BCC, 0x00), kBulk,
       Br(0x0400, 0x11), Br(0x04B6, 0x3A), Br(0x0512, 0x39), Br(0x0630, 0x01), Br(0x35CC, 0), Br(0x35D0, 0),
       Br(0x35D4, 0), Br(0x35DC, 0), kBulk,
       Br(0x0206, 0x00), Br(0x02DC, 0x00), Br(0x0400, 0x11), Br(0x0404, 0x02), Br(0x043D, 0x00), Br(0x0600, 0x00),
       Br(0x0630, 0x01), Br(0x07B4, 0x80), Br(0x07B5, 0x00), Br(0x0B04, 0x02), Br(0x2572, 0x1F), Br(0x2613, 0x8F),
       kBulk,
       // Full-resolution mode.
       Br(0x023C, 0x00), Br(0x02D0, 0x10), Br(0x02D1, 0x08), Br(0x02D2, 0x10), Br(0x02D3, 0x08), Br(0x02E2, 0x0D),
       Br(0x02E3, 0x1D), Br(0x02E5, 0x01), Br(0x043C, 0x0F), Br(0x043E, 0x1C), Br(0x0721, 0x1A), Br(0x0746, 0x06),
       Br(0x08A8, 0x0D), Br(0x08A9, 0x16), Br(0x08E2, 0x09), Br(0x08E3, 0x12), {'B', 0x0400, 0}, kBulk,
       // The whole window: 2080 x 1552 on the sensor, 512 x 4 by 1536 on the board.
       kHold, Br(0x0304, 0x03), Br(0x0320, 0), Br(0x0321, 0), Br(0x0322, 0), Br(0x0323, 0), Br(0x0324, 0x20),
       Br(0x0325, 0x08), Br(0x0326, 0x10), Br(0x0327, 0x06), kRelease, {'B', 0x0800, 512}, {'B', 0x0900, 1536},
       {'B', 0x0A00, 4}, {'B', 0x0B00, 48}, kBulk},
      FrameMemory8(2048, 1536), FrameMemory8(2048, 1536), LineLength(812), kFlush,
      // Out of standby, the stream started.
      {{'B', 0x1002, 0x0000}, {'B', 0x1002, 0x1000}, {'B', 0xEC32, 1}, {'B', 0xEE00, 1}, kBulk},
      kFlush,
  });
  // clang-format on
  CmosCamera cam(kUsb3Row);
  ExpectStartUp(cam, expected);
  ExpectStop(cam, {{'B', 0x1002, 0x0001}});
}

// Started in trigger mode, the sensor waits for triggers once the stream
// runs: its trigger switch, no mixed trigger, the software source.
TEST(Mtr3cmos03150kma, StartUpInTriggerMode) {
  CmosCamera cam(kUsb3Row);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  cam.Dev().triggerMode = 1;
  // clang-format off
  ExpectStartUp(cam,
                Join({{{'B', 0x1002, 0x0000}, {'B', 0x1002, 0x1000}, {'B', 0xEC32, 1}, {'B', 0xEE00, 1}, kBulk,
                       {'P', 0, 20}, {'B', 0x1002, 0x0001}, {'B', 0x1002, 0x1001}, kHold, Br(0x0600, 0x0A),
                       kRelease, {'B', 0x1002, 0x0000}, {'B', 0xEC00, 1}, {'B', 0x1002, 0x1000}, kBulk,
                       {'B', 0xEC29, 0}, {'B', 0xEC01, 5}},
                      kFlush}));
  // clang-format on
}

// Binned, the board crops what the sensor sends: no sensor window.
TEST(Mtr3cmos03150kma, BinnedStartUp) {
  // clang-format off
  const sony::Rows expected = Join({
      {Br(0x023C, 0x08), Br(0x02D0, 0x08), Br(0x02D1, 0x04), Br(0x02D2, 0x08), Br(0x02D3, 0x04), Br(0x02E2, 0x11),
       Br(0x02E3, 0x27), Br(0x02E5, 0x02), Br(0x043C, 0x0B), Br(0x043E, 0x14), Br(0x0721, 0x0E), Br(0x0746, 0x03),
       Br(0x08A8, 0x11), Br(0x08A9, 0x1D), Br(0x08E2, 0x0C), Br(0x08E3, 0x17), {'B', 0x0400, 1}, kBulk,
       Br(0x0304, 0x00), {'B', 0x0800, 256}, {'B', 0x0900, 768}, {'B', 0x0A00, 2}, {'B', 0x0B00, 24}, kBulk},
      FrameMemory8(1024, 768), FrameMemory8(1024, 768), LineLength(620),
  });
  // clang-format on
  CmosCamera cam(kUsb3Row);
  ExpectStartUp(cam, expected, 1, false);
}

// 2000 us at line 812 and 53.0 frames a second in video mode: offset 2 us,
// 1998 x 74.25 / 812 + 0.5 = 183 lines in a frame of 742,500,000 / 430,360
// = 1725, shutter 1542; 99,900 ticks; readout 812 x 50 x 2218 / 74.25 =
// 1,212,805 ticks; loop 18,867 x 50 = 943,350. Longer than the frame,
// 1,000,000 us: 91,441 lines, frame 91,489, shutter 48.
TEST(Mtr3cmos03150kma, ExposureTiming) {
  const sony::Rows timing = {{'B', 0xEC0C, 0x12}, {'B', 0xEC25, 0x8185}, {'B', 0xEC35, 0x0E}, {'B', 0xEC36, 0x64F6}};
  const sony::Rows noStrobe = {{'B', 0xEC1C, 0}, {'B', 0xEC1D, 0}, {'B', 0xEC20, 0}, {'B', 0xEC21, 0}};
  // clang-format off
  ExpectExposureWrites(
      kUsb3Row, 9,
      {{"within the frame", 530, 2000,
        Join({{kHold, Br(0x0440, 0x06), Br(0x0441, 0x06), Br(0x0442, 0), Br(0x02D4, 0xBD), Br(0x02D5, 0x06),
               Br(0x02D6, 0), kRelease, {'B', 0xEC05, 1}, {'B', 0xEC06, 0x863C}, {'B', 0xEC26, 100}},
              timing, {{'B', 0xEC30, 0}, {'B', 0xEC31, 1542}, kBulk}, noStrobe})},
       {"longer than the frame", 530, 1000000,
        Join({{kHold, Br(0x0440, 48), Br(0x0441, 0), Br(0x0442, 0), Br(0x02D4, 0x61), Br(0x02D5, 0x65),
               Br(0x02D6, 0x01), kRelease, {'B', 0xEC05, 0x2FA}, {'B', 0xEC06, 0xF01C}, {'B', 0xEC26, 100}},
              timing, {{'B', 0xEC30, 0}, {'B', 0xEC31, 48}, kBulk}, noStrobe})}});
  // clang-format on
}

// In trigger mode the exposure counts from the sensor's delay, 812 x 13 /
// 74.25 + 1.55 = 143 us at full resolution: 100 us leaves 99 of it and 1
// us of exposure. The strobe delay the host set (500 us, 25,000 ticks)
// survives the exposure write.
TEST(Mtr3cmos03150kma, TriggerOffsetAndKeptStrobeDelay) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_TRIGGER, 1));
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PRECISE_FRAMERATE, 300));
  int32_t out = 0;
  ASSERT_EQ(S_OK, Nerilux_IoControl(cam.handle, 0, 36, 500, &out));  // strobe delay
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().SetExpoTime(100));
  // Frame 742,500,000 / (300 x 812) = 3048, one line of exposure.
  // clang-format off
  ExpectRows(SonyWrites(cam),
             {kHold, Br(0x0440, 0xE7), Br(0x0441, 0x0B), Br(0x0442, 0), Br(0x02D4, 0xE8), Br(0x02D5, 0x0B),
              Br(0x02D6, 0), kRelease, {'B', 0xEC05, 0}, {'B', 0xEC06, 50}, {'B', 0xEC26, 4950},
              {'B', 0xEC0C, 0x12}, {'B', 0xEC25, 0x8185}, {'B', 0xEC35, 0x19}, {'B', 0xEC36, 0x6E5A},
              {'B', 0xEC30, 0}, {'B', 0xEC31, 3047}, kBulk, {'B', 0xEC1C, 0}, {'B', 0xEC1D, 25000},
              {'B', 0xEC20, 0}, {'B', 0xEC21, 0}});
  // clang-format on
  // The sequencer counts from the same offset: 1000 us is 857 us of exposure.
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().SetSequencerExpoTime(2, 1000));
  ExpectRows(SonyWrites(cam), {{'B', 0xEC52, 2}, {'B', 0xEC44, 0}, {'B', 0xEC46, 42850}, kBulk});
}

TEST(Mtr3cmos03150kma, LineLengthFromTheBandwidth) {
  ExpectBandwidthRows({
      {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 100, LineLength(812)},
      {kUsb3Row, 1, NX_PIXELFORMAT_RAW8, 100, LineLength(620)},
      {kUsb3Row, 1, NX_PIXELFORMAT_RAW12, 45, LineLength(1378)},  // 1377 made even
      {kUsb2Row, 0, NX_PIXELFORMAT_RAW8, 100, LineLength(4244)},
      {kUsb2Row, 1, NX_PIXELFORMAT_RAW12, 100, LineLength(3856)},
      {kUsb2Row, 0, NX_PIXELFORMAT_RAW12, 1, LineLength(0xFFFE)},  // 848,800 kept in 16 bits
  });
}

// At full resolution the sensor's column start counts from the right edge:
// {0, 0, 1000, 500} starts at 2048 - 1000 = 1048; binned, the board crops
// from the left, 2 words and 24 lines in.
TEST(Mtr3cmos03150kma, WindowMirroredAtFullResolutionOnly) {
  // clang-format off
  ExpectWindowWrites(kUsb3Row, 0, RECT{0, 0, 1000, 500},
                     {kHold, Br(0x0304, 0x03), Br(0x0320, 0x18), Br(0x0321, 0x04), Br(0x0322, 0), Br(0x0323, 0),
                      Br(0x0324, 0x08), Br(0x0325, 0x04), Br(0x0326, 0x04), Br(0x0327, 0x02), kRelease,
                      {'B', 0x0800, 250}, {'B', 0x0900, 500}, {'B', 0x0A00, 4}, {'B', 0x0B00, 48}, kBulk});
  // clang-format on
  // clang-format off
  ExpectWindowWrites(kUsb3Row, 1, RECT{16, 8, 528, 264},
                     {Br(0x0304, 0x00), {'B', 0x0800, 128}, {'B', 0x0900, 256}, {'B', 0x0A00, 6}, {'B', 0x0B00, 32},
                      kBulk});
  // clang-format on
  // 16 x 8 alignment, at least 256 x 32.
  ExpectNormalized(kUsb3Row, 0, RECT{20, 5, 100, 20}, RECT{16, 0, 272, 32});
  ExpectNormalized(kUsb3Row, 0, RECT{1900, 1500, 2000, 1520}, RECT{1744, 1488, 2000, 1520});  // grown inwards
  ExpectNormalized(kUsb3Row, 1, RECT{0, 0, 0, 0}, RECT{0, 0, 1024, 768});
}

// Into trigger mode the sensor goes to standby, takes its trigger register
// and leaves standby; a re-armed trigger waits 50 ms between the count and
// the switch; a burst in software mode is released by a pulse.
TEST(Mtr3cmos03150kma, TriggerSwitchAndCounts) {
  auto sensorTrigger = [](uint8_t on) {
    // clang-format off
    return sony::Rows{{'B', 0x1002, 0x0001}, {'B', 0x1002, 0x1001}, kHold,           Br(0x0600, on ? 0x0A : 0x00),
                      kRelease,              {'B', 0x1002, 0x0000}, {'B', 0xEC00, on}, {'B', 0x1002, 0x1000},
                      kBulk};
    // clang-format on
  };
  const sony::Rows pulse = {{'B', 0xEC0A, 0}, {'B', 0xEC0A, 1}, {'B', 0xEC0A, 0}, kBulk};
  // clang-format off
  ExpectTriggerCounts(
      kUsb3Row,
      {{"re-armed", 1, -1, 0,
        Join({{{'Z', 0, 1}, {'P', 0, 10}}, sensorTrigger(0), {{'B', 0xEC03, 1}, {'P', 0, 50}}, sensorTrigger(1),
              kFlush, {{'Z', 0, 0}}})},
       {"burst of 3", 1, -1, 3, Join({{{'B', 0xEC03, 3}}, pulse})},
       {"external, no pulse", 2, 0, 3, {{'B', 0xEC03, 3}}},
       {"endless", 2, 0, 0xFFFF, {{'B', 0xEC03, 0xFFFF}}}});
  // clang-format on
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  cam.Clear();
  cam.Dev().triggerMode = 1;
  cam.Dev().SetTriggerMode();
  ExpectFromFirst(SonyWrites(cam), Join({{{'Z', 0, 1}, {'P', 0, 10}}, sensorTrigger(1), {{'B', 0xEC01, 5}}}), false);
}

// The sensor's thermometer latched, its count read from 0x1454: 100 is
// 100 / 0.12439 - 500 = 303.9, reported as 303 tenths.
TEST(Mtr3cmos03150kma, Temperature) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  ASSERT_EQ(1, vsim_set_register(cam.id, 0x1454, 100));
  cam.Clear();
  int16_t tenths = 0;
  EXPECT_EQ(S_OK, cam.Dev().GetTemperature(&tenths));
  EXPECT_EQ(303, tenths);
  ExpectRows(SonyWrites(cam), {{'B', 0x1007, 0x9601}});
}

}  // namespace mtr3cmos03150kma_test
}  // namespace vantrel::test
