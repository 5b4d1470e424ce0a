#pragma once
// Small widgets of the main window's frame: the side dock's title, the side
// dock bar, the status-bar items and the processing tool bar.

#include <QLabel>
#include <QToolBar>
#include <QWidget>

#include "camera/camera_types.h"

class OxPanel;
class QActionGroup;
class QVBoxLayout;

class OxDockTitle : public QWidget {
  Q_OBJECT
 public:
  OxDockTitle(int index, QWidget* parent);
  QSize sizeHint() const override { return QSize(250, 20); }
  QSize minimumSizeHint() const override { return QSize(250, 20); }

 signals:
  void hideDock();
  void closeDock(int index);

 public slots:
  void onClickClose();

 private:
  int m_index;
};

// Takes the side dock's place in side-bar mode; the panels join it with the
// control panels.
class OxDockBar : public QToolBar {
  Q_OBJECT
 public:
  explicit OxDockBar(QWidget* parent);
  // One checkable button per panel, in the order added; the bar does not
  // own the panels. A click shows the panel in a column beside the bar.
  void addPanel(OxPanel* panel);
  void clear();
  QWidget* popup() const { return m_popup; }
  OxPanel* currentPanel() const { return m_current; }
  QList<QAction*> panelActions() const;

 signals:
  void sideBarHidden(bool folder);

 public slots:
  void onHide();
  void onActionTriggered(QAction* action);

 private:
  QAction* m_anchor = nullptr;
  QWidget* m_popup = nullptr;
  QActionGroup* m_group = nullptr;
  OxPanel* m_current = nullptr;
  QVBoxLayout* m_popupLayout = nullptr;
  QList<OxPanel*> m_panels;
};

class OxStatusBarItem : public QLabel {
  Q_OBJECT
 public:
  OxStatusBarItem(const QString& text, QWidget* parent);
  void setItemText(const QString& text);

 signals:
  void itemDoubleClicked();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};

class OxAdvBar : public QToolBar {
  Q_OBJECT
 public:
  explicit OxAdvBar(QWidget* parent = nullptr);
  void setActionsEnabled(bool on);
  void stopProcess();
  QAction* stitchAction() const { return m_stitch; }
  QAction* edfAction() const { return m_edf; }

 signals:
  void process(eAdvMode mode);

 public slots:
  void onEVFActionClicked();
  void onEDFActionClicked();

 private:
  QAction* m_stitch = nullptr;
  QAction* m_edf = nullptr;
  bool m_stitching = false;
  bool m_edfRunning = false;
};
