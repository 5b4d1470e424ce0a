// MTR3CMOS11590KPA on a simulated board: its writes against its
// documentation's: the start-up's programs (as far as they are known), the
// four readout modes' programs and windows, line lengths by speed, link and
// depth, exposure with its frame length and shutter (and the global-reset
// shutter), gain, black level and conversion gain, trigger modes, counts
// and bursts, the sequencer, the gamma table, stills and stop.
#include "models/group03/catalogue_rows.h"
#include "models_group3/bridge_rows.h"
#include "usb/io_usb.h"

namespace vantrel::test {
namespace mtr3cmos11590kpa_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

// The USB 2.0 row is opened only in the line-length table, where readout 0 in RAW8 at speed 0
// takes 39600 against 3600 on the USB 3.0 row.
constexpr uint16_t kUsb3Row = 0x156C, kUsb2Row = 0x156D;

// The parameter is 64 bits wide so that products and shifted clock counts pass through uncut. Hi
// masks as well as shifts, so bits from 32 up need a third word, Lo(v >> 32). The frame size
// 11,595,520 splits into Hi 176 and Lo 0xEF00.
constexpr uint16_t Lo(uint64_t v) { return static_cast<uint16_t>(v & 0xFFFF); }
constexpr uint16_t Hi(uint64_t v) { return static_cast<uint16_t>((v >> 16) & 0xFFFF); }
constexpr sony::Row S(uint16_t reg, uint16_t value) { return {'S', reg, value}; }
// Stands in a list where writes occur that the test does not spell out, such as the speed and
// exposure sent again before the sensor leaves standby.
constexpr sony::Row kAny = {'U', 0, 0};
// The two differ only in the value, 1 to pause and 0 to resume. Their place matters: the flushes
// of a trigger-mode switch belong between them.
constexpr sony::Row kPause = {'Z', 0, 1}, kResume = {'Z', 0, 0};

// The board's frame memory flushed: its strobe around a FIFO reset.
const sony::Rows kMemoryFlush = {Brd(0xB200, 1), {'P', 0, 1}, {'R', 0, 0}, {'P', 0, 30}, Brd(0xB200, 0), {'P', 0, 1}};

// Gives the tests the USB state they read or set behind the API (reg03, triggerSource). The
// camera's io has to be a CIoUsb, as the result of the cast is dereferenced at once.
CIoUsb& Io(const CmosCamera& cam) { return *dynamic_cast<CIoUsb*>(cam.Impl()->io); }

// The mode programs from their first sensor row on: 0x3004 to 0x3ED1 by
// readout mode, then the whole window of that mode.
struct ModeCase {
  // Serves twice: as the resolution to open and start at, and as the value of the 0x0400 write
  // after which the comparison begins.
  uint32_t res;
  int32_t format;
  // Begins at 0x3004, just after the mode register's write. It may stop early: the RAW14 case of
  // mode 0 ends with the shared tail and leaves the window out.
  sony::Rows rows;
};

// Checks what the open reads and that the camera can do without a one-byte read under request
// 0x10.
TEST(Mtr3cmos11590kpa, OpensOnItsChipWithoutTheVersionByte) {
  CmosCamera cam(kUsb3Row);
  // Has to stop the test here, because the steps below go through the opened camera.
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ExpectOpenReads(cam, 0xFF00, 0xFE00, cam.config.boardVersion);
  // Without this line an extra version read would go unnoticed, since the check above looks at the
  // reads it names.
  EXPECT_TRUE(cam.Reads(0x10, 1).empty());
  // Masked with the expected value itself: a missing bit fails, further capability bits do not.
  EXPECT_EQ(0x30040443u, cam.Dev().GetCaps() & 0x30040443u);
  // Its fixed sensor set-up is known only in part.
  EXPECT_TRUE(Group03SimulatorOnly("MTR3CMOS11590KPA"));
}

// Compares a whole video-mode start with one joined list, in order. The window rows carry sums
// split into bytes: the column end 4128 + 136 = 4264 = 0x10A8 goes out as 0xA8 to 0x3038 and 0x10
// to 0x3039, and 2808 + 54 = 2862 = 0x0B2E as 0x2E and 0x0B to 0x3130 and 0x3131.
TEST(Mtr3cmos11590kpa, StartUpTranscript) {
  CmosCamera cam(kUsb3Row);
  // Resolution and format decide much of the list: RAW8 gives 0x0200 = 0 and 0x3005 = 0x06, where
  // the same readout in RAW14 takes 0x0B.
  OpenedAt(cam, 0, NX_PIXELFORMAT_RAW8);
  // clang-format off
  const sony::Rows expected = Join({
      // The row's conversion gain is the high one: 0x3092 = 1.
      {Brd(0x0400, 0), Brd(0x0200, 0), S(0x3000, 0x13), S(0x3033, 0x10), S(0x303C, 0x01), S(0x3092, 1), kBulk,
       S(0x31E8, 0x20), S(0x31E9, 0x01), S(0x3122, 0x02), S(0x3129, 0x90), S(0x312A, 0x02), S(0x311F, 0x00),
       S(0x3123, 0x00), S(0x3124, 0x00), S(0x3125, 0x01), S(0x3127, 0x02), S(0x312D, 0x02), kBulk,
       S(0x3000, 0x12), S(0x3A43, 0x00), S(0x310B, 0x00), S(0x3008, 0x00), S(0x3019, 0x00), S(0x3042, 0x00),
       S(0x3043, 0x00), kBulk,
       // The fixed set-up's known rows.
       S(0x3047, 0x01), S(0x304E, 0x0B), S(0x304F, 0x24), S(0x3146, 0x00), S(0x382B, 0x68), S(0x3C00, 0x01),
       S(0x3C01, 0x01), S(0x3142, 0x5F), S(0x3143, 0x00), kBulk,
       // Readout mode 0 at 8 bits.
       Brd(0x0400, 0), S(0x3004, 0x00), S(0x3005, 0x06), S(0x3006, 0x00), S(0x3007, 0xA0), S(0x3030, 0x77),
       S(0x3068, 0x1A), S(0x3069, 0x00), S(0x3080, 0x01), S(0x3081, 0x01), S(0x30A8, 0x02), S(0x357F, 0x0C),
       S(0x3580, 0x0A), S(0x3581, 0x08), S(0x3583, 0x72), S(0x3600, 0x7D), S(0x3601, 0x00), S(0x3846, 0x00),
       S(0x3847, 0x00), S(0x384A, 0x00), S(0x384B, 0x00), S(0x3E7E, 0x00), S(0x3E7F, 0x08), S(0x3ED0, 0x60),
       S(0x3ED1, 0x10), kBulk,
       // Its whole window: columns 48 to 4128 + 136, rows from 1, 2808 + 54 and + 46.
       S(0x3034, 0x00), S(0x3035, 0x01), S(0x3036, 0x30), S(0x3037, 0x00), S(0x3038, 0xA8), S(0x3039, 0x10),
       S(0x30DD, 0x01), S(0x30E0, 0x01), S(0x30E1, 0x00), S(0x30DE, 0x00), S(0x30DF, 0x00), S(0x30E2, 0x00),
       S(0x312F, 0x08), S(0x3130, 0x2E), S(0x3131, 0x0B), S(0x3132, 0x26), S(0x3133, 0x0B), Brd(0x0800, 1032),
       Brd(0x0900, 2808), Brd(0x0A00, 2), Brd(0x0B00, 15), kBulk,
       // The speed and exposure again; then out of standby.
       kAny, S(0x3000, 0x02), S(0x35E5, 0x92), S(0x35E5, 0x9A), S(0x3033, 0x10), S(0x3000, 0x00), kBulk,
       // The board's processor; the stream let go.
       kAny, Brd(0xEC00, 0)},
      kMemoryFlush,
      {Brd(0x0100, 0xFFFF), Brd(0xEE00, 1)},
  });
  // clang-format on
  ExpectStartUp(cam, expected);
}

// Started in trigger mode the stream is held for triggers between the
// board's pause requests.
TEST(Mtr3cmos11590kpa, StartUpInTriggerMode) {
  CmosCamera cam(kUsb3Row);
  OpenedAt(cam, 0, NX_PIXELFORMAT_RAW8);
  // Put between the open and the start, so the start itself has to arm the board. Its gate 0xEC00
  // is first closed and opened again only after two memory flushes; 0xEE00 = 1 comes last, after
  // the pause has ended.
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_TRIGGER, 1));
  // clang-format off
  ExpectStartUp(cam,
                Join({{kPause, Brd(0xEC00, 0)}, kMemoryFlush,
                      {Brd(0x0100, 0xFFFF), {'P', 0, 50}, kPause, {'P', 0, 10}, Brd(0x0100, 0)}, kMemoryFlush,
                      {Brd(0xEC00, 1), Brd(0xEC01, 5)}, kMemoryFlush,
                      {{'P', 0, 50}, kResume, {'P', 0, 10}, kResume, Brd(0xEE00, 1)}}),
                0, true);
  // clang-format on
}

