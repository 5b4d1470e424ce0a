// The monochrome 5120 x 5120 sensor of MTR3CMOS26210KMA: 9-bit addresses
// and 16-bit registers mapped onto the board from 0x1000 on, read in full
// or sampled by 2 or 3 (2560 and 1664 square). Its link to the board is
// trained at every start; its exposure is a count of units whose length
// follows the exposure time, the speed and the sample width. Its start-up
// list is known only in part. Registers by name, the start-up lists, the
// unit rule and the window's divisors. Data only: sensor/sensor_26210.cpp
// reads it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "models/boards/io_board.h"
#include "models/sonycmos/sony_bulk_sensor.h"

namespace vantrel::group04::mtr3cmos26210kma {

// The sensor's register a is board register 0x1000 + a.
constexpr uint16_t Reg(uint16_t a) { return static_cast<uint16_t>(0x1000 + a); }
constexpr BulkRecord SensorRecord(uint16_t a, uint16_t value) { return Board(Reg(a), value); }

// Sensor registers by name.
namespace sensor {
constexpr uint16_t kControl = 0x0C0;  // kControlIdle, | 1 takes the exposure, | 0x10 triggered, | 0x80 sampled by 2
constexpr uint16_t kControlIdle = 0x080C;
constexpr uint16_t kDepth = 0x0C1;  // 0xC800 wide samples, 0x4400 8 bits
constexpr uint16_t kTriggerInput = 0x0C2;
// The two exposure contexts: unit length, frame length in units, count.
constexpr uint16_t kUnit = 0x0C7, kUnit2 = 0x0E6;
constexpr uint16_t kFrame = 0x0C8, kFrame2 = 0x0E7;
constexpr uint16_t kCount = 0x0C9, kCount2 = 0x0E8;
constexpr uint16_t kGain = 0x0CD, kGain2 = 0x0EC;
constexpr uint16_t kColumns = 0x100;  // last 64-pixel block << 8 | first
constexpr uint16_t kRowStart = 0x101, kRowEnd = 0x102;
constexpr uint16_t kStream = 0x060;
constexpr uint16_t kLevel = 0x07B;
}  // namespace sensor

// Board registers by name.
namespace board {
constexpr uint16_t kTrain = 0x1F11, kTrainState = 0x1F12;  // 1: training / trained
constexpr uint16_t kTrained = 1;
constexpr uint16_t kSensorOn = 0x1F13;
constexpr uint16_t kFrameHigh = 0x1F20, kFrameLow = 0x1F21;  // the frame in I/O ticks
constexpr uint16_t kSampling = 0x1F31, kSkipRows = 0x0E00, kSkipColumns = 0x0D00;
constexpr uint16_t kTemperature = 0x1261;
constexpr uint16_t kSequencerGain = 0xEC43, kSequencerTimeHigh = 0xEC44, kSequencerTimeLow = 0xEC46;
constexpr uint16_t kExposureTicksLow = 0xEC10;  // the exposure's low word (0xEC06 its high word)
}  // namespace board

// The open's chip check (0x426A in 0xFF00, polled every 10 ms, the version
// byte, the version word in 0xFE00), the sequencer's registers and the
// window rule: 64-pixel columns, 4-row lines, at least 128 x 32.
constexpr SonyIoSensor IoSensor() {
  SonyIoSensor s;
  s.open = {0xFF00, 0x426A, 10, 0, true, 0xFE00, false};
  s.sequencer = {board::kSequencerGain, board::kSequencerTimeHigh, board::kSequencerTimeLow};
  s.roi = {64, 4, kAllResolutions, 0, 0, 128, 32, false};
  return s;
}
inline constexpr SonyIoSensor kSensor = IoSensor();

// The 108-record set-up: 40 records of general set-up from 0x002 to 0x0EE
// (the two contexts' defaults known), the whole window, then the sensor's
// 65-record timing program from 0x180 to 0x1C0.
inline constexpr BulkRecord kSetUp[] = {
    BulkUnknown(23),
    SensorRecord(sensor::kControl, 0x080C),
    SensorRecord(sensor::kUnit, 0x0013),
    SensorRecord(sensor::kFrame, 0xFFFF),
    SensorRecord(sensor::kCount, 0x03E8),
    SensorRecord(0x0CC, 0x01E4),
    SensorRecord(sensor::kGain, 0x0080),
    BulkUnknown(3),
    SensorRecord(sensor::kUnit2, 0x0013),
    SensorRecord(sensor::kFrame2, 0xFFFF),
    SensorRecord(sensor::kCount2, 0x03E8),
    SensorRecord(0x0EB, 0x01E4),
    SensorRecord(sensor::kGain2, 0x0080),
    BulkUnknown(3),
    SensorRecord(sensor::kColumns, 0x4F00),
    SensorRecord(sensor::kRowStart, 0),
    SensorRecord(sensor::kRowEnd, 0x13FF),
    BulkUnknown(65),
};
static_assert(BulkRecordCount(kSetUp) == 108, "the set-up list has 108 records");

// The sensor's readout on, then the link training asked for; the list ends
// with the board's 25 ms to train.
constexpr uint16_t kDepthWide = 0xC800, kDepth8 = 0x4400;
inline constexpr BulkRecord kTrainStart[] = {SensorRecord(0x030, 1), SensorRecord(0x040, 1), SensorRecord(0x070, 7),
                                             Board(board::kTrain, 1), BulkPause(25)};

// The board's sampling by resolution: {0x1F31, 0x0E00, 0x0D00}.
inline constexpr uint16_t kSampling[3][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 1}};

