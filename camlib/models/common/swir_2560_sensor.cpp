#include "models/common/swir_2560_sensor.h"

#include <cmath>

#include "base/hresult.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/io_usb.h"

namespace vantrel::swir2560 {

static_assert(sizeof(kCommonTable) / sizeof(kCommonTable[0]) + kCommonUnknownRows - 1 == kCommonRows,
              "the common table's known rows and its unknown run make 87 rows");

namespace {

HRESULT RestartTriggerPath(CSonyCmos& cam, const TriggerRestart& restart) {
  HRESULT hr;
  if ((hr = cam.Pause(true)) < 0) return hr;
  if (restart.flushFirst) {
    if ((hr = cam.DdrFlush()) < 0) return hr;
    host::SleepMs(10);
  }
  const RowList<4> rows(Pause(10), RegRow{reg::kSensorTrigger, 0}, Pause(restart.gapMs),
                        RegRow{reg::kSensorTrigger, 1});
  if (restart.letsGo) {
    FirstFailure first(SendBulkRows(cam, rows));
    first.Keep(cam.DdrFlush());
    first.Keep(cam.Pause(false));
    host::SleepMs(10);
    return first.Result();
  }
  if ((hr = SendBulkRows(cam, rows)) < 0 || (hr = cam.DdrFlush()) < 0 || (hr = cam.Pause(false)) < 0) return hr;
  host::SleepMs(10);
  return S_OK;
}

}  // namespace

HRESULT Trigger(CSonyCmos& cam, CIoUsb& io, bool mixed, uint16_t count, const TriggerRestart& restart) {
  if (count == 0) return RestartTriggerPath(cam, restart);
  HRESULT hr = count == 0xFFFF ? cam.bWriteReg(reg::kTriggerCount, 0xFFFF) : io.SetIoReg03(count);
  if (hr < 0) return hr;
  if (io.triggerSource != kSoftwareSource && !mixed) return S_OK;
  hr = SendBulkRows(cam, ioboard::kPulseRows);
  return hr < 0 ? hr : S_OK;
}

HRESULT SetSequencerMode(CSonyCmos& cam, PlBase& pl, int32_t mode) {
  const HRESULT hr = cam.bWriteReg(reg::kSequencer, static_cast<uint16_t>(mode & 0xFF));
  if (hr < 0) return hr;
  if (mode == 0) pl.CallExpoProcBoth();
  return S_OK;
}

uint32_t SequencerTicks(uint32_t timeUs) {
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