// Starts a new camera for each case and compares from the point where the readout mode's program
// begins. Mode 0 is taken in RAW14 because the start-up transcript covers it in RAW8. The window
// sums appear as bytes: 4096 + 128 = 0x1080, 2160 + 24 = 0x0888, and for the binned mode 2048 + 80
// = 0x0850 and 1080 + 20 = 0x044C.
TEST(Mtr3cmos11590kpa, ReadoutModeProgramsAndWindows) {
  // clang-format off
  const sony::Rows tail = {S(0x3846, 0), S(0x3847, 0), S(0x384A, 0), S(0x384B, 0), S(0x3E7E, 0), S(0x3E7F, 0x08),
                           S(0x3ED0, 0x60), S(0x3ED1, 0x10), kBulk};
  // clang-format on
  // clang-format off
  const ModeCase cases[] = {
      {0, NX_PIXELFORMAT_RAW14,
       Join({{S(0x3004, 0x00), S(0x3005, 0x0B), S(0x3006, 0x00), S(0x3007, 0xA0), S(0x3030, 0x77), S(0x3068, 0x44),
              S(0x3069, 0x00), S(0x3080, 0x00), S(0x3081, 0x01), S(0x30A8, 0x03), S(0x357F, 0x0A), S(0x3580, 0x09),
              S(0x3581, 0x07), S(0x3583, 0x51), S(0x3600, 0x90), S(0x3601, 0x00)},
             tail})},
      // 4096 x 2160: columns 48 to 4096 + 128, rows from 0, 2160 + 24 and + 16.
      {1, NX_PIXELFORMAT_RAW8,
       Join({{S(0x3004, 0x1A), S(0x3005, 0x06), S(0x3006, 0x00), S(0x3007, 0xA0), S(0x3030, 0x77), S(0x3068, 0x1A),
              S(0x3069, 0x00), S(0x3080, 0x00), S(0x3081, 0x01), S(0x30A8, 0x02), S(0x357F, 0x0C), S(0x3580, 0x0A),
              S(0x3581, 0x08), S(0x3583, 0x72), S(0x3600, 0x90), S(0x3601, 0x00)},
             tail,
             {S(0x3034, 0x00), S(0x3035, 0x01), S(0x3036, 0x30), S(0x3037, 0x00), S(0x3038, 0x80), S(0x3039, 0x10),
              S(0x30DD, 0x01), S(0x30E0, 0x00), S(0x30E1, 0x00), S(0x30DE, 0x00), S(0x30DF, 0x00), S(0x30E2, 0x00),
              S(0x312F, 0x08), S(0x3130, 0x88), S(0x3131, 0x08), S(0x3132, 0x80), S(0x3133, 0x08),
              Brd(0x0800, 1024), Brd(0x0900, 2160), Brd(0x0A00, 7), Brd(0x0B00, 11), kBulk}})},
      // 2048 x 1080 binned: columns 0 to 2048 + 80, 1080 + 20, + 16 in one byte.
      {2, NX_PIXELFORMAT_RAW8,
       Join({{S(0x3004, 0x0A), S(0x3005, 0x26), S(0x3006, 0x00), S(0x3007, 0xA1), S(0x3030, 0x33), S(0x3034, 0x00),
              S(0x3035, 0x01), S(0x3036, 0x30), S(0x3037, 0x00), S(0x3038, 0x80), S(0x3039, 0x10), S(0x30E2, 0x03),
              S(0x312F, 0x04), S(0x3130, 0x4C), S(0x3131, 0x04), S(0x3132, 0x48), S(0x3133, 0x04), S(0x3068, 0x1A),
              S(0x3069, 0x00), S(0x3080, 0x00), S(0x3081, 0x00), S(0x30A8, 0x02), S(0x30DD, 0x00), S(0x357F, 0x0C),
              S(0x3580, 0x0A), S(0x3581, 0x08), S(0x3583, 0x72), S(0x3600, 0x90), S(0x3601, 0x00)},
             tail,
             {S(0x3034, 0x00), S(0x3035, 0x00), S(0x3036, 0x00), S(0x3037, 0x00), S(0x3038, 0x50), S(0x3039, 0x08),
              S(0x30DD, 0x01), S(0x30E0, 0x00), S(0x30E1, 0x00), S(0x30DE, 0x00), S(0x30DF, 0x00), S(0x30E2, 0x03),
              S(0x312F, 0x04), S(0x3130, 0x4C), S(0x3131, 0x04), S(0x3132, 0x48), Brd(0x0800, 512), Brd(0x0900, 1080),
              Brd(0x0A00, 8), Brd(0x0B00, 11), kBulk}})},
      // 1360 x 720: 0x30DD right after 0x30E2; the board's window alone.
      {3, NX_PIXELFORMAT_RAW8,
       Join({{S(0x3004, 0x4F), S(0x3005, 0x35), S(0x3006, 0x00), S(0x3007, 0xA0), S(0x3030, 0x77), S(0x3034, 0x00),
              S(0x3035, 0x01), S(0x3036, 0x30), S(0x3037, 0x00), S(0x3038, 0x80), S(0x3039, 0x10), S(0x30E2, 0x05),
              S(0x30DD, 0x00), S(0x312F, 0x04), S(0x3130, 0xE4), S(0x3131, 0x02), S(0x3132, 0xE0), S(0x3133, 0x02),
              S(0x3068, 0x44), S(0x3069, 0x00), S(0x3080, 0x00), S(0x3081, 0x01), S(0x30A8, 0x02), S(0x357F, 0x0C),
              S(0x3580, 0x0A), S(0x3581, 0x0A), S(0x3583, 0x75), S(0x3600, 0x90), S(0x3601, 0x00)},
             tail, {Brd(0x0800, 340), Brd(0x0900, 720), Brd(0x0A00, 4), Brd(0x0B00, 11), kBulk}})},
  };
  // clang-format on
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "res " << c.res << ", format " << c.format);
    CmosCamera cam(kUsb3Row);
    OpenedAt(cam, c.res, c.format);
    // Drops the records of the open, so that the search below counts mode-register writes from the
    // start alone.
    cam.Clear();
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(c.res));
    // The readout mode's program: after the second write of its mode
    // register (the first list's is the first).
    const std::vector<StampedRow> rows = SonyWrites(cam);
    size_t at = 0;
    // The count rises only on a matching row, as && skips it otherwise. The break leaves the index
    // on the second match; with fewer than two matches it ends at rows.size().
    for (int seen = 0; at < rows.size(); ++at)
      if (rows[at].row == Brd(0x0400, static_cast<uint16_t>(c.res)) && ++seen == 2) break;
    // Tells a found program from a loop that ran out, before the index is moved on and used.
    ASSERT_LT(at, rows.size());
    // Steps over the 0x0400 write itself, since the expected rows start with the sensor row after
    // it.
    ++at;
    ExpectRows(rows, c.rows, &at);
  }
}

