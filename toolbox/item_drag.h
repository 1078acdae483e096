// The item drag: a picture of an item follows the mouse over a saved picture of its window.
#pragma once

#include <QImage>
#include <QRect>

namespace tvl {

class TForm;

// The sprite as it is drawn: with transparent on, its white pixels let the window show.
QImage KeyedSprite(const QImage& sprite, bool transparent);

// One step of the drag: the previous place is restored from the background (which holds
// the client area at the same coordinates) and the keyed sprite is drawn at the current one.
void MoveDragSprite(TForm& window, const QImage& background, const QImage& keyedSprite,
                    const QRect& previous, const QRect& current);

}  // namespace tvl
