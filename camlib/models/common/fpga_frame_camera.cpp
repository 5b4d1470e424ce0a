#include "models/common/fpga_frame_camera.h"

#include <algorithm>
#include <cstdint>

#include "base/trace.h"
#include "models/board/c2630_board.h"
#include "models/c2630/c2630_rules.h"
#include "models/c2630/c2630_usb_camera.h"
#include "models/cmos/cmos.h"
#include "models/common/c2630_board_camera.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/c2630_board_writes.h"

namespace vantrel {
namespace {

namespace ff = fpgaframe;
namespace sf = sensorfpgaframe;
using c2630req::kSetupStep;
using c2630req::kStopStep;
using T = ProgramTarget;
using E = ProgramEnd;

// Rows to 2, columns to 8, at least 128 x 128.
constexpr RoiRule kRoi = {8, 2, kAllResolutions, 0, 0, 128, 128, false};
constexpr uint32_t kMostFrame = 0xFFFFFFFFu;

// It writes every operation itself.
class FpgaFrameRules : public C2630BoardWrites {
 public:
  FpgaFrameRules(C2630Board& board, const FpgaFrameSensor& s)
      : C2630BoardWrites(board), s_(s), line_(s.initialLine), height_(s.initialHeight), width_(s.initialWidth) {}

  bool WriteExposure(Board&, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    const FpgaFrameResolution& r = Res(s);
    const uint32_t base = r.frameFollowsWindow ? uint32_t{height_} + r.frameBase : r.frameBase;
    const ShutterExposure x =
        ShutterExposureOf(micros, s_.clockMHz, line_, base, s_.frameMargin, s_.shutterPast, kMostFrame);
    board_.WriteSensorWord(sf::kHold, 1);
    board_.Write(ff::kFrameHigh, static_cast<uint16_t>(x.frame >> 16));
    board_.Write(ff::kFrameLow, static_cast<uint16_t>(x.frame & 0xFFFF));
    *hr = Sensor(RowList(Wide(sf::kShutter, x.shutter, 3, 0x01), RegRow{sf::kHold, 0}));
    return true;
  }

  bool WriteGain(Board&, uint16_t gain, const SensorState&, HRESULT* hr) override {
    const uint32_t code = static_cast<uint32_t>(OffsetDecibelGainCode(gain));
    *hr = Sensor(RowList(RegRow{sf::kHold, 1}, Wide(sf::kGain, code, 2, 0x01), RegRow{sf::kHold, 0}));
    return true;
  }

  // The line is kept for the exposure and written to the FPGA.
  bool WriteSpeed(Board&, uint16_t speed, const SensorState& s, HRESULT* hr) override {
    const uint32_t line = Res(s).line[std::min<uint16_t>(speed, 2)];
    line_ = static_cast<uint16_t>(s.highBitDepth ? 2 * line : line);
    *hr = board_.Write(ff::kLineLength, line_);
    return true;
  }

  // The sample width changed: the whole sensor programmed again and the
  // stored region written again. Nothing is looked at.
  bool SwitchDepth(Board&, const SensorState& s) override {
    board_.Write(ff::kHighDepth, s.askedHighBitDepth ? 1 : 0);
    Reprogram(s);
    board_.Usb().RewriteRoi();
    return true;
  }

  bool NormalizeRoi(RECT* rect, const SensorState& s) override {
    NormalizeRoiRule(rect, kRoi, s.resolution, s.rowWidth, s.rowHeight);
    return true;
  }

  // 12-bit samples take the level as it is; 8-bit ones 16 times it.
  bool WriteBlackLevel(Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {
    if (!s_.blackLevel) {
      *hr = E_NOTIMPL;
      return true;
    }
    const uint32_t v = s.highBitDepth ? level : uint32_t{level} << 4;
    board_.WriteSensorWord(sf::kBlack, static_cast<uint16_t>(v & 0xFF));
    *hr = board_.WriteSensorWord(sf::kBlack + 1, static_cast<uint16_t>((v >> 8) & 0x0F));
    return true;
  }

  // The window {left, top, right, bottom} (all zero: the whole frame): the
  // sensor programmed from the start, then the window. Nothing is looked
  // at; the stream stays stopped until the next start.
  bool WriteWindow(Board&, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    Reprogram(s);
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top), s);
    *hr = S_OK;
    return true;
  }

  // The camera names the still's resolution both ways: on the way back the
  // preview's is restored.
  bool StillBegins(Board&, bool, const SensorState&) override { return true; }
  HRESULT StillSteps(Board&, const SensorState& s) override { return Restart(s, true); }

 private:
  const FpgaFrameResolution& Res(const SensorState& s) const { return s_.res[s.resolution ? 1 : 0]; }

  template <size_t N>
  HRESULT Sensor(const RowList<N>& rows, E end = E::kStops) {
    return board_.Run(Program(T::kSensor, end, rows));
  }
  HRESULT Sensor(const RowTable& rows, E end = E::kStops) { return board_.Run(Program(T::kSensor, end, rows)); }
  HRESULT WriteChipProgram() { return board_.Protocol().WriteBridge(Program(T::kBoard, E::kStops, s_.chipProgram)); }

