// MTR3CMOS45920KPA on a simulated board: its writes against its
// documentation's: the start-up of each readout mode, exposure, gain, line
// lengths, frame memory, windows and their rule, conversion gain, black
// level, low noise, temperature, trigger modes and counts, the sequencer,
// the still switch's exposure and the stop.
#include <vector>

#include "models/group03/catalogue_rows.h"
#include "models_group3/io_line_camera.h"

namespace vantrel::test {
namespace mtr3cmos45920kpa_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kUsb3Row = 0x15A4, kUsb2Row = 0x15A5;

// The ends of a sensor pair list (request 0xDB) and of a board pair list
// (request 0xDA); skip to the next row.
const sony::Row kSensorList = {'L', 0, 0}, kBoardList = {'D', 0, 0}, kSkip = {'U', 0, 0};

// Writes in the documentation's notation: 'S' a sensor register, alone or in
// a pair list; 'B' a board register, alone or in a pair list; 'L' and 'D'
// the ends of the lists; 'R' a FIFO reset; 'I' a legacy start step.
std::vector<StampedRow> Writes(const CmosCamera& cam) {
  std::vector<StampedRow> out;
  for (const VsimRecord& r : cam.Records()) {
    if (r.kind == VSIM_RECORD_REGISTER && (r.request == 0x26 || r.request == 0xDB))
      out.push_back({{'S', r.index, r.value}, r.timeUs});
    if (r.kind == VSIM_RECORD_REGISTER && (r.request == 0x0B || r.request == 0xDA))
      out.push_back({{'B', r.index, r.value}, r.timeUs});
    if (r.kind != VSIM_RECORD_CONTROL) continue;
    if (r.request == 0xDB) out.push_back({kSensorList, r.timeUs});
    if (r.request == 0xDA) out.push_back({kBoardList, r.timeUs});
    if (r.request == 0x2A) out.push_back({{'R', 0, 0}, r.timeUs});
    if (r.request == 0x01) out.push_back({{'I', 0, r.value}, r.timeUs});
  }
  return out;
}

// Sensor pairs as rows.
sony::Rows S(std::initializer_list<std::pair<uint16_t, uint16_t>> pairs) {
  sony::Rows out;
  for (const auto& p : pairs) out.push_back({'S', p.first, p.second});
  return out;
}

// The frame memory flushed: held, the FIFO reset, let go.
const sony::Rows kFlush = {{'B', 0xB200, 1}, {'P', 0, 1}, {'R', 0, 0}, {'P', 0, 30}, {'B', 0xB200, 0}, {'P', 0, 1}};

// The line length `hmax` on the sensor, then on the board.
sony::Rows LineRows(uint16_t hmax) {
  const uint16_t lo = hmax & 0xFF, hi = hmax >> 8;
  // clang-format off
  return Join({S({{0x302B, 1}, {0x3084, lo}, {0x3085, hi}, {0x3086, lo}, {0x3087, hi}, {0x30AC, lo}, {0x30AD, hi},
                  {0x302B, 0}}),
               {kSensorList, {'B', 0x0700, hmax}}});
  // clang-format on
}

sony::Rows GainRows(uint16_t code) {
  return Join({S({{0x302B, 1}, {0x300A, code & 0xFF}, {0x300B, (code >> 8) & 7}, {0x302B, 0}}), {kSensorList}});
}

// An exposure: frame length, I/O ticks, shutter ticks and frame period on
// the board, the shutter on the sensor.
struct Exposure {
  uint32_t frame, ticks, shutterTicks;
  uint64_t period;
  uint16_t shutter;
};
sony::Rows ExposureRows(const Exposure& e) {
  // clang-format off
  return Join({{{'B', 0x0500, static_cast<uint16_t>(e.frame >> 16)},
                {'B', 0x0600, static_cast<uint16_t>(e.frame)},
                {'B', 0xEC06, static_cast<uint16_t>(e.ticks >> 16)},
                {'B', 0xEC10, static_cast<uint16_t>(e.ticks)},
                {'B', 0xEC30, static_cast<uint16_t>(e.shutterTicks >> 16)},
                {'B', 0xEC31, static_cast<uint16_t>(e.shutterTicks)},
                {'B', 0xEC24, static_cast<uint16_t>(e.period >> 32)},
                {'B', 0xEC0C, static_cast<uint16_t>(e.period >> 16)},
                {'B', 0xEC25, static_cast<uint16_t>(e.period)},
                kBoardList},
               S({{0x302B, 1}, {0x302C, e.shutter & 0xFF}, {0x302D, e.shutter >> 8}, {0x300E, 0}, {0x300F, 0},
                  {0x302B, 0}}),
               {kSensorList}});
  // clang-format on
}

// 10 ms in the full readout at 1048 ticks a line: 500,000 ticks, 477
// lines in the 5716-line frame, shutter 5239 (5,490,472 ticks); the period
// 1048 x (5716 + 5716 + 2400) - 500,000 = 13,995,936.
const Exposure kTenMsFull = {5716, 500000, 5490472, 13995936, 5239};

// The full readout's list as far as it is known (37 of its 56 pairs).
// clang-format off
const sony::Rows kMode0 =
    S({{0x3004, 0x1C}, {0x3005, 0x06}, {0x3006, 0x00}, {0x3007, 0xA7}, {0x3047, 0x02}, {0x304E, 0x0B},
       {0x3052, 0xEE}, {0x3084, 0x00}, {0x3085, 0x00}, {0x3086, 0x00}, {0x3087, 0x00}, {0x30E5, 0x00},
       {0x30EF, 0x01}, {0x31F5, 0x01}, {0x3352, 0x50}, {0x3356, 0x4F}, {0x353D, 0x10}, {0x357F, 0x0C},
       {0x3580, 0x0A}, {0x3581, 0x08}, {0x3583, 0x72}, {0x3732, 0xB8}, {0x3744, 0x03}, {0x3745, 0x30},
       {0x3836, 0x34}, {0x3A54, 0x00}, {0x3A55, 0x1E}, {0x3E84, 0x04}, {0x3E85, 0x01}, {0x3E86, 0x10},
       {0x3E87, 0x16}, {0x3E9A, 0x09}, {0x3E9B, 0x01}, {0x3E9C, 0x10}, {0x3E9D, 0x16}, {0x3ED0, 0xF0},
       {0x3ED1, 0x20}});
// clang-format on

TEST(Mtr3cmos45920kpa, StartUpTranscript) {
  // clang-format off
  const sony::Rows expected = Join({
      {{'B', 0x0400, 0}, {'P', 0, 10}, {'B', 0x0200, 0}},
      {{'P', 0, 50}},
      S({{0x3000, 0x13}, {0x3008, 0x00}, {0x3019, 0x00}, {0x303C, 0x01}}),
      S({{0x31E8, 0x20}, {0x31E9, 0x01}, {0x3122, 0x02}, {0x3129, 0x90}, {0x312A, 0x02}, {0x311F, 0x00},
         {0x3123, 0x00}, {0x3124, 0x00}, {0x3125, 0x01}, {0x3127, 0x02}, {0x312D, 0x02}}),
      {kSensorList, {'P', 0, 10}},
      S({{0x3000, 0x12}, {0x3A43, 0x00}, {0x310B, 0x00}}),
      // The analogue set as far as it is known: its first eleven and last four.
      S({{0x3047, 0x01}, {0x304E, 0x0B}, {0x304F, 0x2A}, {0x3062, 0x25}, {0x3064, 0x78}, {0x3065, 0x33},
         {0x3067, 0x71}, {0x3088, 0x75}, {0x308A, 0x09}, {0x308B, 0x01}, {0x308C, 0x61}, {0x3EF6, 0x00},
         {0x3EF8, 0x10}, {0x3EFA, 0x00}, {0x3EFC, 0x10}}),
      {kSensorList},
      kMode0,
      {kSensorList},
      // The whole window: columns 96 to 96 + 8176 + 88, rows 5616 + 78 and + 46.
      S({{0x3034, 0x00}, {0x3035, 0x01}, {0x3036, 0x60}, {0x3037, 0x00}, {0x3038, 0xA8}, {0x3039, 0x20},
         {0x30DD, 0x01}, {0x30E0, 0x00}, {0x30E1, 0x00}, {0x30DE, 0x00}, {0x30DF, 0x00}, {0x30E2, 0x00},
         {0x312F, 0x20}, {0x3130, 0x3E}, {0x3131, 0x16}, {0x3132, 0x1E}, {0x3133, 0x16}}),
      {kSensorList, {'B', 0x0800, 2044}, {'B', 0x0900, 5616}, {'B', 0x0A00, 0x0F}, {'B', 0x0B00, 0x1F}},
      // Frame memory: 45,920,512 bytes a frame in 10 slots; 2,869,780 packet words.
      {{'B', 0xB600, 10}, {'B', 0xB800, 0xB100}, {'B', 0xBA00, 700}, {'B', 0xBC00, 0xEA00}, {'B', 0xBE00, 0x1B5E},
       kBoardList, {'B', 0x5A00, 0x1400}, {'B', 0x5C00, 44840}, {'B', 0x5E00, 0}},
      LineRows(1048),
      GainRows(0),
      // (the pipeline's sequencer entry 0 follows each)
      {kSkip},
      ExposureRows(kTenMsFull),
      {kSkip},
      S({{0x3092, 1}}),
      {{'P', 0, 20}},
      S({{0x3000, 0x02}, {0x35E5, 0x92}, {0x35E5, 0x9A}, {0x3000, 0x00}}),
      {{'P', 0, 10}},
      S({{0x3033, 0x10}, {0x3017, 0xAB}}),
      {{'B', 0xF200, 1}, {'B', 0xFA00, 1}, {'B', 0xF400, 4}, {'B', 0xF600, 2}},
      {{'B', 0x0100, 0xFFFF}, {'B', 0xEE00, 1}},
  });
  // clang-format on
  CmosCamera cam(kUsb3Row);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  ExpectFromFirst(Writes(cam), expected);
  // The analogue set and the full modes' lists are known only in part.
  EXPECT_TRUE(Group03SimulatorOnly("mtr3cmos45920kpa"));
}

// The open polls the chip in 0xFF00, asks for the version byte and keeps
// the word of 0xFE00 as the FPGA version.
TEST(Mtr3cmos45920kpa, OpenReadsChipThenVersion) { ExpectOpenedWithCaps(kUsb3Row, 0xFF00, 0xFE00, 0x30000043); }

// Each other readout mode at its start: its list, its whole window, the
// line length at speed 2 and the conversion gain the mode takes under the
// option `cgOption` (-1: left at its default, high): the binned and small
// modes take the option, the full modes stay high.
struct ModeCase {
  uint32_t res;
  sony::Rows list;
  sony::Rows window;
  uint16_t hmax;
  int32_t cgOption;
  uint16_t cg;
};

TEST(Mtr3cmos45920kpa, StartUpOfEachReadoutMode) {
  // clang-format off
  const sony::Rows mode3 =
      S({{0x3004, 0x00}, {0x3005, 0x06}, {0x3006, 0x02}, {0x3007, 0xA0}, {0x3030, 0x77}, {0x3066, 0x00},
         {0x3068, 0x1A}, {0x3069, 0x00}, {0x3080, 0x00}, {0x3081, 0x01}, {0x30A8, 0x02}, {0x31F5, 0x00},
         {0x357F, 0x0C}, {0x3580, 0x0A}, {0x3581, 0x08}, {0x3583, 0x72}, {0x3600, 0x90}, {0x3601, 0x00},
         {0x3836, 0x30}, {0x3846, 0x00}, {0x3847, 0x00}, {0x384A, 0x00}, {0x384B, 0x00}, {0x3A54, 0x00},
         {0x3A55, 0x1E}, {0x3E84, 0x04}, {0x3E85, 0x01}, {0x3E86, 0x10}, {0x3E87, 0x16}, {0x3E9A, 0x09},
         {0x3E9B, 0x01}, {0x3E9C, 0x10}, {0x3E9D, 0x16}, {0x3ED0, 0x00}, {0x3ED1, 0x1E}});
  // clang-format on
  sony::Rows mode5 = mode3;
  mode5[0].value = 0x01;   // 0x3004
  mode5[2].value = 0x00;   // 0x3006
  mode5[8].value = 0x01;   // 0x3080
  mode5[16].value = 0x7D;  // 0x3600
  sony::Rows mode2 = kMode0;
  mode2[2].value = 0x02;                 // 0x3006
  mode2[mode2.size() - 2].value = 0x00;  // 0x3ED0
  mode2[mode2.size() - 1].value = 0x1E;  // 0x3ED1
  // The sensor window of a full or binned mode from column start xs, end xe,
  // row start yv, 0x312F p and row ends a and b, then the board's crop.
  const auto window = [](uint16_t xs, uint16_t xe, uint16_t yv, uint16_t p, uint16_t a, uint16_t b, uint16_t cw,
                         uint16_t ch, uint16_t h0, uint16_t v0) {
    // clang-format off
    return Join({S({{0x3034, 0}, {0x3035, 1}, {0x3036, xs & 0xFF}, {0x3037, xs >> 8}, {0x3038, xe & 0xFF},
                    {0x3039, xe >> 8}, {0x30DD, 1}, {0x30E0, yv}, {0x30E1, 0}, {0x30DE, 0}, {0x30DF, 0},
                    {0x30E2, 0}, {0x312F, p}, {0x3130, a & 0xFF}, {0x3131, a >> 8}, {0x3132, b & 0xFF},
                    {0x3133, b >> 8}}),
                 {kSensorList, {'B', 0x0800, cw}, {'B', 0x0900, ch}, {'B', 0x0A00, h0}, {'B', 0x0B00, v0}}});
    // clang-format on
  };
  const auto crop = [](uint16_t cw, uint16_t ch, uint16_t x, uint16_t y) {
    return sony::Rows{{'B', 0x0800, cw}, {'B', 0x0900, ch}, {'B', 0x0A00, x}, {'B', 0x0B00, y}};
  };
  // clang-format off
  const std::vector<ModeCase> cases = {
      {1,
       S({{0x3004, 0x00}, {0x3005, 0x06}, {0x3006, 0x00}, {0x3007, 0xA0}, {0x3030, 0x77}, {0x3068, 0x1A},
          {0x3069, 0x00}, {0x3080, 0x01}, {0x3081, 0x01}, {0x30A8, 0x02}, {0x357F, 0x0C}, {0x3580, 0x0A},
          {0x3581, 0x08}, {0x3583, 0x72}, {0x3600, 0x7D}, {0x3601, 0x00}, {0x3846, 0x00}, {0x3847, 0x00},
          {0x384A, 0x00}, {0x384B, 0x00}, {0x3E7E, 0x00}, {0x3E7F, 0x08}, {0x3ED0, 0x60}, {0x3ED1, 0x10}}),
       window(48, 4216, 1, 0x08, 2832, 2824, 1020, 2808, 0x07, 0x10), 1130, 0, 0},
      {2, mode2, window(96, 7592, 0, 0x20, 5604, 5572, 1852, 5556, 0x0D, 0x1F), 1048, 0, 1},
      {3, mode3, window(48, 3832, 0, 0x10, 2810, 2794, 924, 2778, 0x07, 0x11), 1060, 0, 0},
      // The 16:9 full readout's list as far as it is known (13 of 71 pairs).
      {4,
       S({{0x3004, 0x1C}, {0x3005, 0x06}, {0x3006, 0x00}, {0x3007, 0xA7}, {0x312F, 0x20}, {0x3130, 0x1C},
          {0x3131, 0x11}, {0x3132, 0xFC}, {0x3133, 0x10}, {0x3A54, 0xF0}, {0x3A55, 0x20}, {0x3ED0, 0xF0},
          {0x3ED1, 0x20}}),
       window(96, 8352, 0, 0x20, 4368, 4336, 2044, 4320, 0x11, 0x1F), 1048, -1, 1},
      {5, mode5, window(48, 4224, 0, 0x08, 2184, 2176, 1024, 2160, 0x07, 0x09), 1172, -1, 1},
      {6,
       S({{0x3004, 0x0A}, {0x3005, 0x26}, {0x3006, 0x00}, {0x3007, 0xA1}, {0x3030, 0x33}, {0x3034, 0x00},
          {0x3035, 0x01}, {0x3036, 0x30}, {0x3037, 0x00}, {0x3038, 0x80}, {0x3039, 0x10}, {0x30E2, 0x03},
          {0x312F, 0x04}, {0x3130, 0x4C}, {0x3131, 0x04}, {0x3132, 0x48}, {0x3133, 0x04}, {0x3068, 0x1A},
          {0x3069, 0x00}, {0x3080, 0x00}, {0x3081, 0x00}, {0x30A8, 0x02}, {0x30DD, 0x00}, {0x357F, 0x0C},
          {0x3580, 0x0A}, {0x3581, 0x08}, {0x3583, 0x72}, {0x3600, 0x90}, {0x3601, 0x00}, {0x3846, 0x00},
          {0x3847, 0x00}, {0x384A, 0x00}, {0x384B, 0x00}}),
       crop(512, 1080, 2, 8), 650, 0, 0},
      {7,
       S({{0x3004, 0x4F}, {0x3005, 0x35}, {0x3006, 0x00}, {0x3007, 0xA0}, {0x3030, 0x77}, {0x3034, 0x00},
          {0x3035, 0x01}, {0x3036, 0x30}, {0x3037, 0x00}, {0x3038, 0x80}, {0x3039, 0x10}, {0x30E2, 0x05},
          {0x30DD, 0x00}, {0x312F, 0x04}, {0x3130, 0xE4}, {0x3131, 0x02}, {0x3132, 0xE0}, {0x3133, 0x02},
          {0x3068, 0x44}, {0x3069, 0x00}, {0x3080, 0x00}, {0x3081, 0x01}, {0x30A8, 0x02}, {0x357F, 0x0C},
          {0x3580, 0x0A}, {0x3581, 0x0A}, {0x3583, 0x75}, {0x3600, 0x90}, {0x3601, 0x00}, {0x3846, 0x00},
          {0x3847, 0x00}, {0x384A, 0x00}, {0x384B, 0x00}}),
       crop(340, 720, 1, 8), 475, -1, 1},
  };
  // clang-format on
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.res);
    CmosCamera cam(kUsb3Row);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, c.res));
    if (c.cgOption >= 0) {
      ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_CG, c.cgOption));
    }
    cam.Clear();
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(c.res));
    const std::vector<StampedRow> writes = Writes(cam);
    // clang-format off
    ExpectFromFirst(writes,
                    Join({{{'B', 0x0400, static_cast<uint16_t>(c.res)}, kSkip}, c.list, {kSensorList}, c.window, {kSkip}, LineRows(c.hmax), {kSkip}, S({{0x3092, c.cg}}),
                          {{'P', 0, 20}}, S({{0x3000, 0x02}})}),
                    false);
    // clang-format on
  }
}

}  // namespace mtr3cmos45920kpa_test
}  // namespace vantrel::test

