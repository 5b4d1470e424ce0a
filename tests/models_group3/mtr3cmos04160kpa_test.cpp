// MTR3CMOS04160KPA on a simulated board: its writes against its
// documentation's: the start-up with the link training (a link that trains
// at once, after a busy read, after some attempts, and one that never
// does), exposure, gain and its code ranges, black level and conversion
// gain, frame lengths from the bandwidth with the frame memory, windows,
// row-band regions, trigger modes and counts, the sequencer, stills and
// stop.
#include "models/group03/catalogue_rows.h"
#include "models_group3/bridge_rows.h"

namespace vantrel::test {
namespace mtr3cmos04160kpa_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kUsb3Row = 0x156A, kUsb2Row = 0x156B;

constexpr uint16_t Lo(uint64_t v) { return static_cast<uint16_t>(v & 0xFFFF); }
constexpr uint16_t Hi(uint64_t v) { return static_cast<uint16_t>((v >> 16) & 0xFFFF); }

// This board's rows: board registers single or in a pair list ('B'), the
// end of a pair list ('L'), a read of the training status ('Q'), the FIFO
// reset ('R'), the sensor interface's start request ('V') and the legacy
// initialisation's steps ('I').
constexpr sony::Row kList = {'L', 0, 0};
constexpr sony::Row kStatus = {'Q', 0x7E00, 0};
constexpr sony::Row kAny = {'U', 0, 0};
std::vector<StampedRow> Writes(const CmosCamera& cam) {
  std::vector<StampedRow> out;
  for (const VsimRecord& r : cam.Records()) {
    if (r.kind == VSIM_RECORD_REGISTER && (r.request == 0x0B || r.request == 0xDA))
      out.push_back({{'B', r.index, r.value}, r.timeUs});
    if (r.kind != VSIM_RECORD_CONTROL) continue;
    if (r.request == 0xDA) out.push_back({kList, r.timeUs});
    if (r.request == 0x2A) out.push_back({{'R', 0, 0}, r.timeUs});
    if (r.request == 0x91) out.push_back({{'V', r.index, r.value}, r.timeUs});
    if (r.request == 0x01) out.push_back({{'I', 0, r.value}, r.timeUs});
    if (r.request == 0x0A && (r.requestType & 0x80) && r.index == 0x7E00) out.push_back({kStatus, r.timeUs});
  }
  return out;
}

// The frame memory flushed: its strobe around a FIFO reset.
const sony::Rows kMemoryFlush = {Brd(0xE800, 1), {'P', 0, 1}, {'R', 0, 0}, {'P', 0, 30}, Brd(0xE800, 0), {'P', 0, 1}};

// The frame memory of frames of `bytes` (slots = 512,000,000 / bytes - 1)
// and their packets: `packets` of 512 samples (256 at 16 bits) and `rest`.
sony::Rows FrameMemory(uint32_t bytes, uint32_t slots, uint16_t rest, uint32_t packets) {
  const uint32_t all = slots * bytes;
  // clang-format off
  return {Brd(0x5000, static_cast<uint16_t>(slots)), Brd(0x5200, Lo(bytes & 0xFFF8)), Brd(0x5400, Hi(bytes)),
          Brd(0x5600, Lo(all)), Brd(0x5800, Hi(all)), kList, Brd(0x5A00, rest), Brd(0x5C00, Lo(packets)),
          Brd(0x5E00, Hi(packets))};
  // clang-format on
}
// The whole 2032 x 2046 frame at 8 and at 12 bits.
const sony::Rows kFullFrame8 = FrameMemory(4161576, 122, 12, 8120);
const sony::Rows kFullFrame12 = FrameMemory(8319048, 60, 16, 16240);

// The window pairs of w x h from (x, y), rows doubled when binned.
sony::Rows Window(uint16_t w, uint16_t h, uint16_t x, uint16_t y, bool binned) {
  const uint16_t rows = binned ? 2 * h : h, top = binned ? 2 * y : y;
  // clang-format off
  return {Brd(0xA800, y),      Brd(0xA400, rows),    Brd(0xA600, x + 4), Brd(0xA200, w),   Brd(0x8000, top),
          Brd(0x6300, rows + 12), Brd(0x8500, top + rows - 1), Brd(0x8600, 0), Brd(0x8700, top), Brd(0x8701, rows),
          kList};
  // clang-format on
}

// Each operation's writes alone, in this board's rows.
void ExpectOwn(CmosCamera& cam, const std::vector<WriteCase>& cases) {
  for (const WriteCase& c : cases) {
    SCOPED_TRACE(c.name);
    cam.Clear();
    EXPECT_EQ(S_OK, c.call(cam.Dev()));
    ExpectRows(Writes(cam), c.rows);
  }
}

// The window `rect` written on a camera started at `res`: its writes begin
// with `rows`.
void ExpectWindow(uint32_t res, const RECT& rect, const sony::Rows& rows) {
  SCOPED_TRACE(testing::Message() << "res " << res << ": " << rect.left << ", " << rect.top << ", " << rect.right
                                  << ", " << rect.bottom);
  CmosCamera cam(kUsb3Row);
  Started(cam, res);
  EXPECT_EQ(S_OK, cam.Dev().WriteRoi(&rect));
  ExpectFromFirst(Writes(cam), rows, false);
}

void StartAt(CmosCamera& cam, uint32_t res, int32_t format = NX_PIXELFORMAT_RAW8) {
  OpenedAt(cam, res, format);
  Started(cam, res);
}

HRESULT StartOnce(CmosCamera& cam) {
  EXPECT_EQ(S_OK, cam.Impl()->EnsureOpen());
  cam.Clear();
  return cam.Api()->StartCamera(0);
}

TEST(Mtr3cmos04160kpa, OpensOnItsChipAndKeepsTheVersionWord) {
  CmosCamera cam(kUsb3Row);
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ExpectOpenReads(cam, 0xFF00, 0xFE00, cam.config.boardVersion);
  EXPECT_EQ(0x30004003u, cam.Dev().GetCaps() & 0x30004003u);
  // Every program it sends is known whole.
  EXPECT_FALSE(Group03SimulatorOnly("MTR3CMOS04160KPA"));
}

TEST(Mtr3cmos04160kpa, StartUpTranscript) {
  CmosCamera cam(kUsb3Row);
  OpenedAt(cam, 0, NX_PIXELFORMAT_RAW8);
  ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 0));
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  // clang-format off
  const sony::Rows expected = Join({
      {Brd(0x0200, 0), Brd(0x104F, 0x7CC7), Brd(0x104A, 0xA0F2), Brd(0x1049, 0x9480), Brd(0x1100, 1),
       // Trained at the first status read.
       Brd(0x7100, 1), {'P', 0, 10}, kStatus, kStatus, {'P', 0, 2}, Brd(0x7300, 1)},
      Window(2032, 2046, 0, 0, false),
      kFullFrame8,
      // The exposure again within the new limits, 100 ms, the timing applied.
      {{'P', 0, 100}, kAny, Brd(0x7300, 1), kAny},
      kMemoryFlush,
      // The conversion gain: the row's default, HCG.
      {Brd(0x8200, 0), Brd(0x8400, 0), Brd(0xAE00, 1), {'V', 0x0101, 0x0683}, kAny, Brd(0xEE00, 1)},
  });
  // clang-format on
  ExpectFromFirst(Writes(cam), expected);
}

