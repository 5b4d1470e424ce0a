// The cooled cameras of the 0x432A sensor on the board with an I/O block
// (cooled_1600_io.h), ATR3CMOS01760KMB's and KPB's.
//
// Every exposure writes the sensor, through the board's bridge, its frame
// length in lines (0x02D4, 3 bytes low first): the precise rate's frame, or
// one grown to hold a long exposure's lines and the shutter's fewest. The
// bandwidth writes its line length in clocks (0x02D8, 2 bytes low first).
// The clock they count is the sensor's line clock of 74.0371 MHz, which no
// register holds.
#include "cooled_1600_io.h"

#include "described_cameras.h"
#include "device.h"
#include "models/group06/atr3cmos01760kmb_kpb.h"

namespace vsim {
namespace {

namespace g6 = vantrel::group06::atr3cmos01760kmb;

constexpr uint16_t kFrame = 0x02D4, kLine = 0x02D8;
constexpr double kLineMHz = 74.0371;

constexpr ModelProducts kModels[] = {ProductsOf(g6::kEntry), ProductsOf(g6::kEntryKpb)};

// `bytes` of the sensor's registers behind the board's bridge from `reg`,
// low first.
uint64_t LowFirst(const Device& d, uint16_t reg, int bytes) {
  uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | (d.registers[(d.config.bridgeBase + reg + i) & 0xFFFF] & 0xFFu);
  return v;
}

}  // namespace

uint64_t Cooled1600IoFrameUs(const Device& d) {
  if (d.config.unpaced || !d.config.bridgeBase || !AmongModels(kModels, d.config.product)) return 0;
  return static_cast<uint64_t>(static_cast<double>(LowFirst(d, kFrame, 3) * LowFirst(d, kLine, 2)) / kLineMHz);
}

}  // namespace vsim
