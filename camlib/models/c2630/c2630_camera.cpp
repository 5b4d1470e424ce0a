// The camera of the C2630 family (c2630_sensor.h): the plain open, the
// sensor identified and programmed at each start-up and each switch to a
// still resolution (bracketed by the legacy steps 4 and 3), the exposure and
// gain, and the line length by speed. Compiled once; a model is its
// description.
#include <algorithm>
#include <cstdint>

#include "base/trace.h"
#include "device/catalogue.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/boards/c2630_requests.h"
#include "models/c2630/c2630.h"
#include "models/c2630/c2630_rules.h"
#include "models/c2630/c2630_sensor.h"
#include "models/c2630/c2630_usb_camera.h"
#include "models/core/sensor_rules.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

namespace sc = sensorcb17;
namespace br = bridge2630;
using c2630req::kSetupStep;
using c2630req::kStopStep;
using c2630req::kStreamStep;
using T = ProgramTarget;
using E = ProgramEnd;

// The sensor's output is the window and this margin; its corner's offset.
constexpr uint16_t kOutputMargin = 4;
constexpr uint16_t kOutputOffset = 2;
// Each byte of the chip identifier before its first read answered.
constexpr uint8_t kChipByteUnread = 0x51;
constexpr uint16_t kChipReadBytes = 3;

using c2630usb::High;
using c2630usb::Low;

