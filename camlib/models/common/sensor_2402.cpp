#include "models/common/sensor_2402.h"

#include <cmath>
#include <iterator>

#include "base/trace.h"
#include "models/board/cmos_board.h"
#include "models/cmos/cmos.h"
#include "models/common/cmos_camera.h"
#include "models/common/sensor_2402_camera.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"

namespace vantrel {
namespace sensor2402 {

uint8_t GainStage(uint16_t g) {
  constexpr uint16_t kBelow[] = {125, 200, 250, 400, 500, 800, 1000};
  uint8_t stage = 0;
  while (stage < std::size(kBelow) && g >= kBelow[stage]) ++stage;
  return stage;
}

uint16_t DigitalGainCode(uint16_t g, uint8_t stage) {
  const double digital = (g * 0.01) / std::pow(2.0, stage >> 1) / ((stage & 1) ? 1.25 : 1.0);
  const double whole = std::trunc(digital);
  return static_cast<uint16_t>(static_cast<int32_t>(whole) * 32 + static_cast<int32_t>((digital - whole) * 32));
}

Pll PllFor(bool longExposure, bool wide) {
  if (longExposure) return {32, 6, 12};
  return {42, 2, static_cast<uint16_t>(wide ? 12 : 6)};
}

uint16_t LineLength(uint16_t speed, uint8_t res, uint32_t width, bool wide) {
  // By speed: the binned resolution's line, then the full one's by the
  // window width (up to 1024, 1100, 1150, 1200 and beyond).
  constexpr uint16_t kBinned[] = {2200, 2000, 1800, 1600};
  constexpr uint16_t kByWidth[4][5] = {{2000, 2050, 2100, 2150, 2200},
                                       {1800, 1850, 1900, 1950, 2000},
                                       {1600, 1650, 1700, 1750, 1800},
                                       {1400, 1450, 1500, 1550, 1600}};
  if (speed >= 4) return res == 0 && wide ? 1500 : 1450;
  if (res != 0) return kBinned[speed];
  const uint8_t column = width <= 1024 ? 0 : width <= 1100 ? 1 : width <= 1150 ? 2 : width <= 1200 ? 3 : 4;
  return kByWidth[speed][column];
}

uint32_t LongestExposure(const Pll& pll, uint32_t line) {
  const uint64_t us = (uint64_t{pll.p1} * pll.p2 * 131070u * line + 12u * pll.m) / (24u * pll.m);
  return us > 0xFFFFFFFFu ? 0 : static_cast<uint32_t>(us);
}

uint16_t SlowClockLines(uint32_t t, uint32_t line) {
  const uint64_t clocks = 3u * uint64_t{line};
  if (clocks == 0) return 0;
  const uint64_t lines = (16u * uint64_t{t} + clocks / 2) / clocks;
  if (lines > 0xFFFFFFFFu) return 0;
  return static_cast<uint16_t>(lines > 0xFFFF ? 0xFFFF : lines);
}

}  // namespace sensor2402

namespace {

using namespace sensor2402;  // NOLINT: this sensor's rules
using T = ProgramTarget;
using E = ProgramEnd;

using namespace sensor2402::reg;  // NOLINT: this sensor's registers

constexpr IdPoll kStartPoll = {kChipId, 5, 0, 0, 20};

// The sequencer's words, loaded one after another through 0x3086.
constexpr uint16_t kSequencer[] = {
    0x0025, 0x5050, 0x2D26, 0x0828, 0x0D17, 0x0926, 0x0028, 0x0526, 0xA728, 0x0725, 0x8080, 0x2925, 0x0040, 0x2702,
    0x1616, 0x2706, 0x1F17, 0x3626, 0xA617, 0x0326, 0xA417, 0x1F28, 0x0526, 0x2028, 0x0425, 0x2020, 0x2700, 0x171D,
    0x2500, 0x2017, 0x1028, 0x0519, 0x1703, 0x2706, 0x1703, 0x1741, 0x2660, 0x175A, 0x2317, 0x1122, 0x1741, 0x2500,
    0x9027, 0x0026, 0x1828, 0x002E, 0x2A28, 0x081C, 0x1470, 0x7003, 0x1470, 0x7004, 0x1470, 0x7005, 0x1470, 0x7009,
    0x170C, 0x0014, 0x0020, 0x0014, 0x0050, 0x0314, 0x0020, 0x0314, 0x0050, 0x0414, 0x0020, 0x0414, 0x0050, 0x0514,
    0x0020, 0x2405, 0x1400, 0x5001, 0x2550, 0x502D, 0x2608, 0x280D, 0x1709, 0x2600, 0x2805, 0x26A7, 0x2807, 0x2580,
    0x8029, 0x2500, 0x4027, 0x0216, 0x1627, 0x0620, 0x1736, 0x26A6, 0x1703, 0x26A4, 0x171F, 0x2805, 0x2620, 0x2804,
    0x2520, 0x2027, 0x0017, 0x1D25, 0x0020, 0x1710, 0x2805, 0x1A17, 0x0327, 0x0617, 0x0317, 0x4126, 0x6017, 0xAE25,
    0x0090, 0x2700, 0x2618, 0x2800, 0x2E2A, 0x2808, 0x1D05, 0x1470, 0x7009, 0x1720, 0x1400, 0x2024, 0x1400, 0x5002,
    0x2550, 0x502D, 0x2608, 0x280D, 0x1709, 0x2600, 0x2805, 0x26A7, 0x2807, 0x2580, 0x8029, 0x2500, 0x4027, 0x0216,
    0x1627, 0x0617, 0x3626, 0xA617, 0x0326, 0xA417, 0x1F28, 0x0526, 0x2028, 0x0425, 0x2020, 0x2700, 0x171D, 0x2500,
    0x2021, 0x1710, 0x2805, 0x1B17, 0x0327, 0x0617, 0x0317, 0x4126, 0x6017, 0xAE25, 0x0090, 0x2700, 0x2618, 0x2800,
    0x2E2A, 0x2808, 0x1E17, 0x0A05, 0x1470, 0x7009, 0x1616, 0x1616, 0x1616, 0x1616, 0x1616, 0x1616, 0x1616, 0x1616,
    0x1616, 0x1616, 0x1616, 0x1616, 0x1616, 0x1616, 0x1616, 0x1616, 0x1400, 0x2024, 0x1400, 0x502B, 0x302C, 0x2C2C,
    0x2C00, 0x0225, 0x5050, 0x2D26, 0x0828, 0x0D17, 0x0926, 0x0028, 0x0526, 0xA728, 0x0725, 0x8080, 0x2917, 0x0525,
    0x0040, 0x2702, 0x1616, 0x2706, 0x1736, 0x26A6, 0x1703, 0x26A4, 0x171F, 0x2805, 0x2620, 0x2804, 0x2520, 0x2027,
    0x0017, 0x1E25, 0x0020, 0x2117, 0x1028, 0x051B, 0x1703, 0x2706, 0x1703, 0x1747, 0x2660, 0x17AE, 0x2500, 0x9027,
    0x0026, 0x1828, 0x002E, 0x2A28, 0x081E, 0x0831, 0x1440, 0x4014, 0x2020, 0x1410, 0x1034, 0x1400, 0x1014, 0x0020,
    0x1400, 0x4013, 0x1802, 0x1470, 0x7004, 0x1470, 0x7003, 0x1470, 0x7017, 0x2002, 0x1400, 0x2002, 0x1400, 0x5004,
    0x1400, 0x2004, 0x1400, 0x5022, 0x0314, 0x0020, 0x0314, 0x0050, 0x2C2C, 0x2C2C,
};
static_assert(std::size(kSequencer) == 276);
// The analogue set-up after the sequencer.
// clang-format off
constexpr RegRow kAnalog[] = {
    {0x309E, 0x018A}, {0x301A, 0x10D8}, {0x3082, 0x0029}, {0x301E, 0x00C8}, {0x3EDA, 0x0F03}, {0x3EDE, 0xC007},
    {0x3ED8, 0x01EF}, {0x3EE2, 0xA46B}, {0x3EE0, 0x067D}, {0x3EDC, 0x0070}, {0x3044, 0x0404}, {0x3EE6, 0x4303},
    {0x3EE4, 0xD208}, {0x3ED6, 0x00BD}, {0x3EE6, 0x8303}, {0x30E4, 0x6372}, {0x30E2, 0x7253}, {0x30E0, 0x5470},
    {0x30E6, 0xC4CC}, {0x30E8, 0x8050}, Pause(20), {0x3082, 0x0029}, {0x30B0, 0x1300}, {0x30D4, 0xE007},
    {0x30BA, 0x0008}, {0x301A, 0x10DC}, Pause(100), {0x301A, 0x10D8}, Pause(100), {0x3044, 0x0400},
    {0x3EDA, 0x0F03}, {0x3ED8, 0x01EF}, {0x30B0, 0x1300}, {0x3064, 0x1802},
};
// clang-format on
static_assert(std::size(kAnalog) == 34);

// The start-up program: the sequencer's address, its words, the set-up.
struct StartProgram {
  RegRow rows[1 + std::size(kSequencer) + std::size(kAnalog)];
};
constexpr StartProgram MakeStart() {
  StartProgram p{};
  size_t n = 0;
  p.rows[n++] = {0x3088, 0x8000};
  for (uint16_t w : kSequencer) p.rows[n++] = {0x3086, w};
  for (const RegRow& r : kAnalog) p.rows[n++] = r;
  return p;
}
constexpr StartProgram kStart = MakeStart();
static_assert(std::size(kStart.rows) == 311);

constexpr RegRow kResetRows[] = {{kControl, 0x0001}, {kControl, kStopped}, Pause(100)};

// The sensor of the group-14 camera: one clock by sample depth with lines
// by speed and window width, the shutter in lines of 42 (21 with wide
// samples) to a microsecond, the window's rows written quietly.
class Sensor2402 : public SensorBody {
 public:
  // In a trigger mode each frame that came holds the next ones: sent
  // before the read instead, the hold would also go out while no trigger
  // had been asked for yet, and once more at the first trigger.
  explicit Sensor2402(CmosLogicBoard& board) : SensorBody(board) { ReadFrames(true); }

