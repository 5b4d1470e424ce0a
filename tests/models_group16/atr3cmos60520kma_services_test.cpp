// ATR3CMOS60520KMA's own settings, read from its documentation apart from
// the model's code, on a started camera of the fast row (8-bit samples,
// speed 2, full width: a line of 1848 clocks of 72 MHz): the sensor's
// digital gain and its replacement by the next gain, the chamber's and the
// surroundings' climate words, the I/O block's delays in clocks (none
// above 32 bits), the cooler's target read back and its voltage limit; the
// 196-byte trailer as the library reads it from the simulated board, and its
// further per-frame values.
#include <cstring>
#include <vector>

#include "base/frame_info.h"
#include "device/frame_trailer.h"
#include "support/group2_camera.h"
#include "support/trailer_fields.h"
#include "vantrel_sim.h"

namespace vantrel::test {
namespace atr3cmos60520kma_services_test {

constexpr uint16_t kFast = 0x138C;

// Board and bridged-sensor writes ('B', single or in a pair list), the
// pair lists' ends ('L') and register reads ('Q').
std::vector<StampedRow> BoardAndListWrites(const CmosCamera& cam) {
  std::vector<StampedRow> out;
  for (const VsimRecord& r : cam.Records()) {
    if (r.kind == VSIM_RECORD_REGISTER && (r.request == 0x0B || r.request == 0xDA))
      out.push_back({{'B', r.index, r.value}, r.timeUs});
    if (r.kind != VSIM_RECORD_CONTROL) continue;
    if (r.request == 0xDA) out.push_back({{'L', 0, 0}, r.timeUs});
    if (r.request == 0x0A && (r.requestType & 0x80)) out.push_back({{'Q', r.index, 0}, r.timeUs});
  }
  return out;
}

class Atr3cmos60520kma : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 0));
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW8));
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
    cam.Clear();
  }
  void TearDown() override { cam.Api()->StopCamera(); }

  CmosCamera cam{kFast};
};

// 1, 2, 4 and 8 go to sensor register 0x003E (0x00, 0x10, 0x20, 0x30) and
// are reported; any other factor is refused untouched; the next gain's
// split replaces the factor.
TEST_F(Atr3cmos60520kma, DigitalGain) {
  CUsb& dev = cam.Dev();
  const struct {
    int32_t factor;
    uint16_t value;
  } factors[] = {{1, 0x3E00}, {2, 0x3E10}, {4, 0x3E20}, {8, 0x3E30}};
  for (const auto& f : factors) {
    SCOPED_TRACE(f.factor);
    cam.Clear();
    EXPECT_EQ(S_OK, dev.SetDigitalGain(f.factor));
    ExpectRows(BoardAndListWrites(cam), {{'B', 0x1000, f.value}});
    int32_t got = 0;
    EXPECT_EQ(S_OK, dev.GetDigitalGain(&got));
    EXPECT_EQ(f.factor, got);
  }
  cam.Clear();
  EXPECT_EQ(E_INVALIDARG, dev.SetDigitalGain(3));
  EXPECT_EQ(E_INVALIDARG, dev.SetDigitalGain(0));
  EXPECT_TRUE(BoardAndListWrites(cam).empty());
  int32_t got = 0;
  EXPECT_EQ(S_OK, dev.GetDigitalGain(&got));
  EXPECT_EQ(8, got);
  // 200 % needs no digital gain: x1 again.
  EXPECT_EQ(S_OK, dev.SetExpoGain(200));
  EXPECT_EQ(S_OK, dev.GetDigitalGain(&got));
  EXPECT_EQ(1, got);
  // 12,601 % takes x4.
  EXPECT_EQ(S_OK, dev.SetExpoGain(12601));
  EXPECT_EQ(S_OK, dev.GetDigitalGain(&got));
  EXPECT_EQ(4, got);
}

// The chamber's words at 0xDD00/0xDD01, the surroundings' at 0xDD02/0xDD03:
// a signed temperature in tenths of a degree and the humidity.
TEST_F(Atr3cmos60520kma, ClimateWords) {
  CUsb& dev = cam.Dev();
  ASSERT_EQ(1, vsim_set_register(cam.id, 0xDD00, static_cast<uint16_t>(-50)));
  ASSERT_EQ(1, vsim_set_register(cam.id, 0xDD01, 600));
  ASSERT_EQ(1, vsim_set_register(cam.id, 0xDD02, 231));
  ASSERT_EQ(1, vsim_set_register(cam.id, 0xDD03, 455));
  int16_t humidity = 0, temperature = 0;
  EXPECT_EQ(S_OK, dev.GetChamberHT(&humidity, &temperature));
  EXPECT_EQ(-50, temperature);
  EXPECT_EQ(600, humidity);
  EXPECT_EQ(S_OK, dev.GetEnvHT(&humidity, &temperature));
  EXPECT_EQ(231, temperature);
  EXPECT_EQ(455, humidity);
  const std::vector<StampedRow> reads = BoardAndListWrites(cam);
  ASSERT_EQ(8u, reads.size());
  EXPECT_EQ(0xDD00, reads[0].row.reg);
  EXPECT_EQ(0xDD01, reads[2].row.reg);
  EXPECT_EQ(0xDD02, reads[4].row.reg);
  EXPECT_EQ(0xDD03, reads[6].row.reg);
}

