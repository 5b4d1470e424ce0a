// Recording from simulated cameras of many megapixels through the main
// window: the file a player decodes plays as long as the recording took, a
// frame for each period of its rate, every frame the encoder had room for, while
// the live view and the status bar's record counter go on; a frame size the
// video format cannot hold is refused before anything is written, with the
// sizes that can be recorded.
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "../app/dialog_answer.h"
#include "../app/window_fixture.h"
#include "camera/camera.h"
#include "common/lang.h"
#include "common/sdk_table.h"
#include "common/settings_store.h"
#include "ctrlpanel/ctrl_panel.h"
#include "panels/cam_list_panel.h"
#include "panels/capture_panel.h"
#include "shell/frame_widgets.h"
#include "shell/main_window.h"
#include "shell/save_panel.h"
#include "shell/settings_dialog.h"

namespace {
const char kLarge[] = "ATR3CMOS24500KPC";  // 6064 x 4040
const char kHuge[] = "ATR3CMOS61040KPB";   // 9568 x 6380

// What ffprobe reads of a file's container and first video stream, as
// key=value lines; nothing when it fails (as on a file not yet finished).
// Counting the frames decodes them all.
QMap<QString, QString> probe(const QString& ffprobe, const QString& path, bool countFrames) {
  // No deadline of real time: the test's own time-out bounds the tool.
  QProcess p;
  QStringList args{"-v", "error", "-select_streams", "v:0", "-show_entries"};
  args << (countFrames ? "stream=width,height,nb_read_frames,r_frame_rate:format=duration" : "format=duration");
  if (countFrames) args << "-count_frames";
  p.start(ffprobe, args << "-of"
                        << "default=nw=1" << path);
  QMap<QString, QString> found;
  if (!p.waitForFinished(-1) || p.exitCode() != 0) return found;
  for (const QString& line : QString(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
    found.insert(line.section('=', 0, 0), line.section('=', 1).trimmed());
  return found;
}

QStringList filesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files, QDir::Name); }
}  // namespace

class RecordingTest : public QObject {
  Q_OBJECT
  SdkFuncTable m_table;
  LangTable m_lang;
  std::unique_ptr<MainWindow> m_window;
  std::unique_ptr<QTemporaryDir> m_dir;
  QString m_ffprobe;

  OxCtrlPanel* host() { return m_window->ctrlPanel(); }
  OxCamera* camera() { return host()->camera(); }
  QPushButton* recordButton() { return host()->capturePanel()->recordButton(); }
  // At the camera's largest size, its first resolution.
  bool openCamera(const QString& name) {
    m_window = freshMainWindow();
    writeCameraSetting(name, "PreviewResolution", 0);
    SaveSettings rules;
    rules.image = {m_dir->path(), 0, "cap", 4, 1};
    rules.video = {m_dir->path(), 0, "rec", 4, 0};
    m_window->settingsDialog()->savePanel()->setSaveSettings(rules);
    const QList<OXCamList> list = host()->camListPanel()->cameras();
    for (int i = 0; i < list.size(); ++i)
      if (list[i].name == name) host()->camListPanel()->onCamClicked(i);
    return camera() != nullptr;
  }
  QString recordCounter() {
    for (OxStatusBarItem* item : m_window->statusBar()->findChildren<OxStatusBarItem*>())
      if (item->text().startsWith(langText("ids_record") + ":")) return item->text();
    return QString();
  }

 private slots:
  void initTestCase() {
    qRegisterMetaType<eViewType>("eViewType");
    qRegisterMetaType<eErrors>("eErrors");
    QVERIFY(loadWindowTables(m_table, m_lang));
    m_ffprobe = QStandardPaths::findExecutable("ffprobe");
    if (m_ffprobe.isEmpty()) QSKIP("ffprobe is not installed (scripts/install-deps.sh brings it)");
  }
  void init() { m_dir = std::make_unique<QTemporaryDir>(); }
  void cleanup() {
    if (m_window) {
      DialogAnswerer no({kMsgNo, kMsgNo});
      m_window->close();
      m_window.reset();
    }
    m_dir.reset();
  }