namespace vantrel::test {
namespace mtr3cmos45920kpa_test {

// A camera of `product` started at resolution `res` (with the pixel format
// `format` when it is not negative), its writes cleared.
void StartedAtRes(CmosCamera& cam, uint32_t res, int32_t format = -1) {
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, res));
  if (format >= 0) {
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, format));
  }
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(res));
  cam.Clear();
}

// An exposure on a camera started at a resolution, and its writes.
struct ExposureCase {
  const char* name;
  uint16_t product;
  uint32_t res;
  uint32_t micros;
  Exposure e;
};

TEST(Mtr3cmos45920kpa, ExposureFramesAndShutters) {
  const std::vector<ExposureCase> cases = {
      // 500 ticks are 0.48 lines, raised to 4: shutter 5716 - 4.
      {"10 us, full readout", kUsb3Row, 0, 10, {5716, 500, 5986176, 14495436, 5712}},
      {"10 ms, full readout", kUsb3Row, 0, 10000, kTenMsFull},
      // 47,710 lines pass the frame: the frame is stretched to them + 12.
      {"1 s, longer than the frame", kUsb3Row, 0, 1000000, {47722, 50000000, 12576, 8518224, 12}},
      // Binned: a 2808 / 2 + 100 line frame, 1130 ticks a line.
      {"10 ms, binned", kUsb3Row, 1, 10000, {1504, 500000, 1200060, 5611040, 1062}},
      // Small mode 7: a 1200-line frame, 475 ticks a line.
      {"10 ms, small mode", kUsb3Row, 7, 10000, {1200, 500000, 69825, 1780000, 147}},
      // USB 2.0: 11,700 ticks a line.
      {"10 ms, USB 2.0", kUsb2Row, 0, 10000, {5716, 500000, 66374100, 161334400, 5673}},
      // The ticks stop at 32 bits; the period takes its bits 32-47.
      {"longest time", kUsb3Row, 0, 0xFFFFFFFFu, {204912574, 0xFFFFFFFFu, 12576, 210461915825ull, 12}},
  };
  for (const ExposureCase& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(c.product);
    StartedAtRes(cam, c.res);
    EXPECT_EQ(S_OK, cam.Dev().SetExpoTime(c.micros));
    ExpectRows(Writes(cam), ExposureRows(c.e));
  }
}

