// Rectangle copies between pictures with the raster operations copy, AND and OR.
#include "classlib/raster.h"

#include <QPainter>

namespace tvl {

// Draws the source rectangle onto the destination through a QPainter whose composition mode
// carries the raster operation; a null picture on either side leaves the destination as it was.
void CopyPictureRect(QImage& dst, const QRect& dstRect, const QImage& src, const QRect& srcRect,
                     RasterOp op) {
    if (dst.isNull() || src.isNull()) return;
    QPainter painter(&dst);
    switch (op) {
        case RasterOp::And:
            painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
            break;
        case RasterOp::Or:
            painter.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
            break;
        case RasterOp::Copy:
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            break;
    }
    // The source takes the destination's pixel format first, so both sides are combined in one
    // format.
    painter.drawImage(dstRect, src.convertToFormat(dst.format()), srcRect);
}

}  // namespace tvl
