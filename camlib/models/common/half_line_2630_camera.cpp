#include "models/common/half_line_2630_camera.h"

#include <cstdint>

#include "models/board/c2630_board.h"
#include "models/c2630/c2630_rules.h"
#include "models/c2630/c2630_usb_camera.h"
#include "models/cmos/cmos.h"
#include "models/common/c2630_board_camera.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/c2630_board_writes.h"

namespace vantrel {
namespace {

namespace sh = sensorhalfline;
using c2630req::kSetupStep;
using c2630req::kStopStep;
using c2630req::kStreamStep;
using T = ProgramTarget;
using E = ProgramEnd;

// The identifier is given up once more than 2000 ms have passed (the poll
// ends at its time-out or later).
constexpr uint32_t kChipTimeoutMs = 2001;
// The sensor's output is the window and this margin in height; the window's
// top on the chip; timing word A.
constexpr uint16_t kOutputMarginY = 4;
constexpr uint16_t kYStart = 2;
constexpr uint16_t kWordA = 3;

using c2630usb::High;
using c2630usb::Low;

// It writes every operation itself and has no sample width to switch.
class HalfLineRules : public C2630BoardWrites {
 public:
  HalfLineRules(C2630Board& board, const HalfLineSensor& s)
      : C2630BoardWrites(board), s_(s), line_(s.initialLine), frame_(s.initialFrame) {}

  bool WriteExposure(Board&, uint32_t micros, const SensorState&, HRESULT* hr) override {
    *hr = Expose(micros);
    return true;
  }

  bool WriteGain(Board&, uint16_t gain, const SensorState&, HRESULT* hr) override {
    const CoarseFineGain g = CoarseFineGainOf(gain);
    const RowList<2> rows(RegRow{sh::kCoarseGain, g.coarse}, RegRow{sh::kFineGain, g.fine});
    *hr = board_.Run(Program(T::kSensor, E::kStops, rows));
    return true;
  }

  // The line is only kept: the exposure that follows writes it.
  bool WriteSpeed(Board&, uint16_t speed, const SensorState& s, HRESULT* hr) override {
    KeepLine(speed, s);
    *hr = S_OK;
    return true;
  }

  // The sensor reprogrammed for the resolution switched to; into the still
  // the exposure is halved (binned) or doubled (full size), on the way back
  // the speed restores the preview's. A sensor that no longer answers ends
  // the switch, the stream restarted so that the preview's frames resume.
  bool StillBegins(Board&, bool entering, const SensorState&) override {
    intoStill_ = entering;
    return true;
  }
  HRESULT StillSteps(Board&, const SensorState& s) override {
    C2630Protocol& protocol = board_.Protocol();
    CameraSide& camera = *board_.Camera();
    const uint16_t w = static_cast<uint16_t>(s.rowWidth), h = static_cast<uint16_t>(s.rowHeight);
    protocol.LegacyStep(kStopStep);
    protocol.Format(w, h);
    protocol.LegacyStep(kSetupStep);
    WriteChipProgram();
    uint16_t last = 0;
    if (!protocol.WaitForChipId(Chip(), false, &last)) {
      C2630Protocol::TraceChipTimeout(Chip(), "StillSwitch", last);
      return protocol.LegacyStep(kStreamStep);
    }
    board_.Run(Program(T::kSensor, E::kQuiet, s_.startup));
    const uint32_t e = camera.ExposureTime();
    const bool binned = Binned(s);
    if (binned) board_.Run(Program(T::kSensor, E::kQuiet, Res(s).extra));
    if (!binned) KeepLine(s.speed, s);
    if (intoStill_) {
      KeepLine(s.speed, s);
      Expose(binned ? e / 2 : 2 * e);
    } else {
      camera.ReapplySpeed();
    }
    WriteOutput(w, h, s);
    board_.WriteSensorWord(sh::kReadout, sh::kReadoutValue);
    board_.WriteSensorWord(sh::kStream, 1);
    camera.GainAgain();
    return protocol.LegacyStep(kStreamStep);
  }

 private:
  static bool Binned(const SensorState& s) { return s.resolution != 0; }
  const HalfLineResolution& Res(const SensorState& s) const { return s_.res[Binned(s) ? 1 : 0]; }

