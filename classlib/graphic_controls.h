// Windowless controls: caption label, image, shape, paint box and bevel, painted by their
// container.
#pragma once

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QPen>
#include <memory>

#include "classlib/component.h"

class QTextLayout;
class QPaintDevice;

namespace tvl {

enum class TextAlignment { Left, Right, Center };

// The caption label of every window, with its published string-list fields.
class Tlabelp : public TControl {
    Q_OBJECT
  public:
    explicit Tlabelp(TForm* owner);
    ~Tlabelp() override;
    ComponentClass componentClass() const override { return ComponentClass::Label; }

    int resID = 0;
    int value = 0;
    int minimum = 0;
    int maximum = 0;

    bool transparent() const { return transparent_; }
    void setTransparent(bool on);
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);
    TextAlignment alignment() const { return alignment_; }
    void setAlignment(TextAlignment alignment);

    void paint(QPainter&) override;

  protected:
    void appearanceChanged() override;
    void boundsChanged() override;

  private:
    void fitToText();
    // The caption laid out in lines, kept until the text, the font or the width changes.
    const QTextLayout& laidOut(const QFont& font, QPaintDevice* device);
    std::unique_ptr<QTextLayout> layout_;
    QFont layoutFont_;
    int layoutWidth_ = -1;
    bool transparent_ = false;
    bool autoSize_ = true;
    bool wordWrap_ = false;
    TextAlignment alignment_ = TextAlignment::Left;
};

// An image owns its picture, an RGB32 bitmap, created white at the control's size.
class TImage : public TControl {
    Q_OBJECT
  public:
    explicit TImage(TForm* owner);
    ComponentClass componentClass() const override { return ComponentClass::Image; }

    // The picture; callers that draw on it call changed() afterwards.
    QImage& picture();
    void setPicture(const QImage& picture);
    void changed() { invalidate(); }
    bool stretch() const { return stretch_; }
    void setStretch(bool on);
    // Transparent: pixels of the picture's bottom-left colour are not painted.
    bool transparent() const { return transparent_; }
    void setTransparent(bool on);

    void paint(QPainter&) override;

  private:
    // The picture with its key colour made transparent, kept until the picture changes.
    const QImage& keyedPicture();
    QImage picture_;
    QImage keyed_;
    qint64 keyedFrom_ = 0;
    bool stretch_ = false;
    bool transparent_ = false;
};

enum class ShapeType { Rectangle, Square, Ellipse, Circle, RoundRect };

class TShape : public TControl {
    Q_OBJECT
  public:
    explicit TShape(TForm* owner);
    ComponentClass componentClass() const override { return ComponentClass::Shape; }

    ShapeType shape() const { return shape_; }
    void setShape(ShapeType shape);
    const QPen& pen() const { return pen_; }
    void setPen(const QPen& pen);
    const QBrush& brush() const { return brush_; }
    void setBrush(const QBrush& brush);

    void paint(QPainter&) override;

  private:
    ShapeType shape_ = ShapeType::Rectangle;
    QPen pen_{Qt::black, 1};
    QBrush brush_{Qt::white};
};

// A paint box owns a backing image. Drawing outside paint events goes into it; a repaint
// that the program causes (show after hide, redraw, resize, update of the window) clears
// it and runs the paint handler; an expose from the window system only blits it.
class TPaintBox : public TControl {
    Q_OBJECT
  public:
    explicit TPaintBox(TForm* owner);
    ComponentClass componentClass() const override { return ComponentClass::PaintBox; }

    QImage& canvas();
    void changed() { invalidate(); }
    // Pen and brush of the drawing surface.
    const QPen& pen() const { return pen_; }
    void setPen(const QPen& pen) { pen_ = pen; }
    const QBrush& brush() const { return brush_; }
    void setBrush(const QBrush& brush) { brush_ = brush; }

    NotifyHandler onPaint;
    bool repaintPending() const { return repaintPending_; }
    // Clears the canvas to the container's colour and runs the paint handler now.
    void runPaint();
    void redraw() override;

    void paint(QPainter&) override;

  protected:
    void boundsChanged() override;
    void visibilityChanged() override;

  private:
    QImage canvas_;
    QPen pen_{Qt::black, 1};
    QBrush brush_{Qt::white};
    bool repaintPending_ = true;
};

enum class BevelShape { Box, Frame, TopLine, BottomLine };

class TBevel : public TControl {
    Q_OBJECT
  public:
    explicit TBevel(TForm* owner);
    ComponentClass componentClass() const override { return ComponentClass::Bevel; }
    BevelShape shape() const { return shape_; }
    void setShape(BevelShape shape);
    bool raised() const { return raised_; }
    void setRaised(bool on);
    void paint(QPainter&) override;

  private:
    BevelShape shape_ = BevelShape::Box;
    bool raised_ = false;
};

}  // namespace tvl
