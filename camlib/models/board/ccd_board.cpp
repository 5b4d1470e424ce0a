#include "models/board/ccd_board.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "base/trace.h"
#include "device/cam.h"
#include "device/front_buffer.h"
#include "host/clock.h"
#include "models/board/ccd_field_assembly.h"
#include "models/core/sensor_rules.h"
#include "usb/mask.h"
#include "usb/pl_usb.h"
#include "usb/reg_table.h"
#include "usb/venreq.h"

namespace vantrel {

void AfeV2Bytes(uint16_t reg, uint32_t value, uint8_t out[5]) {
  out[0] = static_cast<uint8_t>(reg);
  out[1] = static_cast<uint8_t>(value << 4 | ((reg >> 8) & 0xF));
  out[2] = static_cast<uint8_t>(value >> 4);
  out[3] = static_cast<uint8_t>(value >> 12);
  out[4] = static_cast<uint8_t>(value >> 20);
}

namespace {

// No trailer after a frame, white balance and colour matrix in the host's
// pipeline, the legacy start.
constexpr UsbModelConsts kCcdBoardUsb = [] {
  UsbModelConsts c;
  c.trailerBytes = 0;
  c.ispStages = ispstage::kWb | ispstage::kMatrix;
  c.legacyStart = true;
  return c;
}();

// The endpoint every CCD board sends its frames on.
constexpr uint8_t kFrameEndpoint = 2;

uint32_t WholeLineBlockSize(uint32_t blockSize, uint32_t lineBytes) {
  if (!lineBytes) return blockSize;
  return std::max(lineBytes, blockSize / lineBytes * lineBytes);
}

size_t RoomOf(const FrontBuffer& frame) {
  return frame.size - std::min<size_t>(frame.size, static_cast<size_t>(frame.data - frame.buffer));
}

// The CCD board, one implementation for every CCD-board model: the front
// end's two write forms, the frame gate and the placing of per-sample,
// interlaced or moded frames are its channel and frame read, which the
// board's description only parametrises.
class CcdBoardImpl final : public CcdBoard {
 public:
  CcdBoardImpl(CUsb& usb, const CcdBoardDesc& d) : usb_(usb), d_(d), fiveByte_(d.afeForm == CcdAfeForm::kAlternate) {
    usb_.endpoint = kFrameEndpoint;
    if (d_.frame != CcdFrame::kFields) return;
    // A block holds whole lines (two bytes a sample where the model has them)
    // whatever size was asked for.
    const uint32_t whole = WholeLineBlockSize(usb_.blockSize, d_.lineBytes * (d_.wideLines ? 2u : 1u));
    if (whole != usb_.blockSize) {
      LOG_DEBUG("%s: usbblocksize = %u, whole lines = %u", "ctor", usb_.blockSize, whole);
      usb_.blockSize = whole;
    }
  }

  CameraSide& Camera() override { return *camera_; }
  void Attach(CameraSide& camera) override { camera_ = &camera; }

  HRESULT Write(uint16_t reg, uint32_t value) override {
    return usb_.SendWrite(0x0D, static_cast<uint16_t>(value), reg, false);
  }
  HRESULT WriteTable(const uint32_t* t, uint32_t words) override {
    std::vector<uint16_t> pairs(t, t + words);
    return WriteFpgaTable(pairs.data(), static_cast<uint16_t>(pairs.size()));
  }
  HRESULT WriteFpgaTable(const uint16_t* t, uint16_t n) override {
    return WalkRegTable(
        t, n, [this](uint16_t r, uint16_t v) { return Write(r, v); }, host::SleepMs);
  }
  HRESULT Read(uint16_t, uint32_t*) override { return E_NOTIMPL; }
  HRESULT PollChip(const ChipPoll32&, uint32_t, const char*) override { return E_NOTIMPL; }

  HRESULT WriteAfe(uint16_t reg, uint32_t value) override {
    if (fiveByte_) return WriteAfeFiveByte(reg, value);
    const VenReqSetup s{kOut, 0x08, static_cast<uint16_t>(value >> 8),
                        static_cast<uint16_t>(reg << 8 | (value & 0xFF))};
    return usb_.VenReq(Masked(s, usb_.maskWord), nullptr, 0, nullptr, true);
  }
  HRESULT WriteAfeFiveByte(uint16_t reg, uint32_t value) override {
    uint8_t data[5];
    AfeV2Bytes(reg, value, data);
    for (uint8_t& b : data) b = MaskByte(b, usb_.maskWord);
    return usb_.VenReq({kOut, 0x08, 0, 0}, data, 5, nullptr, true);
  }
  bool FiveByteForm() const override { return fiveByte_; }
  HRESULT FifoReset() override { return usb_.bFifoReset(); }
  HRESULT LegacyStep(uint8_t step) override { return usb_.bLegacyInit(step); }

