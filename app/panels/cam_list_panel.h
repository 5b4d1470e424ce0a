#pragma once
// The camera list of the dock: one clickable line per connected camera, or a
// plain line saying that none is connected.

#include <QLabel>
#include <QList>
#include <QMetaType>

#include "panel.h"

class QVBoxLayout;

// One line of the list. kind: 0 the placeholder, 1 camera-library camera,
// 2 second-library camera, 3 DirectShow camera; index: the camera's position
// in its own kind's enumeration.
struct OXCamList {
  int kind = 0;
  QString name;
  int index = 0;
};
Q_DECLARE_METATYPE(OXCamList)

class OxLabel : public QLabel {
  Q_OBJECT
 public:
  OxLabel(const QString& text, int kind, int index, QWidget* parent);

  int kind() const { return m_kind; }
  int index() const { return m_index; }

 signals:
  void onCamClicked(int index);

 protected:
  void enterEvent(QEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  int m_kind;
  int m_index;
};

class OxCamListPanel : public OxPanel {
  Q_OBJECT
 public:
  explicit OxCamListPanel(QWidget* host);

  void initHeader() override;
  void initBody() override;

  void addCamera(const QString& name, int kind, int index);
  void clearCameras();
  QList<OXCamList> cameras() const { return m_entries; }
  QVBoxLayout* listLayout() const { return m_listLayout; }

 signals:
  void camClicked(OXCamList entry);

 public slots:
  void onCamClicked(int position);

 private:
  void addSeparator();

  QWidget* m_host;
  QVBoxLayout* m_listLayout = nullptr;
  QList<OXCamList> m_entries;
};
