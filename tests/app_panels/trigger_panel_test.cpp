// The trigger panel in a main window, on a simulated E3CMOS10300KPA: a
// camera that takes one frame a trigger, whose sequence the application
// fires by its own timer and counts out itself. Its Sequence count is the
// number that run takes, so the count box is editable in trigger mode from
// the first tick on, and stays so after a run, whatever ran before.
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <memory>

#include "../app/dialog_answer.h"
#include "../app/window_fixture.h"
#include "camera/camera.h"
#include "common/lang.h"
#include "common/sdk_table.h"
#include "panels/trigger_panel.h"
#include "shell/main_window.h"

class TriggerPanelTest : public QObject {
  Q_OBJECT
  SdkFuncTable m_table;
  LangTable m_lang;
  std::unique_ptr<MainWindow> m_window;

  OxCtrlPanel* host() { return m_window->ctrlPanel(); }

 private slots:
  void initTestCase() {
    qRegisterMetaType<eViewType>("eViewType");
    qRegisterMetaType<eErrors>("eErrors");
    QVERIFY(loadWindowTables(m_table, m_lang));
  }
  void init() {
    m_window = freshMainWindow();
    const QList<OXCamList> list = host()->camListPanel()->cameras();
    QCOMPARE(list.size(), 1);
    host()->camListPanel()->onCamClicked(0);
    QVERIFY(host()->camera());
  }
  void cleanup() {
    DialogAnswerer no({kMsgNo, kMsgNo});
    m_window->close();
    m_window.reset();
  }

  // Trigger mode ticked: the count box takes a count at once, the camera
  // keeps it, and a Single that has run and ended leaves the box as it
  // found it (editable, with its count).
  void theSequenceCountIsEditableWhateverRanBefore() {
    OxTriggerPanel* panel = host()->triggerPanel();
    QVERIFY(panel);
    QCOMPARE(host()->capturePanel(), static_cast<OxCapturePanel*>(panel));
    QVERIFY(!host()->camera()->currentParams()[kParamTriggerNumber].enabled);  // not counted by the camera
    QComboBox* sizes = panel->previewCombo();
    sizes->setCurrentIndex(sizes->count() - 1);  // small frames
    QTRY_COMPARE(host()->camera()->currentParams()[kParamPreviewRes].value, int64_t(sizes->count() - 1));
    QVERIFY(panel->triggerRadio()->isEnabled());
    panel->triggerRadio()->click();
    QVERIFY(panel->isTriggerMode());
    QSpinBox* count = panel->countField();
    QVERIFY2(count->isEnabled(), "greyed before any run");
    count->setValue(3);
    QCOMPARE(host()->camera()->currentParams()[kParamTriggerNumber].value, int64_t(3));

    QSignalSpy frames(host()->camera(), &OxCamera::frameReady);
    QTest::mousePress(panel->singleButton(), Qt::LeftButton);
    QTest::mouseRelease(panel->singleButton(), Qt::LeftButton);
    QVERIFY(!count->isEnabled());  // off while the run lasts
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 1 && panel->singleButton()->text() == langText("ids_si"), 20000);
    QVERIFY2(count->isEnabled(), "greyed after the Single");
    QCOMPARE(count->value(), 3);
    QCOMPARE(host()->camera()->currentParams()[kParamTriggerNumber].value, int64_t(3));
  }
};

QTEST_MAIN(TriggerPanelTest)
#include "trigger_panel_test.moc"