// The link training of every start (each status read is the board's
// register read, two transfers): trained at once, after the board was
// busy for one read, after three trainings (the first failure retrained at
// once, the second after a link reset), and never: ten trainings, eight
// resets, the start failing with 0x8007001F before anything else is written.
TEST(Mtr3cmos04160kpa, LinkTrainingAtEveryStart) {
  const sony::Rows train = {Brd(0x7100, 1), {'P', 0, 10}, kStatus, kStatus};
  const sony::Rows retrain = {Brd(0x6500, 1), {'P', 0, 2}, Brd(0x7100, 1)};
  sony::Rows never = train;
  for (int attempt = 2; attempt <= 10; ++attempt) {
    if (attempt > 2) never = Join({never, retrain});
    never = Join({never, train});
  }
  const struct {
    const char* name;
    uint8_t attempts;
    uint8_t busyReads;
    HRESULT result;
    sony::Rows rows;
  } cases[] = {
      {"at once", 1, 0, S_OK, Join({train, {{'P', 0, 2}, Brd(0x7300, 1)}})},
      // Busy to both transfers of the first read.
      {"busy, then trained", 1, 2, S_OK, Join({train, {{'P', 0, 2}, kStatus, kStatus, Brd(0x7300, 1)}})},
      {"at the third training", 3, 0, S_OK, Join({train, train, retrain, train, {{'P', 0, 2}, Brd(0x7300, 1)}})},
      {"never", VSIM_TRAIN_NEVER, 0, static_cast<HRESULT>(0x8007001F), never},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    static uint8_t attempts;
    static uint8_t busy;
    attempts = c.attempts;
    busy = c.busyReads;
    CmosCamera cam(kUsb3Row, [](VsimConfig& v) {
      v.trainAttempts = attempts;
      v.trainBusyReads = busy;
    });
    // Every start trains anew, the same way.
    for (int start = 0; start < 2; ++start) {
      SCOPED_TRACE(start);
      EXPECT_EQ(c.result, StartOnce(cam));
      const std::vector<StampedRow> rows = Writes(cam);
      if (c.result < 0) {
        ExpectFromFirst(rows, c.rows);
        // Ten trainings of 10 ms and eight resets of 2 ms at the least.
        size_t first = 0;
        while (!(rows[first].row == train[0])) ++first;
        EXPECT_GE(rows.back().timeUs - rows[first].timeUs, 116000u);
      } else {
        ExpectFromFirst(rows, c.rows, false);
      }
      cam.Api()->StopCamera();
    }
  }
}

