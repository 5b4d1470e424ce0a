#include "ctrl_panel.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "camera/camera.h"
#include "common/dpi.h"
#include "common/lang.h"
#include "context/context.h"
#include "imagepro/exposure_values.h"
#include "panels/black_panels.h"
#include "panels/capture_panel.h"
#include "panels/color_panel.h"
#include "panels/cooling_panels.h"
#include "panels/correction_panels.h"
#include "panels/exposure_panel.h"
#include "panels/frame_panel.h"
#include "panels/hist_panel.h"
#include "panels/misc_panel.h"
#include "panels/mode_panels.h"
#include "panels/trigger_panel.h"
#include "panels/wb_panel.h"
#include "views/image_view.h"
#include "views/live_canvas.h"
#include "views/live_view.h"

namespace {
constexpr uint kSecondLibDeviceListChanged = 1;

bool isPlaceholderOnly(const QList<OXCamList>& list) { return list.size() == 1 && list.first().kind == 0; }

// The panels' column: never narrower than its widest panel beside the
// vertical scroll bar, so that no value or label runs under the right edge.
class OxPanelScrollArea : public QScrollArea {
 public:
  OxPanelScrollArea(QWidget* parent, int minimumWidth) : QScrollArea(parent), m_base(minimumWidth) {
    setMinimumWidth(minimumWidth);
  }

 protected:
  // The column is stretched to the viewport but never below its own
  // minimum: a resize to more than the viewport means a panel grew wider.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == widget() && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)) fitWidth();
    return QScrollArea::eventFilter(watched, event);
  }

 private:
  void fitWidth() {
    const int need = widget()->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
    setMinimumWidth(qMax(m_base, need));
  }
  int m_base;
};
}  // namespace

OxCtrlPanel::OxCtrlPanel(OxContext* context, QWidget* parent) : QWidget(parent), m_context(context) {
  buildPanels();
  buildLayout();
  enablePanels(false);
  // The second library lists its cameras whether or not it reports a device
  // change after it starts: they are in the first list too.
  enumCameras(false);
  connect(this, &OxCtrlPanel::eventHotPlug, this, &OxCtrlPanel::onEventHotPlug);
  connect(m_context, &OxContext::currentCameraChanged, this, &OxCtrlPanel::onCurrentCameraChanged);
}

// The camera is closed by its live view before the window goes; this only
// catches a host destroyed with a camera still open.
OxCtrlPanel::~OxCtrlPanel() {
  if (m_camera) {
    m_camera->close();
    delete m_camera;
  }
}

void OxCtrlPanel::buildPanels() {
  m_camListPanel = new OxCamListPanel(this);
  connect(m_camListPanel, &OxCamListPanel::camClicked, this, &OxCtrlPanel::onCamClicked);
  m_normalCapturePanel = new OxNCapturePanel(this);
  m_capturePanel = m_normalCapturePanel;
  m_triggerPanel = new OxTriggerPanel(this);
  m_triggerPanel->hide();
  buildCustomerPanel();
  m_nExpPanel = new OxNExpPanel(this);
  m_llExpPanel = new OxLLExpPanel(this);
  m_llExpPanel->hide();
  m_expPanel = m_nExpPanel;
  m_twbPanel = new OxTWBPanel(this);
  m_wbPanel = m_twbPanel;
  m_awbPanel = new OxAWBPanel(this);
  m_rgbWbPanels[0] = new OxRGBWBPanel(this, false);
  m_rgbWbPanels[1] = new OxRGBWBPanel(this, true);
  m_roiWbPanel = new OxROIWBPanel(this);
  m_colorPanel = new OxColorPanel(this);
  buildModePanels();
  m_histPanel = new OxHistPanel(this);
  // After start-up only the camera list and the capture panel are open.
  for (OxPanel* panel :
       std::initializer_list<OxPanel*>{m_nExpPanel, m_llExpPanel, m_twbPanel, m_awbPanel, m_rgbWbPanels[0],
                                       m_rgbWbPanels[1], m_roiWbPanel, m_colorPanel, m_histPanel})
    panel->hideGroupBox();
  m_allPanels = {m_camListPanel, m_normalCapturePanel, m_triggerPanel};
  if (m_customerPanel) m_allPanels.append(m_customerPanel);
  m_allPanels += QList<OxPanel*>{m_nExpPanel, m_llExpPanel, m_twbPanel};
  m_allPanels += QList<OxPanel*>{m_awbPanel, m_rgbWbPanels[0], m_rgbWbPanels[1], m_roiWbPanel};
  m_allPanels +=
      QList<OxPanel*>{m_blackLevelPanel, m_bbPanel,   m_colorPanel,  m_powerPanel,    m_framePanel, m_chromaPanels[0],
                      m_chromaPanels[1], m_flipPanel, m_samplePanel, m_bitdepthPanel, m_histPanel,  m_dfcPanel,
                      m_ffcPanel,        m_fpncPanel, m_gainPanel,   m_tecPanel,      m_heatPanel,  m_miscPanel};
  m_layoutPanels = {m_camListPanel, m_capturePanel};
  // The other panels wait for a camera that has their settings.
  for (OxPanel* panel : m_allPanels)
    if (!m_layoutPanels.contains(panel)) panel->hide();
  qRegisterMetaType<HistogramBlock>("HistogramBlock");
  connect(
      this, &OxCtrlPanel::histogramArrived, this,
      [this](const HistogramBlock& block) { m_histPanel->setHistogram(block.data()); }, Qt::QueuedConnection);
}

