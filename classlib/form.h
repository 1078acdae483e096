// A form: a top-level window with a Tag, an ordered component list, a modal run and an overlay.
#pragma once

#include <QImage>
#include <QMargins>
#include <QPointer>
#include <QRegion>
#include <functional>
#include <memory>

#include "classlib/component.h"

class QEventLoop;
class QPainter;
#include <vector>

namespace tvl {

class TMainMenu;
class TForm;
class FormWidget;

using FormNotifyHandler = std::function<void(TForm* sender)>;
using FormMouseHandler = std::function<void(TForm* sender, MouseButton, int x, int y)>;

// Modal results: 1 OK, 2 Cancel (also the close box and Escape), 3 ended by a dialog button.
constexpr int mrNone = 0;
constexpr int mrOk = 1;
constexpr int mrCancel = 2;
constexpr int mrDialog = 3;

class TForm : public QObject {
    Q_OBJECT
  public:
    // The new form is hidden and joins the end of the application's form list.
    explicit TForm(int tag);
    ~TForm() override;

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    std::string title() const;
    void setTitle(const std::string& title);

    // The component list: definition order, run-time copies appended.
    int componentCount() const { return static_cast<int>(components_.size()); }
    // The component at a 0-based position; nil outside the list.
    TComponent* component(int index) const;
    int indexOf(const TComponent* component) const;
    // Takes a component out of the list at once, hides it and deletes it after the
    // current event, so that it can be released from its own handler.
    void releaseComponent(TComponent* component);

    // Outer bounds on the screen (frame included) and the client size. A window not shown yet
    // counts the frame that it is expected to get (frameMargins).
    int left() const;
    int top() const;
    int width() const;
    int height() const;
    void setLeft(int left);
    void setTop(int top);
    void setOuterSize(int width, int height);
    int clientWidth() const;
    int clientHeight() const;
    void setClientSize(int width, int height);
    void setMinimumClientSize(int width, int height);
    // The margins of the window's frame: its own while it shows and the window manager has
    // framed it; else those it had when it last hid; else those that the window manager gives a
    // shown window of its kind, or the main window. Null where no frame is known.
    QMargins frameMargins() const;

    bool visible() const;
    void show();
    void hide();
    void raise();
    // Raises the window and asks the window system to make it the active window, the one that
    // takes the keys.
    void activate();
    // Stay-on-top floating mode: a tool window above the main window; visibility is kept.
    void setFloating(bool on);
    bool floating() const { return floating_; }
    // A dialog of the main window: the window manager keeps it above the main window and
    // gives it no task-bar entry of its own; until the program places it, it opens centred
    // over the main window. It keeps its size and offers neither minimize nor maximize.
    void makeDialog();
    bool dialog() const { return dialog_; }
    void setCloseBox(bool on) { closeBox_ = on; }
    bool closeBox() const { return closeBox_; }

    // Runs the form modally and returns its modal result (1, 2 or 3).
    int showModal();
    bool inModalRun() const { return inModalRun_; }
    int modalResult() const { return modalResult_; }
    // Ends a running modal run after the current event.
    void setModalResult(int result);

    QColor color() const { return color_; }
    void setColor(QColor colour);
    const FontSpec& font() const { return font_; }
    void setFont(const FontSpec& font);

    // The window's icon, from pictures of several sizes; icon() gives the largest.
    void setIcon(const std::vector<QImage>& pictures);
    QImage icon() const { return icon_; }

    TMainMenu* menu() const;
    TMainMenu* createMenu();

    // Paints pending areas at once, running the paint handlers of paint boxes marked for it.
    void updateNow();
    // Schedules a repaint of the whole client area; with repaintPaintBoxes the paint boxes
    // are cleared and their handlers run as for a repaint that the program causes.
    void invalidate(bool repaintPaintBoxes = false);
    // The overlay: window-level copies drawn above the windowless controls (ARGB, client
    // size), created when something is first drawn on it.
    QImage& overlay();
    bool hasOverlay() const { return !overlay_.isNull(); }
    // Repaints the part of the client area whose overlay pixels were drawn on; opaque: every
    // pixel of the area is now opaque, so what lies below need not be painted there.
    void overlayChanged(const QRect& area, bool opaque = false);
    void overlayChanged();
    // Gives the drawn part of the client area back to the controls and frees the overlay.
    void clearOverlay();
    // The part of the region that the overlay does not cover with opaque pixels: the part
    // where the fill and the controls show.
    QRegion belowOverlay(const QRegion& region) const;
    // Paints the overlay's drawn pixels that lie in the region.
    void paintOverlay(QPainter& painter, const QRegion& region) const;
    // The composed client area as it shows (controls and overlay), RGB32.
    QImage grabClient();

    QPoint clientToGlobal(QPoint client) const;
    QPoint globalToClient(QPoint global) const;

    FormNotifyHandler onClick;
    FormMouseHandler onMouseDown;
    FormMouseHandler onMouseUp;
    // Called when the user closes a form that is not in a modal run (the close box);
    // without it the form is hidden.
    FormNotifyHandler onClose;

    // Windowless controls whose container is the given panel (nil: the client area).
    std::vector<TControl*> windowlessIn(const TPanel* container) const;
    FormWidget* formWidget() const;
    QWidget* clientWidget() const;

  private:
    friend class TComponent;
    friend class FormWidget;
    void addComponent(TComponent* component);
    void closeRequested();
    void centreUnplacedDialog();
    QRect frameRect() const;
    QMargins ownFrame() const;
    QMargins borrowedFrame() const;
    void moveFrameTo(QPoint corner);
    void keepFrame();
    void fixSize();
    void resizeWidget(QSize size);

    int tag_ = 0;
    std::vector<QPointer<TComponent>> components_;
    QPointer<FormWidget> widget_;
    QPointer<TMainMenu> menu_;
    bool floating_ = false;
    bool dialog_ = false;
    bool placed_ = false;  // moved by the program
    QMargins keptFrame_;   // the frame's margins when the window last hid
    QPoint keptCorner_;    // where that frame stood, or was moved to while hidden
    bool closeBox_ = true;
    // The user cannot resize the window; the program still can.
    bool sizeFixed_ = false;
    bool inModalRun_ = false;
    int modalResult_ = mrNone;
    QEventLoop* modalLoop_ = nullptr;
    QColor color_ = Qt::white;
    FontSpec font_;
    QImage overlay_;
    // The part of the overlay drawn on since it was last cleared.
    QRect overlayUsed_;
    // The area changed since the last paint: the changes of a drag step are repainted as
    // one rectangle, which the painter fills and blends on its fast paths.
    mutable QRect overlayPending_;
    QRegion overlayOpaque_;
    QImage icon_;
};

}  // namespace tvl