TEST(Mtr3cmos04160kpa, ExposureAtThePreciseFrameRate) {
  // Shortest frame 2058 lines (the whole window at 100 %); 534 clocks a line.
  const auto exposure = [](uint32_t extra, uint32_t lines, uint64_t clocks, uint32_t tail) {
    // clang-format off
    return sony::Rows{Brd(0x7900, Lo(extra)), Brd(0x7C00, Hi(lines)), Brd(0x7700, Lo(lines)),
                      Brd(0xEC05, Lo(clocks >> 32)), Brd(0xEC06, Hi(clocks)), Brd(0xEC10, Lo(clocks)),
                      Brd(0xEC24, 0), Brd(0xEC0C, Hi(tail)), Brd(0xEC25, Lo(tail)), Brd(0xEC30, Hi(tail)),
                      Brd(0xEC31, Lo(tail)), kList};
    // clang-format on
  };
  const struct {
    const char* name;
    uint32_t precise, micros;
    sony::Rows rows;
  } cases[] = {
      // 936 lines in a frame of 2080: 22 lines over the shortest, tail 606,090 clocks.
      {"10 ms at 45 fps", 450, 10000, exposure(22, 936, 500000, 606090)},
      // 9363 lines pass the frame: no extra lines, one line of tail.
      {"100 ms at 45 fps", 450, 100000, exposure(0, 9363, 5000000, 534)},
      // 9 lines; no precise value yet leaves the shortest frame.
      {"100 us before any frame rate", 0, 100, exposure(0, 9, 5000, 2040 * 534)},
      // Nothing: one line.
      {"0 us", 450, 0, exposure(22, 1, 0, 2071 * 534)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(kUsb3Row);
    StartAt(cam, 0);
    cam.Dev().SetBandwidth(100, false);
    cam.Pl().preciseRate = c.precise;
    ExpectOwn(cam, {{"exposure", [&c](Cam& d) { return d.SetExpoTime(c.micros); }, c.rows}});
  }
  // A sequencer entry counts its tail from 2060 lines.
  CmosCamera cam(kUsb3Row);
  StartAt(cam, 0);
  cam.Dev().SetBandwidth(100, false);
  cam.Pl().preciseRate = 450;
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().SetSequencerExpoTime(3, 10000));
  ExpectRows(Writes(cam), {Brd(0xEC52, 3), Brd(0xEC47, Hi(1147 * 534)), Brd(0xEC48, Lo(1147 * 534)), Brd(0xEC41, 0),
                           Brd(0xEC42, 936), Brd(0xEC45, Hi(500000)), Brd(0xEC46, Lo(500000)), kList});
}