// trunc((1 - 100 / g) x 2048); below unity (and at 0, which would divide
// by zero) the code stays 0 rather than wrapping to a high gain. The
// sequencer takes the same code.
TEST(Mtr3cmos45920kpa, GainCodes) {
  CmosCamera cam(kUsb3Row);
  StartedAtRes(cam, 0);
  const std::vector<GainCodeCase> cases = {{-1, 100, 0},   {-1, 200, 1024}, {-1, 5000, 2007},
                                           {-1, 150, 682}, {-1, 50, 0},     {-1, 0, 0}};
  ExpectGainCodes(cam, cases, GainRows, 0, Writes);
}

// The line length by speed level, mode, sample width and link.
TEST(Mtr3cmos45920kpa, LineLengths) {
  constexpr uint8_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;
  const std::vector<LineTimeCase> cases = {
      {kUsb3Row, 0, k8, 0, 4000},  {kUsb3Row, 0, k12, 0, 8000}, {kUsb3Row, 6, k12, 0, 1440},
      {kUsb3Row, 3, k12, 1, 2928}, {kUsb2Row, 7, k8, 1, 1500},  {kUsb3Row, 2, k12, 2, 1600},
      {kUsb3Row, 4, k12, 2, 1500}, {kUsb3Row, 7, k12, 2, 500},  {kUsb2Row, 5, k12, 0, 52800},
      {kUsb2Row, 0, k8, 2, 11700}, {kUsb2Row, 6, k12, 2, 4920}, {kUsb3Row, 1, k8, 3, 736},
  };
  ExpectLineTimes(cases, [](CmosCamera& cam, uint16_t level) { EXPECT_EQ(S_OK, cam.Dev().SetSpeed(level)); });
}