// The line length of a speed by link, readout mode and depth, with the
// sensor's own line value under its hold.
TEST(Mtr3cmos11590kpa, LineLengthsBySpeed) {
  // clang-format off
  ExpectLineTimes(
      {
          {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 0, 3600},    {kUsb3Row, 0, NX_PIXELFORMAT_RAW14, 0, 7200},
          {kUsb3Row, 1, NX_PIXELFORMAT_RAW8, 1, 1800},    {kUsb3Row, 2, NX_PIXELFORMAT_RAW14, 2, 640},
          {kUsb3Row, 3, NX_PIXELFORMAT_RAW8, 2, 458},     {kUsb2Row, 0, NX_PIXELFORMAT_RAW8, 0, 39600},
          {kUsb2Row, 1, NX_PIXELFORMAT_RAW14, 1, 33600},  {kUsb2Row, 2, NX_PIXELFORMAT_RAW14, 0, 18000},
          {kUsb2Row, 3, NX_PIXELFORMAT_RAW8, 2, 1500},    {kUsb2Row, 1, NX_PIXELFORMAT_RAW8, 2, 12900},
      },
      [](CmosCamera& cam, uint16_t speed) { EXPECT_EQ(S_OK, cam.Dev().SetSpeed(speed)); });
  // clang-format on
  const auto sensorLine = [](uint16_t line, uint16_t s) {
    // clang-format off
    return sony::Rows{Brd(0x0700, line), S(0x302B, 1), S(0x3084, s & 0xFF), S(0x3085, s >> 8), S(0x3086, s & 0xFF),
                      S(0x3087, s >> 8), S(0x30AC, s & 0xFF), S(0x30AD, s >> 8), S(0x302B, 0), kBulk};
    // clang-format on
  };
  const struct {
    uint32_t res;
    int32_t format;
    // The board's line goes to 0x0700, the sensor's own value to three register pairs, low byte
    // first: 2500 = 0x09C4 is sent as 0xC4 and 0x09. The two need not move together: at 1360 x 720
    // and speed 0 the board's line stays 1400 while the sensor's goes from 540 in RAW8 to 1080 in
    // RAW14.
    uint16_t speed, line, sensor;
  } cases[] = {{0, NX_PIXELFORMAT_RAW8, 2, 1080, 1280},
               {1, NX_PIXELFORMAT_RAW14, 2, 2160, 2500},
               {2, NX_PIXELFORMAT_RAW8, 1, 1100, 1100},
               {3, NX_PIXELFORMAT_RAW8, 0, 1400, 540},
               {3, NX_PIXELFORMAT_RAW14, 0, 1400, 1080}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "res " << c.res << ", format " << c.format);
    CmosCamera cam(kUsb3Row);
    OpenedAt(cam, c.res, c.format);
    Started(cam, c.res);
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().SetSpeed(c.speed));
    // Only the end is compared, because a speed change also writes the frame-memory rows, which
    // come first and depend on readout and depth. They are checked once, below.
    ExpectEndsWith(SonyWrites(cam), sensorLine(c.line, c.sensor));
  }
  // The frame memory of the whole 4128 x 2808 frame at 8 bits: 11,595,520
  // bytes, 43 frames; 724,468 units of 16 samples.
  CmosCamera cam(kUsb3Row);
  OpenedAt(cam, 0, NX_PIXELFORMAT_RAW8);
  Started(cam, 0);
  cam.Clear();
  // Speed 0 on the fast link gives the line of 3600 that closes the expected list.
  EXPECT_EQ(S_OK, cam.Dev().SetSpeed(0));
  // The size of all 43 frames, 498,607,360 bytes, goes to the board as two words: 7608 high and
  // 0x2500 low.
  constexpr uint64_t kAll = 43ull * 11595520;
  // One frame is 4128 x 2808 = 11,591,424 bytes and 4096 more. The 724,468 units are split at 64:
  // 11319 x 64 + 52, with the quotient in 0x5C00 and the remainder 52 = 0x34 in the high byte of
  // 0x5A00.
  ExpectRows(SonyWrites(cam),
             Join({{Brd(0xB600, 43), Brd(0xB800, Lo(11595520)), Brd(0xBA00, Hi(11595520)), Brd(0xBC00, Lo(kAll)),
                    Brd(0xBE00, Hi(kAll)), kBulk, Brd(0x5A00, 0x3400), Brd(0x5C00, 11319), Brd(0x5E00, 0)},
                   sensorLine(3600, 1280)}));
  // Real time sets the frame count to 0 and leaving it restores 43. The frame size is not sent
  // again either way.
  ExpectWrites(cam, {{"real time", [](Cam& d) { return d.SetRealtime(true); }, {Brd(0xB600, 0)}},
                     {"frames kept", [](Cam& d) { return d.SetRealtime(false); }, {Brd(0xB600, 43)}}});
}

