#pragma once
// Base of every panel of the camera dock: a header bar with icon and title
// that collapses the body below it, and a side-bar presentation in which the
// body always shows and the panel is narrower.

#include <QGroupBox>
#include <QToolBar>
#include <QWidget>

class OxToolButton;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

class OxNavBar : public QToolBar {
  Q_OBJECT
 public:
  OxNavBar(const QIcon& icon, const QString& title, QWidget* parent);

  void setSideBarMode(bool on);
  void switchSideBarMode();
  void setCollapsedIcon(bool collapsed);
  bool eventFilter(QObject* watched, QEvent* event) override;

  OxToolButton* titleButton() const { return m_titleButton; }
  QPushButton* collapseButton() const { return m_collapseButton; }
  bool sideBarMode() const { return m_sideBar; }

 signals:
  void switchHideStatus();

 public slots:
  void initBar(const QIcon& icon, const QString& label);

 private:
  void applySideBarMode();
  void layoutItems(bool sideBar);

  QWidget* m_container = nullptr;
  QHBoxLayout* m_barLayout = nullptr;
  OxToolButton* m_titleButton = nullptr;
  QPushButton* m_collapseButton = nullptr;
  bool m_sideBar = false;
  bool m_cursorPushed = false;
};

class OxPanel : public QWidget {
  Q_OBJECT
 public:
  explicit OxPanel(QWidget* parent = nullptr);

  virtual bool isGroupBoxHidden() const { return m_collapsed; }
  virtual void initHeader() = 0;
  virtual void initBody() = 0;
  virtual void onHideStatusChanged() {}

  void initPanel();
  void setSideBarMode(bool on);
  void switchSideBarMode();
  void setBodyEnabled(bool on);
  static QIcon createIcon(const QString& path);

  OxNavBar* header() const { return m_header; }
  QGroupBox* body() const { return m_body; }
  QString title() const { return m_title; }
  QString iconPath() const { return m_iconPath; }
  bool sideBarMode() const { return m_sideBar; }

 public slots:
  void hideGroupBox();

 protected:
  // The header contract of a concrete panel: icon, translated title and bar.
  void makeHeader(const QString& iconPath, const char* titleKey, QWidget* barParent);
  // The body contract: a title-less group box around the panel's controls.
  void makeBody(QLayout* controls);

 private:
  void applyMode();

  OxNavBar* m_header = nullptr;
  QGroupBox* m_body = nullptr;
  QVBoxLayout* m_layout = nullptr;
  QString m_iconPath;
  QString m_title;
  bool m_collapsed = false;
  bool m_sideBar = false;
};
