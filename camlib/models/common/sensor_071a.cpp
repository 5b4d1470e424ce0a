// The cooled large-format camera of the 4944 x 3260 sensor (chip 0x071A,
// sensor_071a_desc.h): its page-2 sensor programs by readout, the exposure
// and gain as pair lists, the window with the board's packets, and the
// trigger into and out of its long readout, whose frames skip the leading
// rows that the footer register counts. Compiled once; its cooling, packet
// and footer bodies are the long-exposure boards' (long_exposure_board.h).
#include <algorithm>
#include <iterator>

#include "base/trace.h"
#include "device/front_buffer.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/long_exposure_board.h"
#include "models/common/long_exposure_camera.h"
#include "models/common/sensor_071a_desc.h"
#include "usb/reg_table.h"

namespace vantrel {
namespace {

using namespace sensor071a;  // NOLINT: the board's and sensor's registers

constexpr uint16_t kRows[2][2] = {{4944, 3260}, {1640, 1060}};
constexpr uint32_t kLineClock = 54;
constexpr uint16_t kTail = 12;         // bytes after each frame, not parsed
constexpr uint32_t kLeadingRows = 12;  // rows before the image in every frame
constexpr uint32_t kFooterMoves = 12;  // a footer at most this skips 12 - footer rows

// Line lengths by [USB 3][speed 0..2][full, skipping, binning]; speed 3 and
// above 3360.
constexpr uint16_t kLines[2][3][3] = {{{12768, 4480, 1680}, {9520, 3360, 1232}, {6384, 2240, 840}},
                                      {{3024, 1680, 1680}, {2296, 1232, 1232}, {1512, 840, 840}}};
constexpr int32_t kLineTopSpeed = 3360;

class Sensor071ABoard : public LongExposureBoard {
 public:
  Sensor071ABoard(const Sensor071ADesc& desc, const CamModel* model, Implcfg* cfg, const char16_t* path)
      : LongExposureBoard(desc.board, model, cfg, path) {
    StoreWindow(kRows[0][0], kRows[0][1], 0, 0);
  }

  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    uint32_t lines = LinesHalfUp(micros, kLineClock, lineLength_);
    if (lines < 4) lines = 4;
    const uint32_t base = Program() == 0   ? winH_ + 120u
                          : Program() == 1 ? winH_ + 60u
                          : Program() == 2 ? (winH_ + 60u) * 3
                                           : 3710u;
    uint32_t frame = base, shutter = 15;
    if (lines < base - 15)
      shutter = base - lines;
    else
      frame = lines >= 0xFFFFFFF0u ? 0xFFFFFFFFu : lines + 15;
    const uint16_t pairs[] = {
        kPage2,     Page2(kShutterLow, shutter),        kPage2,    Page2(kShutterHigh, (shutter >> 8) & 0xF),
        kFrameHigh, static_cast<uint16_t>(frame >> 16), kFrameLow, static_cast<uint16_t>(frame & 0xFFFF)};
    return bWriteRegBulk(sizeof pairs, pairs);
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint32_t code = (4095u - 409500u / std::max<uint16_t>(gain, 1)) & 0xFFF;
    const uint16_t pairs[] = {kPage2, Page2(kGain, (code & 0xF) << 4), kPage2, Page2(kGain + 1, (code >> 4) & 0xFF),
                              kPage2, Page2(kGain + 2, code & 0xFF),   kPage2, Page2(kGain + 3, (code >> 8) & 0xF),
                              kPage2, Page2(kGain + 4, code & 0xFF),   kPage2, Page2(kGain + 5, (code >> 8) & 0xF),
                              kPage2, Page2(kGain + 6, code & 0xFF),   kPage2, Page2(kGain + 7, (code >> 8) & 0xF)};
    return bWriteRegBulk(sizeof pairs, pairs);
  }

  HRESULT SetSpeed(uint16_t level) override {  // 16
    int32_t line = level < 3 ? kLines[Link()][level][std::min<uint8_t>(Program(), 2)] : kLineTopSpeed;
    if (HighBitDepth() && !Link()) line *= 2;
    lineLength_ = line;
    return bWriteReg(kLineLength, static_cast<uint16_t>(line));
  }

