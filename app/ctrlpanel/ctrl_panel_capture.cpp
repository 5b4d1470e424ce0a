// The host's captures that leave the camera as files or frames: the
// quick-save key, time-lapse images, triggered frames, the customer panel's
// timed capture and the recording state.
#include <QComboBox>
#include <QDir>
#include <QFileInfo>

#include "camera/camera.h"
#include "common/buildinfo.h"
#include "common/file_names.h"
#include "common/lang.h"
#include "common/message_box.h"
#include "context/context.h"
#include "ctrlpanel/ctrl_panel.h"
#include "imagepro/image_files.h"
#include "imagepro/image_text.h"
#include "panels/capture_panel.h"
#include "panels/customer_capture_panel.h"
#include "panels/exposure_panel.h"
#include "panels/frame_panel.h"
#include "views/live_view.h"

void OxCtrlPanel::onQuickSaveImage() {
  if (m_camera) m_camera->snap(true);
}

// A null image ends the run.
void OxCtrlPanel::onImageAutoCaptured(QImage img) {
  if (!m_camera) return;
  if (img.isNull()) {
    if (m_camera->isAutoCapturing()) {
      m_capturePanel->setIntervalCaptureRunning(false);
      emit autoCaptureFinished();
      emit statusMessage(m_autoCapFolder.isEmpty() ? langText("ids_timelapseempty")
                                                   : formatLangText(langText("ids_timelapsedone"),
                                                                    {QDir::toNativeSeparators(m_autoCapFolder)}));
      m_autoCapFolder.clear();
    }
    return;
  }
  OxCaptureServices* services = m_context->captureServices();
  const QString path = services ? services->getAutoCapFilePath() : QString();
  if (path.isEmpty()) return;
  if (m_liveView) burnText(m_liveView->overlayText(), &img);
  if (writeImageFile(img, path, 100, nullptr))
    m_autoCapFolder = QFileInfo(path).absolutePath();
  else
    releaseReservedPath(path);
}

void OxCtrlPanel::onMultiTrigger(QImage img) { emit multiTriggerFrame(img); }

// The customer panel's timed capture runs the camera's time-lapse with the
// panel's interval, and switches the light ahead of each image.
void OxCtrlPanel::onStartCapture(bool start) {
  if (!m_camera) return;
  if (start) m_expPanel->setAutoExposure(false);
  emit customCaptureChanged(start);
  m_camera->switchLight(!(start && m_capturePanel->lightLeadTime() > 0));
  m_camera->setAutoCapture(start);
}

void OxCtrlPanel::onShowWatermark(QString text) {
  if (m_liveView) m_liveView->setOverlayText(text);
}

// Flag 2: the size is one the video format cannot hold; the camera says
// which of its resolutions can be recorded.
void OxCtrlPanel::onStartedRecVideo(int flag) {
  if (flag == 2 && m_camera) {
    OxMessageBox(window(), m_camera->recordRefusal(), kMsgOk, kMsgOk).execBox();
    return;
  }
  if (flag != 0) {
    emit errorOccured(eErrors(5));
    return;
  }
  m_capturePanel->setRecordState(true);
  m_capturePanel->previewCombo()->setEnabled(false);
  m_framePanel->setBodyEnabled(false);
  // The status line may still name the last recording's file: read during
  // this one, it would pass for this one's.
  emit statusMessage(QString());
}

void OxCtrlPanel::onStopedRecVideo(int flag, QString info) {
  m_capturePanel->setRecordState(false);
  m_capturePanel->previewCombo()->setEnabled(true);
  m_framePanel->setBodyEnabled(true);
  if (flag != 0)
    emit errorOccured(eErrors(6));
  else
    emit statusMessage(info);
}

// The customer's builds carry their own capture panel in place of the plain
// one; its information line shows the open camera's temperature.
void OxCtrlPanel::buildCustomerPanel() {
  if (qstrcmp(getOrganizationName(), "Morav") != 0) return;
  auto* panel = new OxOemCapturePanel_MORAV(this);
  panel->setTemperatureSource([this] { return m_camera ? m_camera->getTempText(false) : QString(); });
  m_customerPanel = panel;
  m_normalCapturePanel->hide();
  m_capturePanel = m_customerPanel;
}
