// The main window's commands for the current view and its measurements:
// the table and the tool bar follow the current view's measurement manager,
// table messages become calls of that manager, calibrations are made and
// chosen, scale bars added, and the side dock swaps with its bar.

#include <QComboBox>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include "camera/camera.h"
#include "common/lang.h"
#include "common/message_box.h"
#include "ctrlpanel/ctrl_panel.h"
#include "frame_widgets.h"
#include "main_window.h"
#include "measure/measure_records.h"
#include "panels/panel.h"
#include "tab_widget.h"
#include "views/calibration_dialog.h"
#include "views/calibration_list.h"
#include "views/image_view.h"
#include "views/measure_bar.h"
#include "views/measure_info.h"
#include "views/measure_manager.h"
#include "views/pro_view.h"
#include "views/scale_bar_dialog.h"

namespace {

// The image's extent in the unit the table's records are in.
QSizeF recordBounds(const OxMeasureManager* manager) {
  const ShapeEnv e = manager->env();
  return QSizeF(e.imageWidth, e.imageHeight) * e.unitFactor;
}

// A language text with one number in it: the first %f, %g or %e (with an
// optional precision) takes the value. The text comes from a file, so it is
// never handed to printf, where a stray %s would read past the arguments.
QString withNumber(const QString& text, double value) {
  static const QRegularExpression spec("%(?:\\.(\\d+))?([fge])");
  const QRegularExpressionMatch m = spec.match(text);
  if (!m.hasMatch()) return text;
  const int precision = m.captured(1).isEmpty() ? 6 : m.captured(1).toInt();
  QString out = text;
  out.replace(m.capturedStart(), m.capturedLength(), QString::number(value, m.captured(2).at(0).toLatin1(), precision));
  return out.replace("%%", "%");
}

// A language text with integers in it: each %d or %u takes the next one.
QString withIntegers(const QString& text, const QList<int>& values) {
  static const QRegularExpression spec("%[du]");
  QString out;
  int from = 0, next = 0;
  QRegularExpressionMatchIterator it = spec.globalMatch(text);
  while (it.hasNext()) {
    const QRegularExpressionMatch m = it.next();
    out += text.mid(from, m.capturedStart() - from);
    out += next < values.size() ? QString::number(values.at(next++)) : m.captured();
    from = m.capturedEnd();
  }
  return out + text.mid(from);
}

}  // namespace

void MainWindow::connectMeasureCommands() {
  connect(m_measureBar, &OxMeasureBar::scaleBarClicked, this, &MainWindow::onScaleBarClicked);
  connect(m_measureBar, &OxMeasureBar::calibrationClicked, this, &MainWindow::onCalibrationClicked);
  connect(m_resItem, &OxStatusBarItem::itemDoubleClicked, this, &MainWindow::onResLabelDoubleClicked);
  connect(m_ctrlPanel, &OxCtrlPanel::notifyProfileInfo, this, &MainWindow::onNotifyProfile);
  connect(m_measureBar, &OxMeasureBar::exportClicked, this, &MainWindow::onExportClicked);
}

// The visible shapes of the current view as CSV, to a file the user names.
// The filter has a name, which is all the dialog shows of it with the
// details hidden, and a name typed bare gets the type's extension.
void MainWindow::onExportClicked() {
  if (!m_measureInfo) return;
  QString filter = "CSV (*.csv)";
  QString path = QFileDialog::getSaveFileName(this, QString(), m_settings.defaultWorkDir, filter, &filter,
                                              QFileDialog::HideNameFilterDetails);
  if (path.isEmpty()) return;
  if (QFileInfo(path).suffix().isEmpty()) path += ".csv";
  exportMeasurements(path);
}

bool MainWindow::exportMeasurements(const QString& path) {
  if (!m_measureInfo) return false;
  const QString text = measureCsvText(m_measureInfo->rows(), &langTextCopy);
  // Through a temporary file, so a failed write never truncates an earlier export.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
  file.write(text.toLocal8Bit());
  if (!file.commit()) return false;
  m_settings.defaultWorkDir = QFileInfo(path).absolutePath();
  return true;
}

void MainWindow::onNotifyProfile() {
  OxView* view = currentView();
  if (view && view->viewType() == kViewLive && view->measureManager()) view->measureManager()->postCurrentProfile();
}

OxMeasureManager* MainWindow::currentManager() const {
  OxView* view = currentView();
  return view ? view->measureManager() : nullptr;
}

double MainWindow::getCurResolution() const {
  const OxMeasureManager* manager = currentManager();
  return manager ? manager->resolution() : 0.0;
}

// The camera's panels work only while the live view is current; quick
// saving only from the live view.
void MainWindow::followViewInBars(OxView* view) {
  reloadMeasureTable();
  m_quickSaveAct->setEnabled(view && view->isLive());
  m_ctrlPanel->enablePanels(view && view->viewType() == kViewLive);
  m_measureBar->setShapeActionsEnabled(view && m_measureInfo->rowCount() > 0);
}