TEST(Mtr3cmos04160kpa, GainCodesAndTheirRanges) {
  const auto gain = [](uint16_t code) {
    return sony::Rows{Brd(0x1008, static_cast<uint16_t>(((code + 64) << 4) + (code >> 2))),
                      Brd(0x1007, static_cast<uint16_t>(((code << 14) + 0x263A) & 0xFFFF)), kList};
  };
  const struct {
    uint16_t gain, code;
  } cases[] = {{0, 0},     {32, 0},    {33, 1},    {99, 5},    {100, 6},   {101, 12},   {445, 22},
               {1163, 62}, {1164, 35}, {2100, 59}, {2218, 63}, {2219, 54}, {0xFFFF, 54}};
  CmosCamera cam(kUsb3Row);
  StartAt(cam, 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gain);
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().SetExpoGain(c.gain));
    ExpectRows(Writes(cam), gain(c.code));
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().SetSequencerGain(1, c.gain));
    ExpectRows(Writes(cam), {Brd(0xEC52, 1), Brd(0xEC40, static_cast<uint16_t>(c.code + 1)), kList});
  }
  // The gain code of unity as the text gives it.
  EXPECT_EQ(gain(6)[0].value, 0x0461);
  EXPECT_EQ(gain(6)[1].value, 0xA63A);
}

// The black level's scale follows the conversion gain; HDR has one gain
// setting whatever is asked.
TEST(Mtr3cmos04160kpa, BlackLevelConversionGainAndHdrGain) {
  CmosCamera cam(kUsb3Row);
  StartAt(cam, 0);
  // The row's conversion gain is the high one at first.
  // clang-format off
  ExpectOwn(cam, {
      {"level 0, HCG", [](Cam& d) { return d.SetBlackLevel(0); }, {Brd(0x1009, 0x8000), Brd(0x100A, 0xA0F2)}},
      // 8 bits: 5 << 4 = 80, 16 in the low six bits (x 4), 1 above them.
      {"level 5, HCG", [](Cam& d) { return d.SetBlackLevel(5); }, {Brd(0x1009, 0x8040), Brd(0x100A, 0xA0F3)}},
  });
  // clang-format on
  cam.Pl().blackLevel = 5;
  cam.Clear();
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_CG, 0));
  ExpectFromFirst(Writes(cam), {Brd(0xAE00, 0), Brd(0x1009, 0x9000), Brd(0x100A, 0xA0F3)}, false);
  // clang-format off
  ExpectOwn(cam, {{"level 5, LCG: 16 x 256", [](Cam& d) { return d.SetBlackLevel(5); },
                   {Brd(0x1009, 0x9000), Brd(0x100A, 0xA0F3)}}});
  // clang-format on
  // HDR (which the row's options do not offer, set on the pipeline side).
  cam.Clear();
  cam.Pl().PL_SetCG(2);
  ExpectFromFirst(Writes(cam), {Brd(0xAE00, 2), Brd(0x1009, 0x8040), Brd(0x100A, 0xA0F3)}, false);
  for (uint16_t g : {100, 2100}) {
    SCOPED_TRACE(g);
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().SetExpoGain(g));
    ExpectRows(Writes(cam), {Brd(0x1008, 0x0763), Brd(0x1007, 0x663A), kList});
  }
  // 12 bits: the level itself.
  CmosCamera deep(kUsb3Row);
  StartAt(deep, 0, NX_PIXELFORMAT_RAW12);
  // clang-format off
  ExpectOwn(deep, {{"level 0x50, 12 bits, HCG", [](Cam& d) { return d.SetBlackLevel(0x50); },
                     {Brd(0x1009, 0x8040), Brd(0x100A, 0xA0F3)}}});
  // clang-format on
}

