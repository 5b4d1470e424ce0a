#pragma once
// A simulated video-class camera behind the capture-node seam: it answers the
// V4L2 I/O-controls a capture node answers (capabilities, formats and sizes,
// format, memory-mapped buffers, streaming, controls) and the extension-unit
// queries, with an item unit and a sensor-register unit. Its picture is eight
// vertical colour bars, sent as YUYV, NV12 or MJPG. Unplugging makes every
// later call fail as a node that went away.

#include <QImage>
#include <QMap>
#include <QStringList>
#include <QVector>
#include <memory>
#include <mutex>

#include "host/video_device.h"

struct SimControl {
  int minimum, maximum, def, value;
};

struct SimVideoNode {
  VideoNodeInfo info;
  uint32_t fourcc = 0;
  QVector<QSize> sizes;
  QMap<uint32_t, SimControl> controls;
  // Extension unit: item controls by selector, and the sensor's registers.
  QMap<int, QByteArray> items;
  QMap<int, uint16_t> registers16;
  QMap<int, uint8_t> registers8;
  int selected16 = -1;
  int selected8 = -1;
  // Length the device reports for each control of the item unit (default:
  // the item's size).
  QMap<int, uint16_t> reportedLength;
  // Firmware that misuses standard controls as a register window: type 4
  // selects with gamma and carries the value in hue; types 5 and 6 select
  // with roll and carry the value in zoom, and answer the selected
  // register's range through hue, the digital multiplier and the
  // white-balance component. Registers absent from the map fail to read.
  int windowType = 0;
  QMap<int, int> window;
  QMap<int, SimControl> windowRanges;
  int windowSelected = -1;
  QStringList windowLog;  // "w16=2", "r10", "range4" in the order they came
  // Controls mapped onto private ids: id -> unit (1 camera, 2 processing) << 8 | selector.
  QMap<uint32_t, int> mapped;
  bool unplugged = false;
  bool streaming = false;
  QSize size;
  QVector<QByteArray> buffers;
  QVector<int> queued;
  int framesServed = 0;
};

// The simulated picture, top-down RGB.
QImage simPicture(const QSize& size);

class SimVideoProvider : public VideoDeviceProvider {
 public:
  SimVideoProvider() { setVideoDeviceProvider(this); }
  ~SimVideoProvider() override { setVideoDeviceProvider(nullptr); }

  // Adds a node; the returned state is the test's to read and change while
  // holding lock().
  std::shared_ptr<SimVideoNode> add(const QString& name, uint16_t vendor, uint16_t product, uint32_t fourcc,
                                    QVector<QSize> sizes);
  void unplug(const std::shared_ptr<SimVideoNode>& node);
  std::mutex& lock() { return m_lock; }

  QVector<VideoNodeInfo> list() override;
  std::unique_ptr<VideoDevice> open(const QString& node) override;

 private:
  std::mutex m_lock;
  QVector<std::shared_ptr<SimVideoNode>> m_nodes;
};
