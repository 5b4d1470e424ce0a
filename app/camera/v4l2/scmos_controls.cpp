// The controls of a video-class camera. A model with an extension unit takes
// gain, exposure, its automatic exposure and white-balance gains there; every
// other setting is the matching V4L2 control. A plain device's exposure is
// handled in whole log2 steps of seconds, converted at the control.
#include <linux/videodev2.h>

#include <QRect>
#include <climits>
#include <cmath>

#include "camera/v4l2/scmos_device.h"

namespace {
using Xu = OXSCMOSXUV4L2;

// V4L2 keeps exposure in units of 100 µs; the plain device form is log2 s.
int unitsToLog2Seconds(int units) {
  if (units <= 0) return -14;
  return int(std::lround(std::log2(units / 10000.0)));
}
int log2SecondsToUnits(int v) {
  const double units = std::ldexp(10000.0, v < -30 ? -30 : (v > 20 ? 20 : v));
  return units < 1 ? 1 : int(units);
}
}  // namespace

int OXSCMOSV4L2::log2SecondsToMicroseconds(int v) {
  const double us = std::ldexp(1000000.0, v < -30 ? -30 : (v > 11 ? 11 : v));
  return us >= double(INT_MAX) ? INT_MAX : int(us);
}

int OXSCMOSV4L2::microsecondsToLog2Seconds(int microseconds) {
  if (microseconds <= 0) return -30;
  return int(std::trunc(std::log2(microseconds / 1000000.0)));
}

bool OXSCMOSV4L2::queryRange(uint32_t cid, int* min, int* max, int* def) {
  v4l2_queryctrl q{};
  q.id = cid;
  if (xioctl(VIDIOC_QUERYCTRL, &q) != 0 || (q.flags & V4L2_CTRL_FLAG_DISABLED)) return false;
  if (min) *min = q.minimum;
  if (max) *max = q.maximum;
  if (def) *def = q.default_value;
  return true;
}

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

int OXSCMOSV4L2::xuValue(int item) {
  int v = 0;
  m_model->getValue(item, &v);
  return v;
}

bool OXSCMOSV4L2::hasAutoExposure() { return queryRange(V4L2_CID_EXPOSURE_ABSOLUTE, nullptr, nullptr, nullptr); }

void OXSCMOSV4L2::setAutoExposure(bool on) {
  if (m_model) m_model->setValue(Xu::kItemAutoExposure, on);
  else setCtrl(V4L2_CID_EXPOSURE_AUTO, on ? V4L2_EXPOSURE_APERTURE_PRIORITY : V4L2_EXPOSURE_MANUAL);
}

bool OXSCMOSV4L2::hasBacklightComp() {
  return queryRange(V4L2_CID_BACKLIGHT_COMPENSATION, nullptr, nullptr, nullptr);
}

void OXSCMOSV4L2::getExpTargetRange(int* min, int* max, int* def) {
  if (m_model) m_model->getRange(Xu::kItemExposureTarget, min, max, def);
}

void OXSCMOSV4L2::setExpTarget(int v) {
  if (m_model) m_model->setValue(Xu::kItemExposureTarget, v);
}

int OXSCMOSV4L2::getExpTime() {
  if (m_model) return xuValue(Xu::kItemExposure);
  int units = 0;
  if (!getCtrl(V4L2_CID_EXPOSURE_ABSOLUTE, &units)) return 0;
  return log2SecondsToMicroseconds(unitsToLog2Seconds(units));
}

void OXSCMOSV4L2::setAERect(const QRect& r) {
  if (!m_model) return;
  m_model->setValue(Xu::kItemAeLeft, r.left());
  m_model->setValue(Xu::kItemAeTop, r.top());
  m_model->setValue(Xu::kItemAeRight, r.right());
  m_model->setValue(Xu::kItemAeBottom, r.bottom());
}

QRect OXSCMOSV4L2::getAERect() {
  if (!m_model) return QRect(QPoint(0, 0), QPoint(-1, -1));
  return QRect(QPoint(xuValue(Xu::kItemAeLeft), xuValue(Xu::kItemAeTop)),
               QPoint(xuValue(Xu::kItemAeRight), xuValue(Xu::kItemAeBottom)));
}

int OXSCMOSV4L2::getGain() {
  if (m_model) return xuValue(Xu::kItemGain);
  int v = 0;
  getCtrl(V4L2_CID_GAIN, &v);
  return v;
}