  // Every frame that came is handed to the writer and keeps its time, shown
  // until the next one's; the file's rate is the pace rounded up when the
  // recording starts, so at a steady pace the file of one whole rate plays
  // as long as the recording took (from the first recorded frame, which
  // came after the press, to the last). Frames that come faster than that
  // rate still get a file frame each, and put the file ahead of the clock
  // by as much: never more than a period for each frame. The writer may
  // finish the file after the stop: the test waits for it.
  void aLargeCameraRecordsAsLongAsItTook() {
    QVERIFY(openCamera(kLarge));
    QCOMPARE(camera()->frameHeader().width, 6064);
    QTRY_VERIFY_WITH_TIMEOUT(camera()->frameCount() > 2, 60000);
    // The first frames of so large a sensor come seconds apart while the
    // stream starts; the file takes the pace of the last frames, so the
    // recording begins once a few have come at the camera's own pace.
    const uint32_t started = camera()->frameCount();
    QTRY_VERIFY_WITH_TIMEOUT(camera()->frameCount() >= started + 4, 60000);
    QElapsedTimer clock;
    clock.start();
    int delivered = 0;
    qint64 firstMs = -1;
    QObject scope;  // the connection ends with the case
    connect(camera(), &OxCamera::frameReady, &scope, [&] {
      if (!camera()->isRecording()) return;
      if (firstMs < 0) firstMs = clock.elapsed();
      ++delivered;
    });
    const qint64 pressedMs = clock.elapsed();
    recordButton()->click();
    QVERIFY(camera()->isRecording());
    // Live frames go on coming while the file is written, and the status
    // bar counts the recording.
    QTRY_VERIFY_WITH_TIMEOUT(delivered >= 20 && !recordCounter().isEmpty(), 120000);
    const qint64 stoppedMs = clock.elapsed();
    recordButton()->click();
    QVERIFY(!camera()->isRecording());
    // The file frames the frames that came stand for by their time stamps
    // (more than one where the camera fell behind the file's rate, one for
    // each that came sooner).
    const qint64 owed = camera()->videoFramesWritten();
    QVERIFY2(owed >= 2, qPrintable(QString("%1 file frames for %2 frames").arg(owed).arg(delivered)));

    QCOMPARE(filesIn(m_dir->path()), QStringList{"rec0001.mp4"});
    const QString path = m_dir->filePath("rec0001.mp4");
    QTRY_VERIFY_WITH_TIMEOUT(!probe(m_ffprobe, path, false).isEmpty(), 300000);
    const QMap<QString, QString> file = probe(m_ffprobe, path, true);
    QCOMPARE(file.value("width"), QString("6064"));
    QCOMPARE(file.value("height"), QString("4040"));
    const int fileRate = file.value("r_frame_rate").section('/', 0, 0).toInt();
    QVERIFY(fileRate >= 1);
    const double plays = file.value("duration").toDouble();
    const double period = 1.0 / fileRate;
    const double fromFirst = double(stoppedMs - firstMs) / 1000.0;
    const double fromPress = double(stoppedMs - pressedMs) / 1000.0;
    QVERIFY2(
        plays >= fromFirst - period && plays <= fromPress + period * (delivered + 1),
        qPrintable(
            QString("plays %1 s, recorded %2 s (%3 s from the first frame)").arg(plays).arg(fromPress).arg(fromFirst)));
    // The file holds a frame for each of its rate's periods: those the
    // recorded frames stand for, one at least for each frame that came.
    const int frames = file.value("nb_read_frames").toInt();
    QVERIFY2(frames >= delivered, qPrintable(QString("%1 file frames for %2 frames").arg(frames).arg(delivered)));
    QCOMPARE(frames, qRound(plays * fileRate));
    QCOMPARE(qint64(frames), owed);
  }

  // 9568 x 6380 is more than MPEG-4 holds: nothing is recorded, no file is
  // left, and the message names the camera's sizes that can be recorded.
  void aSizeTheFormatCannotHoldIsRefusedWithTheSizesThatCan() {
    QVERIFY(openCamera(kHuge));
    QCOMPARE(camera()->frameHeader().width, 9568);
    DialogAnswerer ok({kMsgOk});
    recordButton()->click();
    QCOMPARE(ok.shown.size(), 1);
    QCOMPARE(ok.shown[0].text,
             formatLangText(langText("ids_recordtoolarge"), {"9568 x 6380", "4784 x 3190, 3184 x 2124"}));
    QVERIFY(!camera()->isRecording());
    QCOMPARE(recordButton()->text(), langText("ids_reco"));
    QCOMPARE(filesIn(m_dir->path()), QStringList());
  }
};

QTEST_MAIN(RecordingTest)
#include "recording_test.moc"