// The frame lengths from the bandwidth and the frame memory of the window.
TEST(Mtr3cmos04160kpa, BandwidthFrameRateAndFrameMemory) {
  {
    CmosCamera cam(kUsb3Row);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    EXPECT_EQ(454u, cam.Dev().GetMaxFrameRate()) << "2060 lines before any bandwidth";
  }
  const struct {
    uint16_t product;
    uint32_t res;
    int32_t format;
    uint32_t percent, maxRate;
    sony::Rows memory;
  } cases[] = {
      {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 100, 454, kFullFrame8},  // 2058 lines
      {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 50, 227, kFullFrame8},   // 4116
      {kUsb3Row, 0, NX_PIXELFORMAT_RAW12, 100, 454, kFullFrame12},
      {kUsb2Row, 0, NX_PIXELFORMAT_RAW8, 100, 79, kFullFrame8},  // 11712
      {kUsb2Row, 1, NX_PIXELFORMAT_RAW8, 100, 318, {}},          // 2938
      // 1008 x 1022 binned: 2 x 1022 + 12 = 2056 lines.
      {kUsb3Row, 1, NX_PIXELFORMAT_RAW8, 100, 455, {}},
      // 0 % taken as the longest frame, 0xFFFE lines.
      {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 0, 14, kFullFrame8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.product << std::dec << " res " << c.res << " " << c.percent
                                    << " %");
    CmosCamera cam(c.product);
    StartAt(cam, c.res, c.format);
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().SetBandwidth(c.percent, false));
    if (!c.memory.empty()) ExpectRows(Writes(cam), c.memory);
    EXPECT_EQ(c.maxRate, cam.Dev().GetMaxFrameRate());
  }
  CmosCamera cam(kUsb3Row);
  StartAt(cam, 0);
  // clang-format off
  ExpectOwn(cam, {{"real time", [](Cam& d) { return d.SetRealtime(true); }, {Brd(0x5000, 0)}},
                     {"frames kept", [](Cam& d) { return d.SetRealtime(false); }, {Brd(0x5000, 122)}}});
  // clang-format on
  // clang-format off
  ExpectOwn(cam, {{"12 bits: the memory held while it changes",
                      [](Cam& d) {
                        d.SetHighBitDepth(true);
                        return S_OK;
                      },
                      Join({{Brd(0xE800, 1), Brd(0x0200, 1)}, {kAny, Brd(0xE800, 0)}})}});
  // clang-format on
}

TEST(Mtr3cmos04160kpa, WindowsAndTheirRules) {
  // The whole binned frame at resolution 1: twice the rows on the board.
  ExpectWindow(1, {0, 0, 0, 0}, Window(1008, 1022, 0, 0, true));
  {
    const sony::Rows w = Window(1008, 1022, 0, 0, true);
    EXPECT_EQ(2044, w[1].value);
    EXPECT_EQ(2056, w[5].value);
    EXPECT_EQ(2043, w[6].value);
  }
  ExpectWindow(0, {100, 20, 1124, 1044}, Window(1024, 1024, 100, 20, false));
  ExpectWindow(1, {64, 16, 320, 80}, Window(256, 64, 64, 16, true));
  ExpectNormalized(kUsb3Row, 0, {10, 10, 20, 20}, {8, 8, 272, 40});
  ExpectNormalized(kUsb3Row, 0, {2000, 2030, 2032, 2046}, {1768, 2016, 2032, 2048});
  ExpectNormalized(kUsb3Row, 0, {0, 0, 0, 0}, {0, 0, 2032, 2046});
  ExpectNormalized(kUsb3Row, 1, {0, 0, 0, 0}, {0, 0, 1008, 1022});
}