void OxCtrlPanel::buildLayout() {
  auto* scroll = new OxPanelScrollArea(this, dpiScaled(320));
  scroll->setWidgetResizable(true);
  scroll->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  auto* inner = new QWidget;
  m_panelLayout = new QVBoxLayout(inner);
  for (OxPanel* panel : m_allPanels) m_panelLayout->addWidget(panel, 0);
  m_panelLayout->addStretch(1);
  m_panelLayout->setSizeConstraint(QLayout::SetMinimumSize);
  m_panelLayout->setContentsMargins(1, 1, 1, 1);
  m_panelLayout->setSpacing(1);
  scroll->setWidget(inner);
  inner->installEventFilter(scroll);
  connect(scroll->verticalScrollBar(), &QScrollBar::valueChanged, inner, qOverload<>(&QWidget::repaint));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(1, 1, 1, 1);
  outer->addWidget(scroll);
  setMaximumWidth(dpiScaled(640));
}

void OxCtrlPanel::restorePanels() {
  for (int i = 0; i < m_allPanels.size(); ++i) m_panelLayout->insertWidget(i, m_allPanels[i], 0);
  for (OxPanel* panel : m_layoutPanels) panel->show();
}

// Camera-library cameras first, then second-library ones; a lone placeholder
// gives way to the latter.
void OxCtrlPanel::enumCameras(bool skipSecond) {
  ++m_enumerations;
  m_camListPanel->clearCameras();
  const QStringList library = m_cameras.enumLibraryCameras();
  for (int i = 0; i < library.size(); ++i) m_camListPanel->addCamera(library[i], kCameraLibrary, i);
  addVideoClassCameras();
  if (!skipSecond) addSecondLibraryCameras();
  if (m_camListPanel->cameras().isEmpty()) m_camListPanel->addCamera(langText("ids_nodevice"), 0, 0);
}

void OxCtrlPanel::addSecondLibraryCameras() {
  const QStringList names = m_cameras.enumSecondLibraryCameras();
  if (names.isEmpty()) return;
  if (isPlaceholderOnly(m_camListPanel->cameras())) m_camListPanel->clearCameras();
  for (int i = 0; i < names.size(); ++i) m_camListPanel->addCamera(names[i], kCameraSecondLib, i);
}

void OxCtrlPanel::addVideoClassCameras() {
  const QStringList names = m_cameras.enumVideoClassCameras();
  for (int i = 0; i < names.size(); ++i) m_camListPanel->addCamera(names[i], kCameraDirectShow, i);
}

