#include "models/common/pll_speed_camera.h"

#include "base/trace.h"
#include "host/clock.h"
#include "models/board/cmos_board.h"
#include "models/cmos/cmos.h"
#include "models/cmos/sensor_start_rules.h"
#include "models/common/cmos_camera.h"
#include "models/sensor/cmos_sensor.h"
#include "usb/venreq.h"

namespace vantrel {
namespace {

using namespace pllspeed;
using T = ProgramTarget;
using E = ProgramEnd;

// The sensor's identifier read once from `reg`: S_OK when it is `id`,
// else (a failed read reads 0) 0x8007001F, traced as a time-out.
HRESULT CheckSensorWord(CCmos& cam, uint16_t reg, uint16_t id) {
  uint8_t reply[3] = {};
  const HRESULT hr = cam.VenReq({kIn, cam.GetRegReadRequest(), 0, reg}, reply, 3, nullptr, true);
  const auto word = static_cast<uint16_t>(hr >= 0 ? reply[0] << 8 | reply[1] : 0);
  if (word == id) return S_OK;
  LOG_ERROR("%s: chipid timeout, chipid = 0x%04hx", "InitSensor", word);
  return kChipIdTimeout;
}

// A sensor of its own: its start checks the sensor's identifier, its mode
// table is rewritten by resolution and bin/skip mode and a still runs the
// whole start again, none a rule of the CMOS board's sensor.
class PllSpeedSensor : public CmosBoardWrites {
 public:
  PllSpeedSensor(CmosLogicBoard& board, const Description& sensor) : CmosBoardWrites(board), d_(sensor) {}

  bool WriteExposure(Board&, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    *hr = board_.WriteSensorWord(kLines, HeldLines(micros, Multiplier(s.speed, s) * 3u / 4u, Line(s)));
    return true;
  }

  bool WriteGain(Board&, uint16_t percent, const SensorState&, HRESULT* hr) override {
    const int32_t g = percent;
    const auto code = [this](int32_t p) { return d_.gainCode(static_cast<uint32_t>(p)); };
    const RegRow rows[] = {{kHold, 0x0100},
                           {kGains[0], code(g)},
                           {kGains[1], code(g * d_.gainFactors[0][0] / d_.gainFactors[0][1])},
                           {kGains[2], code(g * d_.gainFactors[1][0] / d_.gainFactors[1][1])},
                           {kGains[3], code(g)},
                           {kHold, 0}};
    *hr = board_.Run(Program(T::kSensor, E::kStops, rows));
    return true;
  }

  bool WriteSpeed(Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {
    const auto multiplier = static_cast<uint16_t>(Multiplier(level, s));
    if (d_.speedAsProgram) {
      const RegRow rows[] = {{kStream, 0}, {kMultiplier, multiplier}, {kStream, kStreamOn}};
      *hr = board_.Run(Program(T::kSensor, E::kStops, rows));
      return true;
    }
    board_.WriteSensorWord(kStream, 0);
    board_.WriteSensorWord(kMultiplier, multiplier);
    *hr = board_.WriteSensorWord(kStream, kStreamOn);
    return true;
  }

  // The new mode at once: the stream off and the grouped hold around it
  // (results not looked at), then the exposure again at its line.
  bool BinSkip(Board&, int32_t, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    board_.WriteSensorWord(kStream, 0);
    board_.WriteSensorWord(kHold, 0x0100);
    WriteModeTable(s);
    board_.WriteSensorWord(kHold, 0);
    board_.WriteSensorWord(kStream, kStreamOn);
    *hr = board_.Camera()->ExposeAgain();
    return true;
  }

  // The program; then the camera's speed again with its exposure.
  HRESULT StartBeforeSpeed(Board&, uint32_t, const SensorState& s) override { return Init(s); }
  HRESULT StartAfterSpeed(Board&, uint32_t, const SensorState&) override { return S_OK; }
  HRESULT Stop(Board&) override { return board_.WriteSensorWord(kReset, 0x0100); }

  // Both ways the whole program at the resolution switched to, the
  // exposure and gain again and the speed.
  bool StillBegins(Board&, bool, const SensorState&) override { return true; }
  HRESULT StillSteps(Board&, const SensorState& s) override {
    CameraSide& camera = *board_.Camera();
    host::SleepMs(10);
    Init(s);
    camera.ResendExposure();
    camera.ReapplySpeed();
    host::SleepMs(30);
    return S_OK;
  }

 private:
  // The sensor's three modes, by resolution.
  uint32_t Modes() const override { return 3; }
  uint32_t Res(const SensorState& s) const { return ModeIndex(s); }
  static bool Binned(const SensorState& s) { return s.resolution != 0 && s.skip == 0; }
  uint32_t Multiplier(uint32_t level, const SensorState& s) const { return 8u * (level + d_.multiplierBase[Res(s)]); }
  uint16_t Line(const SensorState& s) const {
    const Mode& m = d_.modes[Res(s)];
    return Binned(s) ? m.binnedLine : m.skippedLine;
  }

  HRESULT Init(const SensorState& s) {
    HRESULT hr = board_.Run(Program(T::kSensor, E::kStops, d_.reset));
    if (hr < 0) return hr;
    if (d_.id != 0 && (hr = CheckSensorWord(static_cast<CCmos&>(board_.Usb()), d_.idRegister, d_.id)) < 0) return hr;
    if ((hr = board_.Run(Program(T::kSensor, E::kStops, d_.start))) < 0) return hr;
    WriteModeTable(s);
    return d_.afterMode.reg != 0 ? board_.WriteSensorWord(d_.afterMode.reg, d_.afterMode.value) : S_OK;
  }

  // The mode of the resolution and bin/skip mode inside the hold; the
  // output size is the row of the resolution the mode takes.
  HRESULT WriteModeTable(const SensorState& s) {
    const Mode& m = d_.modes[Res(s)];
    const ResolutionRow* size = ResolutionRowOf(board_.Usb().model, static_cast<uint8_t>(Res(s)));
    const uint16_t readMode = static_cast<uint16_t>(m.readMode | (Binned(s) ? kBinnedReadBit : 0));
    RegRow rows[14] = {{kHold, 0x0100},
                       {kXStart, m.xStart},
                       {kXEnd, m.xEnd},
                       {kYStart, m.yStart},
                       {kYEnd, m.yEnd},
                       {kReadMode, readMode},
                       {0x0400, 0},
                       {0x0404, 0x0010},
                       {kOutputWidth, static_cast<uint16_t>(size ? size->width : 0)},
                       {kOutputHeight, static_cast<uint16_t>(size ? size->height : 0)}};
    uint16_t n = 10;
    if (d_.modeControl != 0) rows[n++] = {kControl, d_.modeControl};
    rows[n++] = {kFrameLength, m.frame};
    rows[n++] = {kLineLength, Line(s)};
    rows[n++] = {kHold, 0};
    return board_.Run(RegProgram{T::kSensor, E::kStops, rows, n});
  }

  const Description& d_;
};

}  // namespace

ICam* NewPllSpeedCamera(const Description& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                        const CamModel* model) {
  return NewCmosBoardCamera(
      boards::kCmosUsb2Legacy,
      [&sensor](CmosLogicBoard& board) { return std::make_unique<PllSpeedSensor>(board, sensor); }, path,
      std::move(cfg), model);
}

}  // namespace vantrel