  void SetHighBitDepth(bool high) override {  // 20
    bWriteReg(kGate, 0);
    host::SleepMs(1);
    bFifoReset();
    host::SleepMs(1);
    bWriteReg(kHold, 1);
    bWriteReg(kHighBitDepth, high ? 1 : 0);
    WritePacketLayout(winW_, winH_ + kLeadingRows, true);
    ReapplySpeed();
    bWriteReg(kHold, 0);
    if (!triggerMode) bWriteReg(kGate, 0xFFFF);
  }

  HRESULT Trigger(uint16_t n) override {  // 23
    const uint32_t t = EffectiveExposure();
    HRESULT hr = S_OK;
    if (n == 0 || n == 0xFFFF) {
      if (LongExposure() && (hr = LeaveLongReadout(false)) < 0) return hr;
      static constexpr uint16_t kFlushSlots[] = {kPauseRegister, 1, kLongReadout, 0, kHold,          1,
                                                 kPauseRegister, 1, kHold,        0, kPauseRegister, 1};
      if ((hr = bWriteReg(kGate, 0)) < 0 || (hr = bFifoReset()) < 0 ||
          (hr = bWriteRegTable(kFlushSlots, static_cast<uint16_t>(std::size(kFlushSlots)))) < 0)
        return hr;
      if (n == 0xFFFF && (hr = bWriteReg(kGate, 0xFFFF)) < 0) return hr;
      SetLongExposure(false);
    }
    if (t > kLongExposureAboveUs) return n == 1 ? EnterLongReadout(t) : S_OK;
    if (LongExposure() && (hr = LeaveLongReadout(true)) < 0) return hr;
    static constexpr uint16_t kFlush[] = {kPauseRegister, 1, kHold, 1, kPauseRegister, 1, kHold, 0, kPauseRegister, 1};
    if ((hr = bWriteReg(kGate, 0)) < 0) return hr;
    host::SleepMs(1);
    if ((hr = bFifoReset()) < 0 || (hr = bWriteRegTable(kFlush, static_cast<uint16_t>(std::size(kFlush)))) < 0 ||
        (hr = bWriteReg(kGate, n)) < 0)
      return hr;
    SetLongExposure(false);
    return S_OK;
  }

  // Columns of 8, even rows, at least 64 x 64 grown toward the side with
  // more room, in every resolution.
  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    if (!rect) return E_POINTER;
    static constexpr RoiRule kRule = {8, 2, kAllResolutions, 0, 0, 64, 64, false};
    NormalizeRoiRule(rect, kRule, Resolution(), RowWidth(), RowHeight());
    return S_OK;
  }

