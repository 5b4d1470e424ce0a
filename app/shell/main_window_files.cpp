// The main window's file, capture and about commands, and the services it
// offers the camera layer: automatic paths, the time-lapse in force, the
// calibration in force and the writing of quick-saved frames.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QImageReader>
#include <QSpinBox>
#include <QStatusBar>

#include "auto_capture_dialog.h"
#include "common/buildinfo.h"
#include "common/file_names.h"
#include "common/lang.h"
#include "common/message_box.h"
#include "ctrlpanel/ctrl_panel.h"
#include "frame_widgets.h"
#include "imagepro/fits_file.h"
#include "imagepro/image_files.h"
#include "imagepro/image_text.h"
#include "imagepro/tiff_jpeg.h"
#include "main_window.h"
#include "panels/capture_panel.h"
#include "save_panel.h"
#include "settings_dialog.h"
#include "tab_widget.h"
#include "trigger_option_dialog.h"
#include "views/image_view.h"
#include "views/live_view.h"
#include "views/measure_bar.h"
#include "views/measure_info.h"
#include "views/measure_manager.h"

namespace {
constexpr char kNoPath[] = "Failed to make path";

// The page's next automatic path of the medium; when its folder cannot be
// made, empty, after a box that names the folder, so that the user can see
// what stands in its way.
QString nextPathOrSay(QWidget* parent, OxSavePanel& page, int medium) {
  const QString path = page.nextFilePath(medium);
  if (path.isEmpty())
    OxMessageBox(parent, QString(kNoPath) + ": " + QDir::toNativeSeparators(page.folderPath(medium)), kMsgOk, kMsgOk)
        .execBox();
  return path;
}

}  // namespace

void MainWindow::buildFileCommands() {
  m_context->setCaptureServices(this);
  m_setDlg = new OxSetDlg(m_settings, this);
  m_autoCapDlg = new OxAutoCaptureDlg(this);
  m_triggerDlg = new OxTriggerOptionDlg(this);
  connect(m_triggerDlg, &OxTriggerOptionDlg::counterReset, this, &MainWindow::onTriggerCounterReset);
  connect(m_openAct, &QAction::triggered, this, &MainWindow::onOpenImage);
  connect(m_saveAct, &QAction::triggered, this, &MainWindow::onSaveImage);
  connect(m_autoCapAct, &QAction::triggered, this, &MainWindow::onAutoCap);
  connect(m_settingsAct, &QAction::triggered, this, &MainWindow::onSetting);
  connect(m_aboutAct, &QAction::triggered, this, &MainWindow::onOpenAbout);
  connect(m_ctrlPanel, &OxCtrlPanel::autoCaptureFinished, this, &MainWindow::onAutoCap);
  connect(m_ctrlPanel, &OxCtrlPanel::openTriggerOptionDlg, this, &MainWindow::onOpenTriggerOptionDlg);
  connect(m_ctrlPanel, &OxCtrlPanel::multiTriggerFrame, this, &MainWindow::onMultiTrigger);
  connect(m_ctrlPanel, &OxCtrlPanel::customCaptureChanged, this, &MainWindow::setCustomCapture);
  connect(m_ctrlPanel, &OxCtrlPanel::statusMessage, this,
          [this](const QString& text) { statusBar()->showMessage(text); });
  connect(m_ctrlPanel, &OxCtrlPanel::statusMessageWithdrawn, this, [this](const QString& text) {
    if (statusBar()->currentMessage() == text) statusBar()->clearMessage();
  });
  // A camera that closes ends its time-lapse: the action shows "start" again.
  connect(m_context, &OxContext::currentCameraChanged, this, [this](OxCamera* camera) {
    m_quickSaveAct->setEnabled(camera != nullptr);
    if (camera) return;
    setAutoCapFace(false);
    m_customCapture = false;
  });
}

QString MainWindow::getSaveFilePath(int medium) { return nextPathOrSay(this, *m_setDlg->savePanel(), medium); }

QString MainWindow::getAutoCapFilePath() {
  if (m_customCapture) return getSaveFilePath(kMediumImage);
  return m_autoCapDlg->savePanel()->nextFilePath(kMediumImage);
}

double MainWindow::getAutoCapInterval() {
  if (m_customCapture) return double(m_ctrlPanel->capturePanel()->captureInterval());
  return m_autoCapDlg->interval();
}