// Builds the rows one exposure is expected to write: the shutter under the sensor's hold, then the
// frame length, then the board's clock counts. `clocks` is the exposure at 48 ticks a microsecond,
// and `lines` the same time in whole lines. `rows` is the readout's row count for the board, 1404
// for the 2808 rows of mode 0.
sony::Rows Exposure(uint32_t shs, uint32_t vmax, uint64_t clocks, uint32_t line, uint32_t rows, uint32_t lines) {
  // A 32-bit product is enough for the cases here: the largest shutter, 1475 lines of 3600, makes
  // 5,310,000 clocks. Its upper word goes to 0xEC30, the lower to 0xEC31.
  const uint32_t shutterClocks = line * shs;
  // Widened before the product because the list shifts it by 32 for 0xEC24, which a 32-bit value
  // does not allow. 3600 x 1404 = 5,054,400 gives the words 0, 77 and 8128.
  const uint64_t rowClocks = uint64_t{line} * rows;
  // clang-format off
  return {S(0x302B, 1),           S(0x302C, shs & 0xFF),   S(0x302D, (shs >> 8) & 0xFF), S(0x302B, 0),
          Brd(0x0500, Hi(vmax)),  Brd(0x0600, Lo(vmax)),   Brd(0xEC05, Lo(clocks >> 32)), Brd(0xEC06, Hi(clocks)),
          Brd(0xEC10, Lo(clocks)), Brd(0xEC30, Hi(shutterClocks)), Brd(0xEC31, Lo(shutterClocks)),
          Brd(0xEC24, Lo(rowClocks >> 32)), Brd(0xEC0C, Hi(rowClocks)), Brd(0xEC25, Lo(rowClocks)),
          Brd(0xEC62, Hi(lines)), Brd(0xEC63, Lo(lines)), Brd(0xEC64, Hi(shs)), Brd(0xEC65, Lo(shs)),
          Brd(0xEC66, static_cast<uint16_t>(rows)), kBulk};
  // clang-format on
}