void OxCtrlPanel::onCamClicked(OXCamList entry) {
  if (m_camera || entry.kind < kCameraLibrary || entry.kind > kCameraDirectShow) return;
  m_camera = m_cameras.createCamera(entry.kind, entry.index);
  // A listed camera of a kind this build cannot drive fails like any other
  // camera that does not open, so the click is never silently lost.
  if (!m_camera) {
    emit errorOccured(eErrors(0));
    return;
  }
  openCamera();
}

// The camera gets a live view of its own, which the shell shows as the
// current tab; then it becomes the context's camera and the panels follow.
void OxCtrlPanel::openCamera() {
  if (!m_camera) return;
  if (m_camera->open() != 0) {
    failOpen();
    return;
  }
  const QString title = m_camera->getTitle();
  const QSize size(m_camera->frameHeader().width, m_camera->frameHeader().height);
  OxVideoView* view = liveViewFor(title);
  view->showCamera(m_camera);
  if (view->parent() && view->imageSize() != size) view->resetImage(size.width(), size.height());
  m_liveView = view;
  view->canvas()->setNotice(QString());
  if (!m_context->openView(view, {title, size, 1.0, true})) {
    failOpen();
    return;
  }
  m_camera->keepTriggerOption(m_triggerOption);
  m_camera->setCaptureServices(m_context->captureServices());
  m_camera->setProcessServices(m_context->processServices());
  m_context->setCurrentCamera(m_camera);
  m_infoTimer = new QTimer(this);
  connect(m_infoTimer, &QTimer::timeout, this, &OxCtrlPanel::onShowVideoInfo);
  m_infoTimer->start(1000);
}

// A camera that went away (an error, its device left) leaves its live view
// open; opened again, it shows there once more. Closing a live view closes
// the camera only while the view is the open camera's.
OxVideoView* OxCtrlPanel::liveViewFor(const QString& title) {
  QPointer<OxVideoView>& kept = m_liveViews[title];
  if (kept) return kept;
  auto* view = new OxVideoView;
  connect(view, &OxView::close, this, [this, view](eViewType type) {
    if (view == m_liveView) onViewClosed(type);
  });
  kept = view;
  return view;
}

void OxCtrlPanel::onCurrentCameraChanged(OxCamera* camera) {
  if (!camera) {
    enablePanels(false);
    return;
  }
  setupPanels();
  onAuxRectChanged();
}

void OxCtrlPanel::failOpen() {
  closeCamera();
  emit errorOccured(eErrors(0));
}

void OxCtrlPanel::closeCamera() {
  m_histogramShown = false;
  dropCameraLinks();
  savePanelStatus();
  m_capturePanel->resetTriggerButtons();
  delete m_infoTimer;
  m_infoTimer = nullptr;
  if (m_camera) {
    m_camera->close();
    disconnectCamera();
    if (m_context->currentCamera() == m_camera) m_context->setCurrentCamera(nullptr);
    delete m_camera;
    m_camera = nullptr;
    // Its live tab keeps the last frame and says the camera is closed; the
    // status bar keeps no rate, temperature or recording of it.
    if (m_liveView) m_liveView->canvas()->setNotice(langText("ids_cameragone"));
    emit notifyFpsInfo(QString());
    emit notifyTempInfo(QString());
    emit notifyRecordInfo(QString());
  }
  enablePanels(false);
}

// The open camera's live view closed.
void OxCtrlPanel::onViewClosed(eViewType type) {
  if (type != kViewLive) return;
  closeCamera();
  m_capturePanel->clearResolutions();
}

// The open camera is closed whenever the list shrank, whichever device left.
void OxCtrlPanel::onEventHotPlug(QString) {
  const QList<OXCamList> before = m_camListPanel->cameras();
  enumCameras(false);
  const QList<OXCamList> after = m_camListPanel->cameras();
  const bool gone =
      after.size() < before.size() || (before.size() == 1 && isPlaceholderOnly(after) && before.first().kind != 0);
  if (m_camera && gone) {
    closeCamera();
    emit errorOccured(eErrors(2));
  }
}

