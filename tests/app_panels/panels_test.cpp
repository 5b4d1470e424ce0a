/*
 * Checks the side panels without a camera or main window: the collapsible base panel through a
 * small subclass, the camera list, and the capture panel with its combos and buttons. Tests call a
 * panel's methods or send events to its child widgets, then read back widget state and count
 * signals with spies. Widgets are mostly never shown, so the tests ask isHidden(), which reflects
 * an explicit hide, where isVisible() would be false throughout. The screen DPI is shared by the
 * whole process and is put back after each test.
 */
#include <QComboBox>
#include <QFrame>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "common/dpi.h"
#include "common/lang.h"
#include "panels/cam_list_panel.h"
#include "panels/capture_panel.h"
#include "panels/panel.h"
#include "panels/tool_button.h"

namespace {
// A concrete panel whose header and body can be left out.
class TestPanel : public OxPanel {
 public:
  // initPanel is called here and not left to a base constructor, because a virtual call made there
  // would not reach the overrides below. The flags are set before the body runs, so both overrides
  // can read them.
  TestPanel(bool header, bool body) : m_withHeader(header), m_withBody(body) { initPanel(); }
  void initHeader() override {
    if (m_withHeader) makeHeader(":/images/camera.svg", "ids_cameralist", nullptr);
  }
  void initBody() override {
    if (m_withBody) makeBody(new QVBoxLayout);
  }
  // Counts the hook's calls, so tests can tell a real change of the collapsed state from a call
  // that was ignored.
  void onHideStatusChanged() override { ++toggles; }
  int toggles = 0;

 private:
  bool m_withHeader, m_withBody;
};

void clickOn(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
}  // namespace

class PanelsTest : public QObject {
  Q_OBJECT
  LangTable m_lang;

 private slots:
  void initTestCase() {
    initLangTable(m_lang);
    loadLanguageFrom(g_langTable, "en", QCoreApplication::applicationDirPath() + "/../i18n/");
    QVERIFY(!langText("ids_cameralist").isEmpty());
  }
  // Runs after every test function and data row, so the 192 dpi row cannot change the sizes that
  // later tests see.
  void cleanup() { applyScreenDpi(96); }

  // Header clicks collapse and expand the body; side-bar mode ignores them
  // and keeps the collapsed state for later.
  void collapseAndSideBarMode() {
    // The count of toggles goes 1 for the title click, 2 for the collapse button and 3 for
    // hideGroupBox. It then stays at 3, as side-bar mode ignores both the click and the call.
    TestPanel panel(true, true);
    QSignalSpy clicks(panel.header(), &OxNavBar::switchHideStatus);
    clickOn(panel.header()->titleButton());
    QVERIFY(panel.isGroupBoxHidden());
    QVERIFY(panel.body()->isHidden());
    clickOn(panel.header()->collapseButton());
    QVERIFY(!panel.isGroupBoxHidden());
    QVERIFY(!panel.body()->isHidden());
    QCOMPARE(clicks.count(), 2);
    QCOMPARE(panel.toggles, 2);

    panel.hideGroupBox();
    panel.setSideBarMode(true);
    // Side-bar mode shows the body although the panel still counts as collapsed; leaving the mode
    // hides the body again from that kept state.
    QVERIFY(!panel.body()->isHidden());
    QVERIFY(panel.header()->collapseButton()->isHidden());
    clickOn(panel.header()->titleButton());
    panel.hideGroupBox();
    QCOMPARE(clicks.count(), 2);  // side-bar mode: the click emits nothing
    QCOMPARE(panel.toggles, 3);
    QVERIFY(panel.isGroupBoxHidden());
    panel.switchSideBarMode();
    QVERIFY(!panel.sideBarMode());
    QVERIFY(!panel.header()->sideBarMode());
    QVERIFY(panel.body()->isHidden());
  }

