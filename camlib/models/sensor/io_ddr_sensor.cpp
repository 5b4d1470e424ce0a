/*
 * Sequences the run gate, trigger count and frame-memory flush through the bridge's register
 * writes. Two pieces of state link the methods: longExposure_, which sizes the count in WriteCount
 * and is cleared by SwitchToVideo, and the I/O part's reg03, which holds the requested count for
 * PrimingRows.
 */
#include "models/sensor/io_ddr_sensor.h"

#include "models/boards/board27_map.h"
#include "models/boards/io_ddr_map.h"
#include "models/boards/io_line_cooler.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/io_usb.h"

namespace vantrel {
namespace {

constexpr double kBoardClockMHz = 50.0;

}  // namespace

SonyIoBoardDesc IoDdrBoardDesc(const SonyIoSensor& io) {
  SonyIoBoardDesc b;
  b.io = io;
  b.lists = IoListForm::kRecords;
  b.flushHeld = true;
  b.memoryHold = ioboard::kFlushStrobe;
  b.sequencerModeAsGiven = true;
  b.storedVersion = true;
  b.clockMHz = kBoardClockMHz;
  b.cooler = iolinecooler::kDdrBoard;
  return b;
}

IoDdrSensor::IoDdrSensor(SonyIoLineBoard& board) : IoLineSensor(board) {}

HRESULT IoDdrSensor::FanOff() { return b_.SetFan(0); }

HRESULT IoDdrSensor::SetBurstCounter(uint16_t frames) {
  if (frames == 0) return E_INVALIDARG;
  // Holds the plain frame number; the long-exposure form is derived at each write.
  b_.Io().reg03 = frames;
  return WriteCount(frames);
}

HRESULT IoDdrSensor::WriteSen(uint16_t address, uint8_t value) {
  const RegRow r = Sen(address, value);
  return b_.Cam().bWriteReg(r.reg, r.value);
}

HRESULT IoDdrSensor::WriteCount(uint16_t frames) {
  if (frames == 0) return S_OK;
  // In the long exposure 3 frames give 5, and 40000 give 79999 (0x1387F), which no longer fits 16
  // bits: high word 1, low word 0x387F.
  const uint32_t c = longExposure_ ? 2u * frames - 1 : frames;
  CSonyCmos& cam = b_.Cam();
  cam.bWriteReg(ioddr::kCountHigh, static_cast<uint16_t>(c >> 16));
  return cam.bWriteReg(ioboard::kTriggerCount, static_cast<uint16_t>(c & 0xFFFF));
}

RowList<5> IoDdrSensor::PrimingRows(bool asStored) {
  const uint16_t stored = b_.Io().reg03;
  // Groups as (stored || asStored) ? stored : 1, so a stored 0 yields 1 unless asStored is set.
  const uint16_t count = stored || asStored ? stored : 1;
  return RowList<5>(RegRow{ioboard::kTriggerCount, 1}, RegRow{ioboard::kSoftwarePulse, 0},
                    RegRow{ioboard::kSoftwarePulse, 1}, RegRow{ioboard::kSoftwarePulse, 0},
                    RegRow{ioboard::kTriggerCount, count});
}

// The flush sits next to the closed gate both ways: before opening it, after closing it.
HRESULT IoDdrSensor::SetBoardTrigger(bool on) {
  CSonyCmos& cam = b_.Cam();
  HRESULT hr;
  if (!on) {
    if ((hr = cam.DdrFlush()) < 0 || (hr = cam.bWriteReg(board27::kGate, board27::kGateOpen)) < 0) return hr;
    return cam.bWriteReg(ioboard::kSensorTrigger, 0);
  }
  if ((hr = cam.bWriteReg(board27::kGate, board27::kGateClosed)) < 0 || (hr = cam.DdrFlush()) < 0) return hr;
  return cam.bWriteReg(ioboard::kSensorTrigger, 1);
}

void IoDdrSensor::SwitchToVideo(const RegRow* leave, uint16_t count, uint32_t leavingUs) {
  CSonyCmos& cam = b_.Cam();
  // These rows and the pulse go out before SetBoardTrigger(false) ends the trigger mode.
  if (longExposure_) {
    longExposure_ = false;
    b_.Send(leave, count);
    b_.Camera().Expose(leavingUs);
    b_.Send(ioboard::kPulseRows, 3);
  }
  SetBoardTrigger(false);
  cam.bWriteReg(ioboard::kMixedTrigger, 0);
  cam.bWriteReg(ioboard::kSequencer, 0);
  b_.Camera().ResendExposure();
}

}  // namespace vantrel
