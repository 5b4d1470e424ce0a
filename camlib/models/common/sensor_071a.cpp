// The cooled large-format camera of the 4944 x 3260 sensor (chip 0x071A,
// sensor_071a_desc.h): its page-2 sensor programs by readout, the exposure
// and gain as pair lists, the window with the board's packets, and the
// trigger into and out of its long readout, whose frames skip the leading
// rows that the footer register counts. Compiled once: the generic USB
// camera holding the long-readout board (board/long_readout_board.h: its
// cooling, packets and frame grab) and this sensor.
#include <algorithm>
#include <iterator>
#include <memory>

#include "base/trace.h"
#include "device/front_buffer.h"
#include "host/clock.h"
#include "models/board/long_readout_board.h"
#include "models/common/sensor_071a_desc.h"
#include "models/common/usb_camera.h"
#include "models/sensor/long_readout_sensor.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/reg_table.h"

namespace vantrel {
namespace {

using namespace sensor071a;  // NOLINT: the board's and sensor's registers

// Indexed by resolution, then width and height. There are entries for resolutions 0 and 1 alone,
// so an index has to be bounded first, as StartUp does.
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

// A sensor of its own: page-2 programs by readout, exposure and gain as pair
// lists, the window laid out as the board's packets and a long readout whose
// frames skip the rows the footer counts; no named rule has these.
class Sensor071ASensor : public LongReadoutSensor {
 public:
  explicit Sensor071ASensor(LongReadoutBoard& board, int32_t line)
      : LongReadoutSensor(board, kRows[0][0], kRows[0][1], line) {}

  // The exposed lines are the frame's lines less the shutter's. Up to the base frame the shutter
  // moves and the frame stays; past it the shutter rests at 15 and the frame grows. With the full
  // window the base is 3260 + 120 = 3380: 1000 lines give shutter 2380 in a frame of 3380, 5000
  // lines give shutter 15 in a frame of 5015. At the border, 3365 lines, both forms give 15 and
  // 3380, so there is no jump.
  bool WriteExposure(Board&, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    uint32_t lines = LinesHalfUp(micros, kLineClock, lineLength_);
    // Four lines is the shortest exposure, which also keeps the shutter at least 4 lines below the
    // base.
    if (lines < 4) lines = 4;
    const uint8_t program = Program(s);
    // The base follows the stored window height, so a new height needs the exposure sent again.
    // For 1060 rows, skipping gives 1120 lines and binning 1120 x 3 = 3360.
    const uint32_t base = program == 0   ? winH_ + 120u
                          : program == 1 ? winH_ + 60u
                          : program == 2 ? (winH_ + 60u) * 3
                                         : 3710u;
    // The frame stops at 0xFFFFFFFF: from 0xFFFFFFF0 lines on, adding 15 would reach or pass the
    // end of 32 bits and wrap to a tiny frame.
    uint32_t frame = base, shutter = 15;
    if (lines < base - 15)
      shutter = base - lines;
    else
      frame = lines >= 0xFFFFFFF0u ? 0xFFFFFFFFu : lines + 15;
    // The shutter goes out in 12 bits, a low byte and four high bits, which the bases of 3380,
    // 3360 and 3710 fit; the frame takes two 16-bit words. The bulk write is given the list's size
    // in bytes, unlike bWriteRegTable below, which is given the number of words.
    const uint16_t pairs[] = {
        kPage2,     Page2(kShutterLow, shutter),        kPage2,    Page2(kShutterHigh, (shutter >> 8) & 0xF),
        kFrameHigh, static_cast<uint16_t>(frame >> 16), kFrameLow, static_cast<uint16_t>(frame & 0xFFFF)};
    *hr = Cam().bWriteRegBulk(sizeof pairs, pairs);
    return true;
  }

  // The code is 4095 - 409500 / gain in whole numbers: 100 gives 0, 200 gives 4095 - 2047 = 2048,
  // 1000 gives 4095 - 409 = 3686. A gain of 0 counts as 1, as it would otherwise divide by zero.
  bool WriteGain(Board&, uint16_t gain, const SensorState&, HRESULT* hr) override {
    const uint32_t code = (4095u - 409500u / std::max<uint16_t>(gain, 1)) & 0xFFF;
    // One 12-bit code goes to four register pairs, the first laid out differently: its low four
    // bits sit at the top of the first byte and the other eight fill the second. Gain 1000 (0xE66)
    // is sent as 0x60, 0xE6 and then three times as 0x66, 0x0E.
    const uint16_t pairs[] = {kPage2, Page2(kGain, (code & 0xF) << 4), kPage2, Page2(kGain + 1, (code >> 4) & 0xFF),
                              kPage2, Page2(kGain + 2, code & 0xFF),   kPage2, Page2(kGain + 3, (code >> 8) & 0xF),
                              kPage2, Page2(kGain + 4, code & 0xFF),   kPage2, Page2(kGain + 5, (code >> 8) & 0xF),
                              kPage2, Page2(kGain + 6, code & 0xFF),   kPage2, Page2(kGain + 7, (code >> 8) & 0xF)};
    *hr = Cam().bWriteRegBulk(sizeof pairs, pairs);
    return true;
  }