  bool WriteExposure(Board&, uint32_t time, const SensorState& s, HRESULT* hr) override {
    const bool slow = Slow(time);
    const uint16_t lines = ExpoLines(time, s);
    long_ = slow;
    *hr = Write(kShutter, lines);
    return true;
  }

  // The analogue stage goes into the two registers that hold it beside
  // other bits, read first; a register that cannot be read is not
  // rewritten from a guess (its other bits would be lost), so the gain
  // fails with the read.
  bool WriteGain(Board&, uint16_t gain, const SensorState&, HRESULT* hr) override {
    const uint8_t stage = GainStage(gain);
    const uint16_t fine = stage & 1, coarse = stage >> 1;
    uint16_t coarseWord = 0, fineWord = 0;
    *hr = ReadSensorWord(Cmos(), kCoarseGain, &coarseWord);
    if (*hr < 0 || (*hr = ReadSensorWord(Cmos(), kFineGain, &fineWord)) < 0) return true;
    Write(kCoarseGain, static_cast<uint16_t>((coarse << 4) + (coarseWord & 0xFFCF)));
    Write(kFineGain, static_cast<uint16_t>((fineWord & 0xFEFF) + fine * 256));
    *hr = Write(kDigitalGain, DigitalGainCode(gain, stage));
    return true;
  }