int MainWindow::getAutoCapNumber() {
  if (m_customCapture) return m_ctrlPanel->capturePanel()->captureCount();
  return m_autoCapDlg->count();
}

int MainWindow::getAutoCapTotalTime() { return m_customCapture ? m_ctrlPanel->capturePanel()->captureTotalTime() : -1; }

int MainWindow::getAutoCapLight() { return m_customCapture ? m_ctrlPanel->capturePanel()->lightLeadTime() : -1; }

bool MainWindow::liveViewIsCurrent() {
  const OxView* view = currentView();
  return view && view->viewType() == kViewLive;
}

// The live view's overlay goes into the pixels. The shapes travel with the
// file once the measurement layer is written into saved images; until then a
// quick save holds the picture and its overlay.
bool MainWindow::writeLiveCapture(const QImage& image, const QString& path, double) {
  QImage out = image;
  if (OxView* live = videoView()) burnText(live->overlayText(), &out);
  QString error;
  if (!writeImageFile(out, path, 100, &error)) {
    releaseReservedPath(path);
    statusBar()->showMessage(formatLangText(langText("ids_savefilefail2"), {path}));
    return false;
  }
  statusBar()->showMessage(formatLangText(langText("ids_savedto"), {QDir::toNativeSeparators(path)}));
  return true;
}

void MainWindow::setCustomCapture(bool running) {
  OxCamera* camera = m_ctrlPanel->camera();
  if (camera && camera->isAutoCapturing() && !m_customCapture) return;
  if (running == m_customCapture) return;
  m_customCapture = running;
  m_autoCapAct->setEnabled(!running);
}

double MainWindow::getCurResolution() {
  OxView* view = currentView();
  OxMeasureManager* manager = view ? view->measureManager() : nullptr;
  if (view && view->viewType() != kViewLive && manager) return manager->resolution();
  return getCurCalibration().resolution;
}

int MainWindow::getCurUnit() { return getCurResolution() > 0 ? m_measureBar->unitBox()->currentIndex() : 0; }

void MainWindow::endProcess() {
  for (int i = 0; i < m_tabWidget->count(); ++i) {
    auto* view = qobject_cast<OxView*>(m_tabWidget->widget(i));
    if (!view || view->viewType() != kViewProcessed || !view->processing()) continue;
    view->setProcessing(false);
    if (view == currentView()) {
      view->zoomToFit();
      m_saveAct->setEnabled(view->isModified());
      updateStatusBar();
    }
    return;
  }
}

void MainWindow::onOpenImage() {
  QString folder = saveFolder();
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  const QString path =
      QFileDialog::getOpenFileName(nullptr, QString(), folder, "*.bmp *.png *.jpg *.jpeg *.tif *.tiff *.fits");
  onShowImage(QFileInfo(path));
}

// The open dialog lists FITS, and the application writes it: such a file
// opens like the others. A file nothing can read says so rather than
// leaving the user to wonder whether the command ran.
void MainWindow::onShowImage(const QFileInfo& fileinfo) {
  if (fileinfo.filePath().isEmpty()) return;
  if (selectTabByTitle(fileinfo.fileName())) return;
  const QString path = fileinfo.filePath();
  QImage image;
  if (fileinfo.suffix().compare("fits", Qt::CaseInsensitive) == 0) {
    image = readFitsImage(path);
  } else {
    image = QImageReader(path).read();
    if (image.isNull()) image = readJpegInTiffFile(path);
  }
  if (image.isNull()) {
    showMessage(formatLangText(langText("ids_openfilefail"), {QDir::toNativeSeparators(path)}));
    return;
  }
  auto* view = new OxImageView(false);
  addView(view, fileinfo.fileName(), image.width(), image.height(), 0.0, true);
  view->showFileImage(fileinfo.filePath(), image);
  m_settings.defaultWorkDir = fileinfo.absolutePath();
  setSaveFolder(m_settings.defaultWorkDir);
}

void MainWindow::onSaveImage() {
  OxView* view = currentView();
  if (!view) return;
  const QString name = view->saveImage(false, m_context->saveChoices().withLayer);
  if (name.isEmpty()) return;
  const QString folder = m_context->saveChoices().folder;
  const QString path = folder.isEmpty() ? name : folder + "/" + name;
  statusBar()->showMessage(formatLangText(langText("ids_savedto"), {QDir::toNativeSeparators(path)}));
  if (view->viewType() == kViewLive) return;
  m_tabWidget->setTabText(m_tabWidget->currentIndex(), name);
  m_saveAct->setEnabled(false);
}