  // Limits scale with the DPI: 320 and 640 at 96 dpi become twice that at 192.
  void maximumWidthFollowsTheMode_data() {
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("sideBar");
    QTest::addColumn<int>("normal");
    QTest::newRow("96 dpi") << 96 << 320 << 640;
    QTest::newRow("192 dpi") << 192 << 640 << 1280;
  }
  void maximumWidthFollowsTheMode() {
    QFETCH(int, dpi);
    QFETCH(int, sideBar);
    // Set before the panel is built, so that sizes taken during construction use the new DPI as
    // well.
    applyScreenDpi(dpi);
    TestPanel panel(true, true);
    panel.setSideBarMode(true);
    QCOMPARE(panel.maximumWidth(), sideBar);
    panel.setSideBarMode(false);
    QTEST(panel.maximumWidth(), "normal");
  }

  void missingPartsAreLeftOut_data() {
    QTest::addColumn<bool>("header");
    QTest::addColumn<bool>("body");
    QTest::newRow("both") << true << true;
    QTest::newRow("no header") << false << true;
    QTest::newRow("no body") << true << false;
    QTest::newRow("neither") << false << false;
  }
  void missingPartsAreLeftOut() {
    QFETCH(bool, header);
    QFETCH(bool, body);
    TestPanel panel(header, body);
    // Each part that was made adds one layout item, so the count runs from 0 to 2. The calls that
    // follow must work with either part absent, and only the collapse counts as a toggle, not the
    // two mode changes.
    QCOMPARE(panel.layout()->count(), int(header) + int(body));
    panel.hideGroupBox();
    panel.setSideBarMode(true);
    panel.switchSideBarMode();
    QCOMPARE(panel.toggles, 1);
  }

  // The disabled title button shows the icon in colour, not greyed.
  void headerIconKeepsItsColour() {
    const QIcon icon = OxPanel::createIcon(":/images/camera.svg");
    const QImage normal = icon.pixmap(16, QIcon::Normal).toImage();
    QVERIFY(!normal.isNull());
    // Qt by default derives a greyed pixmap for the disabled state, so equal images show that the
    // icon supplies its own.
    QCOMPARE(icon.pixmap(16, QIcon::Disabled).toImage(), normal);
    TestPanel panel(true, false);
    QVERIFY(!panel.header()->titleButton()->isEnabled());
    QCOMPARE(panel.header()->titleButton()->text(), langText("ids_cameralist"));
  }

  void bodyEnabledLeavesTheHeader() {
    TestPanel panel(true, true);
    panel.setBodyEnabled(false);
    QVERIFY(!panel.body()->isEnabled());
    QVERIFY(panel.header()->isEnabled());
    // The header has to stay clickable while the body is disabled, or the panel could not be
    // collapsed in that state.
    clickOn(panel.header());
    QVERIFY(panel.isGroupBoxHidden());
  }

  // A line is identified by name and kind together. The second "A" of kind 1 is dropped even
  // though its index differs, while "A" of kind 3 and "B" of kind 1 are kept, which leaves three.
  void cameraListKeepsOneLinePerCamera() {
    OxCamListPanel list(nullptr);
    list.addCamera("A", 1, 0);
    list.addCamera("A", 1, 1);
    list.addCamera("A", 3, 0);
    list.addCamera("B", 1, 1);
    QCOMPARE(list.cameras().size(), 3);
    // separator, label, separator, ...
    QCOMPARE(list.listLayout()->count(), 7);
    QVERIFY(qobject_cast<QFrame*>(list.listLayout()->itemAt(0)->widget()));
    QVERIFY(qobject_cast<OxLabel*>(list.listLayout()->itemAt(1)->widget()));

    list.clearCameras();
    QVERIFY(list.cameras().isEmpty());
    QCOMPARE(list.listLayout()->count(), 1);
    QVERIFY(qobject_cast<QFrame*>(list.listLayout()->itemAt(0)->widget()));
  }

