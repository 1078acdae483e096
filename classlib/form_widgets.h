// Qt widgets behind forms and panels: the top-level window, its client surface, panel widgets.
#pragma once

#include <QFrame>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>

#include "classlib/form.h"
#include "classlib/windowed_controls.h"

namespace tvl {

// Paints and hit-tests the windowless controls of one container (client area or panel).
class WindowlessHost {
  public:
    WindowlessHost(TForm* form, TPanel* panel) : form_(form), panel_(panel) {}
    // Paints the visible controls that meet the region, each clipped to its bounds.
    void paintControls(QPainter& painter, const QRegion& region);
    void mousePress(QWidget* host, QMouseEvent* event);
    void mouseRelease(QWidget* host, QMouseEvent* event);
    void mouseDoubleClick(QWidget* host, QMouseEvent* event);

  private:
    TControl* controlAt(QPoint point) const;
    bool stillListed(const TControl* control) const;
    void containerMouse(bool press, QMouseEvent* event);
    QPointer<TForm> form_;
    QPointer<TPanel> panel_;
    QPointer<TControl> captured_;
    bool doubleClicked_ = false;
};

class ClientSurface : public QWidget {
    Q_OBJECT
  public:
    ClientSurface(TForm* form, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;

  private:
    QPointer<TForm> form_;
    WindowlessHost host_;
};

class FormWidget : public QWidget {
    Q_OBJECT
  public:
    explicit FormWidget(TForm* form);
    ClientSurface* surface() const { return surface_; }
    QMenuBar* menuBar();
    bool hasMenuBar() const { return menuBar_ != nullptr; }
    int menuBarHeight() const;
    void layoutParts();

  protected:
    void resizeEvent(QResizeEvent*) override;
    void closeEvent(QCloseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void showEvent(QShowEvent*) override;
    void changeEvent(QEvent*) override;

  private:
    // The button of the form that has the window's focus, if it can be pressed.
    TButton* focusedButton() const;
    QPointer<TForm> form_;
    ClientSurface* surface_;
    QMenuBar* menuBar_ = nullptr;
};

class PanelWidget : public QFrame {
    Q_OBJECT
  public:
    PanelWidget(TForm* form, TPanel* panel, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;

  private:
    QPointer<TPanel> panel_;
    WindowlessHost host_;
};

// The mouse button of a Qt event in the program's terms.
MouseButton ToMouseButton(Qt::MouseButton button);

}  // namespace tvl