// Row bands counted from the sensor's bottom edge; the enclosing window
// reads them.
TEST(Mtr3cmos04160kpa, RegionsAsRowBands) {
  const struct {
    const char* name;
    std::vector<RECT> regions;
    RECT bounding;
    sony::Rows rows;
  } cases[] = {
      {"one band",
       {{0, 100, 2032, 300}},
       {0, 100, 2032, 300},
       {Brd(0x6600, 0), Brd(0x6600, 1), Brd(0x6500, 1945), Brd(0x6700, 1746), Brd(0x6701, 200), Brd(0xA400, 200),
        Brd(0xA600, 0), Brd(0xA200, 2032), Brd(0x8000, 1746), Brd(0x6300, 212), kList}},
      {"two bands",
       {{64, 100, 320, 300}, {64, 400, 320, 500}},
       {64, 100, 320, 500},
       {Brd(0x6600, 0), Brd(0x6600, 1), Brd(0x6500, 1645), Brd(0x6700, 1746), Brd(0x6701, 200), Brd(0x6700, 1546),
        Brd(0x6701, 100), Brd(0xA400, 400), Brd(0xA600, 64), Brd(0xA200, 256), Brd(0x8000, 1746), Brd(0x6300, 412),
        kList}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(kUsb3Row);
    StartAt(cam, 0);
    EXPECT_EQ(S_OK, cam.Dev().SetRoiN(c.regions.data(), static_cast<uint32_t>(c.regions.size())));
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().WriteRoiN(c.regions.data(), static_cast<uint32_t>(c.regions.size()), &c.bounding));
    const uint32_t w = static_cast<uint32_t>(c.bounding.right - c.bounding.left);
    const uint32_t h = static_cast<uint32_t>(c.bounding.bottom - c.bounding.top);
    const uint32_t bytes = w * h + 4104, slots = 512000000 / bytes - 1;
    // clang-format off
    ExpectRows(Writes(cam),
               Join({c.rows,
                     FrameMemory(bytes, slots, static_cast<uint16_t>(((w * h + 64) % 512) / 8), (w * h + 64) / 512),
                     {kAny, Brd(0x7300, 1), kAny}, kMemoryFlush}));
    // clang-format on
  }
}

// The trigger modes, framed by the legacy initialisation's steps 0 and 3.
TEST(Mtr3cmos04160kpa, TriggerModesCountsAndReset) {
  CmosCamera cam(kUsb3Row);
  StartAt(cam, 0);
  const sony::Rows arm = Join({{Brd(0x7500, 0), {'P', 0, 1}}, kMemoryFlush, {Brd(0xEC00, 1)}});
  const sony::Rows free = Join({{Brd(0xEC00, 0)}, kMemoryFlush, {Brd(0x7500, 0), Brd(0x7500, 0xFFFF), Brd(0x7300, 1)}});
  const sony::Rows oneFrame = {Brd(0x7500, 1), Brd(0x7300, 1)};
  cam.Clear();
  cam.Dev().triggerMode = 1;
  cam.Dev().SetTriggerMode();
  // clang-format off
  ExpectRows(Writes(cam), Join({{{'I', 0, 0}, {'P', 0, 10}}, arm, {Brd(0xEC01, 5)}, oneFrame,
                                {kAny}, kMemoryFlush, {{'P', 0, 50}, {'I', 0, 3}}}),
             nullptr);
  // clang-format on
  cam.Clear();
  cam.Dev().triggerMode = 0;
  cam.Dev().SetTriggerMode();
  // clang-format off
  ExpectFromFirst(Writes(cam), Join({{{'I', 0, 0}, {'P', 0, 10}}, free,
                                     {kAny, Brd(0xEC29, 0), Brd(0xEC50, 0), kAny}, kMemoryFlush,
                                     {{'P', 0, 50}, {'I', 0, 3}}}));
  // clang-format on

  cam.Dev().triggerMode = 1;
  // clang-format off
  ExpectOwn(cam, {
      {"burst of 3, released by software", [](Cam& d) { return d.Trigger(3); },
       {Brd(0xEC03, 3), Brd(0x7500, 3), Brd(0xEC0A, 0), Brd(0xEC0A, 1), Brd(0xEC0A, 0), kList}},
      {"reset in trigger mode", [](Cam& d) { return d.ResetTrigger(); }, {Brd(0xE400, 0), Brd(0xE400, 1)}},
  });
  // clang-format on
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().Trigger(0xFFFF));
  ExpectFromFirst(Writes(cam), free, false);
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().Trigger(0));
  // clang-format off
  ExpectFromFirst(Writes(cam), Join({{{'I', 0, 0}, {'P', 0, 10}}, free, {{'P', 0, 10}, kAny}, arm, kMemoryFlush,
                                     {{'I', 0, 3}}}),
                  false);
  // clang-format on
  int32_t out = 0;
  cam.Clear();
  EXPECT_EQ(E_INVALIDARG, Nerilux_IoControl(cam.handle, 0, 18, 0, &out)) << "no burst of 0 frames";
  EXPECT_TRUE(Writes(cam).empty());
  EXPECT_EQ(S_OK, Nerilux_IoControl(cam.handle, 0, 18, 4, &out));
  ExpectRows(Writes(cam), {Brd(0xEC03, 4), Brd(0x7500, 4)});
  cam.Dev().triggerMode = 0;
  // clang-format off
  ExpectOwn(cam, {{"reset in video mode", [](Cam& d) { return d.ResetTrigger(); }, {Brd(0xE400, 0)}},
                     {"burst in video mode", [](Cam& d) { return d.Trigger(2); },
                      {Brd(0xEC03, 2), Brd(0xEC0A, 0), Brd(0xEC0A, 1), Brd(0xEC0A, 0), kList}},
                     // The trigger unit and release gate set free first:
                     // the board keeps them across a close.
                     {"start step in video mode", [](Cam& d) { return d.StartStep(); },
                      Join({free, {kAny}, kMemoryFlush})}});
  // clang-format on
  cam.Dev().triggerMode = 2;
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().StartStep());
  // clang-format off
  ExpectRows(Writes(cam), Join({arm, {Brd(0xEC01, 5), Brd(0x7500, 1), Brd(0x7300, 1), kAny, Brd(0xEC01, 5),
                                      {'P', 0, 5}, kAny},
                                kMemoryFlush}));
  // clang-format on
}

