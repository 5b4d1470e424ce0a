// Programming the board's flash FPGA through the USB controller, which
// bridges four vendor requests to the FPGA's programming port: 0x35 enters
// and leaves programming mode, 0x31 shifts an instruction with its data,
// 0x32 reads the bits an instruction returned, 0x34 steps the port.
#include <chrono>
#include <cstring>
#include <thread>

#include "base/trace.h"
#include "usb/cusb.h"
#include "usb/fpga_file.h"

namespace vantrel {
namespace {

// Error codes of the programmer (internal; only E_FAIL leaves).
enum : uint8_t {
  kOk = 0,
  kFrameStatus = 2,
  kIdentityMismatch = 6,
  kPortError = 7,
  kAction3Failed = 8,
  kAction45Failed = 10,
  kAction6Failed = 18,
  kUnlockFailed = 19,
  kAction7Refused = 20,
  kEnableRefused = 25,
  kFileRefused = 100,
  kBadAction = 151,
};

constexpr uint32_t kBufferBytes = 16;
constexpr uint32_t kIdentityManufacturer = 0x1CF;
constexpr uint32_t kIdentityFamily = 0x0F8101CF;

bool PortError(uint8_t status) { return status == 0x99 || (status & 0x0C) != 0; }

class Programmer {
 public:
  Programmer(CUsb& usb, const FpgaFile& file, ProgressCallback progress, void* context)
      : usb_(usb), file_(file), progress_(progress), context_(context) {}

  bool ReadIdentity() {
    uint8_t id[4] = {};
    if (!Query(0x0F, nullptr, 0, id, 32)) return false;
    identity_ = uint32_t{id[0]} | uint32_t{id[1]} << 8 | uint32_t{id[2]} << 16 | uint32_t{id[3]} << 24;
    return (identity_ & 0xFFF) == kIdentityManufacturer && (identity_ & 0x0FFF0FFF) == kIdentityFamily;
  }

  void Run(int action) {
    if (error_ != kOk || action < 1 || action > 7) return Fail(kBadAction);
    if ((identity_ & file_.U32(kFpgaMaskAt)) != (file_.U32(kFpgaIdentityAt) & file_.U32(kFpgaMaskAt)))
      return Fail(kIdentityMismatch);
    if (action <= 2) return;  // checks only
    performed_ = true;
    if (!Enable()) return;
    if (action <= 6) return Frames(action);
    Verify();
  }