  // The stream stopped, the format of the window before, the chip's program,
  // the start-up (the whole frame again) and the gain. Nothing here starts
  // the stream again: while streaming, the stream has ended.
  void Reprogram(const SensorState& s) {
    C2630Protocol& protocol = board_.Protocol();
    protocol.LegacyStep(kStopStep);
    board_.Usb().streamHalted = true;
    protocol.Format(width_, height_);
    protocol.LegacyStep(kSetupStep);
    WriteChipProgram();
    StartUp(s);
    board_.Camera()->GainAgain();
  }

  // The FPGA's identifier, read up to the description's count of times.
  bool CheckFpga() {
    const IdPoll poll = {s_.fpgaId, s_.idTries, 0, 0, s_.idPauseMs};
    uint16_t last = 0;
    const auto read = [this](uint16_t* value) {
      uint32_t v = 0;
      board_.Read(ff::kIdentifier, &v);
      *value = static_cast<uint16_t>(v);
    };
    if (PollForId(poll, read, &last)) return true;
    LOG_ERROR("%s: fpga id timeout, id = 0x%04hx, expected 0x%04hx", "InitSensor", last, s_.fpgaId);
    return false;
  }

  // The window of w x h at (x, y): where the sensor cuts it, its window
  // registers take the offsets and the FPGA fixed ones; else the sensor's
  // window is off and the FPGA takes the offsets. Then the chip's window
  // (rows twice as many for wide samples) and the speed and exposure again.
  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) {
    width_ = w;
    height_ = h;
    const FpgaWindow& fw = Res(s).window;
    uint16_t fx = fw.x, fy = fw.y;
    if (fw.sensorCuts) {
      Sensor(RowList(RegRow{sf::kWindowOn, 1}, RegRow{sf::kWindowOnToo, 1}, Wide(sf::kX, x, 2),
                     Wide(sf::kY, static_cast<uint16_t>(sf::kRowFrom - y), 2),
                     Wide(sf::kWidth, static_cast<uint16_t>(w + sf::kWidthMargin), 2),
                     Wide(sf::kHeight, static_cast<uint16_t>(h + sf::kHeightMargin), 2)),
             E::kQuiet);
    } else {
      board_.WriteSensorWord(sf::kWindowOn, 0);
      board_.WriteSensorWord(sf::kWindowOnToo, 0);
      fx = static_cast<uint16_t>(x >> 3);
      fy = static_cast<uint16_t>(y + fw.y);
    }
    const RowList fpga(RegRow{ff::kWidth, static_cast<uint16_t>((w + fw.widthMargin) >> 3)},
                       RegRow{ff::kHeight, static_cast<uint16_t>(h + ff::kHeightMargin)}, RegRow{ff::kX, fx},
                       RegRow{ff::kY, fy});
    board_.Run(Program(T::kBoard, E::kEach, fpga));
    // The chip's corner stands for the sample's width in bytes.
    const uint16_t scale = board_.Camera()->HighBitDepth() ? 2 : 1;
    c2630usb::WriteChipWindow(board_.Protocol(), scale, scale, w, static_cast<uint16_t>(scale * h));
    board_.Camera()->ReapplySpeed();
  }

  // The format, the set-up step, the chip's program, the FPGA's identifier
  // and version, the sensor's lists, the readout, the window, the stream's
  // start and the FPGA's start pulse, whose result is the start-up's. An
  // FPGA that never answers ends it with the identifier's time-out.
  HRESULT StartUp(const SensorState& s) override {
    C2630Protocol& protocol = board_.Protocol();
    const uint16_t w = static_cast<uint16_t>(s.rowWidth), h = static_cast<uint16_t>(s.rowHeight);
    HRESULT hr = protocol.Format(w, h);
    if (hr < 0 || (hr = protocol.LegacyStep(kSetupStep)) < 0 || (hr = WriteChipProgram()) < 0) return hr;
    if (!CheckFpga()) return kChipIdTimeout;
    uint32_t version = 0;
    if (board_.Read(ff::kVersion, &version) >= 0) board_.Usb().fpgaVersion = static_cast<uint16_t>(version);
    if ((hr = Sensor(s_.first)) < 0 || (hr = Sensor(s_.second)) < 0) return hr;
    if ((hr = board_.Write(ff::kHighDepth, board_.Camera()->HighBitDepth() ? 1 : 0)) < 0) return hr;
    if ((hr = Sensor(s_.third)) < 0) return hr;
    if (s.resolution < 2) {
      Sensor(Res(s).readout, E::kQuiet);
      board_.Write(ff::kReadoutMode, Res(s).fpgaMode);
    }
    SetWindow(w, h, 0, 0, s);
    if ((hr = Sensor(s_.start)) < 0) return hr;
    board_.Write(ff::kStart, ff::kStartFrom);
    return board_.Write(ff::kStart, ff::kStartTo);
  }

  const FpgaFrameSensor& s_;
  uint16_t line_;    // the line length of the speed, in sensor clocks
  uint16_t height_;  // the window's height, in rows
  uint16_t width_;   // the window's width, in columns
};

}  // namespace

ICam* NewFpgaFrameCamera(const FpgaFrameSensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                         const CamModel* model) {
  return NewC2630BoardCamera(
      boards::kC2630Fpga, 0, [&sensor](C2630Board& board) { return std::make_unique<FpgaFrameRules>(board, sensor); },
      path, std::move(cfg), model);
}

}  // namespace vantrel
