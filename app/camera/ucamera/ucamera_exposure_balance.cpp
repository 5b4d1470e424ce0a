// The camera-library camera's exposure, focus, light, level and balance
// intents: each writes one change to the library, keeps the current
// parameter record in step and tells the panels what else must follow.
// Every intent does nothing while the camera is closed.
#include "camera/ucamera/ucamera.h"
#include "nerilux.h"

namespace {
// Passes exposure, focus, light, histogram level and balance changes from the panels to the
// library. A typical intent writes the value, emits an event so other controls follow, and stores
// it in m_current. Values the library holds as a group, such as temperature with tint or the three
// black-balance channels, are read first so that changing one keeps the others. Automatic white
// balance finishes on the library's thread and comes back through a signal.
constexpr int kRepaintWhiteBalance = 2;

// Both limits are allowed. An entry whose limits are both zero accepts only 0.
bool inRange(const ParamEntry& e, int v) { return v >= e.minimum && v <= e.maximum; }
}  // namespace

void OxUCamera::setExposureTime(int value) {
  if (!m_handle) return;
  sdkCall<kSlotPutExpoTime>(m_handle, unsigned(value));
  emit sendEvent(kEvtExpoTime, value);
  m_current[kParamExpoTime].value = value;
}

void OxUCamera::setExposureTarget(int value) {
  if (!m_handle) return;
  sdkCall<kSlotPutAutoExpoTarget>(m_handle, (unsigned short)value);
  emit sendEvent(kEvtExpoTarget, value);
  m_current[kParamAutoExpoTarget].value = value;
}

void OxUCamera::setExposureGain(int value) {
  if (!m_handle) return;
  sdkCall<kSlotPutExpoAGain>(m_handle, (unsigned short)value);
  emit sendEvent(kEvtExpoGain, value);
  m_current[kParamExpoGain].value = value;
}

void OxUCamera::setAutoExposure(bool on) {
  if (!m_handle) return;
  sdkCall<kSlotPutAutoExpoEnable>(m_handle, on ? 1 : 0);
  m_current[kParamAutoExpo].value = on;
}

void OxUCamera::setFocusPosition(int value) {
  if (!m_handle) return;
  // A position outside the recorded range is dropped whole: neither the library nor the record
  // changes, and the value is not clamped.
  if (!inRange(m_current[kParamFocus], value)) return;
  putOption(NX_OPTION_FOCUSPOS, value);
  m_current[kParamFocus].value = value;
}

void OxUCamera::setLightLevel(int value) {
  if (!m_handle) return;
  if (!inRange(m_current[kParamLight], value)) return;
  putOption(NX_OPTION_LIGHTSOURCE, value);
  m_current[kParamLight].value = value;
}

void OxUCamera::setLevelRange(ushort* low, ushort* high) {
  // Levels go to the library only; they have no entry in the parameter record.
  if (m_handle && low && high) sdkCall<kSlotPutLevelRange>(m_handle, low, high);
}

void OxUCamera::resetLevelRange() {
  if (!m_handle) return;
  // Four channels opened to the full 8-bit range. The arrays live only for this call, so a
  // receiver of the signal must read them while it is emitted.
  ushort low[4] = {0, 0, 0, 0}, high[4] = {255, 255, 255, 255};
  emit histLevelChanged(low, high);
  sdkCall<kSlotPutLevelRange>(m_handle, low, high);
}

void OxUCamera::autoLevelRange() {
  if (!m_handle) return;
  ushort low[4] = {}, high[4] = {};
  sdkCall<kSlotLevelRangeAuto>(m_handle);
  // Read back after the automatic run, so the panels show the levels the library chose.
  sdkCall<kSlotGetLevelRange>(m_handle, low, high);
  emit histLevelChanged(low, high);
}

