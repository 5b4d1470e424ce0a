#include "board_cooling.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "device.h"

namespace vsim {
namespace {

// The cooled boards' registers: the temperature, the TEC's power switch and
// its target. On the first board revision the converter sleeps while the
// TEC is unpowered: a read then gives what the last write to the
// temperature register woke it to.
struct CoolingBoard {
  uint16_t temperature, power, target;
  bool wakes;
};
constexpr CoolingBoard kBoard = {0x4000, 0x4200, 0x4300, false};
constexpr CoolingBoard kFirstBoard = {0x6000, 0x2700, 0x2600, true};
constexpr int32_t kAmbient = 250;         // 25.0 degC
constexpr uint64_t kUsPerTenth = 100000;  // the sensor moves 1 degC a second

constexpr uint16_t kCooledProducts[] = {
    0x12A9, 0x12AA, 0x15CE, 0x15CF, 0x157C, 0x157D, 0x15DB, 0x15DC, 0x14DF, 0x14E0,  // the later ATR3CMOS01760KMA
    0x1465, 0x1466,                                                                  // the later ATR3CMOS01760KPA
    0x143F, 0x1440, 0x1433, 0x1434,  // the later ATR3CMOS45920KMA and ATR3CMOS10290KPA
    0x1441, 0x1442,                  // the later ATR3CMOS07040KPA
    0x13FC, 0x13FD,                  // ATR3CMOS45920KMB
};
constexpr uint16_t kFirstBoardProducts[] = {
    0x124D, 0x124E,  // ATR3CMOS01760KMA
    0x1249, 0x124A,  // ATR3CMOS01760KPA
    0x1245, 0x1246,  // ATR3CMOS07040KMB
    0x1241, 0x1242,  // ATR3CMOS07040KPA
    0x103A, 0x104E,  // ATR3CCD06050KMA (its 32-bit board)
    0x1039, 0x104D,  // ATR3CCD06050KPA
    0x12CF, 0x12D0,  // ATR3CMOS45920KMA
    0x11FD, 0x11FE,  // ATR3CMOS10290KPA
    0x121A, 0x121B,  // ATR3CMOS10290KPA, second revision
};

template <size_t N>
bool Listed(const uint16_t (&products)[N], uint16_t product) {
  return std::find(std::begin(products), std::end(products), product) != std::end(products);
}

const CoolingBoard* BoardOf(uint16_t product) {
  if (Listed(kCooledProducts, product)) return &kBoard;
  if (Listed(kFirstBoardProducts, product)) return &kFirstBoard;
  return nullptr;
}

void CoolingUpdate(Device& d, const CoolingBoard& b) {
  CoolingState& c = d.cooling;
  const uint64_t now = NowUs();
  if (!c.lastUs) c.lastUs = now;
  const int32_t target = d.registers[b.power] == 1 ? static_cast<int16_t>(d.registers[b.target]) : kAmbient;
  const auto steps = static_cast<int32_t>(std::min<uint64_t>((now - c.lastUs) / kUsPerTenth, 10000));
  c.lastUs += static_cast<uint64_t>(steps) * kUsPerTenth;
  c.tenths = c.tenths < target ? std::min(target, c.tenths + steps) : std::max(target, c.tenths - steps);
}

}  // namespace

void CoolingBeforeWrite(Device& d, uint16_t reg) {
  const CoolingBoard* b = BoardOf(d.config.product);
  if (!b) return;
  if (reg == b->power || reg == b->target) CoolingUpdate(d, *b);
  if (b->wakes && reg == b->temperature) {
    CoolingUpdate(d, *b);
    d.cooling.woken = d.cooling.tenths;
  }
}

bool CoolingRead(Device& d, uint16_t reg, uint16_t* value) {
  const CoolingBoard* b = BoardOf(d.config.product);
  if (!b || reg != b->temperature) return false;
  CoolingUpdate(d, *b);
  const bool asleep = b->wakes && d.registers[b->power] != 1;
  *value = static_cast<uint16_t>(static_cast<int16_t>(asleep ? d.cooling.woken : d.cooling.tenths));
  return true;
}

}  // namespace vsim