void MainWindow::reloadMeasureTable() {
  m_measureInfo->removeRow(-1);
  OxMeasureManager* manager = currentManager();
  if (!manager) return;
  manager->setTool(kToolSelect);
  QList<OxShapeInfo> infos;
  manager->shapeInfos(infos);
  for (const OxShapeInfo& info : infos) m_measureInfo->insertRow(info);
  m_measureInfo->setImageBounds(recordBounds(manager));
}

// Rows rebuilt from the shapes: all of them, or the ones being edited.
void MainWindow::refreshMeasureItems(bool all) {
  OxMeasureManager* manager = currentManager();
  if (!manager) return;
  const ShapeEnv e = manager->env();
  m_measureInfo->setImageBounds(recordBounds(manager));
  const QList<OxShape*> shapes = manager->shapes();
  for (int row = 0; row < shapes.size(); ++row) {
    if (!all && !shapes[row]->editable()) continue;
    OxShapeInfo info;
    shapes[row]->toShapeInfo(row, &info, e);
    m_measureInfo->updateRow(info);
  }
}

void MainWindow::onRecvCustomMsg(eMMsg msg, int value) {
  OxMeasureManager* manager = currentManager();
  switch (int(msg)) {
    case kMsgValues:
      refreshMeasureItems(value == 0);
      break;
    case kMsgToolSelect:
      m_measureBar->checkSelectTool();
      break;
    case kMsgInserted:
      updateMeasureItem(value);
      break;
    case kMsgRemoved:
      m_measureInfo->removeRow(value);
      m_measureBar->setShapeActionsEnabled(m_measureInfo->rowCount() > 0);
      break;
    case kMsgCurrent:
      if (manager && manager->currentShape())
        m_measureInfo->setCurrentRow(manager->indexOf(manager->currentShape()), true);
      break;
    case kMsgSelectionAdded:
      m_measureInfo->setCurrentRow(value, false);
      break;
    default:
      break;
  }
}

// The row of a new shape, or of the current one for an index outside the
// list; the tool bar's list actions follow the table.
void MainWindow::updateMeasureItem(int index) {
  OxMeasureManager* manager = currentManager();
  if (manager) {
    const QList<OxShape*> shapes = manager->shapes();
    OxShape* s = shapes.value(index, manager->currentShape());
    if (s) {
      OxShapeInfo info;
      s->toShapeInfo(manager->indexOf(s), &info, manager->env());
      m_measureInfo->insertRow(info);
    }
  }
  m_measureBar->setShapeActionsEnabled(m_measureInfo->rowCount() > 0);
}

void MainWindow::onRecvTableMsg(eMMsg msg, int index) {
  OxMeasureManager* manager = currentManager();
  if (!manager) return;
  switch (int(msg)) {
    case kTableEdited:
      manager->applyShapeInfo(m_measureInfo->rowInfo(index));
      break;
    case kTableCurrent:
      manager->selectRow(index, false);
      break;
    case kTableAdded:
      manager->selectRow(index, true);
      break;
    case kTableRange:
      manager->selectRange(int(quint16(index & 0xFFFF)), int(quint16((index >> 16) & 0xFFFF)));
      break;
    default:
      break;
  }
}

// The live picture is measured with the calibration in use, whose unit
// becomes the tool bar's; still images keep their own resolution.
void MainWindow::onMeasureMagnifyChanged(int index) {
  if (index > 0 && index <= m_settings.calibrations.size())
    m_measureBar->setUnitIndex(m_settings.calibrations.at(index - 1).unit);
  OxView* live = videoView();
  if (OxMeasureManager* manager = live ? live->measureManager() : nullptr) {
    manager->setResolution(getCurCalibration().resolution);
    manager->requestUpdate();
  }
  if (OxMeasureManager* manager = currentManager()) manager->requestUpdate();
}

void MainWindow::onDeleteAllClicked() {
  OxMeasureManager* manager = currentManager();
  if (!manager) return;
  OxMessageBox box(this, langText("ids_deleteallitem"), kMsgCancel | kMsgOk, kMsgOk);
  if (box.execBox() & kMsgOk) manager->deleteAllShapes();
}

void MainWindow::onScaleBarClicked() {
  OxMeasureManager* manager = currentManager();
  if (!manager) return;
  manager->setTool(kToolSelect);
  OxScaleBarDlg dialog(getCurResolution() != 0, getCurCalibration().unit, this);
  if (dialog.exec() == QDialog::Accepted && dialog.length() > 0)
    manager->addScaleBar(dialog.length(), dialog.unitIndex());
}