  bool WriteSpeed(Board& board, uint16_t level, const SensorState& s, HRESULT* hr) override {
    // Resolutions past 1 (program 3) share the binning column, since the table has three; levels
    // from 3 on take one line length whatever the readout or link.
    int32_t line = level < 3 ? kLines[s.usb3][level][std::min<uint8_t>(Program(s), 2)] : kLineTopSpeed;
    // Without USB 3 the wider samples take twice the line: level 0 in full readout goes from 12768
    // to 25536, which still fits the 16-bit register.
    if (s.highBitDepth && !s.usb3) line *= 2;
    // Kept for WriteExposure, which turns microseconds into lines with it; an exposure sent before
    // the change was counted with the old line.
    lineLength_ = line;
    *hr = board.Write(kLineLength, static_cast<uint16_t>(line));
    return true;
  }

  // The width changes with the gate shut, the FIFO reset and the board held. The packets and the
  // speed follow before the hold is released, as both depend on the width.
  bool SwitchDepth(Board& board, const SensorState& s) override {
    board.Write(kGate, 0);
    host::SleepMs(1);
    Cam().bFifoReset();
    host::SleepMs(1);
    board.Write(kHold, 1);
    board.Write(kHighBitDepth, s.askedHighBitDepth ? 1 : 0);
    // The leading rows travel with the image, so the packets are laid out for 12 rows more than
    // the window.
    board_.WritePacketLayout(winW_, winH_ + kLeadingRows, s.highBitDepth, true);
    Camera().ReapplySpeed();
    board.Write(kHold, 0);
    // In a trigger mode the gate stays shut here; Trigger opens it with the count.
    if (!s.triggerMode) board.Write(kGate, 0xFFFF);
    return true;
  }

  // The trigger reads the camera's mode, so the sensor switches it too:
  // the gate shut in trigger mode, open in video mode, then the FIFO reset
  // between pauses; nothing is reported.
  bool SwitchTriggerMode(Board& board, const SensorState& s) override {
    HRESULT hr = S_OK;
    WriteTrigger(board, s.triggerMode ? 0 : 0xFFFF, s, &hr);
    host::SleepMs(20);
    Cam().bFifoReset();
    host::SleepMs(30);
    return true;
  }

  bool WriteTrigger(Board& board, uint16_t n, const SensorState& s, HRESULT* result) override {
    *result = Trigger(board, n, s);
    return true;
  }

  // Columns of 8, even rows, at least 64 x 64 grown toward the side with
  // more room, in every resolution.
  bool NormalizeRoi(RECT* rect, const SensorState& s) override {
    static constexpr RoiRule kRule = {8, 2, kAllResolutions, 0, 0, 64, 64, false};
    NormalizeRoiRule(rect, kRule, static_cast<uint8_t>(s.resolution), s.rowWidth, s.rowHeight);
    return true;
  }

  bool BinSkip(Board&, int32_t, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    // Skipping and binning differ in resolution 1 alone, so the stored window is written again
    // there with the program that the state now asks for. SetWindow reapplies the speed itself,
    // which is why the speed callback goes unused.
    if (s.resolution == 1) SetWindow(winW_, winH_, winX_, winY_, s);
    *hr = S_OK;
    return true;
  }

  bool WriteBlackLevel(Board& board, uint16_t level, const SensorState& s, HRESULT* hr) override {
    // An 8-bit level is scaled by 64. The two registers take eleven bits, so 8-bit levels fit up
    // to 31: 31 x 64 = 1984 is sent as 0xC0 and 0x7.
    const uint16_t v = s.highBitDepth ? level : static_cast<uint16_t>(level << 6);
    board.Write(kPage2, Page2(kBlackLow, v & 0xFF));
    board.Write(kPage2, Page2(kBlackHigh, (v >> 8) & 0x7));
    *hr = board.Write(kPage2, Page2(kMode, ModeByte(s)));
    return true;
  }

