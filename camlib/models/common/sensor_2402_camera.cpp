/*
 * Carries out the steps that cameras of this sensor share, leaving clocks, lines and the start-up
 * program to the derived class's hooks. An override that returns true has handled its step, even a
 * failed one; the outcome travels in hr where there is one. Start and trigger both program the
 * sensor first and then send the window again, and long_ tells the window step which clock to set.
 */
#include "models/common/sensor_2402_camera.h"

#include "base/trace.h"
#include "host/clock.h"
#include "models/board/frame_count_board.h"
#include "models/cmos/cmos.h"
#include "models/common/sensor_2402.h"
#include "usb/venreq.h"

namespace vantrel::sensor2402 {

using namespace reg;  // NOLINT: this sensor's registers

CCmos& SensorBody::Cmos() { return static_cast<CCmos&>(board_.Usb()); }

void SensorBody::ReadFrames(bool holds) {
  board_.AroundFrameRead(
      [this, holds](FrontBuffer* frame, uint32_t width, uint32_t height, const CmosLogicBoard::FrameRead& read) {
        const int result = read();
        if (result != 1) return result;
        // Sent only after a read that returned 1, and before unpacking, so the hold doesn't wait
        // for that work.
        if (holds && Usb().triggerMode) StreamRequest(0, Camera().HighBitDepth());
        Unpack12MsbFrame(frame, width, height);
        return result;
      });
}

bool SensorBody::StartStream(Board&, const SensorState& s, HRESULT* hr) {
  host::SleepMs(300);
  const HRESULT sent = StreamRequest(RunFlag(s), s.highBitDepth);
  *hr = sent < 0 ? sent : S_OK;
  return true;
}

bool SensorBody::SwitchDepth(Board&, const SensorState& s) {
  if (StreamRequest(RunFlag(s), s.askedHighBitDepth) < 0) return true;
  Camera().MarkWindowPending();
  LOG_DEBUG("%s", "CallExpoProcTime");
  Camera().ExposureAgain();
  return true;
}

bool SensorBody::SwitchTriggerMode(Board&, const SensorState& s) {
  RunTrigger(s.triggerMode ? 0 : 0xFFFF, s);
  host::SleepMs(20);
  const HRESULT hr = Usb().bFifoReset();
  if (hr < 0) Usb().triggerSwitchResult = hr;
  return true;
}

bool SensorBody::WriteTrigger(Board&, uint16_t count, const SensorState& s, HRESULT* hr) {
  *hr = RunTrigger(count, s);
  return true;
}

// With 8-bit samples the level is scaled by 16: 10 is written as 160, with wide samples as 10.
bool SensorBody::WriteBlackLevel(Board&, uint16_t level, const SensorState& s, HRESULT* hr) {
  *hr = Write(kBlackLevel, s.highBitDepth ? level : static_cast<uint16_t>(level << 4));
  return true;
}

bool SensorBody::Start(Board&, uint32_t, const SensorState&, HRESULT* hr) {
  // Set before the window is sent again, since its clocks and line follow this flag.
  long_ = Slow(Camera().ExposureTime());
  *hr = InitSensor();
  if (*hr < 0) return true;
  Usb().RewriteRoi();
  *hr = S_OK;
  return true;
}

HRESULT SensorBody::StreamRequest(uint16_t run, bool wide) {
  return Usb().VenReq({kOut, kStreamRequest, run, static_cast<uint16_t>(wide ? 1 : 0)}, nullptr, 0, nullptr, true);
}

HRESULT SensorBody::RunTrigger(uint16_t count, const SensorState& s) {
  if (count == 0 || HoldBeforeTrigger()) StreamRequest(0, s.highBitDepth);
  if (count == 0) return S_OK;
  long_ = Slow(Camera().ExposureTime());
  HRESULT hr = InitSensor();
  if (hr < 0) return hr;
  Usb().RewriteRoi();
  Camera().GainAgain();
  if ((hr = Write(kControl, kRunning)) < 0) return hr;
  // 0xFFFF is the count SwitchTriggerMode passes on leaving trigger mode; it waits 10 ms, other
  // counts 300.
  host::SleepMs(count == 0xFFFF ? 10 : 300);
  StreamRequest(1, s.highBitDepth);
  return S_OK;
}

void SensorBody::SwitchClock(uint16_t speed, bool slow, const SensorState& s) {
  Write(kControl, kStopped);
  host::SleepMs(15);
  SetLineLength(speed, slow, s);
  host::SleepMs(20);
  if (RunAfterClockSwitch(s)) Write(kControl, kRunning);
}

void SensorBody::UseLine(uint32_t use) {
  // Compared with the last written line, not line_: after a stretch to 0xFFFE, further long
  // exposures write nothing, and the first shorter one restores 2700, say.
  if (use == written_) return;
  Write(kLine, static_cast<uint16_t>(use));
  written_ = use;
}

}  // namespace vantrel::sensor2402