TEST(Mtr3cmos11590kpa, ExposureFrameLengthAndShutter) {
  const struct {
    const char* name;
    uint32_t res;
    // With the global reset the shutter stays at its margin of 5 while the frame length and the
    // line count remain those of the plain 10 ms case.
    uint8_t globalReset;
    // Converted exactly for the board even where the sensor's lines hit their minimum: 1 us still
    // gives 48 clocks beside 4 lines.
    uint32_t micros;
    sony::Rows rows;
  } cases[] = {
      // Line 3600 (speed 0 on the fast link): 133 lines in the shortest frame of 1479.
      {"10 ms", 0, 0, 10000, Exposure(1346, 1479, 480000, 3600, 1404, 133)},
      {"10 ms, global reset", 0, 1, 10000, Exposure(5, 1479, 480000, 3600, 1404, 133)},
      {"1 us: 4 lines at the least", 0, 0, 1, Exposure(1475, 1479, 48, 3600, 1404, 4)},
      {"1 s: the frame stretched", 0, 0, 1000000, Exposure(5, 13338, 48000000, 3600, 1404, 13333)},
      // Line 1400 at 1360 x 720: frame 1200, margin 7.
      {"1 s at 1360 x 720", 3, 0, 1000000, Exposure(7, 34293, 48000000, 1400, 1200, 34286)},
      {"10 ms at 1360 x 720", 3, 0, 10000, Exposure(857, 1200, 480000, 1400, 1200, 343)},
      // Line 2200 at 2048 x 1080: frame 1252.
      {"10 ms at 2048 x 1080", 2, 0, 10000, Exposure(1034, 1252, 480000, 2200, 1080, 218)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(kUsb3Row);
    OpenedAt(cam, c.res, NX_PIXELFORMAT_RAW8);
    Started(cam, c.res);
    // Fixes the line length the expected numbers rest on: 3600, 1400 or 2200 clocks by readout.
    // Another speed would change the line count, shutter and frame length.
    ASSERT_EQ(S_OK, cam.Dev().SetSpeed(0));
    // Set as a field after the start rather than through SetGlobalReset, which would write
    // registers of its own and refuse without a stored burst count.
    cam.Pl().globalReset = c.globalReset;
    ExpectWrites(cam, {{"exposure", [&c](Cam& d) { return d.SetExpoTime(c.micros); }, c.rows}});
  }
  // A sequencer entry: nine single writes.
  CmosCamera cam(kUsb3Row);
  OpenedAt(cam, 0, NX_PIXELFORMAT_RAW8);
  Started(cam, 0);
  // At this speed the entry repeats the numbers of the 10 ms case: shutter 1346 in a frame of
  // 1479, and 3600 x 1346 = 4,845,600 clocks. The entry's index goes out first, in 0xEC52.
  ASSERT_EQ(S_OK, cam.Dev().SetSpeed(0));
  // clang-format off
  ExpectWrites(cam, {{"sequencer entry 2, 10 ms", [](Cam& d) { return d.SetSequencerExpoTime(2, 10000); },
                      {Brd(0xEC52, 2), Brd(0xEC44, 0), Brd(0xEC45, Hi(480000)), Brd(0xEC46, Lo(480000)),
                       Brd(0xEC48, 1346), Brd(0xEC49, 0), Brd(0xEC4A, 1479), Brd(0xEC40, Hi(3600 * 1346)),
                       Brd(0xEC41, Lo(3600 * 1346))}}});
  // clang-format on
}

// Gain codes follow 2048 - 2048 / gain: twice gives 1024, 16 times 1920, and 160 times 2035.2, cut
// to 2035. The black level depends on depth: a setting of 16 reaches 0x3042 as 64 at 8 bits and as
// 1 in RAW14.
TEST(Mtr3cmos11590kpa, GainBlackLevelAndConversionGain) {
  // The code has 11 bits, low byte first, so three bits are left for the high register: 2035 =
  // 0x07F3 is sent as 0xF3 and 0x07. Both bytes are written under one hold.
  const auto gain = [](uint16_t code) {
    return sony::Rows{S(0x302B, 1), S(0x300A, code & 0xFF), S(0x300B, (code >> 8) & 0x07), S(0x302B, 0), kBulk};
  };
  CmosCamera cam(kUsb3Row);
  OpenedAt(cam, 0, NX_PIXELFORMAT_RAW8);
  Started(cam, 0);
  // clang-format off
  ExpectWrites(cam, {
      {"unity", [](Cam& d) { return d.SetExpoGain(100); }, gain(0)},
      {"twice", [](Cam& d) { return d.SetExpoGain(200); }, gain(1024)},
      {"16 times", [](Cam& d) { return d.SetExpoGain(1600); }, gain(1920)},
      {"160 times: 2035.2 toward zero", [](Cam& d) { return d.SetExpoGain(16000); }, gain(2035)},
      {"sequencer gain", [](Cam& d) { return d.SetSequencerGain(3, 200); }, {Brd(0xEC52, 3), Brd(0xEC43, 1024)}},
      {"black level 16 at 8 bits", [](Cam& d) { return d.SetBlackLevel(16); }, {S(0x3042, 64)}},
  });
  // clang-format on
  cam.Clear();
  EXPECT_LE(0, cam.Dev().SetCG(0));
  // The gain has to follow the conversion-gain switch. It is expected as code 0, not as the 2035
  // of the 160-times call above.
  ExpectFromFirst(SonyWrites(cam), Join({{S(0x3092, 0)}, gain(0)}), false);
  cam.Clear();
  EXPECT_LE(0, cam.Dev().SetCG(2));
  // The register is not a copy of the argument: setting 2 writes 1, the same value the start-up
  // sends for the high conversion gain.
  ExpectFromFirst(SonyWrites(cam), {S(0x3092, 1)}, false);
  // The second depth gets a camera of its own, opened in RAW14, so that no format switch mixes its
  // writes into the check.
  CmosCamera deep(kUsb3Row);
  OpenedAt(deep, 0, NX_PIXELFORMAT_RAW14);
  Started(deep, 0);
  ExpectWrites(deep, {{"black level 16, high bit depth", [](Cam& d) { return d.SetBlackLevel(16); }, {S(0x3042, 1)}}});
}

// Columns are counted from the right edge, rows from the top. For the first window the start is
// 3004 + 48 = 3052 = 0x0BEC and the end 3004 + 1024 + 136 = 4164 = 0x1044. Rows go in units of
// four: 1 + 20 / 4 = 6 in 0x30E0, and (2808 - 1024) / 4 = 446 = 0x01BE left out in 0x30DE and
// 0x30DF. At 1360 x 720 the board's column is 1024 / 4 + 4 = 260.
TEST(Mtr3cmos11590kpa, WindowsFromTheRightEdge) {
  // 1024 x 1024 from column 4128 - 1124 = 3004, row 20.
  // clang-format off
  ExpectWindowWrites(kUsb3Row, 0, {100, 20, 1124, 1044},
                     {S(0x3034, 0x00), S(0x3035, 0x01), S(0x3036, 0xEC), S(0x3037, 0x0B), S(0x3038, 0x44),
                      S(0x3039, 0x10), S(0x30DD, 0x01), S(0x30E0, 0x06), S(0x30E1, 0x00), S(0x30DE, 0xBE),
                      S(0x30DF, 0x01), S(0x30E2, 0x00), S(0x312F, 0x08), S(0x3130, 0x36), S(0x3131, 0x04),
                      S(0x3132, 0x2E), S(0x3133, 0x04), Brd(0x0800, 256), Brd(0x0900, 1024), Brd(0x0A00, 2),
                      Brd(0x0B00, 15), kBulk});
  // clang-format on
  // The whole 4096 x 2160 at column offset 0.
  // clang-format off
  ExpectWindowWrites(kUsb3Row, 1, {0, 0, 0, 0},
                     {S(0x3034, 0x00), S(0x3035, 0x01), S(0x3036, 0x30), S(0x3037, 0x00), S(0x3038, 0x80),
                      S(0x3039, 0x10), S(0x30DD, 0x01), S(0x30E0, 0x00), S(0x30E1, 0x00), S(0x30DE, 0x00),
                      S(0x30DF, 0x00), S(0x30E2, 0x00), S(0x312F, 0x08), S(0x3130, 0x88), S(0x3131, 0x08),
                      S(0x3132, 0x80), S(0x3133, 0x08), Brd(0x0800, 1024), Brd(0x0900, 2160), Brd(0x0A00, 7),
                      Brd(0x0B00, 11), kBulk});
  // clang-format on
  // 1360 x 720: the board's window alone, x = 1360 - 336.
  ExpectWindowWrites(kUsb3Row, 3, {16, 8, 336, 72},
                     {Brd(0x0800, 80), Brd(0x0900, 64), Brd(0x0A00, 260), Brd(0x0B00, 19), kBulk});
  // A window taller than the mode leaves no rows out (none wrapped around).
  // clang-format off
  ExpectWindowWrites(kUsb3Row, 0, {0, 0, 4128, 2812},
                     {S(0x3034, 0x00), S(0x3035, 0x01), S(0x3036, 0x30), S(0x3037, 0x00), S(0x3038, 0xA8),
                      S(0x3039, 0x10), S(0x30DD, 0x01), S(0x30E0, 0x01), S(0x30E1, 0x00), S(0x30DE, 0x00),
                      S(0x30DF, 0x00), S(0x30E2, 0x00), S(0x312F, 0x08), S(0x3130, 0x32), S(0x3131, 0x0B),
                      S(0x3132, 0x2A), S(0x3133, 0x0B), Brd(0x0800, 1032), Brd(0x0900, 2812), Brd(0x0A00, 2),
                      Brd(0x0B00, 15), kBulk});
  // clang-format on
  ExpectNormalized(kUsb3Row, 0, {10, 10, 20, 20}, {0, 8, 128, 72});
  // The 18 rows asked for grow to 64. As they would pass the last row, the top moves up instead:
  // 2808 - 64 = 2744.
  ExpectNormalized(kUsb3Row, 0, {4000, 2790, 4128, 2808}, {4000, 2744, 4128, 2808});
  // An empty rectangle stands for the mode's whole window.
  ExpectNormalized(kUsb3Row, 2, {0, 0, 0, 0}, {0, 0, 2048, 1080});
}

// Runs on one camera from step to step, so the order counts: the burst of 3 stores the count that
// the re-arm and the global-reset switch send again later. Under global reset the board is given
// two edges more than frames, 3 + 2 = 5.
TEST(Mtr3cmos11590kpa, TriggerModesCountsAndGlobalReset) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  // Arming stops the stream first, flushes what the memory still holds and only then opens the
  // gate, so no frame from before the switch is left in front of the triggered ones.
  const sony::Rows arm = Join({{Brd(0x0100, 0)}, kMemoryFlush, {Brd(0xEC00, 1)}});
  // The mirror of arming: the gate closes before the flush and the stream is let go after it.
  const sony::Rows free = Join({{Brd(0xEC00, 0)}, kMemoryFlush, {Brd(0x0100, 0xFFFF)}});
  const sony::Rows end = Join({kMemoryFlush, {{'P', 0, 50}, kResume}});
  ExpectTriggerModeWrites(cam, 1, Join({{kPause, {'P', 0, 10}}, arm, {Brd(0xEC01, 5)}, end}));
  // Mode 2 passes this field on to 0xEC29, so a value other than 0 shows that it arrives.
  cam.Dev().triggerParam = 1;
  ExpectTriggerModeWrites(cam, 2, Join({{kPause, {'P', 0, 10}}, arm, {Brd(0xEC29, 1)}, end}));
  // Put back before the return to video mode, so that the steps below do not inherit it.
  cam.Dev().triggerParam = 0;
  // clang-format off
  ExpectTriggerModeWrites(cam, 0, Join({{kPause, {'P', 0, 10}, S(0x3008, 0), Brd(0xEC69, 0)}, free,
                                        {Brd(0xEC29, 0), Brd(0xEC50, 0), kAny}, end}));
  // clang-format on

  cam.Dev().triggerMode = 1;
  // clang-format off
  ExpectWrites(cam, {
      {"burst of 3", [](Cam& d) { return d.Trigger(3); },
       {Brd(0xEC0E, 0), Brd(0xEC03, 3), Brd(0xEC0A, 0), Brd(0xEC0A, 1), Brd(0xEC0A, 0), kBulk}},
      {"reset in trigger mode", [](Cam& d) { return d.ResetTrigger(); }, {Brd(0xB400, 0), Brd(0xB400, 1)}},
  });
  // clang-format on
  cam.Pl().globalReset = 1;
  // clang-format off
  ExpectWrites(cam, {
      {"burst of 3, global reset: 5 edges", [](Cam& d) { return d.Trigger(3); },
       {Brd(0xEC0E, 0), Brd(0xEC03, 5), Brd(0xEC0A, 0), Brd(0xEC0A, 1), Brd(0xEC0A, 0), kBulk}},
      {"cancel, global reset", [](Cam& d) { return d.Trigger(0xFFFF); },
       {Brd(0xEC0E, 1), Brd(0xEC03, 0xFFFD), Brd(0xEC0A, 0), Brd(0xEC0A, 1), Brd(0xEC0A, 0), kBulk}},
  });
  // clang-format on
  EXPECT_EQ(3, Io(cam).reg03) << "a cancel keeps the burst count";
  // clang-format off
  ExpectWrites(cam, {{"re-arm", [](Cam& d) { return d.Trigger(0); },
                      Join({{kPause}, free, {{'P', 0, 10}}, arm, {Brd(0xEC0E, 0), Brd(0xEC03, 5)}, kMemoryFlush,
                            {kResume}})}});
  // clang-format on
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().SetGlobalReset(1));
  // The switch reaches sensor and board, then sends the stored count of 3 again as 5 edges.
  // Without the earlier Trigger(3) there would be no count to send.
  ExpectFromFirst(SonyWrites(cam), {S(0x3008, 1), Brd(0xEC69, 1), kAny, Brd(0xEC0E, 0), Brd(0xEC03, 5)});
  int32_t out = 0;
  // Empties the record so that the check after the refused call proves it wrote nothing.
  cam.Clear();
  EXPECT_EQ(E_INVALIDARG, Nerilux_IoControl(cam.handle, 0, 18, 0, &out)) << "no burst of 0 frames";
  EXPECT_TRUE(SonyWrites(cam).empty());
  // Without the global reset the burst below is sent as the plain count, 2 rather than 4.
  cam.Pl().globalReset = 0;
  cam.Dev().triggerMode = 0;
  // With source 0 in video mode the burst is expected to write its count alone, without the 0, 1,
  // 0 pulse on 0xEC0A seen earlier.
  Io(cam).triggerSource = 0;
  // clang-format off
  ExpectWrites(cam, {{"burst of 2 from a line", [](Cam& d) { return d.Trigger(2); },
                      {Brd(0xEC0E, 0), Brd(0xEC03, 2)}},
                     {"reset in video mode", [](Cam& d) { return d.ResetTrigger(); }, {Brd(0xB400, 0)}}});
  // clang-format on
  // The sequencer off: exposure and gain sent again.
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().SetSequencerMode(0));
  // The 0x302B hold is the first row of an exposure write, which shows that the values are sent
  // again once the sequencer is off.
  ExpectFromFirst(SonyWrites(cam), {Brd(0xEC50, 0), S(0x302B, 1)}, false);
}

