// The camera dock and the side dock bar through the main window, with a
// simulated camera behind the real libvantrel.so: the bar carries one button
// per panel of the host in layout order, follows the panels of a camera
// opened while either is shown, and the dock and the bar are never shown
// together.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "../app/dialog_answer.h"
#include "../app/window_fixture.h"
#include "camera/camera.h"
#include "common/sdk_table.h"
#include "ctrlpanel/ctrl_panel.h"
#include "panels/cam_list_panel.h"
#include "panels/capture_panel.h"
#include "panels/panel.h"
#include "shell/frame_widgets.h"

class SideDockTest : public QObject {
  Q_OBJECT
  SdkFuncTable m_table;
  LangTable m_lang;
  std::unique_ptr<MainWindow> m_window;

  OxCtrlPanel* host() { return m_window->ctrlPanel(); }
  OxDockBar* bar() { return m_window->dockBar(); }

  // The bar's buttons name the host's panels in layout order, each panel in
  // side-bar mode and out of sight exactly while the bar is shown (until its
  // button is clicked).
  void verifyBarFollowsPanels() {
    const QList<OxPanel*>& panels = host()->layoutPanels();
    QStringList buttons, titles;
    for (QAction* a : bar()->panelActions()) buttons << a->text();
    for (OxPanel* p : panels) titles << p->title();
    QCOMPARE(buttons, titles);
    const bool sideBar = !bar()->isHidden();
    QCOMPARE(m_window->cameraDock()->isHidden(), sideBar);
    for (OxPanel* p : panels) {
      QCOMPARE(p->sideBarMode(), sideBar);
      QCOMPARE(p->isVisible(), !sideBar);
    }
  }

 private slots:
  void initTestCase() {
    QVERIFY(!qgetenv("VANTREL_SIM").isEmpty());
    QVERIFY(loadWindowTables(m_table, m_lang));
  }
  void init() {
    m_window = freshMainWindow();
    m_window->show();
  }
  void cleanup() {
    DialogAnswerer no({kMsgNo, kMsgNo, kMsgNo, kMsgNo});
    m_window->close();
    m_window.reset();
  }

  // A camera opened while the panels sit on the bar gets its panels there,
  // hidden until their buttons are clicked; showing the dock brings them all
  // back into it.
  void cameraOpenedInSideBarMode() {
    QVERIFY(bar()->isHidden());
    verifyBarFollowsPanels();
    const int startPanels = host()->layoutPanels().size();
    QVERIFY(startPanels > 0);

    m_window->onHideSideDocks();
    QVERIFY(!bar()->isHidden());
    verifyBarFollowsPanels();

    host()->camListPanel()->onCamClicked(0);
    QVERIFY(host()->camera());
    QVERIFY(host()->layoutPanels().size() > startPanels);
    verifyBarFollowsPanels();

    // A button shows its panel beside the bar, in side-bar mode.
    const QList<QAction*> buttons = bar()->panelActions();
    buttons.last()->trigger();
    OxPanel* shown = host()->layoutPanels().last();
    QCOMPARE(bar()->currentPanel(), shown);
    QVERIFY(shown->isVisible() && shown->sideBarMode());

    bar()->onHide();
    QVERIFY(bar()->isHidden());
    verifyBarFollowsPanels();
    QVERIFY(host()->layoutPanels().last()->isVisible());
  }

  // F8 snaps with the panels on the bar, their buttons out of sight, as it
  // does with the panels in the dock (once a press, either way).
  void snapKeyWorksInSideBarMode() {
    host()->camListPanel()->onCamClicked(0);
    QVERIFY(host()->camera());
    QTRY_VERIFY_WITH_TIMEOUT(host()->camera()->frameCount() > 2, 10000);
    QSignalSpy captured(host()->camera(), &OxCamera::imageCaptured);
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_window->onHideSideDocks();
    QVERIFY(!host()->capturePanel()->captureButton()->isVisible());
    QTest::keyClick(m_window.get(), Qt::Key_F8);
    QTRY_COMPARE_WITH_TIMEOUT(captured.count(), 1, 10000);
    bar()->onHide();
    QVERIFY(host()->capturePanel()->captureButton()->isVisible());
    QTest::keyClick(m_window.get(), Qt::Key_F8);
    QTRY_COMPARE_WITH_TIMEOUT(captured.count(), 2, 10000);
    QTest::qWait(200);
    QCOMPARE(captured.count(), 2);
  }

  // Before a camera is open the dock offers the camera list and the
  // capture panel only: the other panels wait for a camera that has them.
  void beforeACameraOnlyTheListAndCaptureShow() {
    const QList<OxPanel*> expected = {static_cast<OxPanel*>(host()->camListPanel()), host()->capturePanel()};
    QCOMPARE(host()->layoutPanels(), expected);
    for (OxPanel* p : host()->allPanels()) QCOMPARE(p->isVisible(), expected.contains(p));
  }

  // With every panel of a camera open, the dock at its default width shows
  // each value and label whole: nothing runs under its right edge.
  void openPanelsFitTheDockWidth() {
    host()->camListPanel()->onCamClicked(0);
    QVERIFY(host()->camera());
    for (OxPanel* p : host()->layoutPanels())
      if (p->isGroupBoxHidden()) p->hideGroupBox();
    auto* scroll = host()->findChild<QScrollArea*>();
    QVERIFY(scroll);
    QTRY_VERIFY(scroll->verticalScrollBar()->maximum() > 0);  // taller than the window: the bar is there
    QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
    const QRect viewport(scroll->viewport()->mapToGlobal(QPoint(0, 0)), scroll->viewport()->size());
    for (QLabel* label : scroll->widget()->findChildren<QLabel*>()) {
      if (!label->isVisible() || label->text().isEmpty() || label->wordWrap()) continue;
      QVERIFY2(label->width() >= label->minimumSizeHint().width(), qPrintable(label->text()));
      const int right = label->mapToGlobal(QPoint(label->width(), 0)).x();
      QVERIFY2(right <= viewport.right() + 1, qPrintable(label->text()));
    }
  }

  // With the dock shown, a camera's panels stay in the dock and the bar's
  // buttons are ready for the next switch.
  void cameraOpenedWithTheDockShown() {
    host()->camListPanel()->onCamClicked(0);
    QVERIFY(host()->camera());
    verifyBarFollowsPanels();
    m_window->onHideSideDocks();
    verifyBarFollowsPanels();
  }

  // Pictures for a person to look at, taken only when asked for:
  //   MIROVEX_SCREENSHOT_DIR=/tmp/shots QT_QPA_PLATFORM=xcb VANTREL_SIM=usb:0547:110f
  //   xvfb-run -a -s "-screen 0 1600x1000x24" mirovex_side_dock_test screenshots
  void screenshots() {
    const QString out = qEnvironmentVariable("MIROVEX_SCREENSHOT_DIR");
    if (out.isEmpty()) QSKIP("MIROVEX_SCREENSHOT_DIR is not set");
    QVERIFY(QDir().mkpath(out));
    m_window->resize(1400, 900);
    host()->camListPanel()->onCamClicked(0);
    QVERIFY(host()->camera());
    QTest::qWait(500);
    QVERIFY(m_window->grab().save(out + "/side_dock.png"));
    m_window->onHideSideDocks();
    QTest::qWait(300);
    QVERIFY(m_window->grab().save(out + "/side_dock_bar.png"));
    bar()->panelActions().at(2)->trigger();
    QTest::qWait(300);
    QVERIFY(m_window->grab().save(out + "/side_dock_bar_panel.png"));
  }
};

QTEST_MAIN(SideDockTest)
#include "side_dock_test.moc"