// The exposure in units: a count c of units of h (c x h is about 18 x t in
// every branch) and the frame's base length F in units.
struct ExposureUnits {
  uint32_t count, unit, frame;
};
// The units of `t` us at resolution `res`, speed `speed`, wide samples or not.
constexpr ExposureUnits UnitsOf(uint32_t t, uint8_t res, uint16_t speed, bool wide) {
  const uint32_t fifth = t / 5, half = t / 2;
  const ExposureUnits fifths = {fifth, 90, 40000 - fifth};
  const ExposureUnits fifthsWide = {fifth, 90, (speed == 0 ? 40000u : 28570u) - fifth};
  if (t <= 65535) {
    if (res == 1) {
      if (speed == 0) return fifths;
      if (speed == 1) return {half, 36, 50000 - half};
      if (wide) return {t, 18, 65535 - t};
      return t <= 32768 ? ExposureUnits{2 * t, 9, 65535 - 2 * t} : ExposureUnits{t, 18, 800};
    }
    if (wide) return fifthsWide;
    if (speed == 0) return fifths;
    if (speed == 1) return {half, 36, 50000 - half};
    const uint32_t c = 18 * t / 19;
    return {c, 19, 65535 - c};
  }
  if (t <= 131071) {
    if (res != 1 && wide) return fifthsWide;
    if (speed == 0) return fifths;
    if (speed == 1) return {half, 36, t > 100000 ? 100 : 50000 - half};
    return {half, 36, t <= 67568 ? 800u : 200u};
  }
  if (t <= 327679) {
    if (wide) return {fifth, 90, speed == 0 ? 40000 - fifth : t <= 142857 ? 28570 - fifth : 600};
    return {fifth, 90, speed == 0 && t <= 200000 ? 40000 - fifth : 100};
  }
  if (t <= 655359) return {t / 10, 180, 100};
  if (t <= 1310719) return {t / 20, 360, 10};
  if (t <= 3276799) return {t / 50, 900, 10};
  if (t <= 6553599) return {t / 100, 1800, 10};
  if (t <= 65535999) return {t / 1000, 18000, 10};
  return {65535, 19, 65535};
}

// The frame's size divisors by resolution: {D1, D2} (the full window's
// 64-pixel blocks and rows), so that the full window keeps F.
inline constexpr uint32_t kWindowDivisors[3][2] = {{80, 5120}, {40, 2560}, {26, 1664}};

}  // namespace vantrel::group04::mtr3cmos26210kma