// 12-bit samples of the whole frame: 91,836,928 bytes a frame in 4 slots,
// 5,739,556 packet words (89,680 x 64 + 36). In real time the board keeps
// no frames; leaving it restores the slots.
TEST(Mtr3cmos45920kpa, FrameMemoryAndRealTime) {
  CmosCamera cam(kUsb3Row);
  StartedAtRes(cam, 0, NX_PIXELFORMAT_RAW12);
  const auto memory = [](uint16_t slots) {
    // clang-format off
    return sony::Rows{{'B', 0xB600, slots},   {'B', 0xB800, 0x5200}, {'B', 0xBA00, 1401},
                      {'B', 0xBC00, 0x4800},  {'B', 0xBE00, 0x15E5}, kBoardList,
                      {'B', 0x5A00, 0x2400},  {'B', 0x5C00, 24144},  {'B', 0x5E00, 1}};
    // clang-format on
  };
  EXPECT_EQ(S_OK, cam.Dev().SetSpeed(2));
  ExpectFromFirst(Writes(cam), Join({memory(4), LineRows(2096)}), false);
  // The host's real-time flag empties the memory's slot count in the list.
  ASSERT_LE(0, Nerilux_put_RealTime(cam.handle, 1));
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().SetSpeed(2));
  ExpectFromFirst(Writes(cam), memory(0), false);
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().SetRealtime(true));
  ExpectRows(Writes(cam), {{'B', 0xB600, 0}});
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().SetRealtime(false));
  ExpectRows(Writes(cam), {{'B', 0xB600, 4}});
}

