// How the Sony-sensor cameras of group 14 open and deliver their frames:
// each model checks that its sensor answers its chip identifier (register,
// identifier, pauses and time limit, with the board's tag byte or FPGA
// version read before or after) and sends each frame in one of a few forms
// (4, 12 or 20 bytes after the image; the 68-byte trailer; a tag before the
// image and at its end; the long readout's block with its footer). The
// models' parameters are data here, keyed by product id; the three bodies
// (open, frame read, on-board processor) read them.
#pragma once

#include <atomic>

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "models/board/board.h"
#include "models/boards/io_board.h"
#include "models/boards/io_chip_words_map.h"
#include "models/common/footer_frame.h"
#include "models/sonycmos/sony_sensor.h"
#include "usb/pl_usb.h"

namespace vantrel {

class CSonyCmos;

namespace group14 {

// Where the sensor's chip identifier is read, and the FPGA version words.
constexpr uint16_t kChipRegister = iochipwords::kChipWord;
constexpr uint16_t kChipRegisterHigh =
    iochipwords::kChipWordLow;  // the boards of chips 0x585C and 0x183A with frame memory
constexpr uint16_t kFpgaVersion = ioboard::kFpgaVersion;
constexpr uint16_t kFpgaVersionHigh = iochipwords::kVersionWordLow;

enum class FrameForm : uint8_t {
  kPlain,            // extraBytes after the image, read with it, never decoded
  kTrailer,          // the 68-byte trailer: frame number and ticks of tickMHz
  kTagged,           // while the tag byte is on, a 4-byte tag before the image and as the frame's last 4 bytes
  kFooterInFrame,    // the long readout's block, the footer the first of the 4 bytes after it
  kFooterInRegister  // the same block, the footer in a board register; 20 bytes after it
};

struct DeviceIo {
  uint16_t pid[2] = {0, 0};  // the USB 3.0 entry's product id and its USB 2.0 twin's
  BoardChipCheck open{};
  FrameForm form = FrameForm::kPlain;
  uint16_t extraBytes = 4;  // plain: the bytes after the image
  double tickMHz = 0;       // trailer: the tick counter's clock
  // Footer in register: from this FPGA version on the 20 bytes after the
  // block are the 68-byte trailer (0: never).
  uint16_t trailerFromVersion = 0;
};

// The chip checks' timings: A waits 100 ms before every read; B reads at
// once and waits 30 ms after a miss; C waits 100 ms before every read and
// 30 ms more after a miss. `limitMs` is the time the sensor may take.
constexpr BoardChipCheck TimingA(uint16_t reg, uint16_t id, uint32_t limitMs = 2000) {
  BoardChipCheck c;
  c.reg = reg;
  c.id = id;
  c.sleepBeforeMs = 100;
  c.timeoutMs = limitMs;
  return c;
}
constexpr BoardChipCheck TimingB(uint16_t reg, uint16_t id, uint32_t limitMs = 2000) {
  BoardChipCheck c = TimingA(reg, id, limitMs);
  c.sleepBeforeMs = 0;
  c.sleepAfterMissMs = 30;
  return c;
}
constexpr BoardChipCheck TimingC(uint16_t reg, uint16_t id, uint32_t limitMs = 2000) {
  BoardChipCheck c = TimingA(reg, id, limitMs);
  c.sleepAfterMissMs = 30;
  return c;
}
// The board's tag byte (request 0x10) asked before the check, or once the
// chip answered.
constexpr BoardChipCheck TagByteFirst(BoardChipCheck c) {
  c.askBoardVersion = true;
  return c;
}
constexpr BoardChipCheck TagByteAfter(BoardChipCheck c) {
  c.askBoardVersion = true;
  c.boardVersionAfter = true;
  return c;
}
// The FPGA version word read once the chip answered; its read's result is
// the open's.
constexpr BoardChipCheck VersionAfter(BoardChipCheck c, uint16_t reg) {
  c.fpgaVersionRegister = reg;
  return c;
}

constexpr DeviceIo Plain(uint16_t pid, uint16_t twin, const BoardChipCheck& open, uint16_t extra = 4) {
  DeviceIo d;
  d.pid[0] = pid;
  d.pid[1] = twin;
  d.open = open;
  d.extraBytes = extra;
  return d;
}
constexpr DeviceIo Framed(uint16_t pid, uint16_t twin, const BoardChipCheck& open, FrameForm form) {
  DeviceIo d = Plain(pid, twin, open);
  d.form = form;
  d.extraBytes = form == FrameForm::kFooterInRegister ? 20 : 4;
  return d;
}
constexpr DeviceIo Trailed(uint16_t pid, uint16_t twin, const BoardChipCheck& open, double tickMHz) {
  DeviceIo d = Framed(pid, twin, open, FrameForm::kTrailer);
  d.extraBytes = 68;
  d.tickMHz = tickMHz;
  return d;
}

// The Sony-sensor models, by their USB 3.0 entry's product id.
inline constexpr DeviceIo kDeviceIo[] = {
    Plain(0x119C, 0x119D, TimingC(kChipRegister, 0x230B)),
    Plain(0x11C2, 0x11C3, TimingB(kChipRegister, 0x230A)),
    Framed(0x1009, 0x100E, TagByteFirst(TimingB(kChipRegister, 0x230B)), FrameForm::kTagged),
    Framed(0x10F6, 0x10F7, TagByteFirst(TimingB(kChipRegister, 0x230B)), FrameForm::kTagged),
    Trailed(0x1302, 0x1303, VersionAfter(TagByteAfter(TimingA(kChipRegister, 0x485A)), kFpgaVersion), 100),
    Trailed(0x146F, 0x1470, TimingA(kChipRegisterHigh, 0x585C), 180),
    Plain(0x11C6, 0x11C7, TimingA(kChipRegister, 0x294A), 12),
    Plain(0x121E, 0x121F, TimingA(kChipRegister, 0x294A), 12),
    Plain(0x1104, 0x1105, TimingB(kChipRegister, 0x1200)),
    Framed(0x1184, 0x1185, TimingB(kChipRegister, 0x1200, 3000), FrameForm::kFooterInFrame),
    Framed(0x1215, 0x1216, TimingB(kChipRegister, 0x1200, 3000), FrameForm::kFooterInRegister),
    Plain(0x1102, 0x1103, TimingB(kChipRegister, 0x1200)),
    Framed(0x1182, 0x1183, TimingB(kChipRegister, 0x1200, 3000), FrameForm::kFooterInFrame),
    [] {
      DeviceIo d = Framed(0x1213, 0x1214, VersionAfter(TimingB(kChipRegister, 0x1200, 3000), kFpgaVersion),
                          FrameForm::kFooterInRegister);
      d.tickMHz = 118.8;
      d.trailerFromVersion = 0x300;
      return d;
    }(),
    Plain(0x11A0, 0x11A1, TimingA(kChipRegister, 0x183A)),
    Plain(0x11EC, 0x11ED, TimingA(kChipRegister, 0x183C), 20),
    Trailed(0x1497, 0x1498, VersionAfter(TimingC(kChipRegisterHigh, 0x183A), kFpgaVersionHigh), 180),
    Plain(0x1112, 0x1113, TimingB(kChipRegister, 0x183A)),
    Plain(0x11A2, 0x11A3, TimingA(kChipRegister, 0x183A)),
    Plain(0x11E6, 0x11E7, TimingA(kChipRegister, 0x183C), 20),
    Trailed(0x12CD, 0x12CE, TimingC(kChipRegister, 0x1258), 100),
    Plain(0x115A, 0x115B, TimingA(kChipRegister, 0x230B)),
    Plain(0x11CA, 0x11CB, TimingA(kChipRegister, 0x230B)),
    Plain(0x115C, 0x115D, TimingA(kChipRegister, 0x230B)),
    Plain(0x11CC, 0x11CD, TimingA(kChipRegister, 0x230B)),
    Plain(0x1162, 0x1163, TimingA(kChipRegister, 0x224A)),
    Plain(0x1176, 0x1177, TimingA(kChipRegister, 0x287A)),
    Plain(0x1178, 0x1179, TimingA(kChipRegister, 0x287A)),
    Plain(0x115E, 0x115F, TimingA(kChipRegister, 0x290A)),
    Plain(0x1160, 0x1161, TimingA(kChipRegister, 0x290A)),
    Plain(0x117A, 0x117B, TimingA(kChipRegister, 0x385A)),
    Plain(0x12DE, 0x12DF, TimingA(kChipRegister, 0x462A)),
};

// The parameters of the model with product id `pid` (either entry's);
// null for a product not listed.
constexpr const DeviceIo* DeviceIoOf(uint16_t pid) {
  for (const DeviceIo& d : kDeviceIo)
    if (d.pid[0] == pid || d.pid[1] == pid) return &d;
  return nullptr;
}
// The same for a model's own description, in a constant expression: a
// product not listed does not compile.
constexpr const DeviceIo& DeviceIoFor(uint16_t pid) {
  size_t i = 0;
  while (i < std::size(kDeviceIo) && kDeviceIo[i].pid[0] != pid && kDeviceIo[i].pid[1] != pid) ++i;
  return kDeviceIo[i];
}

// Whether two models' rows open and send their frames alike (one camera
// class serves both).
constexpr bool SameDeviceIo(const DeviceIo& a, const DeviceIo& b) {
  return a.form == b.form && a.extraBytes == b.extraBytes && a.open.id == b.open.id;
}

// The board's open and frame as the Sony board bodies read them, with the
// line length the camera starts from and the gate's pause.
constexpr SonyBoardSensor BoardOf(const DeviceIo& io, int32_t initialLine, uint32_t gatePauseMs = 0) {
  SonyBoardSensor s;
  s.open = io.open;
  s.gatePauseMs = gatePauseMs;
  s.frameExtraBytes = io.extraBytes;
  s.initialLine = initialLine;
  return s;
}

// The shared USB model constants of a form read by the plain transport
// body (plain and trailer forms): the bytes after the image, the trailer's
// clock, the board's white balance and matrix switched on by IspInit.
constexpr UsbModelConsts UsbConstsOf(const DeviceIo& io) {
  UsbModelConsts c;
  c.chipId = io.open.id;
  c.ispStages = ispstage::kWb | ispstage::kMatrix;
  c.legacyStart = true;
  c.trailerBytes = io.form == FrameForm::kTrailer ? 68 : io.extraBytes;
  c.trailerRecorded = io.form == FrameForm::kTrailer;
  c.trailerParsed = io.form == FrameForm::kTrailer;
  c.tickMHz = io.form == FrameForm::kTrailer ? io.tickMHz : 1.0;
  return c;
}

// The open: the transport (legacy start-up steps on), the tag byte where
// asked, the chip check, the FPGA version where read.
HRESULT OpenDevice(CUsb& cam, const DeviceIo& io);

// A change of sample width on the cameras that restart their sensor for
// it: the stream held (legacy step 0), `restart` (the start-up, then the
// exposure and gain again in the model's order), the FIFO emptied, the
// stream let go (step 3). Results are dropped.
template <typename Restart>
void RestartForDepth(CUsb& cam, Restart&& restart) {
  cam.bLegacyInit(0);
  restart();
  cam.bFifoReset();
  cam.bLegacyInit(3);
}

// The same for a sensor on the generic camera: its start-up `init`, then
// the camera's gain and exposure again (`forced`: the exposure even where
// it is unchanged).
template <typename Init>
void RestartForDepth(CUsb& cam, CameraSide& camera, bool forced, Init&& init) {
  RestartForDepth(cam, [&] {
    init();
    camera.GainAgain();
    if (forced) {
      camera.ExposureAgain();
    } else {
      camera.ExposeAgain();
    }
  });
}

// One frame in the model's form. `longExposure`: the camera's armed state
// of the long readout (null: never armed), read once the frame is in, so a
// read that began waiting before a trigger armed it ends with the footer
// forms' footer step. The transport's result (1 a whole frame), 0 for a
// tagged frame whose tags differ, -1 for a frame record the frame does not
// fit.
int ReadFrame(CSonyCmos& cam, PlBase& pl, const DeviceIo& io, const std::atomic<bool>* longExposure, FrontBuffer* frame,
              uint32_t width, uint32_t height, Event* abort);

}  // namespace group14
}  // namespace vantrel
