#include "imagepro/dark_field.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

OxDfc::~OxDfc() {
  std::free(m_dark);
  std::free(m_sums);
}

bool OxDfc::start(int width, int height, int frames, Callback callback, OxCamera* camera) {
  m_callback = callback;
  m_camera = camera;
  if (m_sums) {
    finish();
    return false;
  }
  if (width <= 0 || height <= 0 || frames <= 0) return false;
  // A dark frame of another size than the frames would be read past its end.
  if ((width != m_width || height != m_height) && m_dark) {
    std::free(m_dark);
    m_dark = nullptr;
    m_hot.clear();
  }
  m_width = width;
  m_height = height;
  m_sums = static_cast<uint16_t*>(std::calloc(size_t(width) * height * 3, sizeof(uint16_t)));
  if (!m_sums) return false;
  m_wanted = std::min(frames, kMaxFrames);
  m_accumulated = 0;
  return true;
}

bool OxDfc::accumulate(const uint8_t* frame) {
  if (!m_sums) return true;
  if (!frame) return false;
  const int stride = rowBytes(), row = m_width * 3;
  for (int y = 0; y < m_height; ++y) {
    const uint8_t* in = frame + size_t(y) * stride;
    uint16_t* sums = m_sums + size_t(y) * row;
    for (int i = 0; i < row; ++i) sums[i] = uint16_t(sums[i] + in[i]);
  }
  ++m_accumulated;
  if (m_accumulated < m_wanted) {
    if (m_callback) m_callback(m_camera, m_accumulated, uint32_t(m_wanted), nullptr);
  } else {
    finish();
  }
  return false;
}

void OxDfc::finish() {
  if (m_accumulated > 0 && m_sums) {
    const size_t bytes = size_t(m_width) * m_height * 3;
    if (!m_dark) m_dark = static_cast<uint8_t*>(std::malloc(bytes));
    if (m_dark) {
      for (size_t i = 0; i < bytes; ++i) m_dark[i] = uint8_t(m_sums[i] / m_accumulated);
      detectHotPixels();
    }
  }
  std::free(m_sums);
  m_sums = nullptr;
  m_accumulated = 0;
  m_wanted = 0;
  if (m_dark && m_callback) m_callback(m_camera, uint32_t(m_width), uint32_t(m_height), m_dark);
}

void OxDfc::setDarkFrame(uint8_t* buffer) {
  std::free(m_dark);
  m_dark = buffer;
  if (m_dark) detectHotPixels();
}

// Hot pixels stand well above a dark frame's mean luminance; a frame that is
// too bright on the whole was not taken dark and marks none.
void OxDfc::detectHotPixels() {
  m_hot.clear();
  if (!m_dark || m_width <= 0 || m_height <= 0) return;
  const auto luma = [this](int x, int y) {
    const uint8_t* p = m_dark + (size_t(y) * m_width + x) * 3;
    return int(p[2] * 0.299) + int(p[1] * 0.587) + int(p[0] * 0.114);
  };
  int64_t sum = 0;
  for (int y = 1; y < m_height - 1; ++y)
    for (int x = 1; x < m_width - 1; ++x) sum += luma(x, y);
  const int64_t mean = sum / (int64_t(m_width) * m_height);
  if (mean > 64) return;
  for (int y = 1; y < m_height - 1; ++y)
    for (int x = 1; x < m_width - 1; ++x)
      if (luma(x, y) > mean + 16) {
        m_hot.push_back(x);
        m_hot.push_back(y);
      }
}

void OxDfc::correct(uint8_t* frame) const {
  if (frame && m_dark && enabled && !m_sums) subtract(frame);
}

void OxDfc::subtract(uint8_t* frame) const {
  const int stride = rowBytes(), row = m_width * 3;
  for (int y = 0; y < m_height; ++y) {
    uint8_t* out = frame + size_t(y) * stride;
    const uint8_t* dark = m_dark + size_t(y) * row;
    for (int i = 0; i < row; ++i) out[i] = out[i] >= dark[i] ? uint8_t(out[i] - dark[i]) : 0;
  }
  for (size_t k = 0; k + 1 < m_hot.size(); k += 2) {
    const int x = m_hot[k], y = m_hot[k + 1];
    uint8_t* p = frame + size_t(y) * stride + size_t(x) * 3;
    for (int c = 0; c < 3; ++c) p[c] = uint8_t((p[c - stride] + p[c + stride] + p[c - 3] + p[c + 3]) >> 2);
  }
}