  void Finish() {
    if (enabled_) {
      Send(0x0C, nullptr, 0);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    Send(0x23, nullptr, 0);
    Send(0x23, nullptr, 0);
  }

  // Whether every frame the action sends starts inside the file.
  bool FramesInFile(int action) const {
    if (action < 3 || action > 6) return true;
    const Range r = RangeOf(action);
    uint32_t frames = 0, counts = 0;
    if (!file_.Block(r.block, &frames) || !file_.Block(5, &counts)) return true;  // fails as the action runs
    uint64_t total = 0;
    for (uint32_t c = r.first; c <= r.last && c != 0; ++c) total += file_.ComponentFrames(counts, c);
    return total == 0 || frames + (total - 1) * kBufferBytes < file_.Size();
  }

  bool Succeeded() const { return error_ == kOk && performed_; }
  uint8_t Error() const { return error_; }

 private:
  void Fail(uint8_t code) {
    if (error_ == kOk) error_ = code;
  }

  // One step of the port with its status byte.
  bool Step(uint16_t value) {
    uint8_t status = 0;
    if (usb_.VenReq({kIn, 0x34, value, 0}, &status, 1, nullptr, false) < 0 || PortError(status)) {
      Fail(kPortError);
      return false;
    }
    return true;
  }

  // An instruction with `bits` data bits (whole bytes).
  bool Send(uint8_t instruction, const uint8_t* data, uint32_t bits) {
    uint8_t out[1 + kBufferBytes] = {instruction};
    if (data) std::memcpy(out + 1, data, bits / 8);
    if (!Step(1)) return false;
    if (usb_.VenReq({kOut, 0x31, 0, 0}, out, (bits + 8) / 8, nullptr, false) < 0) {
      Fail(kPortError);
      return false;
    }
    return true;
  }

  // An instruction, then `readBits` bits read back into `in`.
  bool Query(uint8_t instruction, const uint8_t* data, uint32_t bits, uint8_t* in, uint32_t readBits) {
    uint8_t reply[1 + kBufferBytes] = {};
    if (!Send(instruction, data, bits) || !Step(3)) return false;
    if (usb_.VenReq({kIn, 0x32, 1, 0}, reply, (readBits + 8) / 8, nullptr, false) < 0 || PortError(reply[0])) {
      Fail(kPortError);
      return false;
    }
    std::memcpy(in, reply + 1, readBits / 8);
    return true;
  }

  bool SecurityQuery() {
    const uint8_t zeros[kBufferBytes] = {};
    return Send(0xB8, nullptr, 0) && Query(0xF2, zeros, 128, security_, 128);
  }

  // Unlocks with the 32 bytes of `block` and the unlock instruction.
  bool Unlock(uint8_t block, uint8_t instruction) {
    uint32_t at = 0;
    if (!file_.Block(block, &at)) return true;  // the file has none
    uint8_t key[2 * kBufferBytes] = {};
    file_.Read(at, key, sizeof key);
    uint8_t answer = 0;
    if (!Send(0xEB, key, 128) || !Send(0xEC, key + kBufferBytes, 128) || !Query(instruction, nullptr, 0, &answer, 8) ||
        (answer & 3) != 1) {
      error_ = kUnlockFailed;
      return false;
    }
    return true;
  }

  bool Enable() {
    if (!SecurityQuery()) return false;
    if ((security_[7] & 0x02) && !Unlock(6, 0xA8)) return false;
    if ((security_[7] & 0x04) && !Unlock(7, 0xAA)) return false;
    enabled_ = true;
    const uint8_t request[4] = {0x01, 0x00, 0x00, 0x29};
    uint8_t answer[4] = {};
    if (!Query(0x0B, request, 32, answer, 32)) return false;
    if (answer[0] & 1) {
      Fail(kEnableRefused);
      return false;
    }
    return true;
  }

  // The components an action programs, from which block, and its failure code.
  struct Range {
    uint32_t first, last;
    uint8_t block, failure;
  };
  Range RangeOf(int action) const {
    if (action == 3) {
      const uint32_t last = file_.U16(kFpgaLastComponentAt);
      return {last - file_.U16(kFpgaAction3CountAt) + 1, last, 9, kAction3Failed};
    }
    return {1, file_.U16(kFpgaComponentsAt), 8, action == 6 ? kAction6Failed : kAction45Failed};
  }

  void Frames(int action) {
    static constexpr uint8_t kMode[7] = {0, 0, 1, 1, 2, 0, 0};
    const uint8_t mode = kMode[action - 1];
    if (!Send(0xAE, &mode, 8)) return;
    const Range r = RangeOf(action);
    const uint8_t failure = r.failure;
    uint32_t frames = 0, counts = 0;
    if (!file_.Block(r.block, &frames) || !file_.Block(5, &counts)) return Fail(failure);
    uint64_t bit = 0;
    for (uint32_t c = r.first; c <= r.last && c != 0 && error_ == kOk; ++c) {
      const uint32_t count = file_.ComponentFrames(counts, c);
      for (uint32_t f = 1; f <= count; ++f) {
        Report(static_cast<uint32_t>(uint64_t{f} * 99 / count));
        uint8_t data[kBufferBytes] = {};
        const uint64_t at = frames + bit / 8;
        if (at >= file_.Size()) return Fail(failure);  // the file ends before its frames do
        file_.Read(static_cast<uint32_t>(at), data, kBufferBytes);
        bit += 128;
        if (Send(0xEE, data, 128)) continue;
        uint8_t status[8] = {};
        error_ = kOk;  // the port error leads to the frame status
        Query(0xD8, nullptr, 0, status, 64);
        Fail(status[0] & 0x04 ? kFrameStatus : kPortError);
        break;
      }
    }
    if (error_ != kOk) error_ = failure;
  }

  void Verify() {
    if (!SecurityQuery()) return;
    if (security_[1] & 0x04) return Fail(kAction7Refused);
    const uint8_t request[2] = {0x01, 0x00};
    uint8_t answer[2] = {};
    if (!Query(0xBC, request, 16, answer, 16)) return;
    if (answer[1] == 0x40) Fail(kAction7Refused);
  }

  void Report(uint32_t percent) {
    if (percent == lastPercent_) return;
    lastPercent_ = percent;
    if (progress_) progress_(static_cast<int32_t>(percent), context_);
  }

  CUsb& usb_;
  const FpgaFile& file_;
  ProgressCallback progress_;
  void* context_;
  uint32_t identity_ = 0;
  uint8_t security_[kBufferBytes] = {};
  uint8_t error_ = kOk;
  bool enabled_ = false;
  bool performed_ = false;
  uint32_t lastPercent_ = ~0u;
};

}  // namespace

HRESULT CUsb::bWriteFirmwareImage(int action, const uint8_t* file, uint32_t length, ProgressCallback progress,
                                  void* context) {
  FpgaFile image;
  if (!image.Open(file, length)) {
    LOG_ERROR("%s: file refused, length = %u", "bWriteFirmwareImage", length);
    return E_FAIL;
  }
  Programmer programmer(*this, image, progress, context);
  if (!programmer.FramesInFile(action)) {
    LOG_ERROR("%s: frames beyond the file, length = %u", "bWriteFirmwareImage", length);
    return E_FAIL;
  }
  const HRESULT entered = VenReq({kOut, 0x35, 0, 1}, nullptr, 0, nullptr, false);
  if (entered < 0) return entered;
  if (programmer.ReadIdentity()) {
    programmer.Run(action);
    programmer.Finish();
  }
  VenReq({kOut, 0x35, 0, 0}, nullptr, 0, nullptr, false);
  LOG_DEBUG("%s: action = %d, err = %u", "bWriteFirmwareImage", action, programmer.Error());
  return programmer.Succeeded() ? 0 : E_FAIL;
}

}  // namespace vantrel
