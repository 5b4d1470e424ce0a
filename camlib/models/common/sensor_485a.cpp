/*
 * Turns exposure times, gains, windows and bit depths into register values for one Sony sensor and
 * its board, and writes them over USB. TimingOf converts a time on a given line length into
 * clocks, shutter and frame; TimingRows and SequencerRows lay that result out as board rows, while
 * WriteShutter puts a shutter start into the sensor. No state is kept between calls, so the row
 * builders must get the same line length as TimingOf, or the shutter's time will not match its
 * line count. Sensor values are split into masked bytes, board values into 16-bit words.
 */
#include "models/common/sensor_485a.h"

#include <cmath>

#include "host/clock.h"
#include "models/boards/io_board.h"
#include "models/sonycmos/sony_bridge.h"
#include "usb/reg_table.h"

namespace vantrel::sensor485a {
namespace {}  // namespace

Timing TimingOf(uint32_t time, double clockMHz, uint32_t line, uint32_t frameBase) {
  const double c = double(time) * clockMHz;
  // Saturated before the cast, because converting an out-of-range double to an integer is
  // undefined.
  const uint32_t clocks = c >= 4294967296.0 ? 0xFFFFFFFFu : static_cast<uint32_t>(c);
  const double n = std::floor(c / (line ? line : 1) + 0.5);
  uint32_t lines = n >= 4294967296.0 ? 0 : static_cast<uint32_t>(n);
  if (lines < 1) lines = 1;
  // The exposure runs from the shutter start to the frame's end. 10000 us at 34.783 MHz on
  // 1536-clock lines is 226 lines, so with a base of 2250 the shutter starts at 2024. The
  // subtraction is unsigned: frameBase must be at least kShutterMargin.
  if (lines < frameBase - kShutterMargin) return {clocks, frameBase - lines, frameBase};
  // A longer exposure stretches the frame instead: 2265 lines give a frame of 2271. The test comes
  // before the addition, which could wrap.
  const uint32_t frame = lines >= 0xFFFFFFFFu - kShutterMargin ? 0xFFFFFFFFu : lines + kShutterMargin;
  return {clocks, kShutterMargin, frame};
}

// 100 percent gives 0, 200 gives 20, and 50 gives -20, which is 0xFFEC in 16 bits.
uint16_t GainCode(uint16_t gain) {
  // Below unity the code is negative: through a signed integer, so that
  // its low bits are what the registers take.
  return static_cast<uint16_t>(static_cast<int32_t>(std::trunc(66.666666666666671 * std::log10(double(gain) * 0.01))));
}

uint32_t LineOfSpeed(uint16_t level, bool fastLink, bool binned, bool highBitDepth) {
  const SpeedLines& s = level < std::size(kLines) ? kLines[level] : kOtherSpeed;
  // Bit depth does not change the binned line on the fast link.
  if (fastLink) return binned ? s.fastBinned : s.fast[highBitDepth ? 1 : 0];
  return (binned ? s.slowBinned : s.slow) * (highBitDepth ? 2u : 1u);
}

// 3840 x 2160 is 8294400 samples: 16200 blocks and a rest of 8 at 8 bits, 32400 blocks and a rest
// of 8 at high bit depth.
Packets PacketsOf(uint32_t pixels, bool highBitDepth) {
  if (highBitDepth) return {((pixels + 32) % 256) / 4, (pixels + 32) / 256};
  return {((pixels + 64) % 512) / 8, (pixels + 64) / 512};
}

HRESULT WriteLine(CUsb& cam, uint32_t pixels, bool highBitDepth, uint32_t line) {
  const Packets p = PacketsOf(pixels, highBitDepth);
  cam.bWriteReg(board::kPacketRest, LowWord(p.rest));
  cam.bWriteReg(board::kPackets, LowWord(p.blocks));
  cam.bWriteReg(board::kPacketsHigh, LowWord(p.blocks >> 16));
  cam.bWriteReg(board::kLineLength, LowWord(line));
  return cam.bWriteReg(board::kLinePace, board::kPaceValue);
}

RowList<9> TimingRows(const Timing& t, uint32_t line, uint64_t frameTime) {
  // A shutter of 2024 on 1536-clock lines is 3108864, sent as 0x002F and 0x7000.
  const uint32_t shutterTime = line * t.shutter;
  return RowList<9>(
      RegRow{ioboard::kFrameLengthHigh, LowWord(t.frame >> 16)}, RegRow{ioboard::kFrameLengthLow, LowWord(t.frame)},
      RegRow{ioboard::kExposureHigh, LowWord(t.clocks >> 16)}, RegRow{ioboard::kExposureLow, LowWord(t.clocks)},
      RegRow{ioreg::kShutterTimeHigh, LowWord(shutterTime >> 16)}, RegRow{ioreg::kShutterTimeLow, LowWord(shutterTime)},
      RegRow{ioreg::kFrameTimeTop, LowWord(frameTime >> 32)}, RegRow{ioreg::kFrameTimeHigh, LowWord(frameTime >> 16)},
      RegRow{ioreg::kFrameTimeLow, LowWord(frameTime)});
}

RowList<8> SequencerRows(uint32_t index, const Timing& t, uint32_t line) {
  const uint32_t shutterTime = line * t.shutter;
  return RowList<8>(
      RegRow{ioboard::kSequencerIndex, LowWord(index)}, RegRow{ioboard::kSequencerTimeHigh, LowWord(t.clocks >> 16)},
      RegRow{ioboard::kSequencerTimeLow, LowWord(t.clocks)}, RegRow{ioreg::kSeqShutter, LowWord(t.shutter)},
      RegRow{ioreg::kSeqFrameHigh, LowWord(t.frame >> 16)}, RegRow{ioreg::kSeqFrameLow, LowWord(t.frame)},
      RegRow{ioreg::kSeqShutterTimeHigh, LowWord(shutterTime >> 16)},
      RegRow{ioreg::kSeqShutterTimeLow, LowWord(shutterTime)});
}

HRESULT WriteSequencerGain(CUsb& cam, uint32_t index, uint16_t gain) {
  const HRESULT hr = cam.bWriteReg(ioboard::kSequencerIndex, LowWord(index));
  // A failed index write skips the gain, which could otherwise land in another entry.
  return hr < 0 ? hr : cam.bWriteReg(ioreg::kSeqGain, GainCode(gain));
}

HRESULT WriteStartMode(CUsb& cam, bool binned) {
  // Sized to the table exactly: the binned value replaces its row in place, so order and count
  // stay the same.
  RowList<std::size(kStartMode)> rows;
  for (const RegRow& row : kStartMode)
    rows.Add(binned && row.reg == kBinnedStartRegister ? RegRow{row.reg, kBinnedStartValue} : row);
  return WriteSensorRowsSingly(cam, rows.data(), rows.size());
}

// The hold keeps the sensor from using a half-written shutter. 2024 (0x7E8) goes out as 0xE8,
// 0x07, 0x00; bits above the twentieth are dropped.
HRESULT WriteShutter(CUsb& cam, uint32_t shutter) {
  const RegRow rows[] = {{reg::kHold, 1},
                         {reg::kShutter, LowWord(shutter & 0xFF)},
                         {reg::kShutter + 1, LowWord((shutter >> 8) & 0xFF)},
                         {reg::kShutter + 2, LowWord((shutter >> 16) & 0x0F)},
                         {reg::kHold, 0}};
  return WriteSensorRowsSingly(cam, rows);
}

// Takes a code from GainCode, not a percentage. The mask keeps 11 bits, so 0xFFEC is sent as 0xEC
// and 0x07.
HRESULT WriteGain(CUsb& cam, uint16_t code) {
  const RegRow rows[] = {{reg::kHold, 1},
                         {reg::kGain, LowWord(code & 0xFF)},
                         {reg::kGain + 1, LowWord((code >> 8) & 0x07)},
                         {reg::kHold, 0}};
  return WriteSensorRowsSingly(cam, rows);
}

HRESULT WriteWindow(CUsb& cam, uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
  // Only the size takes the margin; x and y go out unchanged. A width of 3840 becomes 3888
  // (0xF30), sent as 0x30 and 0x0F.
  const uint32_t sw = w + kWindowMargin, sh = h + kWindowMargin;
  const RegRow rows[] = {{reg::kWindowX, LowWord(x & 0xFF)},  {reg::kWindowX + 1, LowWord((x >> 8) & 0x1F)},
                         {reg::kWindowW, LowWord(sw & 0xFF)}, {reg::kWindowW + 1, LowWord((sw >> 8) & 0x1F)},
                         {reg::kWindowY, LowWord(y & 0xFF)},  {reg::kWindowY + 1, LowWord((y >> 8) & 0x1F)},
                         {reg::kWindowH, LowWord(sh & 0xFF)}, {reg::kWindowH + 1, LowWord((sh >> 8) & 0x1F)}};
  return WriteSensorRowsSingly(cam, rows);
}

HRESULT WriteBlackLevel(CUsb& cam, uint16_t level, bool highBitDepth) {
  // At 8 bits, 255 becomes 1020, which still fits the 10-bit field; larger levels would lose their
  // top bits to the mask below.
  const uint16_t v = highBitDepth ? static_cast<uint16_t>(level >> 2) : static_cast<uint16_t>(level << 2);
  cam.bWriteSonyI2C(reg::kBlackLevel, v & 0xFF);
  return cam.bWriteSonyI2C(reg::kBlackLevel + 1, (v >> 8) & 0x03);
}

void WriteWindowAndCrop(CUsb& cam, bool binned, uint32_t w, uint32_t h, uint32_t x, uint32_t y, const BoardCrop& crop) {
  if (!binned) WriteWindow(cam, w, h, x, y);
  cam.bWriteReg(ioboard::kCropWidth, LowWord(w >> 2));
  cam.bWriteReg(ioboard::kCropHeight, LowWord(h));
  // The crop's horizontal values count units of four pixels, and the offset is added before
  // dividing. Unbinned, the origin stays fixed because the sensor's window has already moved to
  // (x, y).
  cam.bWriteReg(ioboard::kCropLeft, binned ? LowWord((x + crop.binnedX) >> 2) : crop.left);
  cam.bWriteReg(ioboard::kCropTop, binned ? LowWord(y + crop.binnedY) : crop.top);
}

HRESULT Standby(CUsb& cam) {
  const HRESULT hr = cam.bWriteSonyI2C(reg::kStandby, 1);
  // The wait follows a failed write too; the result is saved beforehand.
  host::SleepMs(20);
  return hr;
}

}  // namespace vantrel::sensor485a
