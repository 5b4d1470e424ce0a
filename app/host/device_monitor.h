#pragma once
// Device-node changes of the usb subsystem, seen through a udev monitor on the
// event loop. Each added or removed device node becomes one devNodesChanged(),
// which the main window turns into its device-change message. Where a udev
// daemon runs, its announcements are heard (sent once the node is ready);
// where none does (containers, minimal systems) it would never announce
// anything, so the kernel's own announcements are heard instead.

#include <QByteArray>
#include <QObject>

class QSocketNotifier;
struct udev;
struct udev_monitor;

class OxDeviceMonitor : public QObject {
  Q_OBJECT
 public:
  // `daemonControl` is the file a running udev daemon keeps.
  explicit OxDeviceMonitor(QObject* parent = nullptr, const QByteArray& daemonControl = "/run/udev/control");
  ~OxDeviceMonitor() override;

  bool isActive() const { return m_notifier != nullptr; }
  // "udev" or "kernel": whose announcements are heard.
  QByteArray source() const { return m_source; }
  // One udev action ("add", "remove", ...) as the monitor reads it.
  void handleAction(const QByteArray& action);

 signals:
  void devNodesChanged();

 private:
  void onReadable();

  udev* m_udev = nullptr;
  udev_monitor* m_monitor = nullptr;
  QSocketNotifier* m_notifier = nullptr;
  QByteArray m_source;
};
