#pragma once
// The control-panel host's fixed table of connections between the open
// camera, the panels that are current for it and the host itself.

#include <functional>

class QObject;

// Endpoints that are no panel; panels are named by their group (>= 0).
enum ConnectionRole : int { kRoleCamera = -1, kRoleHost = -2 };

struct CameraConnection {
  int sender;
  const char* signal;  // normalised signature
  int receiver;
  const char* method;  // a slot, or a signal when receiverIsSignal
  bool receiverIsSignal;
  bool removedOnClose;  // disconnectCamera removes it; the rest go with the camera
};

extern const CameraConnection kCameraConnections[];
extern const int kCameraConnectionCount;

// Makes (or, with connect false, removes) every row whose endpoints resolve
// and declare the signal and the method; returns how many rows were handled.
// Connections are automatic and unique, so making them twice never doubles
// a call.
int applyCameraConnections(const std::function<QObject*(int role)>& resolve, bool connect);
