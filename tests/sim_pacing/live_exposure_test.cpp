// Every camera of the catalogue looking at the simulator's chart (":live"):
// where the board's registers give the exposure the library programmed, the
// picture follows it, twice the exposure twice as bright until the sensor's
// full scale, which a long enough exposure reaches. The boards whose
// exposure the simulator does not decode keep the chart's own light; they
// are the exception table's, each with why. At the smallest resolution (or
// the smallest whose rows show the chart's patches), on the held
// simulator's clock, so that an exposure costs little real time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "sim_light/live_chart.h"
#include "sim_pacing/catalogue_rows.h"

namespace vantrel::test {
namespace live_exposure_test {

using catalogue_cases::ModelCase;

// "UYVY" as the library hands out a FourCC: its first letter in the lowest
// byte.
constexpr uint32_t kUyvy = 'U' | 'Y' << 8 | 'V' << 16 | uint32_t{'Y'} << 24;

struct Exception {
  const char* why;
  std::vector<uint16_t> products;
};

// clang-format off
const Exception kExceptions[] = {
    {"the complementary-colour CCDs (EXCCD00430KPA/KPB/KPC): the library hands out their samples "
     "converted to a Bayer mosaic whose green is twice the mean of the four complementary samples it comes "
     "from (on grey the conversion's colour terms vanish: red and blue keep that mean), so that at half the "
     "default exposure the chart's full-scale bars already fill the green's full scale, where the sensor's "
     "own samples stand at half of it", {
      0x804B, 0x804A, 0x805A}},
    {"EXCCD05100KPA: its longest exposure is its default (77.5 ms), the chart as drawn, so that no "
     "exposure it takes reaches full scale", {
      0x8510}},
    {"UCMOS02000KPC: its frames are UYVY, judged by their luma, which reaches full scale only where all "
     "three colours do: at sixteen times a quarter of its default exposure 23 % of its luma samples stand "
     "at full scale, against the quarter the check asks of a sensor's own samples (the doubling and the "
     "room below full scale hold)", {
      0x6200}},
    {"the 557-megapixel sensor (ATR3CMOS557060KMA, both rows): its smallest frame is too large to "
     "stream here", {
      0x15B6, 0x15B7}},
};
// clang-format on

// The USB 2.0 rows whose exposure is a whole number of that link's long
// lines (59 to 98 us): ATR3CMOS01760KMC, KPC, KPD and KMDR4, ITCMOS26210KMA
// and KPA, ITCMOS02300KPD, the large sensors of the 74.25 MHz I/O-line
// design (MTR3CMOS12290KMB, MTR3CMOS20210KMB/KPC, ITCMOS12290KMA,
// ITCMOS24390KMA/KPA) and the 4496 x 4496 sensor's other models
// (MTR3CMOS20210KMA/KPA, ITCMOS20210KMA/KMB/KPA/KPB), and ATR3CMOS81170KMA
// (both rows), whose exposure is lines of 316 us. A quarter of the default
// exposure is too few of those lines for twice the time to be twice the
// lines, and on the USB 2.0 rows the default itself already clips the white
// patch: they are lit at whole lines instead. So is UCMOS01900KPB, whose
// default exposure (1.28 ms) is 33 of its 38.4 us rows.
const uint16_t kWholeLines[] = {
    0x14F0, 0x14EE, 0x14F2, 0x14F4, 0x147A, 0x1478, 0x1372, 0x1370, 0x14B7, 0x14BB, 0x14B9, 0x135A,
    0x134E, 0x1350, 0x1571, 0x1575, 0x1352, 0x1354, 0x1492, 0x1494, 0x15CA, 0x15CB, 0x6201,
};

// ATR3CMOS00560KMA (both rows) bins its 264 rows down to a single line at
// its smallest resolution, and binned by four or more (66 rows or fewer)
// each of the chart's three bands of rows lies within its patches' borders
// (a twentieth of a sixth of its 2112 columns, 17 rows): its chart is
// judged in its rows binned by two.
struct ChartReadout {
  uint16_t product;
  uint32_t resolution;
};
const ChartReadout kChartReadouts[] = {{0x15AC, 1}, {0x15AD, 1}};

const Exception* ExceptionOf(uint16_t product) {
  for (const Exception& e : kExceptions)
    if (std::find(e.products.begin(), e.products.end(), product) != e.products.end()) return &e;
  return nullptr;
}

// The sensor's samples as the library hands them out, unprocessed (its
// pictures may be levelled): their mean over full scale, and the share of
// them at full scale, once the camera exposes `us`.
template <typename Param>
class ExposedChart : public LiveChart<Param> {
 protected:
  struct Samples {
    double mean, full;
  };
  Samples At(uint32_t us) {
    EXPECT_LE(0, this->PutTime(us));
    this->PullFresh();
    // A UYVY frame's raw pixels are two bytes, its luma the second: the
    // eight bits of the luma are the samples that follow the light.
    const bool uyvy = this->fourCC_ == kUyvy;
    const double top = uyvy ? 255.0 : double((1u << this->rawBits_) - 1), nearTop = 0.98 * top;
    const size_t bytes = this->bits_ / 8;
    // The samples are whole numbers, summed exactly, a row at a time: the
    // largest sensors' smallest frames hold millions of them.
    uint64_t sum = 0, full = 0;
    for (uint32_t y = 0; y < this->h24_; ++y) {
      const uint8_t* at = this->pixels_.data() + y * this->row_;
      for (uint32_t x = 0; x < this->w_; ++x, at += bytes) {
        const uint32_t v = uyvy ? at[1] : bytes == 2 ? at[0] | at[1] << 8 : at[0];
        sum += v;
        full += v >= nearTop ? 1 : 0;
      }
    }
    const double n = double(this->w_) * this->h24_;
    return {double(sum) / top / n, double(full) / n};
  }