  bool WriteWindow(Board&, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    const RECT r = WindowOrWholeFrame(&rect, Usb().model, static_cast<uint8_t>(s.resolution));
    const uint16_t w = static_cast<uint16_t>(r.right - r.left), h = static_cast<uint16_t>(r.bottom - r.top);
    width_ = w;
    const bool full = s.resolution == 0;
    const uint16_t x0 = static_cast<uint16_t>(full ? r.left : 2 * r.left);
    const uint16_t x1 = static_cast<uint16_t>(full ? r.left + w - 1 : 2 * (r.left + w) + 1);
    const uint16_t y0 = static_cast<uint16_t>(full ? r.top : 2 * r.top);
    const uint16_t y1 = static_cast<uint16_t>(full ? r.top + h - 1 : 2 * (r.top + h) + 1);
    Write(kControl, kStopped);
    SetLineLength(s.speed, long_, s);
    const RegRow rows[] = {{kColumnStart, x0},
                           {kColumnEnd, x1},
                           {kRowStart, y0},
                           {kRowEnd, y1},
                           {kFrameLines, static_cast<uint16_t>(h + 40)},
                           {kReadout, static_cast<uint16_t>(full ? 0 : 2)},
                           vantrel::Pause(20),
                           {kControl, kRunning}};
    board_.Run(Program(T::kSensor, E::kQuiet, rows));
    LOG_DEBUG("%s", "CallExpoProcTime");
    *hr = Camera().ExposureAgain();
    return true;
  }