// A rectangle written at a resolution: the sensor's window (its column
// counted from the right edge) and the board's crop, then the frame memory
// and line length for it.
struct WindowCase {
  uint32_t res;
  RECT rect;
  sony::Rows rows;
};

TEST(Mtr3cmos45920kpa, Windows) {
  // clang-format off
  const std::vector<WindowCase> cases = {
      // 1920 x 1024 at 6096 from the right, row 96: columns 6192 to 8200,
      // rows 96 / 8 and (5616 - 1024) / 8 = 574; 1,970,176-byte frames in
      // 258 slots.
      {0,
       {160, 96, 2080, 1120},
       Join({S({{0x3034, 0}, {0x3035, 1}, {0x3036, 0x30}, {0x3037, 0x18}, {0x3038, 0x08}, {0x3039, 0x20},
                {0x30DD, 1}, {0x30E0, 12}, {0x30E1, 0}, {0x30DE, 0x3E}, {0x30DF, 0x02}, {0x30E2, 0}, {0x312F, 0x20},
                {0x3130, 0x4E}, {0x3131, 0x04}, {0x3132, 0x2E}, {0x3133, 0x04}}),
             {kSensorList, {'B', 0x0800, 480}, {'B', 0x0900, 1024}, {'B', 0x0A00, 0x0F}, {'B', 0x0B00, 0x1F},
              {'B', 0xB600, 258}, kSkip, {'B', 0x0700, 1048}}})},
      // All zero in the binned mode: the whole 4080 x 2808, row 0 / 4 + 1.
      {1,
       {0, 0, 0, 0},
       Join({S({{0x3034, 0}, {0x3035, 1}, {0x3036, 0x30}, {0x3037, 0x00}, {0x3038, 0x78}, {0x3039, 0x10},
                {0x30DD, 1}, {0x30E0, 1}, {0x30E1, 0}, {0x30DE, 0}, {0x30DF, 0}, {0x30E2, 0}, {0x312F, 0x08},
                {0x3130, 0x10}, {0x3131, 0x0B}, {0x3132, 0x08}, {0x3133, 0x0B}}),
             {kSensorList, {'B', 0x0800, 1020}, {'B', 0x0900, 2808}, {'B', 0x0A00, 0x07}, {'B', 0x0B00, 0x10}}})},
      // 960 x 300 in the cropped binned mode at 2640 from the right, row 100:
      // columns 2688 to 3736, rows 25 and (2778 - 300) / 4 = 619.
      {3,
       {96, 100, 1056, 400},
       Join({S({{0x3034, 0}, {0x3035, 1}, {0x3036, 0x80}, {0x3037, 0x0A}, {0x3038, 0x98}, {0x3039, 0x0E},
                {0x30DD, 1}, {0x30E0, 25}, {0x30E1, 0}, {0x30DE, 0x6B}, {0x30DF, 0x02}, {0x30E2, 0}, {0x312F, 0x10},
                {0x3130, 0x4C}, {0x3131, 0x01}, {0x3132, 0x3C}, {0x3133, 0x01}}),
             {kSensorList, {'B', 0x0800, 240}, {'B', 0x0900, 300}, {'B', 0x0A00, 0x07}, {'B', 0x0B00, 0x11}}})},
      // The small modes: the board alone, 1024 x 512 at 960 / 4 + 2 and
      // row 40 + 8; no sensor list.
      {6, {64, 40, 1088, 552}, {{'B', 0x0800, 256}, {'B', 0x0900, 512}, {'B', 0x0A00, 242}, {'B', 0x0B00, 48}}},
  };
  // clang-format on
  for (const WindowCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "res " << c.res << ": " << c.rect.left << ", " << c.rect.top);
    CmosCamera cam(kUsb3Row);
    StartedAtRes(cam, c.res);
    cam.Dev().WriteRoi(&c.rect);
    const std::vector<StampedRow> writes = Writes(cam);
    size_t at = 0;  // the window's writes come first; the speed's follow
    ExpectRows(writes, c.rows, &at);
  }
}

}  // namespace mtr3cmos45920kpa_test
}  // namespace vantrel::test