  // The line doubled for a long exposure serves this write only.
  HRESULT Expose(uint32_t micros) {
    const HalfLineExposure x = HalfLineExposureOf(micros, line_);
    frame_ = x.frame;
    const RowList<8> rows(RegRow{sh::kTimingHold, sh::kHoldOn}, RegRow{sh::kLineLength, High(x.line)},
                          RegRow{sh::kLineLength + 1, Low(x.line)},
                          RegRow{sh::kExposure, static_cast<uint16_t>((x.halfLines >> 4) & 0xFF)},
                          RegRow{sh::kExposure + 1, static_cast<uint16_t>((x.halfLines & 0x0F) << 4)},
                          RegRow{sh::kFrameLength, High(x.frame)}, RegRow{sh::kFrameLength + 1, Low(x.frame)},
                          RegRow{sh::kTimingHold, sh::kHoldOff});
    return board_.Run(Program(T::kSensor, E::kStops, rows));
  }

  void KeepLine(uint16_t speed, const SensorState& s) {
    const bool fast = s.usb3;
    uint32_t line = speed < 2 ? s_.lineBySpeed[speed] : fast ? s_.lineBySpeed[2] : s_.lineFastUsb2;
    if (!fast && s.resolution == 0) line = line * s_.fullSizeUsb2Tenths / 10;
    line_ = static_cast<uint16_t>(line);
  }

  HRESULT WriteChipProgram() { return board_.Protocol().WriteBridge(Program(T::kBoard, E::kStops, s_.chipProgram)); }

  // The sensor's output of w x h and the chip's record for it, from the
  // line and frame lengths the last exposure wrote.
  void WriteOutput(uint16_t w, uint16_t h, const SensorState& s) {
    const HalfLineResolution& r = Res(s);
    const uint32_t ow = uint32_t{w} + r.outputMarginX, oh = uint32_t{h} + kOutputMarginY;
    const RowList<6> output(RegRow{sh::kTimingHold, sh::kHoldOn}, RegRow{sh::kOutputWidth, High(ow)},
                            RegRow{sh::kOutputWidth + 1, Low(ow)}, RegRow{sh::kOutputHeight, High(oh)},
                            RegRow{sh::kOutputHeight + 1, Low(oh)}, RegRow{sh::kTimingHold, sh::kHoldOff});
    board_.Run(Program(T::kSensor, E::kQuiet, output));
    c2630usb::WriteTiming(board_.Protocol(),
                          {w, r.xStart, h, kYStart, line_, static_cast<uint16_t>(line_ - ow), frame_,
                           static_cast<uint16_t>(frame_ - oh), kWordA, r.words[0], r.words[1], r.words[2], r.words[3]},
                          true);
  }

  // The identifier's high byte from its register, for up to 2 s.
  ChipIdWait Chip() const {
    return {
        s_.chipIdRegister, static_cast<uint16_t>(s_.chipIdHigh << 8), 0xFF00, s_.chipPollMs, 0, kChipTimeoutMs, false};
  }

  // The speed first, so that the record carries its line and frame length.
  HRESULT StartUp(const SensorState& s) override {
    C2630Protocol& protocol = board_.Protocol();
    const uint16_t w = static_cast<uint16_t>(s.rowWidth), h = static_cast<uint16_t>(s.rowHeight);
    HRESULT hr = protocol.Format(w, h);
    if (hr < 0 || (hr = protocol.LegacyStep(kSetupStep)) < 0 || (hr = WriteChipProgram()) < 0) return hr;
    uint16_t last = 0;
    if (!protocol.WaitForChipId(Chip(), true, &last)) {
      C2630Protocol::TraceChipTimeout(Chip(), "InitSensor", last);
      return kChipIdTimeout;
    }
    if ((hr = board_.Run(Program(T::kSensor, E::kStops, s_.startup))) < 0) return hr;
    if (Binned(s)) board_.Run(Program(T::kSensor, E::kQuiet, Res(s).extra));
    board_.Camera()->ReapplySpeed();
    WriteOutput(w, h, s);
    board_.WriteSensorWord(sh::kReadout, sh::kReadoutValue);
    return board_.WriteSensorWord(sh::kStream, 1);
  }

  const HalfLineSensor& s_;
  uint16_t line_;   // the line length of the speed, in exposure-clock ticks
  uint16_t frame_;  // the frame length the last exposure wrote, in lines
  bool intoStill_ = false;
};

}  // namespace

ICam* NewHalfLine2630Camera(const HalfLineSensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                            const CamModel* model) {
  return NewC2630BoardCamera(
      boards::kC2630, 0, [&sensor](C2630Board& board) { return std::make_unique<HalfLineRules>(board, sensor); }, path,
      std::move(cfg), model);
}

}  // namespace vantrel