  HRESULT SetBinSkipMode(int32_t) override {  // 31
    if (Resolution() == 1) SetWindow(winW_, winH_, winX_, winY_);
    return S_OK;
  }

  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    const uint16_t v = HighBitDepth() ? level : static_cast<uint16_t>(level << 6);
    bWriteReg(kPage2, Page2(kBlackLow, v & 0xFF));
    bWriteReg(kPage2, Page2(kBlackHigh, (v >> 8) & 0x7));
    return bWriteReg(kPage2, Page2(kMode, ModeByte()));
  }

  HRESULT SetRealtime(bool on) override {  // 50
    realtime_ = on;
    return SetRealtimeEA00(*this, on);
  }

  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    StoreWindow(w, h, x, y);
    bWriteReg(kGate, 0);
    host::SleepMs(1);
    const auto page = [](uint8_t reg, uint32_t byte) { return Page2(reg, byte); };
    if (Resolution() == 0) {
      bWriteReg(kReadout, 0);
      const uint32_t top = y + 60u, rows = h + 37u;
      const uint16_t list[] = {kReadoutB,  0,
                               kWinWidth,  static_cast<uint16_t>(w >> 3),
                               kWinHeight, static_cast<uint16_t>(h + kLeadingRows),
                               kWinLeft,   static_cast<uint16_t>((x + 24) >> 3),
                               kWinTop,    79,
                               kPage2,     page(0x08, top & 0xFF),
                               kPage2,     page(0x09, (top >> 8) & 0xF),
                               kPage2,     page(0x0A, rows & 0xFF),
                               kPage2,     page(0x0B, (rows >> 8) & 0xF),
                               kPage2,     page(0x0E, 0x0C),
                               kPage2,     page(0x0F, 0x20),
                               kPage2,     page(0x10, 0x00),
                               kPage2,     page(0x11, 0x00),
                               kPage2,     page(0x24, 0x10),
                               kPage2,     page(0x25, 0x10),
                               kPage2,     page(0x26, 0x00),
                               kPage2,     page(0x27, 0x24),
                               kPage2,     page(0x28, 0x01),
                               kPage2,     page(0x29, 0x00)};
      bWriteRegTable(list, static_cast<uint16_t>(std::size(list)));
      WriteProgram(kFullProgram);
      WritePacketLayout(w, h + kLeadingRows, true);
    } else if (Resolution() == 1) {
      const bool skip = Program() == 1;
      const uint32_t top = 3u * y + (skip ? 58u : 60u), rows = h + 32u;
      const uint16_t list[] = {kReadout,   static_cast<uint16_t>(skip ? 0 : 1),
                               kReadoutB,  0,
                               kWinWidth,  static_cast<uint16_t>(w >> 3),
                               kWinHeight, static_cast<uint16_t>(h + kLeadingRows),
                               kWinLeft,   static_cast<uint16_t>((x + (skip ? 24 : 32)) >> 3),
                               kWinTop,    37,
                               kPage2,     page(0x08, top & 0xFF),
                               kPage2,     page(0x09, (top >> 8) & 0xF),
                               kPage2,     page(0x0A, rows & 0xFF),
                               kPage2,     page(0x0B, (rows >> 8) & 0xF),
                               kPage2,     page(0x10, 0x00),
                               kPage2,     page(0x11, 0x00),
                               kPage2,     page(0x24, skip ? 0x10u : 0x30u),
                               kPage2,     page(0x25, skip ? 0x40 : 0x30),
                               kPage2,     page(0x26, 0x00),
                               kPage2,     page(0x27, 0x24),
                               kPage2,     page(0x28, skip ? 0x04 : 0x03),
                               kPage2,     page(0x29, 0x00)};
      bWriteRegTable(list, static_cast<uint16_t>(std::size(list)));
      WritePacketLayout(w, h + kLeadingRows, true);
      if (skip)
        WriteProgram(kSkipProgram);
      else
        WriteProgram(kBinProgram);
    }
    ReapplySpeed();
    if (!triggerMode) bWriteReg(kGate, 0xFFFF);
    return S_OK;
  }

 protected:
  HRESULT StartUp() {
    const uint16_t list[] = {kGate,          0,
                             kArm,           7,
                             kPauseRegister, 50,
                             kHold,          1,
                             kHighBitDepth,  static_cast<uint16_t>(HighBitDepth() ? 1 : 0),
                             kPage2,         Page2(kBlackLow, 0),
                             kPage2,         Page2(kBlackHigh, 0)};
    const HRESULT hr = bWriteRegTable(list, static_cast<uint16_t>(std::size(list)));
    if (hr < 0) return hr;
    const uint8_t res = Resolution() < 2 ? Resolution() : 0;
    SetWindow(kRows[res][0], kRows[res][1], 0, 0);
    ReapplySpeed();
    bWriteReg(kHold, 0);
    if (!triggerMode) bWriteReg(kGate, 0xFFFF);
    return S_OK;
  }

  HRESULT StandbySequence() {
    Trigger(0);
    return SetFan(0);
  }

  int ReadLongFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) {
    if (!FrameOk(frame)) return -1;
    uint32_t w = width, h = height;
    FrameWindow(*frame, &w, &h);
    uint32_t bytes = w * (h + kLeadingRows);
    if (SampleBits(frame->pixelFormat) > 8) bytes *= 2;
    const int result = GrabInto(frame, bytes, kTail, abort);
    if (result != 1) return result;
    if (LongExposure()) Footer(frame, w);
    return 1;
  }

 private:
  // 0 the full readout, 1 skipping, 2 binning, 3 any other resolution.
  uint8_t Program() {
    const uint8_t res = Resolution();
    if (res == 0) return 0;
    if (res != 1) return 3;
    return Pl().skip ? 1 : 2;
  }
  uint8_t ModeByte() {
    const uint8_t p = Program();
    return p == 1 ? 0x54 : p == 2 ? 0x74 : 0x04;
  }

  template <size_t N>
  void WriteProgram(const ProgramPiece (&pieces)[N]) {
    for (const ProgramPiece& piece : pieces)
      for (uint8_t i = 0; i < piece.count; ++i)
        if (bWriteReg(kPage2, Page2(piece.rows[i][0], piece.rows[i][1])) < 0) return;
  }

  HRESULT LeaveLongReadout(bool slots) {
    HRESULT hr = bWriteReg(kPage2, Page2(kStandby, 0x01));
    if (hr < 0 || (hr = bWriteReg(kPage2, Page2(kMode, ModeByte()))) < 0) return hr;
    if (slots && (hr = bWriteReg(kLongReadout, 0)) < 0) return hr;
    ReapplySpeed();
    return bWriteReg(kWinTop, Resolution() == 0 ? 79 : 37);
  }

  HRESULT EnterLongReadout(uint32_t micros) {
    const uint8_t program = Program();
    lineLength_ = program == 0 ? 1512 : 840;
    HRESULT hr = bWriteReg(kLineLength, static_cast<uint16_t>(lineLength_));
    if (hr < 0 || (hr = bWriteReg(kPage2, Page2(kStandby, 0x01))) < 0) return hr;
    SetExpoTime(1000);
    if ((hr = bWriteReg(kGate, 0)) < 0 || (hr = bWriteReg(kReadoutEnable, 0)) < 0 || (hr = bFifoReset()) < 0) return hr;
    static constexpr uint16_t kShot[] = {kHold,          1,      kPauseRegister, 1,  kHold,          0,
                                         kPauseRegister, 1,      kGate,          1,  kPauseRegister, 100,
                                         kPage2,         0x0105, kPauseRegister, 10, kGate,          0};
    if ((hr = bWriteRegTable(kShot, static_cast<uint16_t>(std::size(kShot)))) < 0) return hr;
    if (!LongExposure() && (hr = bWriteReg(kWinTop, program == 0 ? 67 : program == 1 ? 29 : 27)) < 0) return hr;
    if ((hr = bWriteReg(kBinMode, program == 0 ? 0 : program == 1 ? 2 : 1)) < 0) return hr;
    SetExpoTime(micros);
    if ((hr = bWriteReg(kReadoutEnable, 1)) < 0 || (hr = bWriteReg(kGate, 1)) < 0) return hr;
    host::SleepMs(1);
    if ((hr = bWriteReg(kPage2, Page2(kMode, ModeByte() + 2))) < 0 || (hr = bWriteReg(kLongReadout, 1)) < 0) return hr;
    SetLongExposure(true);
    return S_OK;
  }

  // The footer counts from the window's rows: F = 3355 - Ys - r when the
  // window reaches the sensor's last rows, else Hs - r + 106 (57 binned or
  // skipped), all 16 bits.
  void Footer(FrontBuffer* frame, uint32_t width) {
    host::SleepMs(100);
    uint16_t r = 0;
    bReadReg(kFooter, &r);
    uint16_t footer = 0;
    if (Resolution() == 0)
      footer = static_cast<uint16_t>(winY_ + winH_ >= 3250 ? 3355 - winY_ - r : winH_ - r + 106);
    else
      footer = static_cast<uint16_t>(winH_ - r + 57);
    LOG_DEBUG("%s: footer = %u", "DataProcess_PSV", footer);
    if (footer <= kFooterMoves) SkipLeadingRows(frame, kFooterMoves - footer, width * (HighBitDepth() ? 2 : 1));
    bWriteReg(kGate, 0);
    host::SleepMs(1);
    bWriteReg(kPage2, Page2(kStandby, 0x01));
  }
};

}  // namespace

ICam* NewSensor071ACamera(const Sensor071ADesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  return MakeLongExposureCamera<Sensor071ABoard>(desc, path, std::move(cfg), model);
}

}  // namespace vantrel
