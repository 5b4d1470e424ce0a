// The rules the conversion-gain camera takes from the cooled boards'
// descriptions (ATR3CMOS08290KMA/KPA): the gain code of the whole scaled
// percent, the board-scaled HDR factor that saturates instead of wrapping,
// and the exposure that fits 6 lines short of the frame. The gain is a pure
// rule; the factor and the shutter are written by the camera, so their
// tables read the writes of a started camera on a simulated board.
#include <gtest/gtest.h>

#include "models/sonycmos/cg_bulk_sensor.h"
#include "support/sony_bulk_camera.h"

namespace vantrel {
namespace cg_bulk_rules_test {

TEST(CgBulkRules, WholeScaledGainCode) {
  const struct {
    uint16_t gain;
    bool hcg;
    uint16_t code;
  } kCases[] = {
      {100, false, 0},      // unity: trunc(66.67 x log10(1)) = 0
      {101, false, 0},      // 0.29 steps
      {200, false, 20},     // 6.02 dB: 20.07 steps
      {15000, false, 145},  // the largest gain: 66.67 x log10(150) = 145.07
      {100, true, 14},      // 167 %: 14.85
      {15000, true, 159},   // 25050 %: 159.92
      // 142 x 1.67 = 237.14, whole 237: 24.98 steps (237.14 itself would be 25.00).
      {142, true, 24},
      {39243, true, 187},  // 65535.81, whole 65535: 187.76
      // Beyond the catalogue's gains the scaled percent stays at 0xFFFF
      // instead of wrapping round (66800 would be 1264, 73 steps).
      {40000, true, 187},
      {65535, false, 187},  // the largest percent
  };
  for (const auto& c : kCases) EXPECT_EQ(c.code, CgWholeGainCode(c.gain, c.hcg)) << c.gain << (c.hcg ? " HCG" : "");
}

}  // namespace cg_bulk_rules_test

namespace test {
namespace cg_bulk_rules_test {

constexpr uint16_t kAtr3cmos08290kma = 0x157C;  // the USB 3 row
constexpr uint16_t kFpga50MHz = 0x428;          // from this FPGA version the lines count 50 MHz

// Started at full resolution, speed 2 at 8 bits (line time 510), window 2160
// rows, in HCG: the frame is 2160 + 120 = 2280 lines, 4560 in HDR.
void StartedOn50MHz(CmosCamera& cam) {
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  cam.Dev().fpgaVersion = kFpga50MHz;
  ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 0));
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  cam.Clear();
}

TEST(CgBulkRules, BoardScaledHdrFactorSaturates) {
  CmosCamera cam(kAtr3cmos08290kma);
  StartedOn50MHz(cam);
  const struct {
    uint32_t k, b;
    uint16_t factor;
  } kCases[] = {
      {0, 0, 0},
      {1, 24, 1},              // 1.28
      {100, 5, 128},           // 128
      {51199, 0x18, 65534},    // 65534.72
      {51200, 0x18, 65535},    // 65536 would have wrapped round to 0
      {0xFFFFFFFF, 7, 65535},  // the largest K
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.k);
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().SetHdrKb(c.k, c.b));
    ExpectRows(SonyWrites(cam), {{'B', 0x1F0C, c.factor}, {'B', 0x1F0D, static_cast<uint16_t>(c.b)}});
  }
}

TEST(CgBulkRules, ExposureFitsSixLinesShortOfTheFrame) {
  CmosCamera cam(kAtr3cmos08290kma);
  StartedOn50MHz(cam);
  // Lines L = t x c / 510 + 0.5, at least 1; while L < F - 6 the shutter is
  // F - L, else F = L + 6 with the shutter 6 (16 in HDR).
  const struct {
    uint16_t fpga;
    bool hdr;
    uint32_t micros;
    uint32_t frame, shutter;
  } kCases[] = {
      {kFpga50MHz, false, 10000, 2280, 1300},      // L = 980.39 + 0.5
      {kFpga50MHz, false, 1, 2280, 2279},          // L = 0 raised to 1
      {kFpga50MHz, false, 100, 2280, 2270},        // the least exposure: L = 10
      {kFpga50MHz, false, 23180, 2280, 7},         // L = 2273, the last that fits
      {kFpga50MHz, false, 23190, 2280, 6},         // L = 2274 = F - 6: F = 2274 + 6
      {kFpga50MHz, false, 23200, 2281, 6},         // L = 2275
      {kFpga50MHz, false, 30000, 2947, 6},         // L = 2941
      {kFpga50MHz - 1, false, 10000, 2280, 1293},  // 50.3226 MHz: L = 986.72 + 0.5 = 987
      // The largest exposure: L = 352,941,176.47 + 0.5, F = L + 6.
      {kFpga50MHz, false, 3600000000u, 352941182, 6},
      {kFpga50MHz, true, 10000, 4560, 3580},  // HDR: 2 x 2160 + 240
      {kFpga50MHz, true, 46440, 4560, 7},     // L = 4553
      {kFpga50MHz, true, 46450, 4560, 16},    // L = 4554 = F - 6
      {kFpga50MHz, true, 3600000000u, 352941182, 16},
  };
  bool hdr = false;
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.micros << (c.hdr ? " HDR" : "") << " FPGA 0x" << std::hex << c.fpga);
    if (c.hdr != hdr) {
      ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_CG, c.hdr ? 2 : 1));
    }
    hdr = c.hdr;
    cam.Dev().fpgaVersion = c.fpga;
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().SetExpoTime(c.micros));
    ExpectRows(SonyWrites(cam), {{'B', 0x0500, static_cast<uint16_t>(c.frame >> 16)},
                                 {'B', 0x0600, static_cast<uint16_t>(c.frame & 0xFFFF)},
                                 {'S', 0x3001, 1},
                                 {'S', 0x3050, static_cast<uint16_t>(c.shutter & 0xFF)},
                                 {'S', 0x3051, static_cast<uint16_t>(c.shutter >> 8)},
                                 {'S', 0x3052, 0},
                                 {'S', 0x3001, 0},
                                 {'K', 0, 0}});
  }
}

}  // namespace cg_bulk_rules_test
}  // namespace test
}  // namespace vantrel