namespace vantrel::test {
namespace mtr3cmos45920kpa_test {

// Top and bottom to 4 rows, the sides to the mode's column unit (96 in
// modes 1, 2, 3 and 5, else 16), all zero the whole frame, at least 96 x 64
// grown away from the nearer edge.
TEST(Mtr3cmos45920kpa, RegionRule) {
  ExpectNormalized(kUsb3Row, 0, {10, 10, 50, 30}, {0, 8, 96, 72});
  ExpectNormalized(kUsb3Row, 1, {10, 10, 50, 30}, {0, 8, 96, 72});
  ExpectNormalized(kUsb3Row, 0, {0, 0, 0, 0}, {0, 0, 8176, 5616});
  ExpectNormalized(kUsb3Row, 5, {0, 0, 0, 0}, {0, 0, 4096, 2160});
  ExpectNormalized(kUsb3Row, 0, {8150, 5600, 8176, 5616}, {8080, 5552, 8176, 5616});
  ExpectNormalized(kUsb3Row, 2, {100, 6, 1000, 200}, {96, 4, 1056, 200});
  ExpectNormalized(kUsb3Row, 4, {100, 6, 1000, 200}, {96, 4, 1008, 200});
}

// One setting on a camera started at a resolution (and pixel format): its
// result and all its writes.
struct SettingCase {
  const char* name;
  uint32_t res;
  int32_t format;
  std::function<HRESULT(Cam&)> call;
  HRESULT result;
  sony::Rows rows;
};

TEST(Mtr3cmos45920kpa, ConversionGainAndBlackLevel) {
  constexpr int32_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;
  // clang-format off
  const std::vector<SettingCase> cases = {
      {"full readout keeps the high gain", 0, k8, [](Cam& d) { return d.SetCG(1); }, S_FALSE, {}},
      {"16:9 full readout too", 4, k8, [](Cam& d) { return d.SetCG(0); }, S_FALSE, {}},
      {"binned, high", 1, k8, [](Cam& d) { return d.SetCG(1); }, S_OK, S({{0x3092, 1}})},
      {"binned, HDR", 3, k8, [](Cam& d) { return d.SetCG(2); }, S_OK, S({{0x3092, 1}})},
      {"small, low", 6, k8, [](Cam& d) { return d.SetCG(0); }, S_OK, S({{0x3092, 0}})},
      // 8 bits: the level x 16 / 4.
      {"black level 10 at 8 bits", 0, k8, [](Cam& d) { return d.SetBlackLevel(10); }, S_OK, S({{0x3042, 40}})},
      {"black level 256 at 12 bits", 0, k12, [](Cam& d) { return d.SetBlackLevel(256); }, S_OK, S({{0x3042, 64}})},
      {"black level 0x3FF at 12 bits", 0, k12, [](Cam& d) { return d.SetBlackLevel(0x3FF); }, S_OK,
       S({{0x3042, 0xFF}})},
      // x 16 kept to 16 bits.
      {"black level 0x1001 at 8 bits", 0, k8, [](Cam& d) { return d.SetBlackLevel(0x1001); }, S_OK,
       S({{0x3042, 4}})},
  };
  // clang-format on
  for (const SettingCase& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(kUsb3Row);
    StartedAtRes(cam, c.res, c.format);
    EXPECT_EQ(c.result, c.call(cam.Dev()));
    ExpectRows(Writes(cam), c.rows);
  }
}

// Low noise sends exposure and gain again; the temperature is the board's
// in tenths; the stop puts the sensor's output to standby alone.
TEST(Mtr3cmos45920kpa, LowNoiseTemperatureAndStop) {
  CmosCamera cam(kUsb3Row);
  StartedAtRes(cam, 0);
  EXPECT_EQ(S_OK, cam.Dev().SetLowNoise(1));
  ExpectFromFirst(Writes(cam), Join({ExposureRows(kTenMsFull), {kSkip}, GainRows(0)}), false);
  int16_t t = 0;
  EXPECT_EQ(S_OK, cam.Dev().GetTemperature(&t));
  EXPECT_EQ(250, t);
  EXPECT_EQ(E_POINTER, cam.Dev().GetTemperature(nullptr));
  cam.Clear();
  cam.Api()->StopCamera();
  ExpectRows(Writes(cam), S({{0x3033, 0x10}}));
}

// The trigger switch: the legacy start halted, the mode's writes, the frame
// memory flushed, 50 ms, the legacy start resumed.
struct TriggerModeCase {
  const char* name;
  uint8_t mode;
  int32_t param;
  sony::Rows rows;
};

TEST(Mtr3cmos45920kpa, TriggerModes) {
  const sony::Rows end = Join({kFlush, {{'P', 0, 50}, {'I', 0, 3}, {'P', 0, 10}}});
  const sony::Rows begin = {{'I', 0, 0}, {'P', 0, 10}};
  const sony::Rows gate = Join({{{'B', 0x0100, 0}}, kFlush, {{'B', 0xEC00, 1}}});
  // clang-format off
  const std::vector<TriggerModeCase> cases = {
      {"software", 1, 0, Join({begin, gate, {{'B', 0xEC01, 5}}, end})},
      {"external", 2, 0, Join({begin, gate, {{'B', 0xEC29, 0}}, end})},
      {"external with software", 2, 1, Join({begin, gate, {{'B', 0xEC29, 1}}, end})},
      // Video: the sensor's trigger off, the gate opened, sequencer off
      // twice, exposure and gain again.
      {"video", 0, 0,
       Join({begin, S({{0x3008, 0}}), {{'B', 0xEC00, 0}}, kFlush,
             {{'B', 0x0100, 0xFFFF}, {'B', 0xEC29, 0}, {'B', 0xEC50, 0}, {'B', 0xEC50, 0}}, ExposureRows(kTenMsFull),
             {kSkip}, GainRows(0), {kSkip}, end})},
  };
  // clang-format on
  for (const TriggerModeCase& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(kUsb3Row);
    StartedAtRes(cam, 0);
    cam.Dev().triggerMode = c.mode;
    cam.Dev().triggerParam = c.param;
    cam.Dev().SetTriggerMode();
    ExpectRows(Writes(cam), c.rows);
  }
}

// A start in trigger mode closes the gate and takes the stored source.
TEST(Mtr3cmos45920kpa, StartUpInTriggerMode) {
  CmosCamera cam(kUsb3Row);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_TRIGGER, 2));
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  // clang-format off
  ExpectFromFirst(Writes(cam), Join({{{'B', 0xF600, 2}, {'B', 0x0100, 0}}, kFlush,
                                     {{'B', 0xEC00, 1}, {'B', 0xEC01, 5}, {'B', 0xEE00, 1}}}));
  // clang-format on
}

