/*
 * Brings a sensor up on its I/O-line board and turns window, depth, frame-rate and exposure
 * requests into register writes. Start-up follows the tables and flags in start_, which also
 * decide whether some failures end it. Window and depth changes both reapply the current
 * bandwidth. The line length, shortest frame and readout kept in the object feed the rate limits
 * and the exposure. FrameAndShutter must run before ExposureRows7425, which packs the shutter and
 * frame it stored.
 */
#include "models/common/board7425_sensor.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "base/hresult.h"
#include "base/trace.h"
#include "host/clock.h"
#include "models/core/long_frame_rule.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/io_usb.h"

namespace vantrel {

bool Board7425Sensor::SwitchDepth(Board&, const SensorState& s) {
  b_.SwitchWidthHeld(s.highBitDepth, [&] { ApplyBandwidth(s.bandwidth, true, s); });
  return true;
}

bool Board7425Sensor::MaxFrameRate(const SensorState& s, uint32_t* rate) {
  // No line length means no frame time, and the free-running division below would divide by zero.
  if (!line_) {
    *rate = 0;
    return true;
  }
  // Triggered frames are limited by the readout time in microseconds plus 1, in units of 0.1
  // frames a second: 9999 us gives 10000000 / 10000 = 1000, or 100.0 a second.
  if (s.triggerMode) {
    *rate = static_cast<uint32_t>(std::trunc(10000000.0 / (double(readout_) * line_ / board7425::kClockMHz + 1)));
    return true;
  }
  *rate = static_cast<uint32_t>(board7425::kFrameClock10 / (uint64_t{minFrame_} * line_));
  return true;
}

bool Board7425Sensor::MinFrameRate(const SensorState& s, uint32_t* rate) {
  if (s.triggerMode) {
    *rate = static_cast<uint32_t>(std::trunc(10000000.0 / (line_ * (65535 / board7425::kClockMHz) + 15000000.0)));
    return true;
  }
  // A base line of 0 counts as 1 to keep the divisor nonzero. Adding 1 after truncation keeps the
  // result above the exact quotient: 7.4 becomes 8.
  const uint64_t base = baseLine_ ? baseLine_ : 1;
  *rate = static_cast<uint32_t>(board7425::kFrameClock10 / (base * (board74::kLongestFrame - 1)) + 1);
  return true;
}

HRESULT Board7425Sensor::StartUp(const SensorState& s) {
  if (start_.leadMs) host::SleepMs(start_.leadMs);
  HRESULT hr = b_.StandbySensor(0);
  if (hr < 0 || (hr = cam_.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0)) < 0) return hr;
  for (size_t i = 0; i < std::size(start_.programs); ++i) {
    if (i == 1 && start_.secondLeadMs) host::SleepMs(start_.secondLeadMs);
    if ((hr = b_.Send(start_.programs[i].rows, start_.programs[i].count)) < 0) return hr;
  }
  SendMode(s);
  const board7425::RowTable& run = start_.start;
  if ((hr = start_.startAsTable ? b_.Singles(run.rows, run.count) : b_.Send(run.rows, run.count)) < 0) return hr;
  // With ispResultIgnored a failure stays in hr but never reaches the caller, as the final return
  // does not use hr.
  if (start_.ispDemosaic && (hr = cam_.IspSetup(4, start_.ispDemosaic)) < 0 && !start_.ispResultIgnored) return hr;
  if (s.triggerMode) {
    host::SleepMs(20);
    if ((hr = SetTrigger(b_, 1)) < 0 && !start_.triggerSwitchUnchecked) return hr;
    // The register is written in both cases, so a 1 left from earlier is cleared.
    const bool mixed = s.triggerMode == 2 && s.triggerParam != 0;
    if ((hr = cam_.bWriteReg(ioboard::kMixedTrigger, mixed ? 1 : 0)) < 0 ||
        (hr = b_.Io().SetTriggerSource(b_.Io().triggerSource)) < 0)
      return hr;
  }
  const HRESULT flush = cam_.DdrFlush();
  return start_.flushIsResult ? flush : S_OK;
}

void Board7425Sensor::FrameAndShutter(uint32_t lines, uint32_t shortest, uint32_t rate, const SensorState& s) {
  // A zero rate or line gives 0 lines, which the clamp raises to minFrame_. Clamping in 64 bits
  // before narrowing makes a very slow rate saturate instead of wrapping to a short frame.
  const uint64_t divisor = uint64_t{line_} * rate;
  const uint64_t lines10 = divisor ? board7425::kFrameClock10 / divisor : 0;
  const uint32_t frame = static_cast<uint32_t>(std::clamp<uint64_t>(lines10, minFrame_, 0xFFFFFFFFu));
  LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u, loopperiod = %u", "SetExpoTimeInternal", frame,
            s.preciseRate, line_, LoopTicksAt(rate));
  const FrameShutter fs = ApplyLongFrameRule(lines, frame, LongFrame(shortest, board74::kLongestFrame));
  shutter_ = fs.shutter;
  frame_ = fs.frameLength;
}

HRESULT Board7425Sensor::WriteWindowOf(const RECT& rect, bool fromLeft, const SensorState& s) {
  const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
  // Counted from the right edge, a window from 200 to 1200 in a row of 3000 starts at 3000 - 1200
  // = 1800.
  const int32_t x = fromLeft ? r.left : static_cast<int32_t>(s.rowWidth) - r.right;
  SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top), static_cast<uint16_t>(x),
            static_cast<uint16_t>(r.top), s);
  ApplyBandwidth(s.bandwidth, true, s);
  return S_OK;
}

RowList<21> Board7425Sensor::ExposureRows7425(uint32_t ticks, uint32_t offset, uint16_t readoutHigh, uint32_t rate) {
  const uint32_t sh = shutter_, v = frame_, loop = LoopTicksAt(rate);
  const uint32_t readout = board74::Ticks(double(line_) * readout_ / board7425::kClockMHz);
  using board74::SensorByte;
  namespace sensor = board74::sensor;
  // The six shutter and frame bytes stay between the two brackets, with the board's own registers
  // after them. An offset above 65535 is held at 65535, since truncating 70000 would write 4464.
  return RowList<21>(b_.Bracket(true), SensorByte(sensor::kShutter, sh, 0), SensorByte(sensor::kShutter, sh, 1),
                     SensorByte(sensor::kShutter, sh, 2), SensorByte(sensor::kFrameLength, v, 0),
                     SensorByte(sensor::kFrameLength, v, 1), SensorByte(sensor::kFrameLength, v, 2), b_.Bracket(false),
                     RegRow{ioboard::kExposureHigh, High(ticks)}, RegRow{ioboard::kExposureLow, Low(ticks)},
                     RegRow{ioboard::kExposureOffset, static_cast<uint16_t>(std::min<uint32_t>(offset, 0xFFFF))},
                     RegRow{readoutHigh, High(readout)}, RegRow{ioboard::kFramePeriodLow, Low(readout)},
                     RegRow{0xEC35, High(loop)}, RegRow{0xEC36, Low(loop)}, RegRow{0xEC30, High(sh)},
                     RegRow{0xEC31, Low(sh)});
}

}  // namespace vantrel