// Without a burst count stored the global-reset switch reports the count's
// refusal, as the board's counter is not written.
TEST(Mtr3cmos11590kpa, GlobalResetWithoutABurstCount) {
  // Needs a camera on which no burst was triggered; one that has run Trigger(3) has a count stored
  // and the switch succeeds.
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  cam.Pl().globalReset = 1;
  EXPECT_EQ(E_INVALIDARG, cam.Dev().SetGlobalReset(1));
  const std::vector<StampedRow> rows = SonyWrites(cam);
  // The refusal comes late: the sensor's and the board's global-reset registers have been written
  // by then, in spite of the returned error.
  ExpectFromFirst(rows, {S(0x3008, 1), Brd(0xEC69, 1)}, false);
  for (const StampedRow& r : rows) EXPECT_NE(0xEC03, r.row.reg);
}

// The table is sent as 16-bit entries in blocks of at most 2048 bytes, with the index rising by
// one per block. 12 bits make 4096 entries, 8192 bytes and four blocks; 8 bits make 256 entries
// and one block of 512 bytes.
TEST(Mtr3cmos11590kpa, GammaTableInBlocks) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  // Long enough for both depths. As the entries are all equal, the test checks the blocks' indices
  // and lengths, not the order of their contents.
  const std::vector<uint16_t> table(1u << 12, 0x0123);
  for (uint32_t bits : {12u, 8u}) {
    SCOPED_TRACE(bits);
    // Keeps the four blocks of the 12-bit round out of the 8-bit round's list.
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().IspSetGamma(table.data(), bits));
    std::vector<std::pair<uint16_t, uint16_t>> sent;
    for (const VsimRecord& r : cam.Records())
      if (r.kind == VSIM_RECORD_CONTROL && r.request == 0xD9) sent.emplace_back(r.index, r.length);
    // clang-format off
    const std::vector<std::pair<uint16_t, uint16_t>> expected =
        bits == 12 ? std::vector<std::pair<uint16_t, uint16_t>>{{0x2200, 2048}, {0x2201, 2048}, {0x2202, 2048},
                                                                 {0x2203, 2048}}
                   : std::vector<std::pair<uint16_t, uint16_t>>{{0x2200, 512}};
    // clang-format on
    EXPECT_EQ(expected, sent);
  }
}

