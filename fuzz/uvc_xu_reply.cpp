// What a video-class camera's extension units answer: the length of each
// control (any value, zero and past the largest control included), the
// control's bytes, and failed queries, for every item and sensor register
// of the generic unit and of each camera model's class. A read never takes
// more than its buffer holds nor gives its caller more than the device sent.
//
// Input: a byte picking the model (or none) and the units present, then the
// device's answers, taken in query order; once used up every query fails.
#include <fuzzer/FuzzedDataProvider.h>
#include <linux/usb/video.h>
#include <linux/uvcvideo.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>

#include <QString>

#include "camera/v4l2/uvc_xu.h"
#include "camera/v4l2/xu_models.h"
#include "host/video_device.h"

namespace {

class Device final : public VideoDevice {
 public:
  explicit Device(FuzzedDataProvider& in) : in_(in) {}
  int ioctl(unsigned long request, void* argument, int* error) override {
    if (request != UVCIOC_CTRL_QUERY || !argument) __builtin_trap();
    auto* q = static_cast<uvc_xu_control_query*>(argument);
    if (in_.remaining_bytes() == 0 || in_.ConsumeIntegral<uint8_t>() >= 240) {
      if (error) *error = 5;
      return -1;
    }
    if (q->query == UVC_GET_LEN) {
      if (q->size != 2) __builtin_trap();
      const uint16_t length = in_.ConsumeIntegral<uint16_t>();
      q->data[0] = uint8_t(length);
      q->data[1] = uint8_t(length >> 8);
      return 0;
    }
    // The driver moves exactly the control's length, which the query names.
    if (q->query == UVC_GET_CUR)
      for (uint16_t i = 0; i < q->size; ++i) q->data[i] = in_.ConsumeIntegral<uint8_t>();
    else
      for (uint16_t i = 0; i < q->size; ++i) sink_ ^= q->data[i];
    return 0;
  }
  void* mmap(size_t, off_t) override { return nullptr; }
  void munmap(void*, size_t) override {}
  int poll(int) override { return -1; }

 private:
  FuzzedDataProvider& in_;
  uint8_t sink_ = 0;
};

constexpr const char* kModels[] = {"vid_0a47&pid_510a", "vid_aa47&pid_510b", "vid_aa47&pid_510c", "vid_0a47&pid_310a",
                                   "vid_aa47&pid_310b", "vid_aa47&pid_210a", "vid_aa47&pid_210b", "vid_aa47&pid_210c",
                                   "vid_aa47&pid_830a", "vid_aa47&pid_830b", "vid_aa47&pid_921b", "vid_aa47&pid_12aa",
                                   "vid_aa47&pid_12ab", "vid_aa47&pid_1301"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const uint8_t pick = in.ConsumeIntegral<uint8_t>();
  const size_t model = pick % (std::size(kModels) + 1);
  std::unique_ptr<OXSCMOSXUV4L2> xu;
  if (model < std::size(kModels)) xu = createXuModel(QString("/dev/v4l/by-id/usb-%1").arg(kModels[model]));
  if (!xu) xu = std::make_unique<OXSCMOSXUV4L2>();
  Device device(in);
  const uint8_t units[2] = {3, 4};
  xu->findXuNodes(&device, units, (pick >> 4) % 3);
  const int16_t rect[4] = {0, 0, 1920, 1080};
  xu->setGeometry(1920, 1080, 3840, 2160, rect);
  for (int item = 0; item < 26 && in.remaining_bytes(); ++item) {
    int min = 0, max = 0, def = 0, value = 0;
    xu->getRange(item, &min, &max, &def);
    xu->getValue(item, &value);
    xu->setValue(item, in.ConsumeIntegral<int>());
    xu->setValue(item, value);
  }
  uint8_t reg8[2] = {0xA5, 0xA5};
  uint16_t reg16[2] = {0xA5A5, 0xA5A5};
  const int address = in.ConsumeIntegral<uint16_t>();
  xu->readReg8(address, reg8);
  xu->readReg16(address, reg16);
  // Nothing beyond the one sample a register read fills.
  if (reg8[1] != 0xA5 || reg16[1] != 0xA5A5) __builtin_trap();
  xu->writeReg8(address, address);
  xu->writeReg16(address, address);
  return 0;
}
