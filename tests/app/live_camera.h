#pragma once
// Opening a listed camera as the user does, and the next live frame it
// shows: for the tests of whole windows whose cameras stream.
#include <QImage>
#include <QTest>

#include "camera/camera.h"
#include "ctrlpanel/ctrl_panel.h"

// Lists the cameras again and clicks the line of this name and kind;
// whether a camera is open then.
inline bool openListedCamera(OxCtrlPanel* host, const QString& name, int kind) {
  host->enumCameras(false);
  const QList<OXCamList> list = host->camListPanel()->cameras();
  for (int i = 0; i < list.size(); ++i)
    if (list[i].name == name && list[i].kind == kind) {
      host->camListPanel()->onCamClicked(i);
      return host->camera() != nullptr;
    }
  return false;
}

// The next frame the open camera hands the live view (null after about five
// seconds without one).
inline QImage nextLiveFrame(OxCamera* camera) {
  QImage frame;
  auto c = QObject::connect(camera, &OxCamera::frameReady, [&frame](const uchar* rgb, int w, int h) {
    if (frame.isNull()) frame = QImage(rgb, w, h, ((w * 24 + 31) / 32) * 4, QImage::Format_RGB888).copy();
  });
  for (int i = 0; i < 500 && frame.isNull(); ++i) QTest::qWait(10);
  QObject::disconnect(c);
  return frame;
}
