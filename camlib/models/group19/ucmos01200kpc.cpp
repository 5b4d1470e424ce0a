// UCMOS01200KPC's sensor on the generic camera over the CMOS transport, on
// the C2630 board whose frames are the resolution's bytes alone. A sensor of
// its own: its sensor of 8-bit values holds the line length, an exposure in
// sixteenths of a line and the frame length, and the line last written is
// kept apart from the speed's, doubled for long exposures; its start-up
// sends the bridge's record once, with no window hook and no chip check. No
// description of the family holds that.
#include "models/group19/ucmos01200kpc.h"

#include <cstdint>

#include "device/catalogue.h"
#include "host/clock.h"
#include "models/board/c2630_board.h"
#include "models/boards/c2630_requests.h"
#include "models/c2630/c2630_usb_camera.h"
#include "models/c2630/chip2630_desc.h"
#include "models/common/c2630_board_camera.h"
#include "models/core/register_program.h"
#include "models/sensor/c2630_board_writes.h"
#include "models/sensor/ucmos01200kpc_map.h"

namespace vantrel::group19::ucmos01200kpc {
namespace {

using T = ProgramTarget;
using E = ProgramEnd;
using c2630usb::High;
using c2630usb::Low;

// Sensor registers (wider values high byte first).
using namespace ucmos01200kpcsensor;  // NOLINT: the sensor's own names
constexpr uint32_t kResetSettleMs = 10;

constexpr uint32_t kRequestSlots = 10;
// The exposure's fewest lines, its most (12 bits), the frame length of a
// short exposure and the longest exposure it holds.
constexpr uint32_t kFewestLines = 6, kMostLines = 0xFFF;
constexpr uint32_t kShortFrame = 1000, kLongestInShortFrame = 994, kFrameMargin = 6;
constexpr uint32_t kClocksPerUs = 48;
// The line length by speed (the last for speed 2 and above).
constexpr uint16_t kLineBySpeed[3] = {6000, 3000, 1900};
// The output's margin past the window, the bridge's frame past the height.
constexpr uint16_t kOutputMargin = 8, kFrameMarginRows = 48;

// The sensor's settings: 121 pairs, the first four and the last two known.
// clang-format off
constexpr RegRow kSettings[] = {
    {0x0103, 0x01}, {0x0100, 0x00}, {0x3621, 0x28}, {0x3622, 0x02}, Unknown(115), {0x3639, 0x09}, {0x0100, 0x01}};
constexpr RegRow kClock[] = {{0x3039, 0x45}, {0x303A, 0x60}, Pause(10)};
constexpr RegRow kReadout[] = {
    {0x3D01, 0x01}, {0x3D08, 0x03}, {0x3640, 0x00}, {0x3641, 0x00}, {0x3E03, 0x03},
    {0x3221, 0x00}, {0x3900, 0xD5}, {0x3902, 0x45}, {0x3907, 0x00}, {0x3908, 0x00}};
// clang-format on
static_assert(ProgramRows(kSettings) == 121, "the settings' pairs");

uint16_t LineOfSpeed(uint32_t speed) { return kLineBySpeed[speed < 2 ? speed : 2]; }

// It writes every operation itself and has no sample width to switch.
class SensorRules : public C2630BoardWrites {
 public:
  explicit SensorRules(C2630Board& board) : C2630BoardWrites(board), written_(LineOfSpeed(DefaultSpeed(board))) {}

  // k = (48 t + L / 2) / L lines (at least 6), halved to 12 bits with the
  // written line doubled; the frame k + 6 past 994 lines, else 1000. A line
  // that differs from the one last written is written first.
  bool WriteExposure(Board&, uint32_t micros, const SensorState&, HRESULT* hr) override {
    uint32_t k = kFewestLines, frame = kShortFrame;
    uint16_t line = static_cast<uint16_t>(line_);
    if (line_ != 0) {
      const uint64_t n = (uint64_t{kClocksPerUs} * micros + line_ / 2) / line_;
      if (n <= 0xFFFFFFFFu && (n & 0xFFFF) >= kFewestLines) {
        k = static_cast<uint32_t>(n & 0xFFFF);
        while (k > kMostLines) {
          k /= 2;
          line = static_cast<uint16_t>(line * 2);
        }
        frame = k > kLongestInShortFrame ? k + kFrameMargin : kShortFrame;
      }
    }
    if (line != written_) {
      board_.WriteSensorWord(kLineLength, High(line));
      board_.WriteSensorWord(kLineLength + 1, Low(line));
      written_ = line;
    }
    const RegRow rows[] = {{kExposure, static_cast<uint16_t>((k >> 4) & 0xFF)},
                           {kExposure + 1, static_cast<uint16_t>((k & 0x0F) << 4)},
                           {kFrameLength, High(frame)},
                           {kFrameLength + 1, Low(frame)}};
    *hr = board_.Run(Program(T::kSensor, E::kStops, rows));
    return true;
  }

