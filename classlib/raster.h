// Rectangle copies between pictures with the raster operations copy, AND and OR.
#pragma once

#include <QImage>
#include <QRect>

namespace tvl {

enum class RasterOp { Copy, And, Or };

// Copies srcRect of src onto dstRect of dst, stretched when the sizes differ, combined by op.
void CopyPictureRect(QImage& dst, const QRect& dstRect, const QImage& src, const QRect& srcRect,
                     RasterOp op);

}  // namespace tvl
