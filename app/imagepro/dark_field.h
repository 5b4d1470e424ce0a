#pragma once
// The application's own dark-field correction for camera-library cameras:
// live frames taken with the lens covered are averaged into a dark frame,
// its hot pixels found, and afterwards the dark frame is subtracted from
// every live frame and the hot pixels repaired from their neighbours.
// Frames are 24-bit, bottom-up, blue-green-red, rows padded to 4 bytes.

#include <cstdint>
#include <vector>

class OxCamera;

class OxDfc {
 public:
  // (camera, done, wanted, null) while accumulating; (camera, width, height,
  // dark frame) when a dark frame is ready.
  using Callback = void (*)(OxCamera* camera, uint32_t a, uint32_t b, const uint8_t* data);
  // The sums are 16 bits wide: more frames than this would overflow them.
  static constexpr int kMaxFrames = 257;

  OxDfc() = default;
  virtual ~OxDfc();
  OxDfc(const OxDfc&) = delete;
  OxDfc& operator=(const OxDfc&) = delete;

  // True when a new accumulation began; a running one is finished at once
  // (and false returned).
  bool start(int width, int height, int frames, Callback callback, OxCamera* camera);
  // True when no accumulation runs (the frame may then be corrected).
  bool accumulate(const uint8_t* frame);
  void correct(uint8_t* frame) const;
  // Takes a malloc'ed width x height x 3 buffer.
  void setDarkFrame(uint8_t* buffer);
  bool hasDarkFrame() const { return m_dark != nullptr; }
  bool isAccumulating() const { return m_sums != nullptr; }
  const std::vector<int32_t>& hotPixels() const { return m_hot; }
  const uint8_t* darkFrame() const { return m_dark; }

  bool enabled = false;

 private:
  void finish();
  void detectHotPixels();
  void subtract(uint8_t* frame) const;
  int rowBytes() const { return (m_width * 3 + 3) & ~3; }

  int m_wanted = 0;
  OxCamera* m_camera = nullptr;
  int m_width = 0;
  int m_height = 0;
  uint16_t m_accumulated = 0;
  uint16_t* m_sums = nullptr;
  uint8_t* m_dark = nullptr;
  Callback m_callback = nullptr;
  std::vector<int32_t> m_hot;
};
