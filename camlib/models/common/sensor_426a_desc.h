// The monochrome 800 x 620 sensor of chip 0x426A on the I/O-line boards of
// the early cooled board's camera (sensor/early_cooled_desc.h): the start-up's
// page-4 clocks and the readout switch by the sensor's drive code, which its
// cooled camera takes too; for the uncooled boards (the earlier board and
// the revision-4 one) the open's chip check, the register hold 02:34, the
// timing, gain and window registers, the later sensor program's known rows
// and held list. An uncooled model takes Board() and sets what its board
// and program do otherwise. Description data only.
#pragma once

#include <array>
#include <cstdint>

#include "models/boards/board74.h"
#include "models/sensor/early_cooled_desc.h"

namespace vantrel::sensor426a {

constexpr uint16_t kChip = 0x426A;

// The page-4 clocks of every start-up.
inline constexpr RegRow kClocks[] = {Sen(0x0420, 0x50), Sen(0x0421, 0x16), Sen(0x0424, 0x50), Sen(0x0425, 0x16)};
// The later sensor program, 111 pairs: the 109 between these are not known
// here.
inline constexpr RegRow kLaterProgram[] = {Sen(0x0205, 0x55), Unknown(109), Sen(0x1928, 0x00)};
// The later program's held pairs (their result not looked at).
inline constexpr RegRow kLaterHeld[] = {Sen(0x0234, 1), Sen(0x023C, 0x08), Sen(0x02E2, 0x04), Sen(0x02E3, 0x04),
                                        Sen(0x0234, 0)};
// The readout switch into video (`on` 0) or trigger readout (1) of the
// sensor's drive `drive` (2 more in trigger readout): standby, released,
// under the hold, running.
constexpr std::array<RegRow, 7> ReadoutSwitch(uint8_t on, uint8_t drive) {
  return {Sen(0x0200, 1),
          Sen(0x020C, 1),
          Sen(0x0234, 1),
          Sen(0x0600, on),
          Sen(0x0430, static_cast<uint8_t>(drive + 2 * on)),
          Sen(0x0234, 0),
          Sen(0x0200, 0)};
}
inline constexpr std::array<RegRow, 7> kVideo31 = ReadoutSwitch(0, 0x31);
inline constexpr std::array<RegRow, 7> kTriggered31 = ReadoutSwitch(1, 0x31);
inline constexpr std::array<RegRow, 7> kVideo61 = ReadoutSwitch(0, 0x61);
inline constexpr std::array<RegRow, 7> kTriggered61 = ReadoutSwitch(1, 0x61);
// The settings and the held list that follow the program of drive 0x61 on
// ATR3CMOS00500KMA's cooled board and ITCMOS00500KMD's uncooled one.
inline constexpr RegRow kSettings61[] = {Sen(0x02DC, 0x01), Sen(0x0404, 0x02), Sen(0x0426, 0xA3), Sen(0x0430, 0x61),
                                         Sen(0x0431, 0x00), Sen(0x063C, 0xC0), Sen(0x0644, 0x03), Sen(0x0645, 0x04),
                                         Sen(0x0702, 0x08), Sen(0x07C0, 0x00), Sen(0x07C1, 0x00), Sen(0x0720, 0x1F),
                                         Sen(0x0740, 0x00), Sen(0x0710, 0x01)};
// Under the hold; its result is not looked at.
inline constexpr RegRow kHeld61[] = {Sen(0x0234, 1), Sen(0x023C, 0x08), Sen(0x02E2, 0x10), Sen(0x02E3, 0x10),
                                     Sen(0x0234, 0)};

// The sensor on a board without the TEC block: lines of `line` clocks
// before the first bandwidth step, the shortest frame the window's rows and
// `frameMargin`, the shortest shutter `shutterMargin`, its thermometer
// `thermometer`; the sample width written alone before list 2, the stream
// write's failure reported, the revision-4 board's registers when
// `revision4`.
constexpr EarlyCooledDesc Board(bool revision4, uint32_t line, uint32_t frameMargin, uint32_t shutterMargin,
                                const uint16_t (*thermometer)[6]) {
  EarlyCooledDesc d = {earlycooled::Sensor(kChip, 0x34),
                       800,
                       620,
                       line,
                       {0, 0},
                       frameMargin,
                       0x0440,
                       0x02D4,
                       0xFF,
                       0x02D8,
                       0x0714,
                       5,
                       shutterMargin,
                       0xFFFFFF,
                       0x020C,
                       false,
                       {},
                       4,
                       2,
                       {Rows(kVideo31), Rows(kTriggered31)},
                       0x0304,
                       0x0320,
                       12,
                       20,
                       true,
                       2,
                       30,
                       true};
  d.thermometer = thermometer;
  d.sequencerOffsetUs = 5;
  if (revision4) earlycooled::Revision4Board(d, kChip);
  return d;
}

// The later sensor program's lists: the program, 5 ms, the clocks, 10 ms,
// the board's `settings`, the held pairs.
constexpr void LaterProgram(EarlyCooledDesc& d, RowTable settings) {
  d.lists[0] = {Rows(kLaterProgram), 5};
  d.lists[1] = {Rows(kClocks), 10};
  d.lists[2] = {settings};
  d.lists[3] = {Rows(kLaterHeld), 0, true};
}

}  // namespace vantrel::sensor426a