// d us are 72 d clocks, high word then low in one list; a delay past 32
// bits of clocks is refused without a write.
TEST_F(Atr3cmos60520kma, Delays) {
  CUsb& dev = cam.Dev();
  const struct {
    const char* name;
    HRESULT (CUsb::*set)(uint32_t);
    uint16_t high, low;
  } delays[] = {
      {"exposure post", &CUsb::SetExposurePostDelay, 0xEC72, 0xEC73},
      {"exposure pre", &CUsb::SetExposurePreDelay, 0xEC70, 0xEC71},
      {"line post", &CUsb::SetLinePostDelay, 0xEC7B, 0xEC7C},
      {"line pre", &CUsb::SetLinePreDelay, 0xEC79, 0xEC7A},
  };
  for (const auto& d : delays) {
    SCOPED_TRACE(d.name);
    cam.Clear();
    // 1000 us: 72,000 = 0x11940 clocks.
    EXPECT_EQ(S_OK, (dev.*d.set)(1000));
    ExpectRows(BoardAndListWrites(cam), {{'B', d.high, 0x1}, {'B', d.low, 0x1940}, {'L', 0, 0}});
    cam.Clear();
    // 59,652,323 us: 4,294,967,256 clocks, the last that fit.
    EXPECT_EQ(S_OK, (dev.*d.set)(59652323));
    ExpectRows(BoardAndListWrites(cam), {{'B', d.high, 0xFFFF}, {'B', d.low, 0xFFD8}, {'L', 0, 0}});
    cam.Clear();
    EXPECT_EQ(E_INVALIDARG, (dev.*d.set)(59652324));
    EXPECT_TRUE(BoardAndListWrites(cam).empty());
  }
}

// The target read back from board register 0x5100, zero-extended;
// the voltage limit written twice, the cooler paused around it while on.
TEST_F(Atr3cmos60520kma, CoolerTargetAndVoltage) {
  CUsb& dev = cam.Dev();
  ASSERT_EQ(1, vsim_set_register(cam.id, 0x5100, 0xFF9C));
  int32_t target = 0;
  EXPECT_EQ(S_OK, dev.GetTECTarget(&target));
  EXPECT_EQ(0xFF9C, target);
  ExpectRows(BoardAndListWrites(cam), {{'Q', 0x5100, 0}, {'Q', 0x5100, 0}});

  EXPECT_EQ(S_OK, dev.SetTEC(1));
  cam.Clear();
  EXPECT_EQ(S_OK, dev.SetTecVoltage(40));
  ExpectRows(BoardAndListWrites(cam),
             {{'B', 0x4700, 0}, {'P', 0, 200}, {'B', 0xA000, 40}, {'B', 0xA000, 40}, {'P', 0, 200}, {'B', 0x4700, 1}});
  EXPECT_EQ(S_OK, dev.SetTEC(0));
  cam.Clear();
  EXPECT_EQ(S_OK, dev.SetTecVoltage(30));
  ExpectRows(BoardAndListWrites(cam), {{'B', 0xA000, 30}, {'B', 0xA000, 30}, {'P', 0, 200}});
}

// The hardware percentage's low byte to 0xE100.
TEST_F(Atr3cmos60520kma, HardwarePercent) {
  EXPECT_EQ(S_OK, cam.Dev().SetHwPercent(0x1234));
  ExpectRows(BoardAndListWrites(cam), {{'B', 0xE100, 0x34}});
}

// The frame number at byte 48 of the trailer and the ticks (104.727 a
// microsecond) at byte 56, where the simulated board puts them and the
// library reads them.
TEST(Atr3cmos60520kmaTrailer, FrameNumberAndTicks) {
  ExpectFrameNumberAndTicks(kFast, 196, kSequencedTrailer196, 104.727, 7);
}

// The trailer's further values: each field from its byte, the count at
// byte 8 divided by the two factors (signed), -1 without a factor.
TEST(Atr3cmos60520kmaTrailer, FurtherValues) {
  const auto put = [](std::vector<uint8_t>& t, size_t at, uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) t[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  const struct {
    const char* name;
    int64_t count;
    uint32_t a, b, quotient;
  } cases[] = {
      {"negative count", -1000, 10, 5, static_cast<uint32_t>(-20)},
      {"rounded toward zero", 1001, 10, 10, 10},
      {"no first factor", 1000, 0, 5, 0xFFFFFFFFu},
      {"no second factor", 1000, 5, 0, 0xFFFFFFFFu},
      {"wide factors", int64_t{1} << 62, 0x80000000u, 4, 0x20000000u},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> t(196, 0xEE);
    put(t, 8, static_cast<uint64_t>(c.count), 8);
    put(t, 120, c.a, 4);
    put(t, 128, c.b, 4);
    put(t, 64, 0x64646464, 4);
    put(t, 72, 0x72727272, 4);
    put(t, 88, 0x88888888, 4);
    put(t, 96, 0x9696, 2);
    put(t, 104, 0x0104, 2);
    FrameInfo info{};
    ParseSequencedTrailerValues(t.data(), info);
    EXPECT_EQ(0x88888888u, info.devWord);
    EXPECT_EQ(0x72727272u, info.expoTime);
    EXPECT_EQ(0x9696, info.expoGain);
    EXPECT_EQ(0x0104, info.devHalf);
    EXPECT_EQ(c.quotient, info.devValueA);
    EXPECT_EQ(0x64646464u, info.devValueB);
    EXPECT_EQ(0x3Fu, info.flag);
  }
}

}  // namespace atr3cmos60520kma_services_test
}  // namespace vantrel::test