void OxCtrlPanel::onEventEnum() {
  if (m_camera && m_camera->type() == kCameraSecondLib && !m_cameras.secondLibraryDeviceListed()) {
    closeCamera();
    emit errorOccured(eErrors(2));
  }
  enumCameras(false);
}

void OxCtrlPanel::onSecondLibEvent(uint event, uint value) {
  if (event == kSecondLibDeviceListChanged)
    onEventEnum();
  else if (m_camera && m_camera->type() == kCameraSecondLib)
    emit m_camera->eventOccurred(event, value);
}

void OxCtrlPanel::setTriggerOption(const TriggerOption& option) {
  m_triggerOption = option;
  if (!m_camera) return;
  m_camera->keepTriggerOption(option);
  m_camera->setTriggerOption(option);
}

OxVideoView* OxCtrlPanel::liveView() const { return m_liveView; }

QString OxCtrlPanel::fpsInfoText() const { return m_camera ? m_camera->getFpsInfo() : QString(); }

void OxCtrlPanel::getExpTimeRange(QString& minimum, QString& maximum) const {
  if (!m_camera) return;
  const ParamEntry& time = m_camera->currentParams()[kParamTriggerExpo];
  minimum = compactTimeText(uint64_t(qMax<int64_t>(0, time.minimum)), langText("ids_us"));
  maximum = compactTimeText(uint64_t(qMax<int64_t>(0, time.maximum)), langText("ids_us"));
}

void OxCtrlPanel::onShowVideoInfo() {
  if (!m_camera || !m_liveView) return;
  emit notifyFpsInfo(m_camera->getFpsInfo());
  emit notifyTempInfo(m_camera->getTempText(true));
  emit notifyRecordInfo(m_camera->getRecordText());
  emit notifyAutoCapInfo(m_camera->getTimeLapseText());
  emit notifyProfileInfo();
}

// Places the camera's regions on the live view; each shows only while the
// panel that sets it is open and uses it.
void OxCtrlPanel::onAuxRectChanged() {
  OxVideoView* view = m_liveView;
  if (!m_camera || !view) return;
  QRect blackBalance, exposure, whiteBalance;
  m_camera->getAuxRects(&blackBalance, &exposure, &whiteBalance);
  view->setAuxRect(kAuxRectExposure, exposure);
  view->setAuxRect(kAuxRectWhiteBalance, whiteBalance);
  view->setAuxRect(kAuxRectBlackBalance, blackBalance);
  const bool exposureHidden =
      m_triggerCamera
          ? (m_capturePanel->isGroupBoxHidden() || m_capturePanel->isTriggerMode() || !m_capturePanel->isAutoExposure())
          : (!m_camera->hasAERoi() || m_expPanel->isGroupBoxHidden() || !m_expPanel->isAutoExposure());
  const bool wbShown =
      m_camera->isColor() && m_camera->hasWBRoi() && !m_wbPanel->isGroupBoxHidden() && m_wbPanel->isRoiMode();
  view->setAuxRectHidden(kAuxRectExposure, exposureHidden);
  view->setAuxRectHidden(kAuxRectWhiteBalance, !wbShown);
  view->setAuxRectHidden(kAuxRectBlackBalance, m_bbPanel->isGroupBoxHidden());
}

// A still from the capture button opens in a tab of its own, unsaved. At
// another still resolution its calibration scales by the resolutions' ratio.
void OxCtrlPanel::onImageCaptured(QImage img) {
  auto* view = new OxImageView(true);
  double scale = 1.0;
  if (OxView* live = m_liveView; live && m_camera) {
    const ParamsCfg& cfg = m_camera->currentParams();
    const int preview = int(cfg[kParamPreviewRes].value);
    const int still = int(cfg[kParamSnapRes].value);
    if (preview != still) {
      const double ratio = m_camera->getResolutionRatio(preview);
      if (ratio != 0) scale = m_camera->getResolutionRatio(still) / ratio;
    }
    view->setOverlayText(live->overlayText());
  }
  if (m_context->openView(view, {QString(), img.size(), scale, false})) view->setImage(img);
}

void OxCtrlPanel::onProcess(eAdvMode mode) {
  if (m_camera) m_camera->startProcessing(mode);
}
