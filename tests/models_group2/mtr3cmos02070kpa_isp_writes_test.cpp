// The on-board image processor of MTR3CMOS02070KPA, the model the pipeline
// drives it on (its board has no tone-table form of its own): the writes of
// each of its settings as the pipeline hands them over. The gains and the
// matrix go to board registers one by one; the statistics rectangles too up
// to FPGA version 50 and as one pair list above it; the tone table in
// 2048-byte blocks of request 0xD9. The board has no black balance.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace mtr3cmos02070kpa_isp_writes_test {

constexpr uint16_t kUsb3 = 0x15DF;
const char kSuite[] = "Mtr3cmos02070kpaIspWrites";

Row B(uint16_t reg, uint16_t value) { return {'B', reg, value}; }
Row D(uint16_t reg, uint16_t value) { return {'D', reg, value}; }
Row T(uint16_t index) { return {'T', index, 2048}; }
const Row kListEnd = {'L', 0, 0};

// The processor's settings on an opened camera, read with the pair lists
// and the tone table's blocks.
Camera Opened(std::vector<Check> checks, uint16_t fpga = 0) {
  std::vector<Step> setup = {Open()};
  if (fpga) setup.push_back(FpgaVersion(fpga));
  return {kUsb3, setup, std::move(checks), Reader::SonyPairsAndTone};
}

// {x, width, y, height} = {103, 402, 50, 300}: x and width in units of 4
// columns, truncated.
Rows SingleRect(uint16_t base) {
  return {B(base, 25), B(uint16_t(base + 0x200), 50), B(uint16_t(base + 0x400), 100), B(uint16_t(base + 0x600), 300)};
}
Rows ListedRect(uint16_t base) {
  return {D(base, 25), D(uint16_t(base + 0x200), 50), D(uint16_t(base + 0x400), 100), D(uint16_t(base + 0x600), 300),
          kListEnd};
}

// The 16-bit table's 64 blocks, one index apart.
Rows SixteenBitBlocks() {
  Rows rows;
  for (uint16_t k = 0; k < 64; ++k) rows.push_back(T(uint16_t(0x2200 + k)));
  return rows;
}

const bool kAdded = AddCases({
    {kSuite,
     "WhiteBalance",
     {Opened({{"default gains", {IspWB(459, 256, 471)}, {B(0xD400, 459), B(0xD600, 256), B(0xD800, 471)}},
              // The low 16 bits of each gain.
              {"wide gains", {IspWB(0x10100, 256, 0x1FFFF)}, {B(0xD400, 0x100), B(0xD600, 256), B(0xD800, 0xFFFF)}}})}},
    {kSuite,
     "ColourMatrix",
     {Opened({{"identity",
               {IspMatrix(0)},
               {B(0x6000, 1023), B(0x6200, 0), B(0x6400, 0), B(0x6600, 0), B(0x6800, 1023), B(0x6A00, 0), B(0x6C00, 0),
                B(0x6E00, 0), B(0x7000, 1023)}},
              // Each coefficient times 1023, truncated toward zero: 1555,
              // -342, -190, -377, 1845, -444, 135, -690, 1577.
              {"correction",
               {IspMatrix(1)},
               {B(0x6000, 0x0613), B(0x6200, 0xFEAA), B(0x6400, 0xFF42), B(0x6600, 0xFE87), B(0x6800, 0x0735),
                B(0x6A00, 0xFE44), B(0x6C00, 0x0087), B(0x6E00, 0xFD4E), B(0x7000, 0x0629)}}})}},
    {kSuite,
     "StatisticsRectangles",
     {Opened({{"white balance", {IspAwbRect(103, 402, 50, 300)}, SingleRect(0x3200)},
              {"exposure", {IspAeRect(103, 402, 50, 300)}, SingleRect(0x7200)}},
             50),
      Opened({{"white balance", {IspAwbRect(103, 402, 50, 300)}, ListedRect(0x3200)},
              {"exposure", {IspAeRect(103, 402, 50, 300)}, ListedRect(0x7200)}},
             51)}},
    {kSuite,
     "ToneTable",
     {Opened({{"10 bits", {IspGamma(10)}, {T(0x2200)}},
              {"12 bits", {IspGamma(12)}, {T(0x2200), T(0x2400), T(0x2600), T(0x2800)}},
              {"16 bits", {IspGamma(16)}, SixteenBitBlocks()},
              // Fewer entries than one block: refused, nothing sent.
              {"8 bits", {Returns(E_INVALIDARG, IspGamma(8))}, {}}})}},
    {kSuite,
     "NoBlackBalance",
     {Opened({{"levels", {Returns(E_NOTIMPL, IspBB(16, 16, 16))}, {}},
              {"rectangle", {Returns(E_NOTIMPL, IspAbbRect(103, 402, 50, 300))}, {}}})}},
});

}  // namespace mtr3cmos02070kpa_isp_writes_test
}  // namespace vantrel::test::cases
