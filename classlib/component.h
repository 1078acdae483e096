// Components of a form: the base of controls and menu items, with Tag and event handlers.
#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <functional>
#include <string>

class QPainter;
class QWidget;

namespace tvl {

class TForm;
class TPanel;
class TComponent;

enum class ComponentClass {
    Label,
    Image,
    Shape,
    PaintBox,
    Bevel,
    Button,
    BitButton,
    Edit,
    Memo,
    ListBox,
    CheckBox,
    RadioButton,
    Panel,
    MenuItem,
};

enum class MouseButton { Left, Right, Middle };

// Handler signatures: the sender is the component whose event fired; mouse positions
// are in the sender's own coordinates.
using NotifyHandler = std::function<void(TComponent* sender)>;
using MouseHandler = std::function<void(TComponent* sender, MouseButton, int x, int y)>;

// A font by the program's name ("System", "MS Sans Serif", "Arial") and the height of a
// line of its text in pixels.
struct FontSpec {
    std::string name = "MS Sans Serif";
    int pixelSize = 13;
    bool bold = false;
    // Fixed-pitch fonts only: pixels that each character takes, 0 for the font's own advance.
    int pitch = 0;
    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

class TComponent : public QObject {
    Q_OBJECT
  public:
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    virtual ComponentClass componentClass() const = 0;
    // The form that owns the component.
    TForm* owner() const;

  protected:
    explicit TComponent(TForm* owner);

  private:
    int tag_ = 0;
};

// A control: position within its container (the form's client area or a panel),
// own visible and enabled flags, caption, colours, font and the mouse handlers.
class TControl : public TComponent {
    Q_OBJECT
  public:
    ~TControl() override;

    TPanel* parentPanel() const;
    void setParentPanel(TPanel* panel);

    int left() const { return bounds_.x(); }
    int top() const { return bounds_.y(); }
    int width() const { return bounds_.width(); }
    int height() const { return bounds_.height(); }
    QRect bounds() const { return bounds_; }
    void setBounds(int left, int top, int width, int height);
    void setLeft(int left) { setBounds(left, top(), width(), height()); }
    void setTop(int top) { setBounds(left(), top, width(), height()); }
    void setWidth(int width) { setBounds(left(), top(), width, height()); }
    void setHeight(int height) { setBounds(left(), top(), width(), height); }
    // Anchored to the right and bottom edges: the control keeps its distance to them when
    // its form's client area is resized (taken from the client size when set).
    void setAnchoredRightBottom(bool on);
    bool anchoredRightBottom() const { return anchored_; }
    void followAnchors(int clientWidth, int clientHeight);
    // Bounds in the form's client coordinates, through any panels.
    QRect boundsInForm() const;

    // The control's own flags, whatever its container's state.
    bool visible() const { return visible_; }
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Visible on screen: own flag, every containing panel's and the form's.
    bool showing() const;

    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& caption);
    const FontSpec& font() const { return font_; }
    void setFont(const FontSpec& font);
    QColor fontColor() const { return fontColor_; }
    void setFontColor(QColor colour);
    // Background colour; an invalid colour means the container's.
    QColor color() const { return color_; }
    void setColor(QColor colour);
    bool showHint() const { return showHint_; }
    void setShowHint(bool on) { showHint_ = on; }

    // Windowed controls are Qt widgets; windowless ones are painted by their container.
    virtual bool windowed() const { return false; }
    QWidget* widget() const;

    // Repaint the control (and schedule the paint of a paint box).
    virtual void redraw();

    NotifyHandler onClick;
    NotifyHandler onDblClick;
    MouseHandler onMouseDown;
    MouseHandler onMouseUp;

    // Windowless controls paint themselves in their container's coordinates.
    virtual void paint(QPainter&) {}

  protected:
    explicit TControl(TForm* owner);
    void setWidget(QWidget* widget);
    virtual void boundsChanged() {}
    virtual void appearanceChanged() {}
    virtual void visibilityChanged() {}
    // Marks the control's area of its container for repainting.
    void invalidate();

  private:
    // Sets the bounds without touching the anchor distances.
    void placeAt(int left, int top, int width, int height);

    QPointer<TPanel> parentPanel_;
    QRect bounds_;
    bool visible_ = true;
    bool enabled_ = true;
    bool anchored_ = false;
    QPoint anchorGap_;
    bool showHint_ = false;
    std::string caption_;
    FontSpec font_;
    QColor fontColor_ = Qt::black;
    QColor color_;
    QPointer<QWidget> widget_;
};

}  // namespace tvl