  HRESULT Stop(Board&) override {
    StopSensor();
    return S_OK;
  }

 private:
  // The frames run in video mode.
  uint16_t RunFlag(const SensorState& s) const override { return s.triggerMode ? 0 : 1; }
  bool Slow(uint32_t us) const override { return us > kLongExposureUs; }

  // A sensor that never answers its identifier is started all the same.
  HRESULT InitSensor() override {
    PollSensorId(Cmos(), kChipRegister, kStartPoll);
    StopSensor();
    const HRESULT hr = board_.Run(Program(T::kSensor, E::kStops, kStart.rows));
    return hr < 0 ? hr : S_OK;
  }

  void StopSensor() { board_.Run(Program(T::kSensor, E::kQuiet, kResetRows)); }

  void SetLineLength(uint16_t speed, bool slow, const SensorState& s) override {
    const bool wide = s.highBitDepth;
    const Pll pll = PllFor(slow, wide);
    uint32_t line = slow ? kStretchedLine : LineLength(speed, static_cast<uint8_t>(s.resolution), width_, wide);
    if (Camera().ExposureTime() > LongestExposure(pll, line)) line = kStretchedLine;
    line_ = written_ = line;
    const RegRow rows[] = {{kMultiplier, pll.m},
                           {kPreDivider, 2},
                           {kSystemDivider, pll.p2},
                           {kPixelDivider, pll.p1},
                           {kLine, static_cast<uint16_t>(line)}};
    board_.Run(Program(T::kSensor, E::kStops, rows));
  }

  // The clocking follows the exposure across the long-exposure bound; a
  // count beyond the shutter's 16 bits stretches the written line, which a
  // shorter exposure takes back.
  uint16_t ExpoLines(uint32_t t, const SensorState& s) {
    const bool slow = Slow(t);
    if (slow != long_) SwitchClock(s.speed, slow, s);
    if (slow) return SlowClockLines(t, line_);
    const uint32_t k = s.highBitDepth ? 21 : 42;
    uint32_t lines = line_ ? t * k / line_ : 0;
    uint32_t use = line_;
    if (lines > 0xFFFF) {
      use = kStretchedLine;
      lines = t * k / 65534;
      if (lines > 0xFFFF) lines = 0xFFFF;
    }
    UseLine(use);
    return static_cast<uint16_t>(lines);
  }
};

}  // namespace

ICam* NewSensor2402Camera(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewCmosBoardCamera(
      boards::kCmosRealtimeSensorWindow, [](CmosLogicBoard& board) { return std::make_unique<Sensor2402>(board); },
      path, std::move(cfg), model);
}

}  // namespace vantrel