// Follows a running camera through a depth change, a still at another readout, the way back and
// the stop. The parts share one camera, so each record is cleared or searched from a known point.
TEST(Mtr3cmos11590kpa, HighBitDepthStillAndStop) {
  CmosCamera cam(kUsb3Row);
  OpenedAt(cam, 0, NX_PIXELFORMAT_RAW8);
  Started(cam, 0);
  cam.Dev().SetHighBitDepth(true);
  std::vector<StampedRow> rows = SonyWrites(cam);
  size_t at = 0;
  // Only the beginning is fixed here: the board is paused before its depth register changes.
  ExpectRows(rows, {kPause, {'P', 0, 1}, Brd(0x0200, 1)}, &at);
  // A depth change also sends the sensor back to standby and runs the readout mode's program
  // again, since that program differs between the depths.
  ExpectFromFirst(rows, {S(0x3000, 0x13), Brd(0x0400, 0)}, false);
  // The sensor is out of standby before the memory is flushed, and the board resumes last, so
  // frames of the old depth are not delivered after the switch.
  ExpectFromFirst(rows, Join({{S(0x3000, 0x00)}, kMemoryFlush, {{'P', 0, 10}, kResume}}));

  // A still at 4096 x 2160 runs the whole start-up there.
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Api()->SwitchStillResolution(1, 1, 0));
  EXPECT_EQ(1, cam.Pl().resolution);
  // The index was moved on by the earlier comparison; it has to return to 0 because the records
  // were cleared and the still's rows are a new list.
  at = 0;
  ExpectRows(SonyWrites(cam), Join({{Brd(0x0100, 0)}, kMemoryFlush, {Brd(0x0400, 1), Brd(0x0200, 0)}}), &at);
  // Closes the still's start as in video mode: the stream let go through 0x0100, then 0xEE00 = 1
  // last.
  ExpectEndsWith(SonyWrites(cam), {Brd(0x0100, 0xFFFF), Brd(0xEE00, 1)});
  cam.Api()->SwitchStillResolution(1, 0, 0);
  EXPECT_EQ(0, cam.Pl().resolution);
  // clang-format off
  ExpectStop(cam, Join({{S(0x3000, 0x13), kPause, Brd(0xEC00, 0)}, kMemoryFlush,
                        {Brd(0x0100, 0xFFFF), {'P', 0, 10}, Brd(0x0100, 0)}, kMemoryFlush, {Brd(0xEC00, 1)},
                        kMemoryFlush, {kResume}}));
  // clang-format on
}

}  // namespace mtr3cmos11590kpa_test
}  // namespace vantrel::test
