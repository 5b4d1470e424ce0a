/*
 * Counts the connected cameras when built and again after a hot-plug signal or a device-list event
 * of the second library.
 */
#include "ctrl_panel.h"

#include <vector>

namespace {
constexpr int kMaxCameras = 128;
constexpr uint kSecondLibDeviceListChanged = 1;
}  // namespace

OxCtrlPanel::OxCtrlPanel(QWidget* parent) : QWidget(parent) {
  connect(this, &OxCtrlPanel::eventHotPlug, this, &OxCtrlPanel::onEventHotPlug);
  enumCameras();
}

void OxCtrlPanel::getExpTimeRange(QString& minimum, QString& maximum) const {
  minimum.clear();
  maximum.clear();
}

void OxCtrlPanel::enumCameras() {
  std::vector<CamDevice> records(kMaxCameras);
  const unsigned n = sdkCall<kSlotDllEnumCamera>(records.data());
  // The result is clamped to the buffer's size, so 130 reported devices count as 128.
  m_cameraCount = int(qMin<unsigned>(n, kMaxCameras));
  ++m_enumerations;
}

void OxCtrlPanel::onEventHotPlug(QString) { enumCameras(); }

// Events other than a changed device list are ignored.
void OxCtrlPanel::onSecondLibEvent(uint event, uint) {
  if (event == kSecondLibDeviceListChanged) enumCameras();
}

void OxCtrlPanel::onQuickSaveImage() {}

void OxCtrlPanel::onProcess(eAdvMode) {}

void OxCtrlPanel::onViewClosed(eViewType) {}