class C2630Camera : public C2630UsbCamera {
 public:
  C2630Camera(const CamModel* model, Implcfg* cfg, const char16_t* path, const C2630Sensor& s)
      : C2630UsbCamera(model, cfg, path), s_(s), line_(s.initialLine) {}

  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const C2630Resolution& r = Res();
    const Cb17Exposure x = Cb17ExposureOf(micros, line_, r.exposureM, r.minFrame, r.unitsPerLine, s_.clockMHz);
    const uint32_t frame = x.frameLength, framePlus = x.frameLength + sc::kFrameGapValue;
    const RowList<11> rows(RegRow{sc::kLineLength, High(x.lineLength)}, RegRow{sc::kLineLength + 1, Low(x.lineLength)},
                           RegRow{sc::kExposureFrame, static_cast<uint16_t>(frame >> 8)},
                           RegRow{sc::kExposureFrame + 1, Low(frame)}, RegRow{sc::kFrameGap, High(sc::kFrameGapValue)},
                           RegRow{sc::kFrameGap + 1, Low(sc::kFrameGapValue)},
                           RegRow{sc::kFrameLength, High(framePlus)}, RegRow{sc::kFrameLength + 1, Low(framePlus)},
                           RegRow{sc::kExposure, static_cast<uint16_t>(x.units >> 12)},
                           RegRow{sc::kExposure + 1, static_cast<uint16_t>((x.units >> 4) & 0xFF)},
                           RegRow{sc::kExposure + 2, static_cast<uint16_t>((x.units & 0xF) << 4)});
    return RunProgram(*this, Program(T::kSensor, E::kStops, rows));
  }

  // Both writes go whatever the first gives.
  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const Cb17Gain g = Cb17GainOf(gain);
    const HRESULT coarse = bWriteSensor(sc::kCoarseGain, g.coarse);
    const HRESULT fine = bWriteSensor(sc::kFineGain, g.fine);
    if (!s_.gainFails) return S_OK;
    return coarse < 0 ? coarse : fine;
  }

  // The line is only kept: the next exposure writes it.
  HRESULT SetSpeed(uint16_t speed) override {  // 16
    line_ = Res().lineBySpeed[std::min<uint16_t>(speed, 2)];
    return S_OK;
  }
  using PlBase::SetSpeed;

  HRESULT SensorInit(uint32_t) override { return InitSensor(); }  // ICam 194, after the pipeline's first step
  HRESULT Standby() override { return S_OK; }                     // ICam 195

  // The camera object names the still's resolution both ways: on the way
  // back the preview's is restored.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {  // ICam 196
    PlBase::resolution = still_.Target(PlBase::resolution, res, entering);
    bLegacyInit(kStopStep);
    InitSensor();
    return bLegacyInit(kStreamStep);
  }

 private:
  const C2630Resolution& Res() const { return s_.res[PlBase::resolution && !s_.crops ? 1 : 0]; }
  // The bridge's cut of the whole frame at this resolution, if it makes one.
  const C2630Crop* Crop() const { return s_.crops && PlBase::resolution ? &s_.crops[PlBase::resolution - 1] : nullptr; }
  const ResolutionRow* Row() { return ResolutionRowOf(Cam::model, PlBase::resolution); }

  // The first reply byte of a sensor register; a failed read leaves `byte`.
  void ReadChipByte(uint16_t reg, uint8_t* byte) {
    uint8_t reply[kChipReadBytes] = {};
    if (VenReq({kIn, GetRegReadRequest(), 0, reg}, reply, kChipReadBytes, nullptr, true) >= 0) *byte = reply[0];
  }

  // The identifier from its two registers every 100 ms for up to 2 s; the
  // global flag 0x80000 takes whatever the first reads give.
  HRESULT CheckChip() {
    const IdPoll poll = {sc::kChipId, 0, sc::kChipTimeoutMs, sc::kChipPollMs, 0};
    const bool bare = LogOn(kFlagBareOpen);
    uint8_t high = kChipByteUnread, low = kChipByteUnread;
    uint16_t last = 0;
    const auto read = [&](uint16_t* value) {
      ReadChipByte(sc::kChipHigh, &high);
      ReadChipByte(sc::kChipLow, &low);
      *value = static_cast<uint16_t>(high << 8 | low);
      if (bare) *value = poll.id;
      if (*value != poll.id)
        LOG_DEBUG("%s: chipid mismatch, chipid = 0x%04hx, id = 0x%04hx", "InitSensor", *value, poll.id);
    };
    if (PollForId(poll, read, &last)) return S_OK;
    LOG_ERROR("%s: chipid timeout, chipid = 0x%04hx, id = 0x%04hx", "InitSensor", last, poll.id);
    return kChipIdTimeout;
  }

  // The window of w x h: the sensor's output (where the resolution sets it)
  // and the board's, then the speed and exposure again. A failing bridge
  // write ends the board's list only.
  void WriteWindow(uint16_t w, uint16_t h) {
    const C2630Crop* crop = Crop();
    if (Res().outputWindow && !crop) {
      const uint16_t ow = static_cast<uint16_t>(w + kOutputMargin), oh = static_cast<uint16_t>(h + kOutputMargin);
      const RowList<8> output(RegRow{sc::kOffsetY + 1, kOutputOffset}, RegRow{sc::kOffsetY, 0},
                              RegRow{sc::kOutputWidth + 1, Low(ow)}, RegRow{sc::kOutputWidth, High(ow)},
                              RegRow{sc::kOffsetX + 1, kOutputOffset}, RegRow{sc::kOffsetX, 0},
                              RegRow{sc::kOutputHeight + 1, Low(oh)}, RegRow{sc::kOutputHeight, High(oh)});
      RunProgram(*this, Program(T::kSensor, E::kQuiet, output));
    }
    const C2630Crop corner = crop ? *crop : C2630Crop{0, br::kTopValue};
    const RowList<9> board(RegRow{br::kWindowMode, br::kWindowModeValue}, RegRow{br::kLeft, Low(corner.left)},
                           RegRow{br::kLeft + 1, High(corner.left)}, RegRow{br::kTop, Low(corner.top)},
                           RegRow{br::kTop + 1, High(corner.top)}, RegRow{br::kWidth, Low(w)},
                           RegRow{br::kWidth + 1, static_cast<uint16_t>(w >> 8)}, RegRow{br::kHeight, Low(h)},
                           RegRow{br::kHeight + 1, static_cast<uint16_t>(h >> 8)});
    WriteBridge(Program(T::kBoard, E::kQuiet, board));
    PlBase::SetSpeed(PlBase::speed, true);
  }

  // The format, the set-up step, the bridge list, the chip, the sensor's
  // reset and table, the window, and the stream on, whose result is the
  // start-up's.
  HRESULT InitSensor() {
    const ResolutionRow* row = Row();
    const uint16_t w = static_cast<uint16_t>(row ? row->width : 0), h = static_cast<uint16_t>(row ? row->height : 0);
    HRESULT hr = Set2630Format(w, h);
    if (hr < 0 || (hr = bLegacyInit(kSetupStep)) < 0) return hr;
    if ((hr = WriteBridge(Program(T::kBoard, E::kStops, s_.bridge))) < 0) return hr;
    if ((hr = CheckChip()) < 0) return hr;
    bWriteSensor(sc::kReset, 1);
    host::SleepMs(sc::kResetMs);
    if ((hr = RunProgram(*this, Program(T::kSensor, E::kStops, Res().table))) < 0) return hr;
    WriteWindow(w, h);
    bWriteSensor(sc::kBlackHold, 0);
    return bWriteSensor(sc::kStream, 1);
  }

  const C2630Sensor& s_;
  StillReturn still_;
  uint32_t line_;  // the line length of the speed, in sensor clocks
};

}  // namespace

ICam* NewC2630Camera(const C2630Sensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                     const CamModel* model) {
  return MakeUsbCamera<ImplUsb<C2630Camera>>(path, std::move(cfg), model, sensor);
}

}  // namespace vantrel