void OXSCMOSV4L2::getExpTimeRange(int* min, int* max, int* def) {
  if (m_model) {
    m_model->getRange(Xu::kItemExposure, min, max, def);
    return;
  }
  int lo = 0, hi = 0, d = 0;
  if (!queryRange(V4L2_CID_EXPOSURE_ABSOLUTE, &lo, &hi, &d)) return;
  if (min) *min = log2SecondsToMicroseconds(unitsToLog2Seconds(lo));
  if (max) *max = log2SecondsToMicroseconds(unitsToLog2Seconds(hi));
  if (def) *def = log2SecondsToMicroseconds(unitsToLog2Seconds(d));
}

void OXSCMOSV4L2::setExpTime(int v) {
  if (m_model) m_model->setValue(Xu::kItemExposure, v);
  else setCtrl(V4L2_CID_EXPOSURE_ABSOLUTE, log2SecondsToUnits(microsecondsToLog2Seconds(v)));
}

void OXSCMOSV4L2::getGainRange(int* min, int* max, int* def) {
  if (m_model) m_model->getRange(Xu::kItemGain, min, max, def);
  else queryRange(V4L2_CID_GAIN, min, max, def);
}

void OXSCMOSV4L2::setGain(int v) {
  if (m_model) m_model->setValue(Xu::kItemGain, v);
  else setCtrl(V4L2_CID_GAIN, v);
}

bool OXSCMOSV4L2::hasGain() {
  int min = -1, max = -1, def = -1;
  getGainRange(&min, &max, &def);
  return 0 <= min && min <= def && def <= max;
}

bool OXSCMOSV4L2::isColor() {
  return queryRange(V4L2_CID_WHITE_BALANCE_TEMPERATURE, nullptr, nullptr, nullptr) ||
         queryRange(V4L2_CID_AUTO_WHITE_BALANCE, nullptr, nullptr, nullptr);
}

void OXSCMOSV4L2::awbOnce() {
  if (!m_model) return;
  m_model->setValue(Xu::kItemWbMode, 0);
  m_model->setValue(Xu::kItemWbMode, 3);
}

void OXSCMOSV4L2::getColourGainRange(int item, int* min, int* max, int* def) {
  if (m_model) m_model->getRange(item, min, max, def);
}

void OXSCMOSV4L2::setColourGain(int item, int v) {
  if (m_model) m_model->setValue(item, v);
}

int OXSCMOSV4L2::getColourGain(int item) { return m_model ? xuValue(item) : 0; }

bool OXSCMOSV4L2::isAutoWB() {
  return queryRange(V4L2_CID_AUTO_WHITE_BALANCE, nullptr, nullptr, nullptr);
}

void OXSCMOSV4L2::setAutoWB(int on) {
  if (m_model) m_model->setValue(Xu::kItemWbMode, on != 0);
  else setCtrl(V4L2_CID_AUTO_WHITE_BALANCE, on != 0);
}

void OXSCMOSV4L2::getWBTempRange(int* min, int* max, int* def) {
  queryRange(V4L2_CID_WHITE_BALANCE_TEMPERATURE, min, max, def);
}
void OXSCMOSV4L2::setWBTemp(int v) { setCtrl(V4L2_CID_WHITE_BALANCE_TEMPERATURE, v); }
int OXSCMOSV4L2::getWBTemp() {
  int v = 0;
  getCtrl(V4L2_CID_WHITE_BALANCE_TEMPERATURE, &v);
  return v;
}

bool OXSCMOSV4L2::hasWBTemp() {
  int min = -1, max = -1, def = -1;
  getWBTempRange(&min, &max, &def);
  return 0 < min && min < max && min <= def && def <= max;
}

void OXSCMOSV4L2::getRange(uint32_t cid, int* min, int* max, int* def) { queryRange(cid, min, max, def); }
void OXSCMOSV4L2::setControl(uint32_t cid, int v) { setCtrl(cid, v); }

// V4L2 numbers the mains frequencies as the panel's device values do:
// 1 is 50 Hz and 2 is 60 Hz.
int OXSCMOSV4L2::getPowerFrequency() {
  int v = 0;
  if (!getCtrl(V4L2_CID_POWER_LINE_FREQUENCY, &v)) return 2;
  return v == 1 ? 0 : (v == 2 ? 1 : 2);
}

void OXSCMOSV4L2::setPowerFrequency(int v) {
  setCtrl(V4L2_CID_POWER_LINE_FREQUENCY, v == 0 ? 1 : (v == 1 ? 2 : 0));
}

void OXSCMOSV4L2::setFlip(int axis, bool on) {
  if (m_model) m_model->setValue(axis ? Xu::kItemVFlip : Xu::kItemHFlip, on);
}