void OxUCamera::setHistogramChannel(int index) {
  if (!m_handle || index < 0) return;
  int mono = 0;
  sdkCall<kSlotGetChrome>(m_handle, &mono);
  // A monochrome image has no colour channels to pick, so channel 4 is announced whatever index
  // was asked for.
  emit sendEvent(kEvtHistChannel, mono ? 4 : index);
}

// Runs on the library's thread: the record and the panels are the GUI
// thread's, so the result only crosses there, where the camera reads it.
void OxUCamera::tempTintCallback(int, int, void* context) {
  emit static_cast<OxUCamera*>(context)->eventOccurred(NX_EVENT_TEMPTINT, 0);
}

void OxUCamera::whiteBalanceOnce() {
  // The library keeps this object as the callback's context, which tempTintCallback casts back to
  // OxUCamera.
  if (m_handle) sdkCall<kSlotAwbOnce>(m_handle, &tempTintCallback, this);
}

void OxUCamera::resetWhiteBalance() {
  if (!m_handle) return;
  // m_defaults is copied before the stored settings are read, so this returns to the defaults and
  // not to the values last saved.
  const int temperature = int(m_defaults[kParamWbTemp].value), tint = int(m_defaults[kParamWbTint].value);
  sdkCall<kSlotPutTempTint>(m_handle, temperature, tint);
  emit sendEvent(kEvtWbTint, tint);
  emit sendEvent(kEvtWbTemp, temperature);
  emit sendEvent(kEvtRepaintPanel, kRepaintWhiteBalance);
}

void OxUCamera::setColourTemperature(int value) {
  if (!m_handle) return;
  // The library takes temperature and tint together, so the present tint is fetched and sent back
  // unchanged. The recorded tint is the starting value in case the query writes nothing.
  int temperature = 0, tint = int(m_current[kParamWbTint].value);
  sdkCall<kSlotGetTempTint>(m_handle, &temperature, &tint);
  sdkCall<kSlotPutTempTint>(m_handle, value, tint);
  emit sendEvent(kEvtWbTemp, value);
  m_current[kParamWbTemp].value = value;
}

void OxUCamera::setTint(int value) {
  if (!m_handle) return;
  // The mirror of setColourTemperature: here the temperature is fetched and kept, and the tint
  // replaced.
  int temperature = int(m_current[kParamWbTemp].value), tint = 0;
  sdkCall<kSlotGetTempTint>(m_handle, &temperature, &tint);
  sdkCall<kSlotPutTempTint>(m_handle, temperature, value);
  emit sendEvent(kEvtWbTint, value);
  m_current[kParamWbTint].value = value;
}

void OxUCamera::blackBalanceOnce() {
  // No callback is passed, so the result is not reported from here.
  if (m_handle) sdkCall<kSlotAbbOnce>(m_handle, nullptr, this);
}

// Sets the black-balance channels of mask (bit 0 red, 1 green, 2 blue).
void OxUCamera::putBlackBalance(int mask, int value) {
  if (!m_handle) return;
  // The library takes all three channels at once, so the current ones are read first and those
  // outside the mask go back as they were. Mask 4 replaces only index 2, blue.
  sdkCall<kSlotGetBlackBalance>(m_handle, m_blackBalance);
  for (int i = 0; i < 3; ++i)
    if (mask & (1 << i)) m_blackBalance[i] = (unsigned short)value;
  sdkCall<kSlotPutBlackBalance>(m_handle, m_blackBalance);
}

void OxUCamera::setBlackBalanceRed(int value) { putBlackBalance(1, value); }
void OxUCamera::setBlackBalanceGreen(int value) { putBlackBalance(2, value); }
void OxUCamera::setBlackBalanceBlue(int value) { putBlackBalance(4, value); }
// Mask 7 has all three bits set, so red, green and blue get the same value.
void OxUCamera::setBlackBalanceGrey(int value) { putBlackBalance(7, value); }

void OxUCamera::setBlackLevel(int value) {
  if (m_handle) putOption(NX_OPTION_BLACKLEVEL, value);
}