  uint32_t DefaultTime() {
    uint32_t mn = 0, mx = 0, def = 0;
    EXPECT_EQ(S_OK, this->TimeRange(&mn, &mx, &def));
    return def;
  }
  // The line the profile of `product` paces, in microseconds: the length the
  // library last wrote to its line register (a board word, or that many of
  // the sensor's 8-bit registers, low byte first) at its clock; or the row
  // a profile lighting the chart by rows reads, its blanking plus its
  // window's columns at the read mode's scale plus the mode's part, at
  // least the mode's shortest row, at its clock over the sensor's divider.
  double LineUs(uint16_t product) {
    VsimConfig c{};
    this->template S<decltype(vsim_live_config)>("vsim_live_config")(product, &c);
    const auto read = this->template S<decltype(vsim_register)>("vsim_register");
    if (c.rowLineClockKHz) {
      uint16_t mode = 0, columns = 0, blanking = 0, divider = 0;
      EXPECT_EQ(1, read(this->id_, c.windowCountRegisters[2], &mode));
      EXPECT_EQ(1, read(this->id_, c.windowCountRegisters[0], &columns));
      EXPECT_EQ(1, read(this->id_, c.rowLineRegisters[1], &blanking));
      EXPECT_EQ(1, read(this->id_, c.rowLineRegisters[2], &divider));
      const auto k = static_cast<size_t>(std::find(c.rowLineModes, c.rowLineModes + 3, mode) - c.rowLineModes);
      if (k == 3) return 0;
      const uint32_t width = (columns + 1u) / ((mode & 0x0Fu) + 1u);
      const uint32_t row = std::max<uint32_t>(blanking + width + c.rowLineExtraClocks[k], c.rowLineLeastClocks[k]);
      return double(row << (divider & 3u)) * 1000 / c.rowLineClockKHz;
    }
    uint64_t clocks = 0;
    for (uint32_t i = 0; i < std::max<uint32_t>(c.lineLengthBytes, 1); ++i) {
      uint16_t v = 0;
      EXPECT_EQ(1, read(this->id_, static_cast<uint16_t>(c.lineLengthRegister + i), &v));
      clocks |= c.lineLengthBytes ? uint64_t{v & 0xFFu} << (8 * i) : v;
    }
    return c.pixelClockKHz ? double(clocks) * 1000 / c.pixelClockKHz : 0;
  }