  // A trigger of 0 shuts the gate and, if the long readout is on, leaves it first. Its result is
  // dropped so that the fan is switched off even when it fails; the fan's result is the one
  // reported.
  bool StopWith(Board& board, const SensorState& s, HRESULT* hr) override {
    Trigger(board, 0, s);
    *hr = board.SetFan(0);
    return true;
  }
  // Nothing is left to do here: StopWith does the work, as leaving the long readout needs the
  // sensor state.
  HRESULT Stop(Board&) override { return S_OK; }

  bool ReadFrame(LongReadoutBoard& board, uint32_t expoMax, FrontBuffer* frame, uint32_t width, uint32_t height,
                 Event* abort, int* got) override {
    *got = ReadLongFrame(board, expoMax, frame, width, height, abort);
    return true;
  }

 protected:
  // Stores the window, shuts the gate, then writes the board's crop, the sensor's rows and the
  // readout's program. A resolution past 1 gets none of these lists, just the speed and the gate.
  // The writes' results are not looked at and S_OK is returned.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) override {
    // Stored before the speed is reapplied, since the exposure's base frame and the footer are
    // counted from these values.
    StoreWindow(w, h, x, y);
    board_.Write(kGate, 0);
    host::SleepMs(1);
    const auto page = [](uint8_t reg, uint32_t byte) { return Page2(reg, byte); };
    CSonyCmos& cam = Cam();
    if (s.resolution == 0) {
      board_.Write(kReadout, 0);
      // Rows are sent as a low byte and four high bits: 3260 rows give 3297 = 0xCE1, so 0xE1 and
      // 0x0C.
      const uint32_t top = y + 60u, rows = h + 37u;
      // Width and left edge are in units of 8 columns, which NormalizeRoi's alignment makes exact:
      // 4944 becomes 618, and x = 0 becomes 24 / 8 = 3. The height includes the leading rows.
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
      cam.bWriteRegTable(list, static_cast<uint16_t>(std::size(list)));
      WriteProgram(kFullProgram);
      board_.WritePacketLayout(w, h + kLeadingRows, s.highBitDepth, true);
    } else if (s.resolution == 1) {
      const bool skip = Program(s) == 1;
      // y counts rows of the reduced image, three sensor rows to each, while the row count is not
      // scaled: y = 100 starts at 358 when skipping and 360 when binning.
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
      cam.bWriteRegTable(list, static_cast<uint16_t>(std::size(list)));
      board_.WritePacketLayout(w, h + kLeadingRows, s.highBitDepth, true);
      if (skip)
        WriteProgram(kSkipProgram);
      else
        WriteProgram(kBinProgram);
    }
    // The line length depends on the readout, so it has to be chosen again after a change between
    // full, skipping and binning.
    Camera().ReapplySpeed();
    if (!s.triggerMode) board_.Write(kGate, 0xFFFF);
    return S_OK;
  }

 private:
  // A failure of this first list ends the start; the later steps are not checked. The hold set
  // here lasts until the window and speed are written, so the settings are complete when it is
  // released.
  HRESULT StartUp(Board& board, const SensorState& s) override {
    const uint16_t list[] = {kGate,          0,
                             kArm,           7,
                             kPauseRegister, 50,
                             kHold,          1,
                             kHighBitDepth,  static_cast<uint16_t>(s.highBitDepth ? 1 : 0),
                             kPage2,         Page2(kBlackLow, 0),
                             kPage2,         Page2(kBlackHigh, 0)};
    const HRESULT hr = Cam().bWriteRegTable(list, static_cast<uint16_t>(std::size(list)));
    if (hr < 0) return hr;
    // A resolution past 1 would index beyond kRows and takes the full size instead.
    const uint8_t res = s.resolution < 2 ? static_cast<uint8_t>(s.resolution) : 0;
    SetWindow(kRows[res][0], kRows[res][1], 0, 0, s);
    Camera().ReapplySpeed();
    board.Write(kHold, 0);
    if (!s.triggerMode) board.Write(kGate, 0xFFFF);
    return S_OK;
  }

