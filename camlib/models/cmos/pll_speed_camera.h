// The cameras of the 3584 family's sensors (16-bit registers) whose speed
// is the sensor's PLL multiplier and whose window is always the
// resolution's whole frame: no region reaches the sensor, the line length
// is the mode's by resolution and bin/skip mode, the pixel clock is 0.75 x
// the multiplier. The start runs the sensor's whole program, then the
// speed with its exposure; a still re-runs it at the still's resolution and
// again at the preview's; a bin/skip change rewrites the mode with the
// stream off. A model is a description: its modes, multiplier by
// resolution, start program (with or without the sensor's identifier),
// gain code and colour factors. The camera reads it as
// PllSpeedCamera<description>.
#pragma once

#include <algorithm>
#include <cstdint>

#include "base/trace.h"
#include "device/cam_types.h"
#include "device/catalogue.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/cmos/cmos.h"
#include "models/cmos/cmos_board.h"
#include "models/cmos/held_mode_switch.h"
#include "models/cmos/sensor_start_rules.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "usb/pl_usb.h"

namespace vantrel {

namespace pllspeed {

// Sensor registers.
inline constexpr uint16_t kStream = 0x0100, kStreamOn = 0x0100, kReset = 0x0103, kHold = 0x0104;
inline constexpr uint16_t kMultiplier = 0x0306;
inline constexpr uint16_t kXStart = 0x0344, kXEnd = 0x0348, kYStart = 0x0346, kYEnd = 0x034A;
inline constexpr uint16_t kOutputWidth = 0x034C, kOutputHeight = 0x034E;
inline constexpr uint16_t kReadMode = 0x3040, kControl = 0x301A;
inline constexpr uint16_t kLineLength = 0x300C, kFrameLength = 0x300A, kLines = 0x3012;
inline constexpr uint16_t kGains[4] = {0x3056, 0x3058, 0x305A, 0x305C};
inline constexpr uint16_t kBinnedReadBit = 0x0400;  // at the binned resolutions while the bin/skip mode is 0

// A resolution's mode: its corners, read mode (skipping), frame length and
// the line lengths binned and skipping.
struct Mode {
  uint16_t xStart, xEnd, yStart, yEnd, readMode, frame, binnedLine, skippedLine;
};

struct Description {
  Mode modes[3];
  uint16_t multiplierBase[3];  // by resolution: the multiplier is 8 x (speed + base)
  uint16_t modeControl;        // the control word written before the frame length (0: none)
  RowTable reset;              // the software reset before the identifier (its failure ends the start)
  // The sensor's identifier: `idRegister` read once (three bytes, high
  // byte first) must hold `id`, else the start fails (id 0: not read).
  uint16_t idRegister, id;
  RowTable start;       // the program after it (its failure ends the start)
  RegRow afterMode;     // a write after the mode, whose result the start returns (register 0: none)
  bool speedAsProgram;  // the speed's three writes as one program (else single writes, the last's result)
  uint16_t (*gainCode)(uint32_t percent);
  uint16_t gainFactors[2][2];  // the second and third colour's gain: g x numerator / denominator
};

// The sensor's identifier read once from `reg`: S_OK when it is `id`,
// else (a failed read reads 0) 0x8007001F, traced as a time-out.
HRESULT CheckSensorWord(CCmos& cam, uint16_t reg, uint16_t id);

}  // namespace pllspeed

template <const pllspeed::Description& D>
class PllSpeedCamera : public CCmos, public PlUsb<PllSpeedCamera<D>> {
 public:
  static constexpr UsbModelConsts kUsb = CmosBoardConsts();