  // A quarter and half the model's default exposure (or its shortest and
  // twice that, or `brief` and twice it) leave the chart below full scale:
  // the second twice as bright as the first. Four times the default clips
  // the white patch.
  void ExpectPictureFollows(uint32_t brief = 0) {
    uint32_t mn = 0, mx = 0, def = 0;
    ASSERT_EQ(S_OK, this->TimeRange(&mn, &mx, &def));
    if (!brief) brief = std::max(mn, def / 4);
    ASSERT_LE(2 * brief, mx) << "room for twice " << brief << " us";
    const Samples dim = At(brief);
    ASSERT_GT(dim.mean, 0.02) << "the chart is lit at " << brief << " us";
    const Samples twice = At(2 * brief);
    EXPECT_NEAR(twice.mean / dim.mean, 2.0, 0.15) << brief << " us: " << dim.mean << ", twice it: " << twice.mean;
    EXPECT_LT(twice.full, 0.01) << "below full scale at " << 2 * brief << " us";
    const uint32_t bright = std::min(mx, 16 * brief);
    EXPECT_GT(At(bright).full, 0.25) << "full scale at " << bright << " us";
  }
};

class LiveExposure : public ExposedChart<ModelCase> {};

TEST_P(LiveExposure, PictureFollowsTheExposure) {
  const ModelCase& m = GetParam();
  if (const Exception* e = ExceptionOf(m.product)) GTEST_SKIP() << e->why;
  const auto readout = std::find_if(std::begin(kChartReadouts), std::end(kChartReadouts),
                                    [&m](const ChartReadout& r) { return r.product == m.product; });
  if (readout == std::end(kChartReadouts)) {
    StartLive(m.product, true);
  } else {
    StartLive(m.product, true, [&](HNerilux h) {
      ASSERT_EQ(S_OK, L<HRESULT(HNerilux, uint32_t)>("Nerilux_put_eSize")(h, readout->resolution));
    });
  }
  if (std::find(std::begin(kWholeLines), std::end(kWholeLines), m.product) == std::end(kWholeLines))
    return ExpectPictureFollows();
  // As many whole lines as fit in two fifths of the default (8 to 14 of
  // them), and a fifth of one more: twice it still below full scale, and
  // twice as many lines whether the library rounds the time to lines,
  // truncates it, or truncates what is left past its sensor's fixed part of
  // an exposure (ITCMOS26210KMA/KPA's 16.3 us, a sixth of their line).
  const double line = LineUs(m.product);
  ASSERT_GT(line, 0.0) << "the profile paces a line";
  const double lines = std::floor(0.4 * DefaultTime() / line);
  ASSERT_GE(lines, 8.0) << line << " us lines";
  ExpectPictureFollows(static_cast<uint32_t>(std::lround((lines + 0.2) * line)));
}

INSTANTIATE_TEST_SUITE_P(Catalogue, LiveExposure, ::testing::ValuesIn(NamedCatalogueCases()),
                         [](const ::testing::TestParamInfo<ModelCase>& i) { return i.param.name; });

// The 9568 x 6380, 6224 x 4168, 3008 x 3008, 2992 x 3000, 11648 x 8742 and
// 9552 x 6336 sensors count their shutter in pairs of lines, but line by
// line binned by 2 (the 9568 x 6380 one on its cooled boards only), in the
// board's halving of the whole frame (the 9552 x 6336 one) and, where the
// board offers it, in the low-noise full readout: there too the picture
// follows the exposure, in a window small enough to stream, as it does in
// the 9552 x 6336 sensor's whole frame without low noise, in pairs again.
struct ReadoutCase {
  const char* name;
  uint16_t product;
  uint32_t resolution;
  int32_t lowNoise;  // the low-noise option set so, or -1: left as it is
};
// clang-format off
const ReadoutCase kLineByLine[] = {
    {"MTR3CMOS61040KMB_LowNoiseFull", 0x154E, 0, 1},
    {"MTR3CMOS61040KPB_LowNoiseFull", 0x1550, 0, 1},
    {"ATR3CMOS61040KMB_LowNoiseFull", 0x12EA, 0, 1},
    {"ATR3CMOS61040KMB_Binned2", 0x12EA, 1, 0},
    {"ATR3CMOS61040KMA_LowNoiseFull", 0x152D, 0, 1},
    {"ATR3CMOS61040KMA_Binned2", 0x152D, 1, 0},
    {"ATR3CMOS61040KPB_LowNoiseFull", 0x12E0, 0, 1},
    {"ATR3CMOS61040KPB_Binned2", 0x12E0, 1, -1},
    {"ATR3CMOS61040KPBR4_LowNoiseFull", 0x146B, 0, 1},
    {"ATR3CMOS61040KPBR4_Binned2", 0x146B, 1, -1},
    {"MTR3CMOS25940KMA_Binned2", 0x1537, 1, -1},
    {"ATR3CMOS25940KMA_LowNoiseFull", 0x1529, 0, 1},
    {"ATR3CMOS25940KMA_Binned2", 0x1529, 1, 0},
    {"ATR3CMOS25940KMB_LowNoiseFull", 0x12BF, 0, 1},
    {"ATR3CMOS25940KMB_Binned2", 0x12BF, 1, -1},
    {"ATR3CMOS25940KMC_LowNoiseFull", 0x1412, 0, 1},
    {"ATR3CMOS25940KMC_Binned2", 0x1412, 1, -1},
    {"ATR3CMOS25940KME_LowNoiseFull", 0x12C1, 0, 1},
    {"ATR3CMOS25940KME_Binned2", 0x12C1, 1, -1},
    {"U3CMOS25940KPA_Binned2", 0x1293, 1, -1},
    {"U3CMOS25940KPAR4_LowNoiseFull", 0x154C, 0, 1},
    {"U3CMOS25940KPAR4_Binned2", 0x154C, 1, -1},
    {"ATR3CMOS09050KMA_LowNoiseFull", 0x13AF, 0, 1},
    {"ATR3CMOS09050KMA_Binned2", 0x13AF, 1, 0},
    {"ATR3CMOS09050KPA_R2_LowNoiseFull", 0x1426, 0, 1},
    {"ATR3CMOS09050KPA_R2_Binned2", 0x1426, 1, 0},
    {"SCMOS09050KPA_LowNoiseFull", 0x15D9, 0, 1},
    {"SCMOS09050KPA_Binned2", 0x15D9, 1, 0},
    {"ATR3CMOS08980KMA_LowNoiseFull", 0x1416, 0, 1},
    {"ATR3CMOS08980KMA_Binned2", 0x1416, 1, 0},
    {"ATR3CMOS08980KMB_LowNoiseFull", 0x141E, 0, 1},
    {"ATR3CMOS08980KMB_Binned2", 0x141E, 1, 0},
    {"ATR3CMOS08980KPC_LowNoiseFull", 0x12BD, 0, 1},
    {"ATR3CMOS08980KPC_Binned2", 0x12BD, 1, 0},
    {"MTR3CMOS25940KMB_LowNoiseFull", 0x154A, 0, 1},
    {"MTR3CMOS25940KMB_Binned2", 0x154A, 1, 0},
    {"ATR3CMOS101830KMA_LowNoiseFull", 0x1507, 0, 1},
    {"ATR3CMOS101830KMA_Binned2", 0x1507, 1, 0},
    {"ATR3CMOS60520KMA_Full", 0x138C, 0, 0},
    {"ATR3CMOS60520KMA_LowNoiseFull", 0x138C, 0, 1},
    {"ATR3CMOS60520KMA_HalvedFull", 0x138C, 1, -1},
    {"ATR3CMOS60520KMA_Binned2", 0x138C, 2, -1},
};
// clang-format on

void PrintTo(const ReadoutCase& r, std::ostream* os) { *os << r.name; }

class LineByLineReadout : public ExposedChart<ReadoutCase> {};

TEST_P(LineByLineReadout, PictureFollowsTheExposure) {
  const ReadoutCase& r = GetParam();
  StartLive(r.product, true, [&](HNerilux h) {
    ASSERT_EQ(S_OK, L<HRESULT(HNerilux, uint32_t)>("Nerilux_put_eSize")(h, r.resolution));
    if (r.lowNoise >= 0) {
      ASSERT_LE(0, L<HRESULT(HNerilux, uint32_t, int32_t)>("Nerilux_put_Option")(h, NX_OPTION_LOW_NOISE, r.lowNoise));
    }
    ASSERT_EQ(S_OK, L<HRESULT(HNerilux, uint32_t, uint32_t, uint32_t, uint32_t)>("Nerilux_put_Roi")(h, 0, 0, 640, 480));
  });
  ExpectPictureFollows();
}

INSTANTIATE_TEST_SUITE_P(Readouts, LineByLineReadout, ::testing::ValuesIn(kLineByLine),
                         [](const ::testing::TestParamInfo<ReadoutCase>& i) { return std::string(i.param.name); });

// Every listed product is a catalogue row's, listed once.
TEST(LiveExposureExceptions, NameCatalogueRowsOnce) { ExpectCatalogueRowsListedOnce(kExceptions); }

}  // namespace live_exposure_test
}  // namespace vantrel::test
