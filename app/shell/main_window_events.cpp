#include <QCloseEvent>
#include <QComboBox>
#include <QDockWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QWheelEvent>

#include "common/lang.h"
#include "common/message_box.h"
#include "common/sdk_table.h"
#include "ctrlpanel/ctrl_panel.h"
#include "main_window.h"
#include "panels/capture_panel.h"
#include "tab_widget.h"
#include "views/measure_info.h"
#include "views/measure_manager.h"

const char kHostMessageType[] = "mirovex_host_message";

const char* errorMessageKey(int code) {
  switch (code) {
    case 0:
    case 1:
    case 3:
      return "ids_previewfail";
    case 2:
      return "ids_surpriseremoval";
    case 4:
      return "ids_captureerror";
    case 5:
    case 6:
      return "ids_recordfail1";
    default:
      return nullptr;
  }
}

QString exposureWarningText(const QString& text, const QString& minimum, const QString& maximum) {
  // Built by hand rather than by a replacement pattern, so that a "\" or "$"
  // in the values stays literal.
  const QString& out = text;
  static const QRegularExpression kFirst("%s([^<]*)");
  QString filled;
  int last = 0;
  for (auto it = kFirst.globalMatch(out); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    filled += out.midRef(last, m.capturedStart() - last) + minimum + m.captured(1);
    last = m.capturedEnd();
  }
  filled += out.midRef(last);
  return filled.replace("%s", maximum);
}

void hotPlugCallback(void* context) {
  auto* window = static_cast<MainWindow*>(context);
  if (window) emit window->ctrlPanel()->eventHotPlug(QString());
}

void secondLibEventCallback(int event, int value, void* context) {
  auto* window = static_cast<MainWindow*>(context);
  if (window) emit window->velqnamEvent(uint(event), uint(value));
}

bool MainWindow::zoomByWheel(int delta) {
  const int n = m_zoomBox->count();
  if (n <= 1) return false;
  const int current = m_zoomBox->currentIndex();
  m_zoomBox->setCurrentIndex(delta < 0 ? qMax(0, current - 1) : qMin(n - 1, current + 1));
  return true;
}

void MainWindow::keepDockSizes() {
  if (m_mouseDown) {
    if (m_cameraDock->isVisible()) m_settings.panelWidth = m_cameraDock->width();
    if (m_measureDock->isVisible()) m_measureDockHeight = m_measureDock->height();
    return;
  }
  if (m_settings.panelWidth != 0) resizeDocks({m_cameraDock}, {m_settings.panelWidth}, Qt::Horizontal);
  if (m_measureDockHeight != 0) resizeDocks({m_measureDock}, {m_measureDockHeight}, Qt::Vertical);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Wheel:
      if (!m_wheelZoom) break;
      if (watched == m_tabWidget && zoomByWheel(static_cast<QWheelEvent*>(event)->angleDelta().y())) return true;
      if (qobject_cast<QSlider*>(watched)) return true;
      break;
    case QEvent::MouseButtonPress:
      m_mouseDown = true;
      break;
    case QEvent::MouseButtonRelease:
      m_mouseDown = false;
      break;
    case QEvent::Resize:
      if (watched == m_tabWidget) keepDockSizes();
      break;
    default:
      break;
  }
  return false;
}

bool MainWindow::handleShortcutKey(int key) {
  OxView* view = currentView();
  OxMeasureManager* manager = view ? view->measureManager() : nullptr;
  switch (key) {
    case Qt::Key_Delete:
      if (view) {
        OxMessageBox box(this, langText("ids_deleteitem"), kMsgOk | kMsgCancel, kMsgOk);
        if (box.execBox() == kMsgOk && manager) manager->deleteSelectedShapes();
      }
      return true;
    case Qt::Key_Left:
      if (manager) manager->moveSelectedShapes(1, 1);
      return true;
    case Qt::Key_Right:
      if (manager) manager->moveSelectedShapes(2, 1);
      return true;
    case Qt::Key_Up:
      if (manager) manager->moveSelectedShapes(3, 1);
      return true;
    case Qt::Key_Down:
      if (manager) manager->moveSelectedShapes(4, 1);
      return true;
    case Qt::Key_F8:
    case Qt::Key_F9: {
      // The capture panel's own keys work while its buttons show; with the
      // panels folded onto the side bar (or the panel collapsed) its hidden
      // buttons take none, and the keys come here.
      OxCapturePanel* panel = m_ctrlPanel ? m_ctrlPanel->capturePanel() : nullptr;
      QPushButton* button = !panel ? nullptr : key == Qt::Key_F8 ? panel->captureButton() : panel->recordButton();
      if (!button || button->isVisible() || !button->isEnabled()) return false;
      button->click();
      return true;
    }
    default:
      return false;
  }
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  if (handleShortcutKey(event->key()))
    event->accept();
  else if (m_measureInfo)
    m_measureInfo->handleKeyPress(event, false);
}

void MainWindow::keyReleaseEvent(QKeyEvent* event) {
  if (m_measureInfo) m_measureInfo->keyReleaseEvent(event);
}

bool MainWindow::nativeEvent(const QByteArray& eventType, void* message, long* result) {
  if (eventType == kHostMessageType && message) {
    const auto* msg = static_cast<const HostWindowMessage*>(message);
    if (msg->message == kWmDeviceChange && msg->wParam == kDbtDevNodesChanged)
      emit m_ctrlPanel->eventHotPlug(QString());
  }
  (void)result;
  return false;  // never consumed
}

void MainWindow::onDevNodesChanged() {
  HostWindowMessage msg{kWmDeviceChange, kDbtDevNodesChanged};
  long result = 0;
  nativeEvent(kHostMessageType, &msg, &result);
}

void MainWindow::showMessage(const QString& text) {
  OxMessageBox box(this, text, kMsgOk, kMsgOk);
  box.execBox();
}

void MainWindow::handleError(eErrors code) {
  const char* key = errorMessageKey(int(code));
  const QString text = key ? langText(key) : QString();
  if (!text.isEmpty()) showMessage(text);
}

void MainWindow::handleWarning(eWarnings code) {
  QString text;
  if (code == 0) {
    QString minimum, maximum;
    m_ctrlPanel->getExpTimeRange(minimum, maximum);
    text = exposureWarningText(langText("ids_exptimeoutofrange"), minimum, maximum);
  } else if (code == 1) {
    text = "Failed to make path";
  }
  showMessage(text);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!m_tabWidget->closeAllExcept(-1)) {
    event->ignore();
    return;
  }
  event->accept();
  saveSettings();
  sdkCall<kSlotPalvoFini>();
  QMainWindow::closeEvent(event);
}