  // n is 0 to shut the gate, 0xFFFF for video, or a trigger count. Exposures up to
  // kLongReadoutAboveUs end with n in the gate register; longer ones go through EnterLongReadout.
  // The long-exposure flag is cleared after the writes have succeeded, so if one fails the next
  // call leaves the long readout again.
  HRESULT Trigger(Board& board, uint16_t n, const SensorState& s) {
    const uint32_t t = EffectiveExposure();
    CSonyCmos& cam = Cam();
    HRESULT hr = S_OK;
    if (n == 0 || n == 0xFFFF) {
      // False, as the flush list below clears kLongReadout itself.
      if (board_.LongExposure() && (hr = LeaveLongReadout(board, false, s)) < 0) return hr;
      static constexpr uint16_t kFlushSlots[] = {kPauseRegister, 1, kLongReadout, 0, kHold,          1,
                                                 kPauseRegister, 1, kHold,        0, kPauseRegister, 1};
      if ((hr = board.Write(kGate, 0)) < 0 || (hr = cam.bFifoReset()) < 0 ||
          (hr = cam.bWriteRegTable(kFlushSlots, static_cast<uint16_t>(std::size(kFlushSlots)))) < 0)
        return hr;
      if (n == 0xFFFF && (hr = board.Write(kGate, 0xFFFF)) < 0) return hr;
      board_.SetLongExposure(false);
    }
    // With a long exposure, 0 and 0xFFFF have finished their work above, and a count of 1 starts a
    // shot. Any other count sends nothing and still returns S_OK.
    if (t > kLongReadoutAboveUs) return n == 1 ? EnterLongReadout(board, t, s) : S_OK;
    // True, as kFlush, unlike kFlushSlots, does not clear kLongReadout.
    if (board_.LongExposure() && (hr = LeaveLongReadout(board, true, s)) < 0) return hr;
    static constexpr uint16_t kFlush[] = {kPauseRegister, 1, kHold, 1, kPauseRegister, 1, kHold, 0, kPauseRegister, 1};
    if ((hr = board.Write(kGate, 0)) < 0) return hr;
    host::SleepMs(1);
    if ((hr = cam.bFifoReset()) < 0 ||
        (hr = cam.bWriteRegTable(kFlush, static_cast<uint16_t>(std::size(kFlush)))) < 0 ||
        (hr = board.Write(kGate, n)) < 0)
      return hr;
    board_.SetLongExposure(false);
    return S_OK;
  }

  // Returns -1 for a frame that FrameOk refuses, the grab's own result when that is not 1, else 1.
  // The frame's own window may replace the size passed in.
  int ReadLongFrame(LongReadoutBoard& board, uint32_t expoMax, FrontBuffer* frame, uint32_t width, uint32_t height,
                    Event* abort) {
    if (!LongReadoutBoard::FrameOk(frame)) return -1;
    uint32_t w = width, h = height;
    LongReadoutBoard::FrameWindow(*frame, &w, &h);
    // The leading rows are part of the transfer: 4944 x (3260 + 12) = 16,176,768 bytes, doubled
    // for samples over 8 bits. The tail is passed separately.
    uint32_t bytes = w * (h + kLeadingRows);
    if (SampleBits(frame->pixelFormat) > 8) bytes *= 2;
    const int result = board.GrabInto(frame, bytes, kTail, expoMax, abort);
    if (result != 1) return result;
    if (board.LongExposure()) Footer(board, frame, w);
    return 1;
  }

  // 0 the full readout, 1 skipping, 2 binning, 3 any other resolution.
  static uint8_t Program(const SensorState& s) {
    if (s.resolution == 0) return 0;
    if (s.resolution != 1) return 3;
    return s.skip ? 1 : 2;
  }
  // The plain value for the normal readout; EnterLongReadout writes it plus 2 and LeaveLongReadout
  // puts it back.
  static uint8_t ModeByte(const SensorState& s) {
    const uint8_t p = Program(s);
    return p == 1 ? 0x54 : p == 2 ? 0x74 : 0x04;
  }

  template <size_t N>
  void WriteProgram(const ProgramPiece (&pieces)[N]) {
    // The order of the pieces is kept, and the first failed write ends the program without telling
    // the caller.
    for (const ProgramPiece& piece : pieces)
      for (uint8_t i = 0; i < piece.count; ++i)
        if (board_.Write(kPage2, Page2(piece.rows[i][0], piece.rows[i][1])) < 0) return;
  }

  // Undoes EnterLongReadout: the plain mode byte, the speed level's line length in place of the
  // fixed one, and the window top that SetWindow uses. The flag is left to the caller, which
  // clears it once its own writes are through.
  HRESULT LeaveLongReadout(Board& board, bool slots, const SensorState& s) {
    HRESULT hr = board.Write(kPage2, Page2(kStandby, 0x01));
    if (hr < 0 || (hr = board.Write(kPage2, Page2(kMode, ModeByte(s)))) < 0) return hr;
    if (slots && (hr = board.Write(kLongReadout, 0)) < 0) return hr;
    Camera().ReapplySpeed();
    return board.Write(kWinTop, s.resolution == 0 ? 79 : 37);
  }

