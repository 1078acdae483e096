// What a form's client area shows on the screen: the pixels last flushed to the window, not a
// fresh painting of it, so that an area left unrepainted shows up as it stands.
#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include "classlib/form.h"
#include "classlib/form_widgets.h"

namespace tvl::test {

// Pending repaints are handled first, as the event loop would before the user looks.
inline QImage ShownClient(TForm& form) {
    QCoreApplication::processEvents();
    QWidget* window = form.formWidget();
    QWidget* client = form.clientWidget();
    if (!window || !client || !window->screen()) return {};
    const QPoint at = client->mapTo(window, QPoint(0, 0));
    return window->screen()
        ->grabWindow(window->winId(), at.x(), at.y(), client->width(), client->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

}  // namespace tvl::test
