/*
 * Drives a CMOS camera whose timing hangs on three values kept in the base: resolution, speed and
 * bin/skip mode. Small private helpers turn them into the table index, PLL multiplier and line
 * length, so the exposure, the speed and the mode table read the same state and agree as long as
 * it is set before they run. A start resets the sensor, checks its identifier where one is given,
 * runs the start rows, writes the mode and then sets the speed with its exposure. A still changes
 * the resolution first and goes through the same start.
 */
#include "models/cmos/pll_speed_camera.h"

#include <algorithm>

#include "base/trace.h"
#include "device/cam_types.h"
#include "device/catalogue.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/cmos/cmos.h"
#include "models/cmos/cmos_board.h"
#include "models/cmos/held_mode_switch.h"
#include "models/cmos/sensor_start_rules.h"
#include "models/core/sensor_rules.h"
#include "usb/impl_usb.h"
#include "usb/pl_usb.h"
#include "usb/venreq.h"

namespace vantrel {

namespace {

// The sensor's identifier read once from `reg`: S_OK when it is `id`,
// else (a failed read reads 0) 0x8007001F, traced as a time-out.
HRESULT CheckSensorWord(CCmos& cam, uint16_t reg, uint16_t id) {
  // Three bytes are asked for, but only the first two form the word, high byte first: 0x12, 0x34
  // gives 0x1234. The word falls back to 0 on a failed read, which can't match because InitSensor
  // calls this only for a nonzero identifier.
  uint8_t reply[3] = {};
  const HRESULT hr = cam.VenReq({kIn, cam.GetRegReadRequest(), 0, reg}, reply, 3, nullptr, true);
  const auto word = static_cast<uint16_t>(hr >= 0 ? reply[0] << 8 | reply[1] : 0);
  if (word == id) return S_OK;
  LOG_ERROR("%s: chipid timeout, chipid = 0x%04hx", "InitSensor", word);
  return kChipIdTimeout;
}

class PllSpeedCamera : public CCmos, public PlUsb<PllSpeedCamera> {
 public:
  static constexpr UsbModelConsts kUsb = CmosBoardConsts();

  PllSpeedCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const pllspeed::Description& sensor)
      : CCmos(nullptr, 2, model, cfg, path, 4, 0), PlUsb<PllSpeedCamera>(model, cfg), d_(sensor) {}

  HRESULT OpenUSB() override { return bOpenUSB(true, true); }

  // The board has no real-time switch.
  HRESULT SetRealtime(bool) override { return E_NOTIMPL; }  // 50