  PllSpeedCamera(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : CCmos(nullptr, 2, model, cfg, path, 4, 0), PlUsb<PllSpeedCamera<D>>(model, cfg) {}

  HRESULT OpenUSB() override { return bOpenUSB(true, true); }

  // The board has no real-time switch.
  HRESULT SetRealtime(bool) override { return E_NOTIMPL; }  // 50

  // The family's: without even region bounds in the row, the whole frame.
  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiEven(rect, Cam::model ? Cam::model->flag : 0);
    return S_OK;
  }

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    return bWriteSensor(pllspeed::kLines, HeldLines(time, Multiplier(Pl().speed) * 3u / 4u, Line()));
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const int32_t g = gain;
    const auto code = [](int32_t percent) { return D.gainCode(static_cast<uint32_t>(percent)); };
    const RegRow rows[] = {{pllspeed::kHold, 0x0100},
                           {pllspeed::kGains[0], code(g)},
                           {pllspeed::kGains[1], code(g * D.gainFactors[0][0] / D.gainFactors[0][1])},
                           {pllspeed::kGains[2], code(g * D.gainFactors[1][0] / D.gainFactors[1][1])},
                           {pllspeed::kGains[3], code(g)},
                           {pllspeed::kHold, 0}};
    return RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
  }

  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    const auto multiplier = static_cast<uint16_t>(Multiplier(level));
    if (D.speedAsProgram) {
      const RegRow rows[] = {
          {pllspeed::kStream, 0}, {pllspeed::kMultiplier, multiplier}, {pllspeed::kStream, pllspeed::kStreamOn}};
      return RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
    }
    bWriteSensor(pllspeed::kStream, 0);
    bWriteSensor(pllspeed::kMultiplier, multiplier);
    return bWriteSensor(pllspeed::kStream, pllspeed::kStreamOn);
  }

  // The new mode at once, with the stream off, and the exposure at its line.
  HRESULT SetBinSkipMode(int32_t) override {  // 31
    return HeldModeSwitch(*this, Pl(), [&] { WriteModeTable(); });
  }

  // The program, then the speed again with its exposure.
  HRESULT SensorInit(uint32_t) override {
    const HRESULT hr = InitSensor();
    if (hr < 0) return hr;
    Pl().SetSpeed(Pl().speed, true);
    return S_OK;
  }

  HRESULT Standby() override { return bWriteSensor(pllspeed::kReset, 0x0100); }

  // Both ways the whole program at the resolution, the exposure and gain
  // again and the speed. Leaving, the camera object names the still's
  // resolution again; the preview's is the one to go back to.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    Pl().resolution = still_.Target(Pl().resolution, res, entering);
    host::SleepMs(10);
    InitSensor();
    Pl().CallExpoProcBoth();
    Pl().SetSpeed(Pl().speed, true);
    host::SleepMs(30);
    return S_OK;
  }

 private:
  PlBase& Pl() { return *this; }
  uint32_t Res() { return std::min<uint32_t>(Pl().resolution, 2); }
  bool Binned() { return Pl().resolution != 0 && Pl().skip == 0; }
  uint32_t Multiplier(uint32_t level) { return 8u * (level + D.multiplierBase[Res()]); }
  uint16_t Line() {
    const pllspeed::Mode& m = D.modes[Res()];
    return Binned() ? m.binnedLine : m.skippedLine;
  }

  HRESULT InitSensor() {
    HRESULT hr = RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, D.reset));
    if (hr < 0) return hr;
    if (D.id != 0 && (hr = pllspeed::CheckSensorWord(*this, D.idRegister, D.id)) < 0) return hr;
    if ((hr = RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, D.start))) < 0) return hr;
    WriteModeTable();
    return D.afterMode.reg != 0 ? bWriteSensor(D.afterMode.reg, D.afterMode.value) : S_OK;
  }

  // The mode of the resolution and bin/skip mode inside the hold.
  HRESULT WriteModeTable() {
    const pllspeed::Mode& m = D.modes[Res()];
    const ResolutionRow* size = ResolutionRowOf(Cam::model, static_cast<uint8_t>(Res()));
    const uint16_t readMode = static_cast<uint16_t>(m.readMode | (Binned() ? pllspeed::kBinnedReadBit : 0));
    RegRow rows[14] = {{pllspeed::kHold, 0x0100},
                       {pllspeed::kXStart, m.xStart},
                       {pllspeed::kXEnd, m.xEnd},
                       {pllspeed::kYStart, m.yStart},
                       {pllspeed::kYEnd, m.yEnd},
                       {pllspeed::kReadMode, readMode},
                       {0x0400, 0},
                       {0x0404, 0x0010},
                       {pllspeed::kOutputWidth, static_cast<uint16_t>(size ? size->width : 0)},
                       {pllspeed::kOutputHeight, static_cast<uint16_t>(size ? size->height : 0)}};
    uint16_t n = 10;
    if (D.modeControl != 0) rows[n++] = {pllspeed::kControl, D.modeControl};
    rows[n++] = {pllspeed::kFrameLength, m.frame};
    rows[n++] = {pllspeed::kLineLength, Line()};
    rows[n++] = {pllspeed::kHold, 0};
    return RunProgram(*this, RegProgram{ProgramTarget::kSensor, ProgramEnd::kStops, rows, n});
  }

  StillReturn still_;
};

}  // namespace vantrel
