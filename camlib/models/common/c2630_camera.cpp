#include "models/common/c2630_camera.h"

#include <algorithm>
#include <cstdint>

#include "base/trace.h"
#include "host/clock.h"
#include "models/board/c2630_board.h"
#include "models/c2630/c2630_rules.h"
#include "models/c2630/c2630_usb_camera.h"
#include "models/cmos/cmos.h"
#include "models/common/c2630_board_camera.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/c2630_board_writes.h"

namespace vantrel {
namespace {

namespace sc = sensorcb17;
namespace br = bridge2630;
using c2630req::kSetupStep;
using c2630usb::High;
using c2630usb::Low;
using T = ProgramTarget;
using E = ProgramEnd;

// The sensor's output is the window and this margin; its corner's offset.
constexpr uint16_t kOutputMargin = 4;
constexpr uint16_t kOutputOffset = 2;
// Each byte of the chip identifier before its first read answered.
constexpr uint8_t kChipByteUnread = 0x51;
constexpr uint16_t kChipReadBytes = 3;

// It writes every operation itself and has no sample width to switch.
class C2630SensorRules : public C2630BoardWrites {
 public:
  C2630SensorRules(C2630Board& board, const C2630Sensor& s) : C2630BoardWrites(board), s_(s), line_(s.initialLine) {}

  bool WriteExposure(Board&, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    const C2630Resolution& r = Res(s.resolution);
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
    *hr = board_.Run(Program(T::kSensor, E::kStops, rows));
    return true;
  }

  // Both writes go whatever the first gives.
  bool WriteGain(Board&, uint16_t gain, const SensorState&, HRESULT* hr) override {
    const Cb17Gain g = Cb17GainOf(gain);
    const HRESULT coarse = board_.WriteSensorWord(sc::kCoarseGain, g.coarse);
    const HRESULT fine = board_.WriteSensorWord(sc::kFineGain, g.fine);
    *hr = !s_.gainFails ? S_OK : coarse < 0 ? coarse : fine;
    return true;
  }

  // The line is only kept: the next exposure writes it.
  bool WriteSpeed(Board&, uint16_t speed, const SensorState& s, HRESULT* hr) override {
    line_ = Res(s.resolution).lineBySpeed[std::min<uint16_t>(speed, 2)];
    *hr = S_OK;
    return true;
  }

  // The camera names the still's resolution both ways: on the way back the
  // preview's is restored. The stream stopped, the start-up, the stream on.
  bool StillBegins(Board&, bool, const SensorState&) override { return true; }
  HRESULT StillSteps(Board&, const SensorState& s) override { return Restart(s, false); }

 private:
  const C2630Resolution& Res(uint32_t res) const { return s_.res[res && !s_.crops ? 1 : 0]; }
  // The bridge's cut of the whole frame at this resolution, if it makes one.
  const C2630Crop* Crop(uint32_t res) const { return s_.crops && res ? &s_.crops[res - 1] : nullptr; }

  // The first reply byte of a sensor register; a failed read leaves `byte`.
  void ReadChipByte(uint16_t reg, uint8_t* byte) {
    uint8_t reply[kChipReadBytes] = {};
    if (board_.Protocol().ReadSensor(reg, reply) >= 0) *byte = reply[0];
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
  void SetWindow(uint16_t w, uint16_t h, uint32_t res) {
    const C2630Crop* crop = Crop(res);
    if (Res(res).outputWindow && !crop) {
      const uint16_t ow = static_cast<uint16_t>(w + kOutputMargin), oh = static_cast<uint16_t>(h + kOutputMargin);
      const RowList<8> output(RegRow{sc::kOffsetY + 1, kOutputOffset}, RegRow{sc::kOffsetY, 0},
                              RegRow{sc::kOutputWidth + 1, Low(ow)}, RegRow{sc::kOutputWidth, High(ow)},
                              RegRow{sc::kOffsetX + 1, kOutputOffset}, RegRow{sc::kOffsetX, 0},
                              RegRow{sc::kOutputHeight + 1, Low(oh)}, RegRow{sc::kOutputHeight, High(oh)});
      board_.Run(Program(T::kSensor, E::kQuiet, output));
    }
    const C2630Crop corner = crop ? *crop : C2630Crop{0, br::kTopValue};
    const RowList<9> board(RegRow{br::kWindowMode, br::kWindowModeValue}, RegRow{br::kLeft, Low(corner.left)},
                           RegRow{br::kLeft + 1, High(corner.left)}, RegRow{br::kTop, Low(corner.top)},
                           RegRow{br::kTop + 1, High(corner.top)}, RegRow{br::kWidth, Low(w)},
                           RegRow{br::kWidth + 1, static_cast<uint16_t>(w >> 8)}, RegRow{br::kHeight, Low(h)},
                           RegRow{br::kHeight + 1, static_cast<uint16_t>(h >> 8)});
    board_.Protocol().WriteBridge(Program(T::kBoard, E::kQuiet, board));
    board_.Camera()->ReapplySpeed();
  }

  // The format, the set-up step, the bridge list, the chip, the sensor's
  // reset and table, the window, and the stream on, whose result is the
  // start-up's.
  HRESULT StartUp(const SensorState& s) override {
    const uint16_t w = static_cast<uint16_t>(s.rowWidth), h = static_cast<uint16_t>(s.rowHeight);
    C2630Protocol& protocol = board_.Protocol();
    HRESULT hr = protocol.Format(w, h);
    if (hr < 0 || (hr = protocol.LegacyStep(kSetupStep)) < 0) return hr;
    if ((hr = protocol.WriteBridge(Program(T::kBoard, E::kStops, s_.bridge))) < 0) return hr;
    if ((hr = CheckChip()) < 0) return hr;
    board_.WriteSensorWord(sc::kReset, 1);
    host::SleepMs(sc::kResetMs);
    if ((hr = board_.Run(Program(T::kSensor, E::kStops, Res(s.resolution).table))) < 0) return hr;
    SetWindow(w, h, s.resolution);
    board_.WriteSensorWord(sc::kBlackHold, 0);
    return board_.WriteSensorWord(sc::kStream, 1);
  }

  const C2630Sensor& s_;
  uint32_t line_;  // the line length of the speed, in sensor clocks
};

}  // namespace

ICam* NewC2630Camera(const C2630Sensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                     const CamModel* model) {
  return NewC2630BoardCamera(
      boards::kC2630, 0, [&sensor](C2630Board& board) { return std::make_unique<C2630SensorRules>(board, sensor); },
      path, std::move(cfg), model);
}

}  // namespace vantrel