  // The family's: without even region bounds in the row, the whole frame.
  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    // The rectangle is adjusted in place; with no model the flags count as 0.
    NormalizeRoiEven(rect, Cam::model ? Cam::model->flag : 0);
    return S_OK;
  }

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    // Lines depend on speed, resolution and bin/skip mode, so a change of any of them needs the
    // exposure written again. With base 5 at speed 3 the multiplier is 64 and the clock 48 MHz; a
    // multiple of 8 times 3/4 divides without remainder.
    return bWriteSensor(pllspeed::kLines, HeldLines(time, Multiplier(Pl().speed) * 3u / 4u, Line()));
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const int32_t g = gain;
    // The code function takes a percentage, so the colour factors are applied to the gain before
    // it and not to the code. The division truncates: gain 150 with a factor of 115/100 becomes
    // 172.
    const auto code = [this](int32_t percent) { return d_.gainCode(static_cast<uint32_t>(percent)); };
    const RegRow rows[] = {{pllspeed::kHold, 0x0100},
                           {pllspeed::kGains[0], code(g)},
                           {pllspeed::kGains[1], code(g * d_.gainFactors[0][0] / d_.gainFactors[0][1])},
                           {pllspeed::kGains[2], code(g * d_.gainFactors[1][0] / d_.gainFactors[1][1])},
                           {pllspeed::kGains[3], code(g)},
                           {pllspeed::kHold, 0}};
    return RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
  }

  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    // The base is looked up by resolution, so the same level can give another multiplier after a
    // resolution change.
    const auto multiplier = static_cast<uint16_t>(Multiplier(level));
    if (d_.speedAsProgram) {
      const RegRow rows[] = {
          {pllspeed::kStream, 0}, {pllspeed::kMultiplier, multiplier}, {pllspeed::kStream, pllspeed::kStreamOn}};
      return RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
    }
    // The stream is off while the multiplier changes. Here it is switched on again whatever the
    // first two writes returned, whereas the program above ends at its first failure.
    bWriteSensor(pllspeed::kStream, 0);
    bWriteSensor(pllspeed::kMultiplier, multiplier);
    return bWriteSensor(pllspeed::kStream, pllspeed::kStreamOn);
  }

  // The new mode at once, with the stream off, and the exposure at its line.
  HRESULT SetBinSkipMode(int32_t) override {  // 31
    // The argument isn't used: WriteModeTable reads the bin/skip mode from the base through
    // Binned(), so the base must hold the new one by then.
    return HeldModeSwitch(*this, Pl(), [&] { WriteModeTable(); });
  }

  // The program, then the speed again with its exposure.
  HRESULT SensorInit(uint32_t) override {
    const HRESULT hr = InitSensor();
    if (hr < 0) return hr;
    // The speed comes after the start program and the mode, so that the multiplier and exposure of
    // the current settings replace what the start rows left.
    Pl().SetSpeed(Pl().speed, true);
    return S_OK;
  }

  HRESULT Standby() override { return bWriteSensor(pllspeed::kReset, 0x0100); }

  // Both ways the whole program at the resolution, the exposure and gain
  // again and the speed. Leaving, the camera object names the still's
  // resolution again; the preview's is the one to go back to.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    // This must come first: the mode table, line length and multiplier below are all looked up by
    // the base's resolution.
    Pl().resolution = still_.Target(Pl().resolution, res, entering);
    host::SleepMs(10);
    InitSensor();
    Pl().CallExpoProcBoth();
    Pl().SetSpeed(Pl().speed, true);
    host::SleepMs(30);
    return S_OK;
  }

 private:
  // Held by reference, so the description must outlive the camera.
  const pllspeed::Description& d_;
  PlBase& Pl() { return *this; }
  // The description's tables have three entries; a resolution past 2 uses the last.
  uint32_t Res() { return std::min<uint32_t>(Pl().resolution, 2); }
  // Resolution 0 never counts as binned, whatever the bin/skip mode.
  bool Binned() { return Pl().resolution != 0 && Pl().skip == 0; }
  uint32_t Multiplier(uint32_t level) { return 8u * (level + d_.multiplierBase[Res()]); }
  uint16_t Line() {
    const pllspeed::Mode& m = d_.modes[Res()];
    return Binned() ? m.binnedLine : m.skippedLine;
  }

  // The reset, the identifier check and the start rows each end the start on failure. The mode's
  // result is not passed on: past that point the return value is that of the extra write, or S_OK
  // without one.
  HRESULT InitSensor() {
    HRESULT hr = RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, d_.reset));
    if (hr < 0) return hr;
    if (d_.id != 0 && (hr = CheckSensorWord(*this, d_.idRegister, d_.id)) < 0) return hr;
    if ((hr = RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, d_.start))) < 0) return hr;
    WriteModeTable();
    return d_.afterMode.reg != 0 ? bWriteSensor(d_.afterMode.reg, d_.afterMode.value) : S_OK;
  }

  // The mode of the resolution and bin/skip mode inside the hold.
  HRESULT WriteModeTable() {
    const pllspeed::Mode& m = d_.modes[Res()];
    // The output size comes from the model's resolution row and the corners from the description,
    // so the two must describe the same frame. Without a row the size is written as 0 x 0.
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
    // Ten rows are filled above. The optional control word and the three closing rows bring the
    // total to 13 or 14, which is the array's full size, so another row needs a larger array. The
    // hold's release must stay last.
    uint16_t n = 10;
    if (d_.modeControl != 0) rows[n++] = {pllspeed::kControl, d_.modeControl};
    rows[n++] = {pllspeed::kFrameLength, m.frame};
    rows[n++] = {pllspeed::kLineLength, Line()};
    rows[n++] = {pllspeed::kHold, 0};
    return RunProgram(*this, RegProgram{ProgramTarget::kSensor, ProgramEnd::kStops, rows, n});
  }

  StillReturn still_;
};

}  // namespace

// The configuration's ownership moves to the new camera, while the description is only referred
// to.
ICam* NewPllSpeedCamera(const pllspeed::Description& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                        const CamModel* model) {
  return MakeUsbCamera<ImplUsb<PllSpeedCamera>>(path, std::move(cfg), model, sensor);
}

}  // namespace vantrel
