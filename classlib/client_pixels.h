// Pixels of a rectangle of a form's client area as it shows, for copies from the window.
#pragma once

#include <QImage>
#include <QRect>

namespace tvl {

class TForm;

// The area as the client area shows it (controls, windowed ones included, and the
// overlay), RGB32 of the area's size; white where the area lies outside the client area.
QImage ClientPixels(TForm& form, const QRect& area);

}  // namespace tvl
