#pragma once
// OxContext: the state the parts of the application share, and the one way
// they reach each other. It holds the current camera and the current view
// and signals their changes; it passes new views to the shell; it keeps the
// choices the last save made. The shell owns it; the control-panel host, the
// panels and the views get a pointer to it and never reach the main window
// or each other directly.

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>

#include "camera/camera.h"
#include "views/view.h"

// How a new view wants to be shown.
struct ViewPlacement {
  QString title;  // empty: the shell numbers it
  QSize imageSize;
  // Factor on the current calibration's resolution, for an image taken at
  // another resolution than the live picture's.
  double resolutionScale = 1.0;
  bool makeCurrent = false;
};

class OxContext : public QObject {
  Q_OBJECT
 public:
  explicit OxContext(QObject* parent = nullptr);

  OxCamera* currentCamera() const { return m_camera; }
  OxView* currentView() const { return m_view; }
  // Each signals only a change; an object deleted while current reads as null.
  void setCurrentCamera(OxCamera* camera);
  void setCurrentView(OxView* view);

  // Offers a new view to the shell, which shows it and takes it over. A view
  // that nobody takes is deleted, and false returned.
  bool openView(OxView* view, const ViewPlacement& placement);

  const SaveChoices& saveChoices() const { return m_save; }
  // The choices the views save through and update; the shell hands them to
  // every view it shows.
  SaveChoices* sharedSaveChoices() { return &m_save; }
  void setSaveChoices(const SaveChoices& choices) { m_save = choices; }
  void setSaveFolder(const QString& folder) { m_save.folder = folder; }
  void setSaveFilter(const QString& filter) { m_save.filter = filter; }
  void setSaveWithLayer(bool withLayer) { m_save.withLayer = withLayer; }

  // The shell's answers for automatic paths and time-lapse parameters, which
  // the host hands to the cameras it opens; null until the shell sets them.
  OxCaptureServices* captureServices() const { return m_services; }
  void setCaptureServices(OxCaptureServices* services) { m_services = services; }
  // The shell's answers for the tabs of live processes, likewise.
  OxProcessServices* processServices() const { return m_processServices; }
  void setProcessServices(OxProcessServices* services) { m_processServices = services; }

 signals:
  void currentCameraChanged(OxCamera* camera);
  void currentViewChanged(OxView* view);
  // A receiver that shows the view makes it a child of its own widgets.
  void viewOpened(OxView* view, const ViewPlacement& placement);

 private:
  QPointer<OxCamera> m_camera;
  QPointer<OxView> m_view;
  SaveChoices m_save;
  OxCaptureServices* m_services = nullptr;
  OxProcessServices* m_processServices = nullptr;
};
