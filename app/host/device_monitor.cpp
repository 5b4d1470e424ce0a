#include "device_monitor.h"

#include <libudev.h>

#include <QFileInfo>
#include <QSocketNotifier>

OxDeviceMonitor::OxDeviceMonitor(QObject* parent, const QByteArray& daemonControl)
    : QObject(parent), m_source(QFileInfo::exists(QString::fromLocal8Bit(daemonControl)) ? "udev" : "kernel") {
  m_udev = udev_new();
  if (!m_udev) return;
  m_monitor = udev_monitor_new_from_netlink(m_udev, m_source.constData());
  if (!m_monitor) return;
  if (udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "usb", nullptr) < 0 ||
      udev_monitor_enable_receiving(m_monitor) < 0)
    return;
  // Where even the kernel's announcements cannot be heard (a network
  // namespace of its own), device changes go unnoticed, as they would
  // without the window message.
  m_notifier = new QSocketNotifier(udev_monitor_get_fd(m_monitor), QSocketNotifier::Read, this);
  connect(m_notifier, &QSocketNotifier::activated, this, &OxDeviceMonitor::onReadable);
}

OxDeviceMonitor::~OxDeviceMonitor() {
  delete m_notifier;
  if (m_monitor) udev_monitor_unref(m_monitor);
  if (m_udev) udev_unref(m_udev);
}

void OxDeviceMonitor::onReadable() {
  udev_device* device = udev_monitor_receive_device(m_monitor);
  if (!device) return;
  const char* action = udev_device_get_action(device);
  handleAction(QByteArray(action ? action : ""));
  udev_device_unref(device);
}

void OxDeviceMonitor::handleAction(const QByteArray& action) {
  if (action == "add" || action == "remove") emit devNodesChanged();
}