void MainWindow::onMultiTrigger(QImage img) {
  if (liveViewIsCurrent()) m_fpsItem->setItemText(m_ctrlPanel->fpsInfoText());
  switch (m_settings.triggerShowMode) {
    case 0:
      if (auto* live = qobject_cast<OxVideoView*>(videoView()))
        live->updateFrame(img.constBits(), img.width(), img.height());
      return;
    case 1: {
      auto* view = new OxImageView(true);
      addView(view, QString(), img.width(), img.height(), 0.0, true);
      view->setImage(img);
      return;
    }
    case 2: {
      const QString path = nextPathOrSay(this, *m_triggerDlg->savePanel(), kMediumImage);
      if (path.isEmpty()) return;
      if (!writeImageFile(img, path, 100, nullptr)) releaseReservedPath(path);
      return;
    }
    default:
      return;
  }
}

void MainWindow::setAutoCapFace(bool running) {
  m_autoCapAct->setIcon(QIcon(running ? ":/images/acstop.svg" : ":/images/acstart.svg"));
  m_autoCapAct->setText(langText(running ? "ids_videostoptimelapse" : "ids_videostarttimelapse"));
}

void MainWindow::onAutoCap() {
  OxCamera* camera = m_ctrlPanel->camera();
  if (camera && camera->isAutoCapturing()) {
    if (!m_customCapture) {
      setAutoCapFace(false);
      m_autoCapDlg->savePanel()->resetCounter();
    }
    camera->setAutoCapture(false);
    return;
  }
  m_autoCapDlg->savePanel()->setSaveSettings(m_settings.save);
  if (m_autoCapDlg->exec() != QDialog::Accepted) return;
  setAutoCapFace(true);
  m_settings.save = m_autoCapDlg->savePanel()->saveSettings();
  if (camera) camera->setAutoCapture(true);
}

void MainWindow::onOpenTriggerOptionDlg() {
  m_triggerDlg->setShowMode(m_settings.triggerShowMode);
  m_triggerDlg->savePanel()->setSaveSettings(m_settings.save);
  m_triggerDlg->setIoTabShown(m_ctrlPanel->currentModelHasIoLines());
  m_triggerDlg->setOption(m_settings.trigger);
  if (m_triggerDlg->exec() != QDialog::Accepted) return;
  m_settings.triggerShowMode = m_triggerDlg->showMode();
  m_settings.save = m_triggerDlg->savePanel()->saveSettings();
  m_settings.trigger = m_triggerDlg->option();
  m_ctrlPanel->setTriggerOption(m_settings.trigger);
}

void MainWindow::onTriggerCounterReset() {
  if (OxCamera* camera = m_ctrlPanel->camera()) camera->resetCounter();
}

void MainWindow::onOpenAbout() {
  QString text = QString("<p>") + getOrganizationName() + " ";
  text += "<p>" + QString::asprintf("%s: %s %s", qUtf8Printable(langText("ids_built")), __DATE__, __TIME__);
  text += "<p>" + langText("ids_version") + ": " + "Linux x64" + " " + getVersionString() + "." + getBuildString();
  const QString web = getOrganizationDomain();
  if (web.size() > 1) text += "<p><a href = " + web + " >" + web + "</a>";
  OxMessageBox(this, text, kMsgOk, kMsgOk).execBox();
}

void MainWindow::onSetting() {
  m_setDlg->loadPages(m_settings);
  if (m_setDlg->exec() != QDialog::Accepted) return;
  m_setDlg->takePages(m_settings);
  m_measureInfo->setColumnsVisible(m_settings.measureColumns);
  m_measureBar->setMagnifications(m_settings.calibrations);
  // Shapes drawn from now on take the new pens, on the views already open too.
  for (int i = 0; i < m_tabWidget->count(); ++i)
    if (auto* view = qobject_cast<OxView*>(m_tabWidget->widget(i)))
      if (OxMeasureManager* manager = view->measureManager()) manager->setDefaultPens(m_settings.defaultPens);
}