  HRESULT Open() override {
    const HRESULT hr = usb_.bOpenUSB(d_.legacyOpenSteps, d_.selectInterface);
    const bool asked = d_.afeForm == CcdAfeForm::kAsked || d_.afeForm == CcdAfeForm::kAskedForm;
    if (hr < 0 || !asked) return hr;
    // The board tells its front end's form (and on some boards the sensor's
    // mosaic with it); a failed query leaves the setup-field form.
    uint8_t byte = 0;
    if (usb_.VenReq({kIn, 0x10, 0, 0}, &byte, 1, nullptr, true) < 0) byte = 0;
    fiveByte_ = byte == 1;
    if (d_.afeForm == CcdAfeForm::kAsked && camera_) camera_->UseMosaic(d_.askedMosaic[fiveByte_ ? 1 : 0]);
    return 0;
  }
  const UsbModelConsts& Consts() const override { return kCcdBoardUsb; }
  bool Usb3(uint64_t) const override { return false; }

  HRESULT Trigger(uint16_t count) override {
    if (d_.trigger == CcdTrigger::kNone) return E_NOTIMPL;
    const HRESULT hr = Write(d_.gate, 0);
    if (hr < 0) return hr;
    host::SleepMs(10);
    if (count == 0 && d_.trigger == CcdTrigger::kGateOrHold) return 0;
    const HRESULT opened = Write(d_.gate, count);
    return d_.trigger == CcdTrigger::kGateOrHold && opened >= 0 ? 0 : opened;
  }
  void SwitchTrigger(uint8_t mode) override {
    if (d_.trigger == CcdTrigger::kNone) return;
    Trigger(mode ? 0 : ccdreg::kGateOpen);
    host::SleepMs(20);
    usb_.bFifoReset();
    host::SleepMs(30);
  }
  // The sensor switches the width itself (its timing follows it).
  HRESULT SetHighBitDepth(bool) override { return S_OK; }
  HRESULT SetRealtime(bool) override { return S_OK; }
  // The window is cut in software; a colour mosaic keeps its phase.
  void NormalizeRoi(RECT* rect, uint64_t flags) override { NormalizeRoiEven(rect, flags); }
  HRESULT GetFpgaVersion(uint16_t*) override { return E_NOTIMPL; }
  HRESULT GetTemperature(int16_t*) override { return E_NOTIMPL; }
  HRESULT SetTEC(int32_t) override { return E_NOTIMPL; }
  HRESULT SetTECTarget(int32_t) override { return E_NOTIMPL; }
  HRESULT SetFan(int32_t) override { return E_NOTIMPL; }
  HRESULT GetTecVoltage(uint32_t*) override { return E_NOTIMPL; }

  bool ReadFrame(uint32_t expoMax, FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort,
                 int* got) override {
    if (d_.twoModes)
      *got = ReadModeFrame(d_.modes[width == d_.modes[0].width ? 0 : 1], expoMax, frame, abort);
    else
      *got = ReadCcdFrame(expoMax, frame, width, height, abort);
    return true;
  }

  // A block of the length expected of it is placed (the copy reads only the
  // bytes received and writes only inside the frame); a block of another
  // length starts the fields again from the first row, so that a frame read
  // again has its lines in the same rows.
  bool GrabPacket(GrabPlan& plan, uint32_t slot, void* context, bool* kept) override {
    if (d_.frame != CcdFrame::kFields || !context) return false;
    auto& fields = *static_cast<FieldAssembly*>(context);
    const uint32_t k = plan.done.load() + 1;
    const uint32_t expected = FieldBlockLength(fields, k), n = plan.read[slot];
    if (n != expected) {
      LOG_ERROR("%s: bad, read = %u, length = %u, return = %u", "OnGrabPacket", n, expected, 0u);
      RestartFieldAssembly(fields);
      *kept = false;
      return true;
    }
    PlaceFieldBytes(fields, usb_.requestBuffer[slot], FieldBlockPlaced(fields, k), plan.frame);
    plan.done.fetch_add(1);
    *kept = true;
    return true;
  }

