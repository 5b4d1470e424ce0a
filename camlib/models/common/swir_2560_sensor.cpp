/*
 * Drives the sensor's exposure and gain sequencer through board registers: the mode is a single
 * write, while a step's time or gain travels in one bulk list behind its step number.
 */
#include "models/common/swir_2560_sensor.h"

#include <cmath>

#include "base/hresult.h"
#include "device/pl_base.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"

namespace vantrel::swir2560 {

// The unknown run is one array entry standing for 71 rows, hence the minus one: 17 + 71 - 1 = 87.
static_assert(sizeof(kCommonTable) / sizeof(kCommonTable[0]) + kCommonUnknownRows - 1 == kCommonRows,
              "the common table's known rows and its unknown run make 87 rows");

HRESULT SetSequencerMode(CSonyCmos& cam, PlBase& pl, int32_t mode) {
  const HRESULT hr = cam.bWriteReg(reg::kSequencer, static_cast<uint16_t>(mode & 0xFF));
  if (hr < 0) return hr;
  // Reached only once the mode write succeeded; the result is S_OK whatever this call does.
  if (mode == 0) pl.CallExpoProcBoth();
  return S_OK;
}

uint32_t SequencerTicks(uint32_t timeUs) {
  // The subtraction is done in double, so times below 8 us go negative instead of wrapping early;
  // the int64_t step then keeps the low 32 bits. 10008 us gives 500000 ticks, sent as 0x0007 and
  // 0xA120.
  const double ticks = std::trunc((static_cast<double>(timeUs) - kExposureOffsetUs) * kBoardClockMHz);
  return static_cast<uint32_t>(static_cast<int64_t>(ticks));
}

HRESULT SetSequencerExpoTime(CSonyCmos& cam, uint32_t step, uint32_t timeUs) {
  const uint32_t ticks = SequencerTicks(timeUs);
  const RowList<3> rows(RegRow{reg::kSequencerStep, static_cast<uint16_t>(step)},
                        RegRow{reg::kSequencerTimeHigh, static_cast<uint16_t>(ticks >> 16)},
                        RegRow{reg::kSequencerTimeLow, static_cast<uint16_t>(ticks & 0xFFFF)});
  return SendBulkRows(cam, rows);
}

HRESULT SetSequencerGain(CSonyCmos& cam, uint32_t step, uint16_t gain) {
  const RowList<2> rows(RegRow{reg::kSequencerStep, static_cast<uint16_t>(step)},
                        RegRow{reg::kSequencerGain, static_cast<uint16_t>(GainCode(gain, kGainSteps01dB) + 1)});
  return SendBulkRows(cam, rows);
}

}  // namespace vantrel::swir2560