TEST(Mtr3cmos04160kpa, SequencerStillAndStop) {
  CmosCamera cam(kUsb3Row);
  StartAt(cam, 0);
  ExpectOwn(cam, {{"sequencer on", [](Cam& d) { return d.SetSequencerMode(1); }, {Brd(0xEC50, 1)}}});
  // Into the still at the binned size and back, the link left trained.
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Api()->SwitchStillResolution(1, 1, 0));
  EXPECT_EQ(1, cam.Pl().resolution);
  ExpectFromFirst(Writes(cam), Join({{Brd(0x7500, 1), Brd(0x7300, 1), kAny}, Window(1008, 1022, 0, 0, true)}), false);
  std::vector<StampedRow> rows = Writes(cam);
  for (const StampedRow& r : rows) EXPECT_NE(0x7100, r.row.reg) << "no training at a still";
  ExpectFromFirst(rows, {Brd(0x8200, 1), Brd(0x8400, 1), Brd(0x7500, 0xFFFF), Brd(0x7300, 1)}, false);
  cam.Api()->SwitchStillResolution(1, 0, 0);
  EXPECT_EQ(0, cam.Pl().resolution);
  ExpectStop(cam, {Brd(0x0A00, 0), Brd(0x1000, 1)});
}

// The tone table that the start sends, through the exports, reaches the
// board whole: the 12-bit table's four blocks of 1024 points, each at the
// index its depth gives it, each taken once.
TEST(Mtr3cmos04160kpa, ToneTableBlocksAreTaken) {
  CmosCamera cam(kUsb3Row);
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, Nerilux_StartPullModeWithCallback(cam.handle, nullptr, nullptr));
  std::vector<uint16_t> indexes;
  for (const VsimRecord& r : cam.Records()) {
    if (r.kind != VSIM_RECORD_CONTROL || r.request != 0xD9) continue;
    SCOPED_TRACE(testing::Message() << "block at 0x" << std::hex << r.index);
    EXPECT_EQ(2048u, r.length);
    EXPECT_EQ(0u, r.error);
    indexes.push_back(r.index);
  }
  EXPECT_EQ((std::vector<uint16_t>{0x2200, 0x2400, 0x2600, 0x2800}), indexes);
  Nerilux_Stop(cam.handle);
}

}  // namespace mtr3cmos04160kpa_test
}  // namespace vantrel::test
