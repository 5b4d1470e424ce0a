// The chip identifier checks of the two-generation CMOS cameras of group 14
// as a table: which register each open reads (the FPGA's 0xFFFF with
// request 0x0C, or the sensor's 0x301E with the family's register read), the
// identifier it accepts for its board's version word, the version word read
// before or after the check, and 30 tries 50 ms apart before 0x8007001F.
#include <gtest/gtest.h>

#include <algorithm>

#include "nerilux.h"
#include "support/cmos_camera.h"
#include "support/still_events.h"

namespace vantrel::test {
namespace generation_open_test {

constexpr HRESULT kTimeout = static_cast<HRESULT>(0x8007001Fu);

struct ChipCase {
  const char* name;
  uint16_t product;
  uint16_t version;    // the board's version word (0: the product's own)
  bool sensorAnswers;  // the identifier in the sensor's 0x301E, else in FPGA 0xFFFF
  uint16_t answer;
  HRESULT open;
  uint8_t request;  // the request every try reads with
  uint16_t reg;
  uint16_t versionRegister;  // the version word's read (0: none)
  bool versionFirst;
};

// clang-format off
const ChipCase kCases[] = {
    // UCMOS02070KMA and KPC: the later board's FPGA answers 0x327A, the
    // earlier board's sensor 0xB200; the check follows the version word
    // that only the later product reads.
    {"kma later", 0x1368, 0, false, 0x327A, S_OK, 0x0C, 0xFFFF, 0xFEFF, true},
    {"kma later, other chip", 0x1368, 0, false, 0x225A, kTimeout, 0x0C, 0xFFFF, 0xFEFF, true},
    {"kma later product, earlier board", 0x1368, 0x200, true, 0xB200, S_OK, 0x0A, 0x301E, 0xFEFF, true},
    {"kma earlier", 0x10FF, 0, true, 0xB200, S_OK, 0x0A, 0x301E, 0, false},
    {"kma earlier, silent sensor", 0x10FF, 0, true, 0x0000, kTimeout, 0x0A, 0x301E, 0, false},
    {"kpc later", 0x1367, 0, false, 0x327A, S_OK, 0x0C, 0xFFFF, 0xFEFF, true},
    {"kpc earlier", 0x10FE, 0, true, 0xB200, S_OK, 0x0A, 0x301E, 0, false},
    // UCMOS02070KPD: always the FPGA; 0x327A from version 0x300, else
    // 0x290C; the earlier product's version word in 0xFCFF.
    {"kpd earlier", 0x1219, 0, false, 0x290C, S_OK, 0x0C, 0xFFFF, 0xFCFF, true},
    {"kpd earlier, later chip", 0x1219, 0, false, 0x327A, kTimeout, 0x0C, 0xFFFF, 0xFCFF, true},
    {"kpd later", 0x1369, 0, false, 0x327A, S_OK, 0x0C, 0xFFFF, 0xFEFF, true},
    // UCMOS01230KPA: the FPGA's 0x225A on every board, the version word
    // read once it answered.
    {"kpa", 0x129E, 0, false, 0x225A, S_OK, 0x0C, 0xFFFF, 0xFEFF, false},
    {"kpa, other chip", 0x1334, 0, false, 0x327A, kTimeout, 0x0C, 0xFFFF, 0, false},
};
// clang-format on

const ChipCase* g_case = nullptr;
void Board(VsimConfig& c) {
  c.unpaced = 1;
  if (g_case->version) c.versionWord = g_case->version;
  c.chipRead = g_case->sensorAnswers ? VSIM_CHIP_SENSOR : VSIM_CHIP_FPGA;
  c.chipRegister = g_case->sensorAnswers ? 0x301E : 0xFFFF;
  c.chipId = g_case->answer;
  c.sensorReadHighFirst = 1;
}

TEST(GenerationOpen, ChecksTheChipOfItsBoard) {
  for (const ChipCase& t : kCases) {
    SCOPED_TRACE(t.name);
    g_case = &t;
    CmosCamera cam(t.product, Board);
    ASSERT_NE(nullptr, cam.handle);
    EXPECT_EQ(t.open, cam.Impl()->EnsureOpen());
    // The tries, each with its time.
    std::vector<uint64_t> tries;
    std::vector<uint16_t> order;  // the registers read, in order
    for (const VsimRecord& r : cam.Records()) {
      if (r.kind != VSIM_RECORD_CONTROL || !(r.requestType & 0x80)) continue;
      if (r.request == 0x0C || (r.request == 0x0A && r.length == 3)) order.push_back(r.index);
      if (r.request == t.request && r.index == t.reg) tries.push_back(r.timeUs);
    }
    const uint16_t other = t.reg == 0xFFFF ? 0x301E : 0xFFFF;
    EXPECT_EQ(order.end(), std::find(order.begin(), order.end(), other)) << "read the other check's register";
    if (t.open == S_OK) {
      EXPECT_EQ(1u, tries.size());
    } else {
      ASSERT_EQ(30u, tries.size());
      for (size_t i = 1; i < tries.size(); ++i) EXPECT_LE(50000u, tries[i] - tries[i - 1]) << "try " << i;
    }
    const auto version = std::find(order.begin(), order.end(), t.versionRegister);
    if (!t.versionRegister) {
      EXPECT_EQ(order.end(), std::find(order.begin(), order.end(), uint16_t{0xFEFF}));
      EXPECT_EQ(order.end(), std::find(order.begin(), order.end(), uint16_t{0xFCFF}));
      continue;
    }
    ASSERT_NE(order.end(), version);
    const auto firstTry = std::find(order.begin(), order.end(), t.reg);
    EXPECT_EQ(t.versionFirst, version < firstTry);
  }
}

// 12-bit frames of the boards that send their samples high bits first
// arrive as words of 0..4095 whose high bits are there; the earlier
// UCMOS02070KMA board sends plain words, which stay as they came.
void Unpaced(VsimConfig& c) { c.unpaced = 1; }

TEST(GenerationFrames, TwelveBitSamplesArriveAsWords) {
  for (uint16_t product : {0x1002, 0x1369, 0x1219, 0x1334, 0x1368, 0x10FF}) {
    SCOPED_TRACE(testing::Message() << "product 0x" << std::hex << product);
    CmosCamera cam(product, Unpaced);
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_RAW, 1));
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12));
    ASSERT_EQ(S_OK, Nerilux_put_Roi(cam.handle, 0, 0, 384, 304));
    StillEvents events;
    ASSERT_EQ(S_OK, Nerilux_StartPullModeWithCallback(cam.handle, StillEvents::On, &events));
    ASSERT_TRUE(events.Wait(&StillEvents::images, 1));
    uint32_t w = 0, h = 0;
    std::vector<uint16_t> samples(size_t{384} * 304 * 3);
    ASSERT_EQ(S_OK, Nerilux_PullImage(cam.handle, samples.data(), 16, &w, &h));
    samples.resize(size_t{w} * h);
    const uint16_t most = *std::max_element(samples.begin(), samples.end());
    EXPECT_LE(most, 0x0FFF);
    EXPECT_GT(most, 0x00FF);
    EXPECT_EQ(S_OK, Nerilux_Stop(cam.handle));
  }
}

}  // namespace generation_open_test
}  // namespace vantrel::test
