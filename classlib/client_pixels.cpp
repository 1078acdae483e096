// Pixels of a rectangle of a form's client area, grabbed from the client surface.
#include "classlib/client_pixels.h"

#include <QPainter>
#include <QWidget>

#include "classlib/form.h"

namespace tvl {

QImage ClientPixels(TForm& form, const QRect& area) {
    QImage pixels(area.size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    pixels.fill(Qt::white);
    QWidget* client = form.clientWidget();
    const QRect inside = area & QRect(0, 0, form.clientWidth(), form.clientHeight());
    if (!client || inside.isEmpty()) return pixels;
    const QImage part = client->grab(inside).toImage().convertToFormat(QImage::Format_RGB32);
    QPainter painter(&pixels);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(inside.topLeft() - area.topLeft(), part);
    return pixels;
}

}  // namespace tvl
