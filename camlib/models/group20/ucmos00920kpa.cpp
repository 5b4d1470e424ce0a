// UCMOS00920KPA on the generic camera: the CMOS board opened with the legacy
// steps, without a real-time switch, that only carries the frames, and a
// sensor of its own. Its 4096 x 3288 sensor runs the variant board's
// programs with a clock of its own in one program, is read in eight fixed
// windows (the board's mode and the window's corners by resolution), and
// counts its lines by speed alone at 48 clocks a microsecond. No description
// of the CMOS board's sensor holds these.
#include "models/group20/ucmos00920kpa.h"

#include <iterator>

#include "host/clock.h"
#include "models/board/cmos_board.h"
#include "models/boards/cmos_boards.h"
#include "models/cmos/cmos.h"
#include "models/cmos/sensor_4096_rows.h"
#include "models/common/cmos_camera.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/cmos_sensor.h"

namespace vantrel::group20::ucmos00920kpa {
namespace {

using namespace sensor4096;
using T = ProgramTarget;
using E = ProgramEnd;

constexpr uint32_t kClock = 48;
// The line length at speed 0, 1 and any other.
constexpr uint16_t kLines0 = 1800, kLines1 = 1650;

// A fixed window: the board's mode (request 0x2F), the corners of a window
// of the resolution's w x h read `scale` rows and columns a pixel from
// (xStart, yStart), the ends scale w + xEnd and scale h + yEnd, the read
// mode's factor and the frame length.
struct Window {
  uint16_t mode, xStart, xEnd, yStart, yEnd, scale, readFactor, frame;
};
constexpr Window kWindows[] = {{0, 1664, 1667, 1284, 1283, 1, 1, 750}, {0, 1024, 1025, 924, 921, 2, 3, 750},
                               {1, 1754, 1757, 1244, 1243, 1, 1, 820}, {1, 1204, 1205, 844, 841, 2, 3, 820},
                               {1, 104, 101, 44, 37, 4, 7, 820},       {2, 1792, 1795, 1260, 1259, 1, 1, 800},
                               {2, 1280, 1281, 876, 873, 2, 3, 800},   {2, 256, 253, 108, 101, 4, 7, 800}};
constexpr RegRow kVariantPll = {kMultiplier, 64};

// The variant board's programs with a clock of its own, eight fixed windows
// and lines by speed alone: no CMOS sensor description holds these.
class Rules : public CmosBoardWrites {
 public:
  explicit Rules(CmosLogicBoard& board) : CmosBoardWrites(board) {}

  uint32_t Modes() const override { return std::size(kWindows); }

  bool WriteExposure(Board&, uint32_t micros, const SensorState&, HRESULT* hr) override {
    *hr = Cmos().bWriteSensor(kLines, HeldLines(micros, kClock, lineLength_));
    return true;
  }

  bool WriteGain(Board&, uint16_t gain, const SensorState&, HRESULT* hr) override {
    *hr = WriteGains(Cmos(), gain);
    return true;
  }

  // The line of the speed, then 20 ms; a failed write keeps the line the
  // exposure counts.
  bool WriteSpeed(Board&, uint16_t level, const SensorState&, HRESULT* hr) override {
    const uint16_t line = level == 0 ? kLines0 : level == 1 ? kLines1 : static_cast<uint16_t>(kStartLine);
    if ((*hr = Cmos().bWriteSensor(kLineLength, line)) < 0) return true;
    host::SleepMs(20);
    lineLength_ = line;
    *hr = S_OK;
    return true;
  }

  // The sensor's start-up (its failure ends the start), the speed again
  // with its exposure, then the stream off and on.
  HRESULT StartBeforeSpeed(Board&, uint32_t, const SensorState& s) override { return InitSensor(s); }
  HRESULT StartAfterSpeed(Board&, uint32_t, const SensorState&) override { return RestartStream(Cmos()); }

  HRESULT Stop(Board&) override { return Standby(Cmos()); }

 private:
  CCmos& Cmos() { return static_cast<CCmos&>(board_.Usb()); }

  // The variant's analogue rows and clock in one program, then the window.
  HRESULT InitSensor(const SensorState& s) {
    HRESULT hr = IdentifyAndReset(Cmos());
    if (hr < 0) return hr;
    RegRow rows[18] = {};
    uint32_t n = 0;
    for (const RegRow& row : kVariantAnalogue) rows[n++] = row;
    rows[n++] = {kStream, 0};
    rows[n++] = {kHold, 0x0100};
    rows[n++] = Pause(10);
    for (const RegRow& row : kVariantDividers) rows[n++] = row;
    rows[n++] = kVariantPll;
    rows[n++] = {kHold, 0};
    rows[n++] = Pause(20);
    if ((hr = RunProgram(Cmos(), RegProgram{T::kSensor, E::kStops, rows, static_cast<uint16_t>(n)})) < 0) return hr;
    WriteModeTable(s);
    Cmos().bWriteSensor(kRestart, kVariantRestart);
    host::SleepMs(30);
    return S_OK;
  }

  // The resolution's fixed window: the board's mode, then the corners, read
  // mode and output as one program.
  HRESULT WriteModeTable(const SensorState& s) {
    const Window& k = kWindows[ModeIndex(s)];
    const uint32_t w = s.rowWidth, h = s.rowHeight;
    Cmos().bVenReq2F(0, k.mode);
    const Corners corners = {k.xStart, static_cast<uint16_t>(k.scale * w + k.xEnd), k.yStart,
                             static_cast<uint16_t>(k.scale * h + k.yEnd)};
    const RegRow read[] = {{kReadMode, static_cast<uint16_t>(k.readFactor * 65u + 0x0200)}};
    return WriteMode(Cmos(), corners, read, 1, Output{static_cast<uint16_t>(w + 4), static_cast<uint16_t>(h), k.frame},
                     true);
  }

  uint32_t lineLength_ = kStartLine;
};

}  // namespace

ICam* NewUcmos00920kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewCmosBoardCamera(
      boards::kCmosLegacyNoRealtime, [](CmosLogicBoard& board) { return std::make_unique<Rules>(board); }, path,
      std::move(cfg), model);
}

}  // namespace vantrel::group20::ucmos00920kpa