  // Takes one short shot of 1000 us with the gate opened and shut again, then sets the real
  // exposure, enables the readout and opens the gate for it. The long mode byte and kLongReadout
  // come last, after the gate is open.
  HRESULT EnterLongReadout(Board& board, uint32_t micros, const SensorState& s) {
    const uint8_t program = Program(s);
    // The long readout has a fixed line whatever the speed level. It is stored before the
    // exposures below because WriteExposure counts lines with it.
    lineLength_ = program == 0 ? 1512 : 840;
    HRESULT hr = board.Write(kLineLength, static_cast<uint16_t>(lineLength_));
    if (hr < 0 || (hr = board.Write(kPage2, Page2(kStandby, 0x01))) < 0) return hr;
    Camera().Expose(1000);
    if ((hr = board.Write(kGate, 0)) < 0 || (hr = board.Write(kReadoutEnable, 0)) < 0 || (hr = Cam().bFifoReset()) < 0)
      return hr;
    static constexpr uint16_t kShot[] = {kHold,          1,      kPauseRegister, 1,  kHold,          0,
                                         kPauseRegister, 1,      kGate,          1,  kPauseRegister, 100,
                                         kPage2,         0x0105, kPauseRegister, 10, kGate,          0};
    if ((hr = Cam().bWriteRegTable(kShot, static_cast<uint16_t>(std::size(kShot)))) < 0) return hr;
    // Written on the way in from the normal readout; from one long shot to the next the flag is
    // still set and this is passed over.
    if (!board_.LongExposure() && (hr = board.Write(kWinTop, program == 0 ? 67 : program == 1 ? 29 : 27)) < 0)
      return hr;
    if ((hr = board.Write(kBinMode, program == 0 ? 0 : program == 1 ? 2 : 1)) < 0) return hr;
    Camera().Expose(micros);
    if ((hr = board.Write(kReadoutEnable, 1)) < 0 || (hr = board.Write(kGate, 1)) < 0) return hr;
    host::SleepMs(1);
    if ((hr = board.Write(kPage2, Page2(kMode, ModeByte(s) + 2))) < 0 || (hr = board.Write(kLongReadout, 1)) < 0)
      return hr;
    // Set last, so a failure on the first entry leaves the flag clear. ReadLongFrame then looks
    // for the footer while it is set.
    board_.SetLongExposure(true);
    return S_OK;
  }

  // The footer counts from the window's rows: F = 3355 - Ys - r when the
  // window reaches the sensor's last rows, else Hs - r + 106 (57 binned or
  // skipped), all 16 bits. The frame read runs on the grab thread: it asks
  // the camera for the resolution and the sample width as they stand.
  void Footer(LongReadoutBoard& board, FrontBuffer* frame, uint32_t width) {
    host::SleepMs(100);
    // Should the read leave this at 0, the footer comes out far above 12 and no rows are skipped.
    uint16_t r = 0;
    Cam().bReadReg(kFooter, &r);
    uint16_t footer = 0;
    uint32_t rowWidth = 0, rowHeight = 0;
    if (Camera().CurrentResolution(&rowWidth, &rowHeight) == 0)
      footer = static_cast<uint16_t>(winY_ + winH_ >= 3250 ? 3355 - winY_ - r : winH_ - r + 106);
    else
      footer = static_cast<uint16_t>(winH_ - r + 57);
    LOG_DEBUG("%s: footer = %u", "DataProcess_PSV", footer);
    // With the full window, r = 3350 gives a footer of 5 and 7 rows are skipped; r = 3343 gives 12
    // and none are. An r above 3355 wraps to a large 16-bit value and also skips nothing.
    if (footer <= kFooterMoves)
      LongReadoutBoard::SkipLeadingRows(frame, kFooterMoves - footer, width * (Camera().HighBitDepth() ? 2 : 1));
    // The long shot is over, so the gate is shut; the next one opens it again in EnterLongReadout.
    board.Write(kGate, 0);
    host::SleepMs(1);
    board.Write(kPage2, Page2(kStandby, 0x01));
  }
};

}  // namespace

ICam* NewSensor071ACamera(const Sensor071ADesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  // The form is a local and is copied into the board's builder, while the description is captured
  // by reference and must outlive the sensor's builder.
  const LongReadoutBoardForm form = {desc.board.open, desc.board.gatePauseMs, longreadout::kRealtime, false};
  return NewUsbCamera(path, std::move(cfg), model,
                      BoardThenSensor([form](CUsb& usb) { return NewLongReadoutBoard(usb, form); },
                                      [&desc](LongReadoutBoard& board) {
                                        return std::make_unique<Sensor071ASensor>(board, desc.board.initialLine);
                                      }));
}

}  // namespace vantrel
