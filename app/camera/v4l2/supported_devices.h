#pragma once
// The USB video devices Mirovex drives, and the path by which one is listed
// and opened: "usb#vid_xxxx&pid_xxxx#<capture node>", so that the product
// tests by text find the vendor and product pair as on a device path.

#include <QString>

struct VideoNodeInfo;

struct ScmosDeviceEntry {
  QString path;
  QString name;
};

// True when the path names a vendor and product pair of the table
// (lower-case "vid_xxxx&pid_xxxx", case-sensitive).
bool isSupportedUsbId(const ScmosDeviceEntry& entry);
QString scmosDevicePath(const VideoNodeInfo& node);
// The capture node of a device path; empty when the path has none.
QString scmosNodeOf(const QString& path);
