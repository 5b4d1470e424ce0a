#include "camera/v4l2/uvc_xu.h"

#include <linux/usb/video.h>
#include <linux/uvcvideo.h>
#include <sys/ioctl.h>

#include <cstring>

#include "host/video_device.h"

namespace {
// No control of these units is longer; a longer reported length is refused.
constexpr uint16_t kMaxControlLength = 64;

// Integer scaling of a device-reported size, guarded against a zero divisor.
int scaled(int v, int num, int den) { return den ? int(int64_t(v) * num / den) : 0; }
}  // namespace

void OXSCMOSXUV4L2::findXuNodes(VideoDevice* device, const uint8_t* units, int count) {
  m_device = device;
  m_node1 = count > 0 ? units[0] : -1;
  m_node2 = count > 1 ? units[1] : -1;
}

void OXSCMOSXUV4L2::setGeometry(int width, int height, int maxWidth, int maxHeight, const int16_t rect[4]) {
  m_width = width;
  m_height = height;
  m_maxWidth = maxWidth;
  m_maxHeight = maxHeight;
  std::memcpy(m_rect, rect, sizeof m_rect);
}

// One request. The control's length comes from the device first: a read
// copies no more than the caller's buffer holds and reports the device's
// length, a write sends the caller's bytes zero-filled to that length.
HRESULT OXSCMOSXUV4L2::query(int node, uint8_t selector, bool set, void* data, uint16_t size, uint16_t* got) {
  if (got) *got = 0;
  if (!m_device || node < 0 || !data) return NX_E_FAIL;
  uint8_t lengthBytes[2] = {};
  uvc_xu_control_query q{uint8_t(node), selector, UVC_GET_LEN, 2, lengthBytes};
  int error = 0;
  if (m_device->ioctl(UVCIOC_CTRL_QUERY, &q, &error) != 0) return NX_E_FAIL;
  const uint16_t length = uint16_t(lengthBytes[0] | (lengthBytes[1] << 8));
  if (length == 0 || length > kMaxControlLength) return NX_E_FAIL;
  uint8_t buffer[kMaxControlLength] = {};
  const uint16_t n = size < length ? size : length;
  if (set) std::memcpy(buffer, data, n);
  // clang-format off
  q = uvc_xu_control_query{uint8_t(node), selector, uint8_t(set ? UVC_SET_CUR : UVC_GET_CUR), length,
                           buffer};
  // clang-format on
  if (m_device->ioctl(UVCIOC_CTRL_QUERY, &q, &error) != 0) return NX_E_FAIL;
  if (!set) std::memcpy(data, buffer, n);
  if (got) *got = length;
  return NX_S_OK;
}

HRESULT OXSCMOSXUV4L2::getBlock(void* data, uint16_t size) { return getItem(13, data, size); }
HRESULT OXSCMOSXUV4L2::setBlock(const void* data, uint16_t size) { return setItem(13, data, size); }

void OXSCMOSXUV4L2::sendRect() {
  int16_t r[4];
  r[0] = int16_t(scaled(m_rect[0], m_maxWidth, m_width));
  r[1] = int16_t(scaled(m_rect[1], m_maxHeight, m_height));
  r[2] = int16_t(scaled(m_rect[2] - m_rect[0], m_maxWidth, m_width));
  r[3] = int16_t(scaled(m_rect[3] - m_rect[1], m_maxHeight, m_height));
  setItem(8, r, sizeof r);
}

HRESULT OXSCMOSXUV4L2::setValue(int item, int value) {
  setModelValue(item, value);
  switch (item) {
    case kItemAutoExposure: {
      const uint8_t on = value != 0;
      return setItem(6, &on, 1);
    }
    case kItemExposureTarget: {
      const uint16_t v = uint16_t(value);
      return setItem(7, &v, 2);
    }
    case kItemAeLeft:
    case kItemAeRight:
      if (value >= 0 && value <= m_width) m_rect[item == kItemAeLeft ? 0 : 2] = int16_t(value);
      return NX_S_OK;
    case kItemAeTop:
      if (value >= 0 && value <= m_height) m_rect[1] = int16_t(value);
      return NX_S_OK;
    case kItemAeBottom:
      if (value < 0 || value > m_height) return NX_S_OK;
      m_rect[3] = int16_t(value);
      sendRect();
      return NX_S_OK;
    case kItemWbMode:
      if (value == 3) {
        const int16_t gains[3] = {128, 64, 128};
        return setItem(10, gains, sizeof gains);
      } else {
        const uint8_t mode = uint8_t(value);
        return setItem(9, &mode, 1);
      }
    case kItemWbRed:
    case kItemWbGreen:
    case kItemWbBlue: {
      int16_t gains[3] = {};
      getItem(10, gains, sizeof gains);
      gains[item - kItemWbRed] = int16_t(value);
      return setItem(10, gains, sizeof gains);
    }
    default:
      return NX_S_OK;
  }
}