void MainWindow::onCalibrationClicked() {
  OxView* view = currentView();
  OxMeasureManager* manager = view ? view->measureManager() : nullptr;
  if (!manager) return;
  // Calibrating a smaller live frame than the camera's largest gives a
  // calibration for the wrong frame size.
  if (const OxCamera* camera = m_context->currentCamera()) {
    const QSize largest = camera->getMaxResolution();
    const FrameHeader& frame = camera->frameHeader();
    if (!largest.isEmpty() && largest.width() != frame.width) {
      const QString text = withIntegers(langText("ids_videocalibratemax1"),
                                        {frame.width, frame.height, largest.width(), largest.height()})
                               .replace("\\r\\n", "\n");
      OxMessageBox box(this, text, kMsgYes, kMsgOk);
      if (box.execBox() == kMsgYes) return;
    }
  }
  if (view->scale() != 1.0) {
    const QString text = withNumber(langText("ids_videozoomfloat"), view->scale() * 100);
    OxMessageBox box(this, text, kMsgYes | kMsgNo, kMsgOk);
    if (box.execBox() == kMsgNo) return;
  }
  manager->setCalibrationMode(true, view->viewCentre(), view->visibleWidth());
  m_measureBar->setToolsEnabled(false);
  manager->setTool(kToolSelect);
  auto* dialog = new OxCalibrationDlg(m_settings.calibrations, view->viewType() == kViewStill, this);
  const QPoint corner((view->width() - 1) / 2 - dialog->sizeHint().width() / 2, (view->height() - 1) / 2);
  dialog->move(view->mapToGlobal(corner));
  connect(manager, &OxMeasureManager::calibrationLengthChanged, dialog, &OxCalibrationDlg::onLengthChanged);
  connect(dialog, &OxCalibrationDlg::calibrationComplete, this, &MainWindow::onCalibrationComplete);
  connect(dialog, &OxCalibrationDlg::calibrationApply, this, &MainWindow::onCalibrationApply);
  dialog->show();
}

// A still or processed picture keeps its own resolution, which the new
// magnification choice does not reach: the calibration made on it is set
// there directly. The live picture follows the magnification chosen.
void MainWindow::onCalibrationComplete(Calibration calibration) {
  OxView* view = currentView();
  OxMeasureManager* manager = view ? view->measureManager() : nullptr;
  if (!manager) return;
  manager->setCalibrationMode(false);
  m_measureBar->setToolsEnabled(true);
  if (calibration.magnification.isEmpty()) return;
  m_settings.calibrations.append(calibration);
  m_measureBar->setMagnifications(m_settings.calibrations);
  m_measureBar->setMagnificationIndex(m_measureBar->magnifyBox()->count() - 1);
  m_measureBar->setUnitIndex(calibration.unit);
  if (view->viewType() != kViewLive) manager->setResolution(calibration.resolution);
  manager->requestUpdate();
  updateStatusBar();
}

void MainWindow::onCalibrationApply(double resolution) {
  OxView* view = currentView();
  if (!view || view->viewType() != kViewStill || !view->measureManager()) return;
  view->measureManager()->setResolution(resolution);
  view->measureManager()->requestUpdate();
  m_resItem->setItemText(view->resolutionText());
}

void MainWindow::onResLabelDoubleClicked() {
  OxMeasureManager* manager = currentManager();
  if (!manager) return;
  OxReadCalibDlg dialog(m_settings.calibrations, manager->resolution(), this);
  m_measureInfo->selectAll();
  if (dialog.exec() == QDialog::Accepted) {
    manager->setResolution(dialog.resolution());
    manager->requestUpdate();
  }
  updateStatusBar();
  m_measureInfo->clearSelection();
}

// Undo only says whether a view differs from its file once there is a file:
// a still image opened or saved, a processed result saved. A capture never
// saved stays modified whatever its history says.
void MainWindow::onCanUndoChanged(bool canUndo) {
  OxView* view = currentView();
  const auto* still = qobject_cast<OxImageView*>(view);
  const auto* processed = qobject_cast<OxProView*>(view);
  if (!(still && !still->unsaved()) && !(processed && processed->saved())) return;
  m_saveAct->setEnabled(canUndo);
  m_tabWidget->setCurrentModified(canUndo);
}

void MainWindow::onHistImageChanged(QImage& img) {
  if (auto* still = qobject_cast<OxImageView*>(currentView())) still->setImage(img);
}

// Every panel of the host, in layout order, gets a button on the side dock
// bar; while the bar is shown the panels wait hidden for their buttons.
void MainWindow::reLayoutActions() {
  m_dockBar->clear();
  const bool sideBar = !m_dockBar->isHidden();
  for (OxPanel* panel : m_ctrlPanel->layoutPanels()) {
    panel->setSideBarMode(sideBar);
    panel->setVisible(!sideBar);
    m_dockBar->addPanel(panel);
  }
}

void MainWindow::onHideSideDocks() {
  for (OxPanel* panel : m_ctrlPanel->layoutPanels()) panel->switchSideBarMode();
  m_cameraDock->hide();
  m_dockBar->show();
}

void MainWindow::onShowSideDocks(bool) {
  m_ctrlPanel->restorePanels();
  for (OxPanel* panel : m_ctrlPanel->layoutPanels()) panel->switchSideBarMode();
  m_dockBar->hide();
  m_cameraDock->show();
}
