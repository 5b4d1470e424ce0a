// The registers of the 1920 x 1080 Sony sensors held at 0x3001 of
// E3CMOS02070KPA and E3CMOS02070KPB (16-bit addresses, 8-bit data, through
// the board's I2C master) that their camera writes by name, and the value it
// writes to one: the first tuning row of E3CMOS02070KPB's sensor (by depth),
// the second readout register (kReadoutTooValue in it), the wide samples'
// switch (1 with wide samples) and E3CMOS02070KPB's converter
// (E3CMOS02070KPA's readout program has its own). Description data only.
#pragma once

#include <cstdint>

namespace vantrel::e3cmos02070sensor {
constexpr uint16_t kTuningFirst = 0x305C, kAdc = 0x3044;  // E3CMOS02070KPB's
constexpr uint16_t kReadoutToo = 0x3007, kReadoutTooValue = 0x40;
constexpr uint16_t kWide = 0x3005;  // 1 with wide samples
}  // namespace vantrel::e3cmos02070sensor