  // The code 16 x gain / 100 over the coarse and fine registers.
  bool WriteGain(Board&, uint16_t gain, const SensorState&, HRESULT* hr) override {
    const uint32_t code = 16u * gain / 100u;
    board_.WriteSensorWord(kCoarseGain, High(code));
    *hr = board_.WriteSensorWord(kFineGain, Low(code));
    return true;
  }

  // The speed's line, written and kept as the written one; the caller
  // re-applies the exposure.
  bool WriteSpeed(Board&, uint16_t speed, const SensorState&, HRESULT* hr) override {
    line_ = LineOfSpeed(speed);
    written_ = line_;
    board_.WriteSensorWord(kLineLength, High(line_));
    *hr = board_.WriteSensorWord(kLineLength + 1, Low(line_));
    return true;
  }

  // The window is the resolution's: nothing to write.
  bool WriteWindow(Board&, const RECT&, const SensorState&, const SpeedAgain&, HRESULT* hr) override {
    *hr = S_OK;
    return true;
  }

  HRESULT Stop(Board&) override {
    board_.WriteSensorWord(kReset, 1);
    host::SleepMs(kResetSettleMs);
    return S_OK;
  }

 private:
  // The format, the set-up step, the bridge's list, the reset, the sensor's
  // lists (a failed step ends it with its result), the speed again, the
  // output and the bridge's record; the last write's result.
  HRESULT StartUp(const SensorState& s) override {
    C2630Protocol& protocol = board_.Protocol();
    const auto w = static_cast<uint16_t>(s.rowWidth), h = static_cast<uint16_t>(s.rowHeight);
    HRESULT hr = protocol.Format(w, h);
    if (hr < 0 || (hr = protocol.LegacyStep(c2630req::kSetupStep)) < 0 ||
        (hr = protocol.WriteBridge(Program(T::kBoard, E::kStops, Rows(kChipProgram43Rows<1>)))) < 0)
      return hr;
    board_.WriteSensorWord(kReset, 1);
    host::SleepMs(kResetSettleMs);
    for (const RowTable& t : {Rows(kSettings), Rows(kClock), Rows(kReadout)})
      if ((hr = board_.Run(Program(T::kSensor, E::kStops, t))) < 0) return hr;
    board_.Camera()->ReapplySpeed();
    const uint32_t ow = uint32_t{w} + kOutputMargin, oh = uint32_t{h} + kOutputMargin;
    const RegRow output[] = {{kOutputWidth, High(ow)},
                             {kOutputWidth + 1, Low(ow)},
                             {kOutputHeight, High(oh)},
                             {kOutputHeight + 1, Low(oh)},
                             {kOffsets, 0},
                             {kOffsets + 1, 0},
                             {kOffsets + 2, 0},
                             {kOffsets + 3, 0}};
    board_.Run(Program(T::kSensor, E::kQuiet, output));
    const auto lw = static_cast<uint16_t>(written_);
    c2630usb::WriteTiming(protocol,
                          {w, 4, h, 4, lw, static_cast<uint16_t>(lw - w - kOutputMargin),
                           static_cast<uint16_t>(h + kFrameMarginRows), 40, 3, 500, 516, 10000, 10016},
                          true);
    return board_.WriteSensorWord(kLastWrite, 0);
  }

  // The catalogue row's default speed, the one the camera starts at.
  static uint32_t DefaultSpeed(C2630Board& board) {
    const ModelSlot* row = SlotOf(board.Usb().model);
    return row ? row->defspeed : 0;
  }

  uint32_t line_ = 0;  // the speed's line length
  // The line length last written: the default speed's until a speed or a
  // long exposure writes one.
  uint32_t written_;
};

}  // namespace

ICam* NewUcmos01200kpc(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewC2630BoardCamera(
      boards::kC2630BareFrames, kRequestSlots, [](C2630Board& board) { return std::make_unique<SensorRules>(board); },
      path, std::move(cfg), model);
}

}  // namespace vantrel::group19::ucmos01200kpc
