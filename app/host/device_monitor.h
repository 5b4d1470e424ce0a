#pragma once
// Device-node changes of the usb subsystem, seen through a udev monitor on the
// event loop. Each added or removed device node becomes one devNodesChanged(),
// which the main window turns into its device-change message.

#include <QObject>

class QSocketNotifier;
struct udev;
struct udev_monitor;

class OxDeviceMonitor : public QObject {
  Q_OBJECT
 public:
  explicit OxDeviceMonitor(QObject* parent = nullptr);
  ~OxDeviceMonitor() override;

  bool isActive() const { return m_notifier != nullptr; }
  // One udev action ("add", "remove", ...) as the monitor reads it.
  void handleAction(const QByteArray& action);

 signals:
  void devNodesChanged();

 private:
  void onReadable();

  udev* m_udev = nullptr;
  udev_monitor* m_monitor = nullptr;
  QSocketNotifier* m_notifier = nullptr;
};