  // A line's click reports the entry with its index in its own kind's list.
  void clickingALineReportsItsEntry() {
    OxCamListPanel list(nullptr);
    list.addCamera("cam A", 1, 0);
    list.addCamera("cam B", 1, 1);
    list.addCamera("ds cam", 3, 0);
    QSignalSpy clicked(&list, &OxCamListPanel::camClicked);
    // Labels sit at odd positions, 2n + 1 for entry n counted from 0, so the third camera is item
    // 5.
    auto* third = qobject_cast<OxLabel*>(list.listLayout()->itemAt(5)->widget());
    QTest::mouseClick(third, Qt::RightButton);
    QTest::mouseClick(third, Qt::MiddleButton);
    QCOMPARE(clicked.count(), 0);
    QTest::mouseClick(third, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    const auto entry = clicked.at(0).at(0).value<OXCamList>();
    QCOMPARE(entry.kind, 3);
    QCOMPARE(entry.name, QString("ds cam"));
    // The index is the one passed to addCamera, 0 within kind 3, and not the line's position,
    // which would be 2.
    QCOMPARE(entry.index, 0);
  }

  void placeholderLineIsPlainText() {
    OxCamListPanel list(nullptr);
    // Kind 0 marks a line that is no camera: it gets no underline or hand cursor and a click on it
    // emits nothing.
    list.addCamera(langText("ids_nodevice"), 0, 0);
    QSignalSpy clicked(&list, &OxCamListPanel::camClicked);
    auto* line = qobject_cast<OxLabel*>(list.listLayout()->itemAt(1)->widget());
    QEvent enter(QEvent::Enter);
    // Enter and leave are sent directly, since the list is not on screen and a pointer move would
    // not produce them.
    QApplication::sendEvent(line, &enter);
    QVERIFY(line->styleSheet().isEmpty());
    QCOMPARE(line->cursor().shape(), Qt::ArrowCursor);
    QTest::mouseClick(line, Qt::LeftButton);
    QCOMPARE(clicked.count(), 0);

    list.addCamera("cam", 1, 0);
    auto* camera = qobject_cast<OxLabel*>(list.listLayout()->itemAt(3)->widget());
    QApplication::sendEvent(camera, &enter);
    QVERIFY(camera->styleSheet().contains("underline"));
    QCOMPARE(camera->cursor().shape(), Qt::PointingHandCursor);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(camera, &leave);
    QCOMPARE(camera->styleSheet(), QString("color:rgb(38, 38, 38);"));
  }

  // Refilling the combos reports -1, then 0 as the first entry arrives.
  void resolutionCombosRelayTheirIndex() {
    // The preview combo reports 0 for its first entry, nothing for the second, 1 for the explicit
    // choice, -1 when cleared and 0 on refilling: four signals. The snap combo reports 0 and then
    // -1. A listener must therefore cope with -1.
    OxNCapturePanel panel(nullptr);
    QSignalSpy preview(&panel, &OxCapturePanel::curPrevResIndexChanged);
    QSignalSpy snap(&panel, &OxCapturePanel::curSnapResIndexChanged);
    panel.addPreviewResolution("1280 x 960");
    panel.addSnapResolution("1280 x 960");
    panel.addPreviewResolution("640 x 480");
    panel.setPreviewResolutionIndex(1);
    panel.clearResolutions();
    panel.addPreviewResolution("720 x 540");
    QCOMPARE(preview.count(), 4);
    QCOMPARE(preview.at(0).at(0).toInt(), 0);
    QCOMPARE(preview.at(1).at(0).toInt(), 1);
    QCOMPARE(preview.at(2).at(0).toInt(), -1);
    QCOMPARE(preview.at(3).at(0).toInt(), 0);
    QCOMPARE(snap.count(), 2);
    QCOMPARE(snap.at(1).at(0).toInt(), -1);
  }

  void itemCodesEnableTheirControl_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("control");  // 0-3: capture, record, snap, preview; -1 none
    QTest::newRow("capture") << 0 << 0;
    QTest::newRow("record") << 1 << 1;
    QTest::newRow("snap combo") << 2 << 2;
    QTest::newRow("preview combo") << 3 << 3;
    QTest::newRow("mode radios") << 4 << -1;
    QTest::newRow("host's 9") << 9 << -1;
    QTest::newRow("customer") << 15 << -1;
    QTest::newRow("negative") << -1 << -1;
  }
  void itemCodesEnableTheirControl() {
    QFETCH(int, item);
    QFETCH(int, control);
    OxNCapturePanel panel(nullptr);
    QWidget* controls[] = {panel.captureButton(), panel.recordButton(), panel.snapCombo(), panel.previewCombo()};
    // With all four controls disabled first, a single call shows both that the right one is
    // enabled and that the others are left alone. A control of -1 matches no i, so those rows
    // expect all four to stay disabled.
    for (QWidget* w : controls) w->setEnabled(false);
    panel.setItemEnabled(item, true);
    for (int i = 0; i < 4; ++i) QCOMPARE(controls[i]->isEnabled(), i == control);
  }