 private:
  int ReadCcdFrame(uint32_t expoMax, FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) {
    if (!frame || !frame->data || !frame->buffer || frame->data < frame->buffer) return -1;
    frame->trailerBytes = 0;
    if (d_.frame == CcdFrame::kFields) return ReadFields(expoMax, frame, width, height, abort);
    const uint32_t sampleBytes = SampleBits(frame->pixelFormat) > 8 ? 2 : 1;
    uint64_t bytes = 0;
    switch (d_.frame) {
      case CcdFrame::kPerSample:
        bytes = uint64_t{width} * height * sampleBytes;
        break;
      case CcdFrame::kFixed:
      case CcdFrame::kFields:  // read above
        bytes = uint64_t{d_.frameBytes} * sampleBytes;
        break;
    }
    const size_t room = RoomOf(*frame);
    if (bytes == 0 || bytes > room || !usb_.blockSize) {
      LOG_ERROR("%s: framesize = %llu, room = %zu", "ReadFrame", static_cast<unsigned long long>(bytes), room);
      return -1;
    }
    const uint32_t timeout = UsbFrameTimeoutMs(usb_, expoMax);
    return usb_.UsbGrabFrame(frame->data, abort, static_cast<uint32_t>(bytes), timeout, 0, nullptr);
  }

  // The fields of one frame placed block by block into the rows of the frame
  // record, no further than its room (a record too small for the image asked
  // for is refused).
  int ReadFields(uint32_t expoMax, FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) {
    const uint32_t sampleBytes = SampleBits(frame->pixelFormat) > 8 ? 2 : 1;
    const uint32_t rowBytes = d_.lineBytes * sampleBytes;
    const size_t room = RoomOf(*frame);
    const uint64_t image = uint64_t{width} * height * sampleBytes;
    if (!rowBytes || !usb_.blockSize || image == 0 || image > room) {
      LOG_ERROR("%s: framesize = %llu, room = %zu", "ReadFrame", static_cast<unsigned long long>(image), room);
      return -1;
    }
    FieldAssembly fields = StartFieldAssembly(d_.fields, rowBytes, usb_.blockSize, room);
    // Some boards count a frame's blocks from the window asked for.
    if (d_.blocksFromWindow && !fields.fieldEndsRead)
      fields.blocksPerRead = static_cast<uint32_t>(uint64_t{width} * height / usb_.blockSize + 1);
    const uint32_t timeout = UsbFrameTimeoutMs(usb_, expoMax);
    return usb_.UsbGrabFrame(frame->data, abort, 0, timeout, FieldFrameBlocks(fields), &fields);
  }

  // The transfer of sensor mode `m`, compacted to its image rows where the
  // image is every n-th row of it; a frame buffer too small for the transfer
  // reads it into the board's own buffer and takes the rows from there.
  int ReadModeFrame(const CcdModeFrame& m, uint32_t expoMax, FrontBuffer* frame, Event* abort) {
    if (!frame || !frame->data || !frame->buffer || frame->data < frame->buffer) return -1;
    frame->trailerBytes = 0;
    const uint32_t bytes = uint32_t{m.width} * m.transferRows;
    const uint32_t image = uint32_t{m.width} * m.height;
    const size_t room = RoomOf(*frame);
    const bool compact = m.rowStep > 1 || m.firstRow;
    if (room < image || (room < bytes && !compact)) {
      LOG_ERROR("%s: framesize = %u, room = %zu", "ReadFrame", bytes, room);
      return -1;
    }
    const uint32_t timeout = UsbFrameTimeoutMs(usb_, expoMax);
    uint8_t* target = frame->data;
    if (room < bytes) {
      transfer_.resize(bytes);
      target = transfer_.data();
    }
    const int hr = usb_.UsbGrabFrame(target, abort, bytes, timeout, 0, nullptr);
    if (hr != 1 || !compact) return hr;
    // Row i comes from a later row of the transfer, so rows move in rising order.
    for (uint32_t i = 0; i < m.height; ++i)
      std::memmove(frame->data + size_t{m.width} * i, target + (size_t{m.firstRow} + size_t{m.rowStep} * i) * m.width,
                   m.width);
    return hr;
  }

  CUsb& usb_;
  const CcdBoardDesc d_;
  bool fiveByte_;
  CameraSide* camera_ = nullptr;
  std::vector<uint8_t> transfer_;  // the grab thread's, where the frame buffer is too small
};

}  // namespace

std::unique_ptr<CcdBoard> NewCcdBoard(CUsb& usb, const CcdBoardDesc& desc) {
  return std::make_unique<CcdBoardImpl>(usb, desc);
}

}  // namespace vantrel