// Trigger counts: a cancel or a burst released by a software pulse when
// software triggers are accepted; a re-arm halts the stream, opens and
// closes the gate and restores the stored burst count (none stored here:
// that write is refused and the re-arm goes on).
TEST(Mtr3cmos45920kpa, TriggerCounts) {
  const sony::Rows pulse = {{'B', 0xEC0A, 0}, {'B', 0xEC0A, 1}, {'B', 0xEC0A, 0}, kBoardList};
  // clang-format off
  const sony::Rows rearm = Join({{{'I', 0, 0}, {'B', 0xEC00, 0}}, kFlush,
                                 {{'B', 0x0100, 0xFFFF}, {'P', 0, 10}, {'B', 0x0100, 0}}, kFlush, {{'B', 0xEC00, 1}}});
  // clang-format on
  const sony::Rows rearmed = Join({kFlush, {{'I', 0, 3}, {'P', 0, 10}}});
  ExpectTriggerCounts(kUsb3Row,
                      {{"cancel, input source", 2, 0, 0xFFFF, {{'B', 0xEC03, 0xFFFF}}},
                       {"cancel, software source", 1, -1, 0xFFFF, Join({{{'B', 0xEC03, 0xFFFF}}, pulse})},
                       {"burst, input source", 2, 0, 3, {{'B', 0xEC03, 3}}},
                       {"burst, software mixed in", 3, 0, 3, Join({{{'B', 0xEC03, 3}}, pulse})},
                       {"re-arm", 2, 0, 0, Join({rearm, rearmed})}},
                      Writes);
  // After a burst of 5 the re-arm writes it again.
  CmosCamera cam(kUsb3Row);
  StartedAtRes(cam, 0);
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_TRIGGER, 2));
  ASSERT_EQ(S_OK, cam.Dev().Trigger(5));
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().Trigger(0));
  ExpectRows(Writes(cam), Join({rearm, {{'B', 0xEC03, 5}}, rearmed}));
}

