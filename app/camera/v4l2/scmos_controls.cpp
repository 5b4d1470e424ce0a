// The controls of a video-class camera, by how the device is reached:
// - a model with an extension unit takes gain, exposure, its automatic
//   exposure, region and white-balance gains there, the rest as V4L2 controls;
// - a plain device has only V4L2 controls, its exposure handled in whole log2
//   steps of seconds;
// - type-4 firmware misuses two processing-unit controls as a register window
//   (gamma selects a register, hue carries its value);
// - type-5 and type-6 firmware does the same with camera-terminal controls
//   (roll selects, zoom carries the value) and answers a register's range
//   through processing-unit controls. Roll, the digital multiplier and its
//   limit, and the white-balance component have no V4L2 control of their
//   own: they are mapped onto private ids when the device opens.
// The firmware of the windows wants a short pause between the select and the
// access; those pauses are the firmware's timing, not ours.
#include <errno.h>
#include <linux/usb/video.h>
#include <linux/uvcvideo.h>
#include <linux/videodev2.h>

#include <QRect>
#include <QRectF>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstring>
#include <thread>

#include "camera/v4l2/scmos_device.h"

namespace {
using Xu = OXSCMOSXUV4L2;

// Private ids for the window controls V4L2 does not name.
constexpr uint32_t kCidRoll = V4L2_CID_CAMERA_CLASS_BASE + 0x1000;
// The ids below, with kCidRoll, exist on a node once mapWindowControls has registered them; the
// window functions address them through ordinary V4L2 calls.
constexpr uint32_t kCidDigitalMultiplier = V4L2_CID_CAMERA_CLASS_BASE + 0x1001;
constexpr uint32_t kCidDigitalMultiplierLimit = V4L2_CID_CAMERA_CLASS_BASE + 0x1002;
constexpr uint32_t kCidWhiteBalanceComponent = V4L2_CID_CAMERA_CLASS_BASE + 0x1003;

// Entity ids uvcvideo gives the standard units in control mappings.
constexpr uint8_t kCameraTerminal[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
constexpr uint8_t kProcessingUnit[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1};

// V4L2 keeps exposure in units of 100 µs; the plain device form is log2 s.
int unitsToLog2Seconds(int units) {
  // log2 of zero or less has no finite value. One unit, the smallest positive input, gives
  // lround(-13.29) = -13, so -14 sits one step below it.
  if (units <= 0) return -14;
  return int(std::lround(std::log2(units / 10000.0)));
}
// The way back from log2 seconds: -6 gives 156.25, cut to 156 units. Steps shorter than one unit
// are raised to 1, so -14 (0.61) also writes 1 rather than 0.
int log2SecondsToUnits(int v) {
  const double units = std::ldexp(10000.0, v < -30 ? -30 : (v > 20 ? 20 : v));
  return units < 1 ? 1 : int(units);
}

// Ranges that come from constants or from unpacked bytes rather than straight from one control.
struct FixedRange {
  int min, max, def;
};
// Follows the same convention as queryRange: a null pointer means the caller does not want that
// value.
void give(const FixedRange& r, int* min, int* max, int* def) {
  if (min) *min = r.min;
  if (max) *max = r.max;
  if (def) *def = r.def;
}
}  // namespace

// The upper clamp keeps the result in an int: 2^11 s is 2,048,000,000 µs, and 2^12 s would exceed
// INT_MAX. The fraction is cut, so -13 gives 122 and steps of -20 and below give 0.
int OXSCMOSV4L2::log2SecondsToMicroseconds(int v) {
  const double us = std::ldexp(1000000.0, v < -30 ? -30 : (v > 11 ? 11 : v));
  return us >= double(INT_MAX) ? INT_MAX : int(us);
}

// Truncating towards zero makes the round trip hold: -13 becomes 122.07 µs, cut to 122, whose log2
// is slightly below -13 and still comes back as -13, where floor would give -14. In between, a
// time under a second moves to the longer step (10000 µs is -6.64, so -6) and one over a second to
// the shorter (3 s becomes 2 s).
int OXSCMOSV4L2::microsecondsToLog2Seconds(int microseconds) {
  if (microseconds <= 0) return -30;
  return int(std::trunc(std::log2(microseconds / 1000000.0)));
}

// An extension-unit model wins over the type number, so m_type decides only when m_model is null.
// The other functions branch on this result, which lets the Model cases use m_model without
// testing it.
OXSCMOSV4L2::Kind OXSCMOSV4L2::kind() const {
  if (m_model) return Kind::Model;
  switch (m_type) {
    case 4:
      return Kind::Window4;
    case 5:
      return Kind::Window5;
    case 6:
      return Kind::Window6;
    default:
      return Kind::Plain;
  }
}

// Blocks the calling thread. The pauses add up along a window access: a full ccRange that needs
// its fallback sleeps 10 ms, besides the control transfers.
void OXSCMOSV4L2::pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Has to run before any roll-window access on a type-5 or type-6 device: ccWrite, ccRead and
// ccRange begin by setting kCidRoll, and the driver knows that id through this mapping.
void OXSCMOSV4L2::mapWindowControls() {
  if (m_type != 5 && m_type != 6) return;
  const struct {
    uint32_t id;
    const char* name;
    const uint8_t* entity;
    uint8_t selector, bits;
    uint32_t dataType;
  } rows[] = {
      {kCidRoll, "Roll", kCameraTerminal, UVC_CT_ROLL_ABSOLUTE_CONTROL, 16, UVC_CTRL_DATA_TYPE_SIGNED},
      {kCidDigitalMultiplier, "Digital Multiplier", kProcessingUnit, UVC_PU_DIGITAL_MULTIPLIER_CONTROL, 16,
       UVC_CTRL_DATA_TYPE_UNSIGNED},
      {kCidDigitalMultiplierLimit, "Digital Multiplier Limit", kProcessingUnit, UVC_PU_DIGITAL_MULTIPLIER_LIMIT_CONTROL,
       16, UVC_CTRL_DATA_TYPE_UNSIGNED},
      {kCidWhiteBalanceComponent, "White Balance Component", kProcessingUnit, UVC_PU_WHITE_BALANCE_COMPONENT_CONTROL,
       32, UVC_CTRL_DATA_TYPE_UNSIGNED},
  };
  for (const auto& row : rows) {
    // Zeroing the struct first also ends the name: strncpy copies at most one byte less than the
    // field, so the last byte stays 0.
    uvc_xu_control_mapping m{};
    m.id = row.id;
    std::strncpy(reinterpret_cast<char*>(m.name), row.name, sizeof m.name - 1);
    std::memcpy(m.entity, row.entity, sizeof m.entity);
    m.selector = row.selector;
    m.size = row.bits;
    m.offset = 0;
    m.v4l2_type = V4L2_CTRL_TYPE_INTEGER;
    m.data_type = row.dataType;
    // A refusal (mapped by an earlier open of the node) leaves the mapping standing.
    xioctl(UVCIOC_CTRL_MAP, &m);
  }
}

// Doubles as an existence test when called with three null pointers. An unknown or disabled
// control returns false and leaves the out-parameters as they were; hasGain and hasWBTemp rely on
// that to find their -1 markers untouched.
bool OXSCMOSV4L2::queryRange(uint32_t cid, int* min, int* max, int* def) {
  v4l2_queryctrl q{};
  q.id = cid;
  if (xioctl(VIDIOC_QUERYCTRL, &q) != 0 || (q.flags & V4L2_CTRL_FLAG_DISABLED)) return false;
  if (min) *min = q.minimum;
  if (max) *max = q.maximum;
  if (def) *def = q.default_value;
  return true;
}

// Writes *v only on success, so a caller can tell a failed read from a control whose value is 0.
bool OXSCMOSV4L2::getCtrl(uint32_t cid, int* v) {
  v4l2_control c{cid, 0};
  if (xioctl(VIDIOC_G_CTRL, &c) != 0) return false;
  *v = c.value;
  return true;
}

bool OXSCMOSV4L2::setCtrl(uint32_t cid, int v) {
  v4l2_control c{cid, v};
  return xioctl(VIDIOC_S_CTRL, &c) == 0;
}

// Folds a failed read into 0. Use getCtrl where failure must be told apart, as getPowerFrequency
// does.
int OXSCMOSV4L2::ctrlValue(uint32_t cid) {
  int v = 0;
  return getCtrl(cid, &v) ? v : 0;
}

// Needs a non-null m_model: callers reach it from a Model case or after testing the pointer.
int OXSCMOSV4L2::xuValue(int item) {
  int v = 0;
  m_model->getValue(item, &v);
  return v;
}

// Processing-unit window: gamma selects, hue carries the value.
bool OXSCMOSV4L2::paWrite(int reg, int v) { return setCtrl(V4L2_CID_GAMMA, reg) && setCtrl(V4L2_CID_HUE, v); }

// The select and the read belong together, since hue stands for whichever register gamma selected
// last. ok separates a failed access from a register that holds 0.
int OXSCMOSV4L2::paRead(int reg, bool* ok) {
  int v = 0;
  const bool done = setCtrl(V4L2_CID_GAMMA, reg) && getCtrl(V4L2_CID_HUE, &v);
  if (ok) *ok = done;
  return done ? v : 0;
}

// Camera-terminal window: roll selects, zoom carries the value.
bool OXSCMOSV4L2::ccWrite(int reg, int v) {
  // The pause before the select spaces this access from the one before it, so callers such as
  // setWBRect can write several registers in a row without waiting themselves.
  pause(2);
  if (!setCtrl(kCidRoll, reg)) return false;
  pause(2);
  return setCtrl(V4L2_CID_ZOOM_ABSOLUTE, v);
}

// Same sequence as ccWrite with a read at the end. A failed select skips the read, as zoom would
// then still carry the previously selected register.
int OXSCMOSV4L2::ccRead(int reg, bool* ok) {
  pause(2);
  int v = 0;
  bool done = setCtrl(kCidRoll, reg);
  if (done) {
    pause(2);
    done = getCtrl(V4L2_CID_ZOOM_ABSOLUTE, &v);
  }
  if (ok) *ok = done;
  return done ? v : 0;
}

// A register's range comes back through three processing-unit controls once
// the register is selected; each read only after the one before succeeded.
void OXSCMOSV4L2::ccRange(int reg, int* min, int* max, int* def) {
  // The results are stored as they arrive, so a failure partway keeps the values already read and
  // leaves the rest of the out-parameters unchanged. Callers should fill them beforehand.
  pause(2);
  if (!setCtrl(kCidRoll, reg)) return;
  int v = 0;
  pause(2);
  if (!getCtrl(V4L2_CID_HUE, &v)) return;
  if (min) *min = v;
  pause(2);
  if (!getCtrl(kCidDigitalMultiplier, &v)) return;
  if (max) *max = v;
  pause(2);
  // The default is looked for in the white-balance component first and in the multiplier limit if
  // that read fails.
  if (!getCtrl(kCidWhiteBalanceComponent, &v)) {
    pause(2);
    if (!getCtrl(kCidDigitalMultiplierLimit, &v)) return;
  }
  if (def) *def = v;
}

// White balance written as mode 2 makes the firmware re-latch register 10.
void OXSCMOSV4L2::ccWriteWbMode(int mode) {
  // Register 16 holds the mode. A failed write ends here too, so register 10 is not touched for a
  // mode the device refused.
  if (!ccWrite(16, mode) || mode != 2) return;
  bool ok = false;
  // Writes back the value just read, and only if the read succeeded; otherwise the 0 of a failed
  // read would replace it. setWBRect keeps the region's height in this register.
  const int v = ccRead(10, &ok);
  if (ok) ccWrite(10, v);
}

// Processing-unit access on a window device, with the firmware's pauses.
bool OXSCMOSV4L2::vpaSet(uint32_t cid, int v) {
  pause(2);
  return setCtrl(cid, v);
}
// Waits 5 ms before a read, against 2 ms before a write or a range query. A failed read gives 0.
int OXSCMOSV4L2::vpaGet(uint32_t cid) {
  pause(5);
  return ctrlValue(cid);
}
void OXSCMOSV4L2::vpaRange(uint32_t cid, int* min, int* max, int* def) {
  pause(2);
  queryRange(cid, min, max, def);
}

// On the window types the test is itself a write of 1, which switches automatic exposure on. Call
// it before setAutoExposure, or it overrides the state set there. A model or plain device is only
// asked whether it has the exposure control.
bool OXSCMOSV4L2::hasAutoExposure() {
  switch (kind()) {
    case Kind::Window4:
      return paWrite(7, 1);
    case Kind::Window5:
    case Kind::Window6:
      return ccWrite(19, 1);
    default:
      return queryRange(V4L2_CID_EXPOSURE_ABSOLUTE, nullptr, nullptr, nullptr);
  }
}

void OXSCMOSV4L2::setAutoExposure(bool on) {
  switch (kind()) {
    case Kind::Window4:
      paWrite(7, on);
      break;
    case Kind::Window5:
    case Kind::Window6:
      ccWrite(19, on);
      break;
    case Kind::Model:
      m_model->setValue(Xu::kItemAutoExposure, on);
      break;
    case Kind::Plain:
      // Aperture priority is V4L2's mode with automatic exposure time and manual iris.
      setCtrl(V4L2_CID_EXPOSURE_AUTO, on ? V4L2_EXPOSURE_APERTURE_PRIORITY : V4L2_EXPOSURE_MANUAL);
  }
}

// The window types answer no without asking the device.
bool OXSCMOSV4L2::hasBacklightComp() {
  const Kind k = kind();
  return (k == Kind::Model || k == Kind::Plain) &&
         queryRange(V4L2_CID_BACKLIGHT_COMPENSATION, nullptr, nullptr, nullptr);
}

// A plain device has no exposure target: the out-parameters stay untouched here and setExpTarget
// ignores its value.
void OXSCMOSV4L2::getExpTargetRange(int* min, int* max, int* def) {
  switch (kind()) {
    case Kind::Window4:
      give({0, 19, 9}, min, max, def);
      break;
    case Kind::Window5:
    case Kind::Window6:
      ccRange(4, min, max, def);
      break;
    case Kind::Model:
      m_model->getRange(Xu::kItemExposureTarget, min, max, def);
      break;
    case Kind::Plain:
      break;
  }
}

void OXSCMOSV4L2::setExpTarget(int v) {
  switch (kind()) {
    case Kind::Window4:
      paWrite(68, v);
      break;
    case Kind::Window5:
    case Kind::Window6:
      ccWrite(4, v);
      break;
    case Kind::Model:
      m_model->setValue(Xu::kItemExposureTarget, v);
      break;
    case Kind::Plain:
      break;
  }
}

// The window and model kinds return the device's own number, which types 5 and 6 keep in the
// brightness control. A plain device returns microseconds snapped to a power of two: 100 units (10
// ms) is -6.64, rounds to -7 and returns 7812.
int OXSCMOSV4L2::getExpTime() {
  switch (kind()) {
    case Kind::Window4:
      return paRead(12);
    case Kind::Window5:
    case Kind::Window6:
      return vpaGet(V4L2_CID_BRIGHTNESS);
    case Kind::Model:
      return xuValue(Xu::kItemExposure);
    case Kind::Plain:
      break;
  }
  int units = 0;
  if (!getCtrl(V4L2_CID_EXPOSURE_ABSOLUTE, &units)) return 0;
  return log2SecondsToMicroseconds(unitsToLog2Seconds(units));
}

// QRect's right and bottom are inclusive, so a region at 0 that is 100 wide sends 99 as its right
// edge. Without an extension unit the call does nothing.
void OXSCMOSV4L2::setAERect(const QRect& r) {
  if (!m_model) return;
  m_model->setValue(Xu::kItemAeLeft, r.left());
  m_model->setValue(Xu::kItemAeTop, r.top());
  m_model->setValue(Xu::kItemAeRight, r.right());
  m_model->setValue(Xu::kItemAeBottom, r.bottom());
}

QRect OXSCMOSV4L2::getAERect() {
  // These corners make an empty rectangle of width and height 0, which QRect::isNull recognises.
  if (!m_model) return QRect(QPoint(0, 0), QPoint(-1, -1));
  // Built from two corners because the device stores inclusive edges; passing them as width and
  // height would change the size.
  return QRect(QPoint(xuValue(Xu::kItemAeLeft), xuValue(Xu::kItemAeTop)),
               QPoint(xuValue(Xu::kItemAeRight), xuValue(Xu::kItemAeBottom)));
}

int OXSCMOSV4L2::getGain() {
  switch (kind()) {
    case Kind::Window4:
      return paRead(14);
    case Kind::Model:
      return xuValue(Xu::kItemGain);
    default:
      return ctrlValue(V4L2_CID_GAIN);
  }
}

// The raw range is read once per device (again while any value is -1); a
// plain device's conversion is applied on every call.
void OXSCMOSV4L2::getExpTimeRange(int* min, int* max, int* def) {
  // raw is the member itself, so what is read below stays cached for later calls. For a plain
  // device the cache holds log2 seconds, where -1 is also a real value: a longest exposure of 5000
  // units (0.5 s) is stored as -1 and makes each call query again.
  int(&raw)[3] = m_expRange;
  if (raw[0] == -1 || raw[1] == -1 || raw[2] == -1) {
    switch (kind()) {
      case Kind::Window4:
        raw[0] = 1, raw[1] = 999, raw[2] = 16;
        break;
      case Kind::Window5:
      case Kind::Window6:
        vpaRange(V4L2_CID_BRIGHTNESS, &raw[0], &raw[1], &raw[2]);
        break;
      case Kind::Model:
        m_model->getRange(Xu::kItemExposure, &raw[0], &raw[1], &raw[2]);
        break;
      case Kind::Plain: {
        // A range of 1 to 5000 units with default 156 is cached as -13, -1 and -6, and handed out
        // below as 122, 500000 and 15625 µs.
        int lo = 0, hi = 0, d = 0;
        if (queryRange(V4L2_CID_EXPOSURE_ABSOLUTE, &lo, &hi, &d))
          raw[0] = unitsToLog2Seconds(lo), raw[1] = unitsToLog2Seconds(hi), raw[2] = unitsToLog2Seconds(d);
        break;
      }
    }
  }
  // All three must be -1 to count as unread, because a single -1 can be a plain device's half
  // second.
  if (raw[0] == -1 && raw[1] == -1 && raw[2] == -1) return;  // nothing read: out-parameters kept
  const bool plain = kind() == Kind::Plain;
  const auto out = [plain](int v) { return plain ? log2SecondsToMicroseconds(v) : v; };
  if (min) *min = out(raw[0]);
  if (max) *max = out(raw[1]);
  if (def) *def = out(raw[2]);
}

void OXSCMOSV4L2::setExpTime(int v) {
  switch (kind()) {
    case Kind::Window4:
      paWrite(12, v);
      break;
    case Kind::Window5:
    case Kind::Window6:
      vpaSet(V4L2_CID_BRIGHTNESS, v);
      break;
    case Kind::Model:
      m_model->setValue(Xu::kItemExposure, v);
      break;
    case Kind::Plain:
      // The time passes through a whole log2 step, so 10000 µs becomes -6 and is written as 156
      // units, 15.6 ms.
      setCtrl(V4L2_CID_EXPOSURE_ABSOLUTE, log2SecondsToUnits(microsecondsToLog2Seconds(v)));
  }
}

void OXSCMOSV4L2::getGainRange(int* min, int* max, int* def) {
  switch (kind()) {
    case Kind::Window4:
      give({0, 63, 0}, min, max, def);
      break;
    case Kind::Model:
      m_model->getRange(Xu::kItemGain, min, max, def);
      break;
    default:
      queryRange(V4L2_CID_GAIN, min, max, def);
  }
}

void OXSCMOSV4L2::setGain(int v) {
  switch (kind()) {
    case Kind::Window4:
      paWrite(14, v);
      break;
    case Kind::Model:
      m_model->setValue(Xu::kItemGain, v);
      break;
    default:
      setCtrl(V4L2_CID_GAIN, v);
  }
}

// Starting from -1 makes a range that was never filled in fail the first comparison. Equal limits
// pass, so 0, 0, 0 counts as having gain.
bool OXSCMOSV4L2::hasGain() {
  int min = -1, max = -1, def = -1;
  getGainRange(&min, &max, &def);
  return 0 <= min && min <= def && def <= max;
}

// The window types count as colour without a query; otherwise either white-balance control is
// enough.
bool OXSCMOSV4L2::isColor() {
  const Kind k = kind();
  if (k != Kind::Model && k != Kind::Plain) return true;
  return queryRange(V4L2_CID_WHITE_BALANCE_TEMPERATURE, nullptr, nullptr, nullptr) ||
         queryRange(V4L2_CID_AUTO_WHITE_BALANCE, nullptr, nullptr, nullptr);
}

// Takes the firmware's mode number on window devices. Model and plain devices ignore it and are
// switched through setAutoWB.
void OXSCMOSV4L2::setWBMode(int mode) {
  switch (kind()) {
    case Kind::Window4:
      paWrite(8, mode);
      break;
    case Kind::Window5:
    case Kind::Window6:
      ccWriteWbMode(mode);
      break;
    default:
      break;
  }
}

// Leaves the mode item at 3. setAutoWB writes 0 or 1 to the same item, so a later call there
// replaces this state.
void OXSCMOSV4L2::awbOnce() {
  if (!m_model) return;
  m_model->setValue(Xu::kItemWbMode, 0);
  m_model->setValue(Xu::kItemWbMode, 3);
}

// Red, green and blue by their extension-unit item (18, 19, 20). Type-5
// firmware keeps red and blue as the two bytes of the focus control.
void OXSCMOSV4L2::getColourGainRange(int item, int* min, int* max, int* def) {
  // Turns the item into 0 for red, 1 for green and 2 for blue. Types 4 and 5 have no green: its
  // range is left untouched, its writes are dropped and its reads give 0.
  const int colour = item - Xu::kItemWbRed;
  switch (kind()) {
    case Kind::Window4:
      if (colour != 1) give(colour == 0 ? FixedRange{0, 63, 18} : FixedRange{0, 63, 20}, min, max, def);
      break;
    case Kind::Window5: {
      if (colour == 1) break;
      int lo = 0, hi = 0, d = 0;
      if (queryRange(V4L2_CID_FOCUS_ABSOLUTE, &lo, &hi, &d)) {
        // Red is the low byte and blue the high one, so a maximum of 0x4030 gives 48 for red and
        // 64 for blue. If the query fails, the range becomes 0, 0, 0 instead of staying as it was.
        const int shift = colour == 0 ? 0 : 8;
        give({(lo >> shift) & 0xff, (hi >> shift) & 0xff, (d >> shift) & 0xff}, min, max, def);
      } else {
        give({0, 0, 0}, min, max, def);
      }
      break;
    }
    case Kind::Window6:
      // Type 6 spreads the gains over three controls: red in focus, green in contrast, blue in
      // sharpness. Its real contrast and sharpness therefore go through registers 25 and 22.
      if (colour == 0) {
        pause(2);
        queryRange(V4L2_CID_FOCUS_ABSOLUTE, min, max, def);
      } else {
        vpaRange(colour == 1 ? V4L2_CID_CONTRAST : V4L2_CID_SHARPNESS, min, max, def);
      }
      break;
    case Kind::Model:
      m_model->getRange(item, min, max, def);
      break;
    case Kind::Plain:
      break;
  }
}

void OXSCMOSV4L2::setColourGain(int item, int v) {
  const int colour = item - Xu::kItemWbRed;
  switch (kind()) {
    case Kind::Window4:
      if (colour != 1) paWrite(colour == 0 ? 69 : 71, v);
      break;
    case Kind::Window5: {
      if (colour == 1) break;
      // Both colours share one control, so the other byte is read first and written back. With
      // 0x1412 stored (blue 20, red 18), setting red to 30 writes 30 + 256 * 20 = 5150. v must lie
      // within 0 to 255, or it spills into the other colour's byte.
      const int old = ctrlValue(V4L2_CID_FOCUS_ABSOLUTE);
      const int value = colour == 0 ? v + 256 * ((old >> 8) & 0xff) : (old & 0xff) + 256 * v;
      setCtrl(V4L2_CID_FOCUS_ABSOLUTE, value);
      break;
    }
    case Kind::Window6:
      if (colour == 0) {
        pause(2);
        setCtrl(V4L2_CID_FOCUS_ABSOLUTE, v);
      } else {
        vpaSet(colour == 1 ? V4L2_CID_CONTRAST : V4L2_CID_SHARPNESS, v);
      }
      break;
    case Kind::Model:
      m_model->setValue(item, v);
      break;
    case Kind::Plain:
      break;
  }
}

int OXSCMOSV4L2::getColourGain(int item) {
  const int colour = item - Xu::kItemWbRed;
  switch (kind()) {
    case Kind::Window4:
      return colour == 1 ? 0 : paRead(colour == 0 ? 69 : 71);
    case Kind::Window5:
      return colour == 1 ? 0 : (ctrlValue(V4L2_CID_FOCUS_ABSOLUTE) >> (colour == 0 ? 0 : 8)) & 0xff;
    case Kind::Window6:
      if (colour != 0) return vpaGet(colour == 1 ? V4L2_CID_CONTRAST : V4L2_CID_SHARPNESS);
      pause(5);
      return ctrlValue(V4L2_CID_FOCUS_ABSOLUTE);
    case Kind::Model:
      return xuValue(item);
    case Kind::Plain:
      break;
  }
  return 0;
}

// Tells whether automatic white balance is available, not whether it is on. On the window types
// the test writes mode 1 and so switches it on; set the wanted mode afterwards.
bool OXSCMOSV4L2::isAutoWB() {
  switch (kind()) {
    case Kind::Window4:
      return paWrite(8, 1);
    case Kind::Window5:
    case Kind::Window6:
      return ccWrite(16, 1);
    default:
      return queryRange(V4L2_CID_AUTO_WHITE_BALANCE, nullptr, nullptr, nullptr);
  }
}

// On types 5 and 6 the argument is passed on as the mode number, so 2 also triggers the rewrite of
// register 10. Model and plain devices reduce it to 0 or 1.
void OXSCMOSV4L2::setAutoWB(int on) {
  switch (kind()) {
    case Kind::Window4:
      paWrite(8, 1);
      break;  // the firmware has no manual mode here
    case Kind::Window5:
    case Kind::Window6:
      ccWriteWbMode(on);
      break;
    case Kind::Model:
      m_model->setValue(Xu::kItemWbMode, on != 0);
      break;
    case Kind::Plain:
      setCtrl(V4L2_CID_AUTO_WHITE_BALANCE, on != 0);
  }
}

void OXSCMOSV4L2::getWBTempRange(int* min, int* max, int* def) {
  const Kind k = kind();
  if (k == Kind::Model || k == Kind::Plain) queryRange(V4L2_CID_WHITE_BALANCE_TEMPERATURE, min, max, def);
}

void OXSCMOSV4L2::setWBTemp(int v) {
  const Kind k = kind();
  if (k == Kind::Model || k == Kind::Plain) setCtrl(V4L2_CID_WHITE_BALANCE_TEMPERATURE, v);
}

int OXSCMOSV4L2::getWBTemp() {
  const Kind k = kind();
  return k == Kind::Model || k == Kind::Plain ? ctrlValue(V4L2_CID_WHITE_BALANCE_TEMPERATURE) : 0;
}

// Stricter than hasGain: the minimum must be above 0 and below the maximum. Window types leave the
// -1 markers in place and so report no temperature.
bool OXSCMOSV4L2::hasWBTemp() {
  int min = -1, max = -1, def = -1;
  getWBTempRange(&min, &max, &def);
  return 0 < min && min < max && min <= def && def <= max;
}

// Each write stands on its own: a failing one does not stop the next.
void OXSCMOSV4L2::setWBRect(const QRectF& r) {
  // Fractions are cut. Type 4 takes start and end, types 5 and 6 start and size: x 100 with width
  // 50 is sent as 100 and 150, or as 100 and 50. The end is x + w, one more than the inclusive
  // edge setAERect would send.
  const int x = int(r.x()), y = int(r.y()), w = int(r.width()), h = int(r.height());
  switch (kind()) {
    case Kind::Window4:
      paWrite(113, x);
      paWrite(114, x + w);
      paWrite(115, y);
      paWrite(116, y + h);
      break;
    case Kind::Window5:
    case Kind::Window6:
      ccWrite(6, x);
      ccWrite(7, w);
      ccWrite(8, y);
      ccWrite(10, h);
      break;
    default:
      break;
  }
}

namespace {
// One row per picture setting, looked up by the numeric value of Picture, so the rows must keep
// that enum's order. Type 4 cannot use the gamma control directly, as it selects registers there,
// and type 5 skips brightness because that control holds its exposure time.
struct PictureRow {
  uint32_t cid;
  FixedRange window4;   // min > max: none
  int window4Register;  // 0: none
  int window6Register;  // 0: as the processing unit
  bool window5;         // type 5 reaches it through the processing unit
};
// clang-format off
constexpr PictureRow kPicture[] = {
    // hue, saturation, brightness, contrast, gamma
    {V4L2_CID_HUE, {1, 0, 0}, 0, -1, false},
    {V4L2_CID_SATURATION, {0, 15, 8}, 66, 23, true},
    {V4L2_CID_BRIGHTNESS, {1, 0, 0}, 0, 26, false},
    {V4L2_CID_CONTRAST, {0, 15, 8}, 67, 25, true},
    {V4L2_CID_GAMMA, {0, 63, 32}, 72, 24, true},
};
// clang-format on
}  // namespace

void OXSCMOSV4L2::getPictureRange(Picture which, int* min, int* max, int* def) {
  const PictureRow& row = kPicture[int(which)];
  switch (kind()) {
    case Kind::Window4:
      // A reversed range such as {1, 0, 0} marks a setting type 4 lacks; the caller's values then
      // stay unchanged.
      if (row.window4.min <= row.window4.max) give(row.window4, min, max, def);
      break;
    case Kind::Window5:
      if (row.window5) queryRange(row.cid, min, max, def);
      break;
    case Kind::Window6:
      if (row.window6Register > 0) ccRange(row.window6Register, min, max, def);
      break;
    default:
      queryRange(row.cid, min, max, def);
  }
}

// A setting the device kind has no route for is dropped without a report.
void OXSCMOSV4L2::setPicture(Picture which, int v) {
  const PictureRow& row = kPicture[int(which)];
  switch (kind()) {
    case Kind::Window4:
      if (row.window4Register) paWrite(row.window4Register, v);
      break;
    case Kind::Window5:
      if (row.window5) setCtrl(row.cid, v);
      break;
    case Kind::Window6:
      if (row.window6Register > 0) ccWrite(row.window6Register, v);
      break;
    default:
      setCtrl(row.cid, v);
  }
}

// The panel's mains frequency is 0 for 50 Hz, 1 for 60 Hz and 2 for none;
// V4L2 numbers them 1, 2 and 0. Type-6 firmware keeps its own numbering in
// register 27, swapping 0 and 1; type 4 and 5 in processing register 6.
int OXSCMOSV4L2::getPowerFrequency() {
  switch (kind()) {
    case Kind::Window4:
    case Kind::Window5:
      return paRead(6);
    case Kind::Window6:
      return ccRead(27);
    default:
      break;
  }
  int v = 0;
  // An unreadable control is reported as 2, the panel's value for none, and so is any V4L2 value
  // other than 1 or 2.
  if (!getCtrl(V4L2_CID_POWER_LINE_FREQUENCY, &v)) return 2;
  return v == 1 ? 0 : (v == 2 ? 1 : 2);
}

void OXSCMOSV4L2::setPowerFrequency(int v) {
  switch (kind()) {
    case Kind::Window4:
    case Kind::Window5:
      paWrite(6, v);
      break;
    case Kind::Window6:
      ccWrite(27, v == 0 ? 1 : (v == 1 ? 0 : v));
      break;
    default:
      setCtrl(V4L2_CID_POWER_LINE_FREQUENCY, v == 0 ? 1 : (v == 1 ? 2 : 0));
  }
}

// Has an effect on types 4 and 6 alone, through different registers.
void OXSCMOSV4L2::setMonochrome(bool on) {
  if (kind() == Kind::Window4)
    paWrite(1, on);
  else if (kind() == Kind::Window6)
    ccWrite(32, on);
}

// Reports whether the flip register can be read, not whether the image is flipped: the value read
// is discarded. Axis 0 is horizontal, anything else vertical. A model answers yes without being
// asked.
bool OXSCMOSV4L2::isFlipped(int axis) {
  bool ok = false;
  switch (kind()) {
    case Kind::Window4:
      paRead(axis ? 4 : 3, &ok);
      return ok;
    case Kind::Window5:
    case Kind::Window6:
      ccRead(axis ? 3 : 2, &ok);
      return ok;
    case Kind::Model:
      return true;
    case Kind::Plain:
      break;
  }
  return false;
}

// The register numbers overlap between types: 3 is the horizontal flip on type 4 but the vertical
// one on types 5 and 6. A plain device ignores the call.
void OXSCMOSV4L2::setFlip(int axis, bool on) {
  switch (kind()) {
    case Kind::Window4:
      paWrite(axis ? 4 : 3, on);
      break;
    case Kind::Window5:
    case Kind::Window6:
      ccWrite(axis ? 3 : 2, on);
      break;
    case Kind::Model:
      m_model->setValue(axis ? Xu::kItemVFlip : Xu::kItemHFlip, on);
      break;
    case Kind::Plain:
      break;
  }
}

// Type 6 uses register 22 because its sharpness control carries the blue gain. Model and plain
// devices leave the out-parameters untouched, and setSharpness ignores them likewise.
void OXSCMOSV4L2::getSharpnessRange(int* min, int* max, int* def) {
  switch (kind()) {
    case Kind::Window4:
      give({0, 7, 3}, min, max, def);
      break;
    case Kind::Window5:
      queryRange(V4L2_CID_SHARPNESS, min, max, def);
      break;
    case Kind::Window6:
      ccRange(22, min, max, def);
      break;
    default:
      break;
  }
}

void OXSCMOSV4L2::setSharpness(int v) {
  switch (kind()) {
    case Kind::Window4:
      paWrite(65, v);
      break;
    case Kind::Window5:
      setCtrl(V4L2_CID_SHARPNESS, v);
      break;
    case Kind::Window6:
      ccWrite(22, v);
      break;
    default:
      break;
  }
}

// Types 5 and 6 share register 5 for both range and value, while type 4 has a fixed range and
// writes register 73. Other kinds have no denoise setting.
void OXSCMOSV4L2::getDenoiseRange(int* min, int* max, int* def) {
  switch (kind()) {
    case Kind::Window4:
      give({0, 7, 5}, min, max, def);
      break;
    case Kind::Window5:
    case Kind::Window6:
      ccRange(5, min, max, def);
      break;
    default:
      break;
  }
}

void OXSCMOSV4L2::setDenoise(int v) {
  switch (kind()) {
    case Kind::Window4:
      paWrite(73, v);
      break;
    case Kind::Window5:
    case Kind::Window6:
      ccWrite(5, v);
      break;
    default:
      break;
  }
}
