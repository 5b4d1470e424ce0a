// The camera connection table: rows are made only where both ends declare
// their side, never twice, and the removable ones go on close.
#include <QTest>

#include "camera/ucamera/ucamera.h"
#include "ctrlpanel/camera_connections.h"

class FakeHost : public QObject {
  Q_OBJECT
 public:
  QList<int> events;
  int frameRanges = 0;
 public slots:
  void handleEvent(eEvent event, int) { events << int(event); }
  void UpdateFrameRange(int, int, int) { ++frameRanges; }
};

class CameraConnectionsTest : public QObject {
  Q_OBJECT

  static std::function<QObject*(int)> resolver(QObject* camera, QObject* host) {
    return [camera, host](int role) -> QObject* {
      if (role == kRoleCamera) return camera;
      if (role == kRoleHost) return host;
      return nullptr;
    };
  }

 private slots:
  void tableHoldsEveryRowOnce() {
    QCOMPARE(kCameraConnectionCount, 117);
    int kept = 0;
    for (int i = 0; i < kCameraConnectionCount; ++i)
      if (!kCameraConnections[i].removedOnClose) ++kept;
    QCOMPARE(kept, 2);  // the heater row and the host's trigger command
  }

  // A row whose method the camera lacks would be skipped without a word:
  // every row into the camera names an intent that every camera declares,
  // and its signal's arguments can feed it.
  void rowsIntoTheCameraNameItsIntents() {
    const QMetaObject& camera = OxCamera::staticMetaObject;
    int rows = 0;
    for (int i = 0; i < kCameraConnectionCount; ++i) {
      const CameraConnection& row = kCameraConnections[i];
      if (row.receiver != kRoleCamera) continue;
      ++rows;
      const QByteArray method = QMetaObject::normalizedSignature(row.method);
      const QByteArray signal = QMetaObject::normalizedSignature(row.signal);
      QVERIFY2(camera.indexOfSlot(method) >= 0, row.method);
      QVERIFY2(QMetaObject::checkConnectArgs(signal, method), row.signal);
    }
    QCOMPARE(rows, 78);
  }

  void libraryOnlyRowsNeedALibraryCamera_data() {
    QTest::addColumn<bool>("libraryCamera");
    QTest::addColumn<int>("rows");
    QTest::newRow("camera-library camera") << true << 2;
    QTest::newRow("other kind") << false << 1;
  }
  void libraryOnlyRowsNeedALibraryCamera() {
    QFETCH(bool, libraryCamera);
    QFETCH(int, rows);
    CamDevice device{};
    std::unique_ptr<OxCamera> camera(libraryCamera ? new OxUCamera(device) : new OxCamera);
    FakeHost host;
    QCOMPARE(applyCameraConnections(resolver(camera.get(), &host), true), rows);
    QCOMPARE(applyCameraConnections(resolver(camera.get(), &host), true), rows);
    emit camera->sendEvent(kEvtHue, 3);
    QCOMPARE(host.events, QList<int>{kEvtHue});  // made twice, delivered once
    if (auto* u = qobject_cast<OxUCamera*>(camera.get())) emit u->preciseFramerate(1, 2, 3);
    QCOMPARE(host.frameRanges, libraryCamera ? 1 : 0);

    applyCameraConnections(resolver(camera.get(), &host), false);
    emit camera->sendEvent(kEvtHue, 4);
    QCOMPARE(host.events.size(), 1);
  }
};

QTEST_MAIN(CameraConnectionsTest)
#include "connections_test.moc"