  // The setters are given non-zero values on purpose, so a panel that stored any of them would
  // fail the zero checks on the getters.
  void plainPanelIgnoresTheTriggerOperations() {
    OxNCapturePanel panel(nullptr);
    ParamsCfg cfg{};
    panel.setAutoExposure(true);
    panel.setTarget(1, 2, 3);
    panel.setExposureTime(1, 2, 3);
    panel.setTriggerEnabled(true, cfg);
    panel.setTriggerTime(5, 6);
    panel.setIntervalCaptureRunning(true);
    QVERIFY(!panel.isAutoExposure());
    QVERIFY(!panel.isTriggerMode());
    QCOMPARE(panel.exposureTime() + panel.gain() + panel.captureInterval() + panel.captureCount() +
                 panel.captureTotalTime() + panel.lightLeadTime(),
             0);
    QCOMPARE(panel.triggerTime(), uint64_t(0));
  }

  void buttonsStartDisabledAndRecordStateSwitches() {
    OxNCapturePanel panel(nullptr);
    QVERIFY(!panel.captureButton()->isEnabled());
    QVERIFY(!panel.recordButton()->isEnabled());
    QCOMPARE(panel.captureButton()->shortcut(), QKeySequence(Qt::Key_F8));
    QCOMPARE(panel.captureButton()->height(), g_largeIconSize);
    QCOMPARE(panel.title(), langText("ids_capres"));
    panel.setRecordState(true);
    QCOMPARE(panel.recordButton()->text(), langText("ids_stop"));
    // Two icons cannot be compared directly, so both are rendered at the same size and their
    // pixels compared.
    QCOMPARE(panel.recordButton()->icon().pixmap(16).toImage(), QIcon(":/images/record_stop.svg").pixmap(16).toImage());
    panel.setRecordState(false);
    QCOMPARE(panel.recordButton()->text(), langText("ids_reco"));
    // Checked again after the label has changed, because setting a button's text in Qt replaces
    // its shortcut, which then has to be set anew.
    QCOMPARE(panel.recordButton()->shortcut(), QKeySequence(Qt::Key_F9));
  }

  void shortcutsClickOnlyEnabledButtons() {
    QWidget window;
    // Declared after the window, so it is destroyed first and the window never tries to delete a
    // child that lives on the stack.
    OxNCapturePanel panel(&window);
    panel.setParent(&window);
    window.show();
    // Qt delivers shortcuts to the active window, so without this wait the key presses could be
    // lost.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy capture(&panel, &OxCapturePanel::clickedBtnCapture);
    QSignalSpy record(&panel, &OxCapturePanel::clickedBtnRecord);
    QTest::keyClick(&window, Qt::Key_F8);
    QTest::keyClick(&window, Qt::Key_F9);
    QCOMPARE(capture.count() + record.count(), 0);
    panel.setItemEnabled(kItemCapture, true);
    panel.setItemEnabled(kItemRecord, true);
    QTest::keyClick(&window, Qt::Key_F8);
    QTest::keyClick(&window, Qt::Key_F9);
    // A shortcut presses the button with a short animation and the click follows on release, so
    // the counts are polled and not read at once.
    QTRY_COMPARE(capture.count(), 1);
    QTRY_COMPARE(record.count(), 1);
  }
};

QTEST_MAIN(PanelsTest)
#include "panels_test.moc"