void OXSCMOSXUV4L2::getValue(int item, int* out) {
  if (!out) return;
  getModelValue(item, out);
  switch (item) {
    case kItemAutoExposure: {
      uint8_t v = 0;
      *out = 0;
      getItem(6, &v, 1);
      *out = v;
      break;
    }
    case kItemExposureTarget: {
      uint16_t v = 0;
      getItem(7, &v, 2);
      *out = v;
      break;
    }
    case kItemAeLeft:
    case kItemAeTop:
    case kItemAeRight:
    case kItemAeBottom: {
      int16_t r[4] = {};
      getItem(8, r, sizeof r);
      const int16_t left = int16_t(scaled(r[0], m_width, m_maxWidth));
      const int16_t top = int16_t(scaled(r[1], m_height, m_maxHeight));
      const int16_t right = int16_t(left + scaled(r[2], m_width, m_maxWidth));
      const int16_t bottom = int16_t(top + scaled(r[3], m_height, m_maxHeight));
      const int16_t values[4] = {left, top, right, bottom};
      *out = values[item - kItemAeLeft];
      break;
    }
    case kItemWbMode: {
      uint16_t v = 0;
      getItem(9, &v, 1);
      if (v < 2) *out = v;
      break;
    }
    case kItemWbRed:
    case kItemWbGreen:
    case kItemWbBlue: {
      int16_t gains[3] = {};
      getItem(10, gains, sizeof gains);
      *out = gains[item - kItemWbRed];
      break;
    }
    default:
      break;
  }
}

HRESULT OXSCMOSXUV4L2::getRange(int item, int* min, int* max, int* def) {
  const HRESULT hr = getModelRange(item, min, max, def);
  auto put = [&](int a, int b, int c) {
    if (min) *min = a;
    if (max) *max = b;
    if (def) *def = c;
  };
  if (item == kItemExposureTarget) put(16, 208, 48);
  if (item == kItemWbRed || item == kItemWbBlue) put(0, 255, 128);
  if (item == kItemWbGreen) put(0, 255, 64);
  return hr;
}

HRESULT OXSCMOSXUV4L2::selectRegister(uint8_t selector, int address) {
  const uint16_t a = uint16_t(address);
  return query(m_node2, selector, true, const_cast<uint16_t*>(&a), 2, nullptr);
}

HRESULT OXSCMOSXUV4L2::readReg8(int address, void* out) {
  selectRegister(2, address);
  uint8_t v = 0;
  uint16_t got = 0;
  query(m_node2, 3, false, &v, 1, &got);
  if (got != 1) return NX_E_INVALIDARG;
  if (out) std::memcpy(out, &v, 1);
  return NX_S_OK;
}

HRESULT OXSCMOSXUV4L2::readReg16(int address, void* out) {
  selectRegister(4, address);
  uint16_t v = 0;
  uint16_t got = 0;
  query(m_node2, 5, false, &v, 2, &got);
  if (got != 2) return NX_E_INVALIDARG;
  if (out) std::memcpy(out, &v, 2);
  return NX_S_OK;
}

HRESULT OXSCMOSXUV4L2::writeReg8(int address, int value) {
  selectRegister(2, address);
  uint8_t v = uint8_t(value);
  return query(m_node2, 3, true, &v, 1, nullptr);
}

HRESULT OXSCMOSXUV4L2::writeReg16(int address, int value) {
  selectRegister(4, address);
  uint16_t v = uint16_t(value);
  return query(m_node2, 5, true, &v, 2, nullptr);
}