// The sequencer: on alone; off sends exposure and gain again; an entry's
// exposure as the live one's ticks, shutter and frame with its shutter
// ticks; an entry's gain code.
TEST(Mtr3cmos45920kpa, Sequencer) {
  CmosCamera cam(kUsb3Row);
  StartedAtRes(cam, 0);
  EXPECT_EQ(S_OK, cam.Dev().SetSequencerMode(1));
  ExpectRows(Writes(cam), {{'B', 0xEC50, 1}});
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().SetSequencerMode(0));
  ExpectFromFirst(Writes(cam), Join({{{'B', 0xEC50, 0}}, ExposureRows(kTenMsFull)}), false);
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().SetSequencerExpoTime(1, 10000));
  ExpectRows(Writes(cam), {{'B', 0xEC52, 1},
                           {'B', 0xEC44, 7},
                           {'B', 0xEC46, 0xA120},
                           {'B', 0xEC48, 5239},
                           {'B', 0xEC49, 0},
                           {'B', 0xEC4A, 5716},
                           {'B', 0xEC40, 0x53},
                           {'B', 0xEC41, 0xC728}});
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().SetSequencerGain(3, 200));
  ExpectRows(Writes(cam), {{'B', 0xEC52, 3}, {'B', 0xEC43, 1024}});
}

// A still in the binned mode from a full-readout preview: the sensor is
// started again in it and the exposure scaled by 1.125 against the binned
// mode's 1.0 (low gain) or 4.56 (high): 10 ms becomes 11,250 or 2,467 us.
// Back in the preview the exposure is the preview's own again.
TEST(Mtr3cmos45920kpa, StillSwitchScalesTheExposure) {
  struct Case {
    int32_t cg;
    Exposure e;
  };
  for (const Case& c :
       {Case{0, {1504, 562500, 1136780, 5548540, 1006}}, Case{1, {1504, 123350, 1576350, 5987690, 1395}}}) {
    SCOPED_TRACE(testing::Message() << "cg " << c.cg);
    CmosCamera cam(kUsb3Row);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_CG, c.cg));
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Api()->SwitchStillResolution(1, 1, 0));
    const std::vector<StampedRow> writes = Writes(cam);
    ASSERT_FALSE(writes.empty());
    EXPECT_EQ((sony::Row{'B', 0x0400, 1}), writes.front().row);
    ExpectEndsWith(writes, Join({{{'B', 0x0100, 0xFFFF}, {'B', 0xEE00, 1}}, ExposureRows(c.e)}));
    // The camera object names the still's resolution on the way out too:
    // the preview's mode comes back with its own 10 ms.
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Api()->SwitchStillResolution(1, 0, 0));
    const std::vector<StampedRow> back = Writes(cam);
    ASSERT_FALSE(back.empty());
    EXPECT_EQ((sony::Row{'B', 0x0400, 0}), back.front().row);
    ExpectEndsWith(back, Join({{{'B', 0x0100, 0xFFFF}, {'B', 0xEE00, 1}}, ExposureRows(kTenMsFull)}));
  }
}

}  // namespace mtr3cmos45920kpa_test
}  // namespace vantrel::test

namespace vantrel::test {
namespace mtr3cmos45920kpa_test {

// 12-bit samples taken by a started camera: the board's depth flag, then the
// speed again for the wider samples (frame memory of 2-byte samples, twice
// the line length) and the exposure at the new line length: 10 ms are 239
// lines of 2096 ticks.
TEST(Mtr3cmos45920kpa, BitDepthSwitch) {
  CmosCamera cam(kUsb3Row);
  StartedAtRes(cam, 0, NX_PIXELFORMAT_RAW12);
  cam.Dev().SetHighBitDepth(true);
  // clang-format off
  ExpectFromFirst(Writes(cam),
                  Join({{{'B', 0x0200, 1}, {'B', 0xB600, 4}, {'B', 0xB800, 0x5200}, {'B', 0xBA00, 1401},
                         {'B', 0xBC00, 0x4800}, {'B', 0xBE00, 0x15E5}, kBoardList, {'B', 0x5A00, 0x2400},
                         {'B', 0x5C00, 24144}, {'B', 0x5E00, 1}},
                        LineRows(2096), GainRows(0), {kSkip}, ExposureRows({5716, 500000, 11479792, 28491872, 5477})}),
                  false);
  // clang-format on
}

}  // namespace mtr3cmos45920kpa_test
}  // namespace vantrel::test
