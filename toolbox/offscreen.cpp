// Offscreen worlds: the world store, NewGWorld, DisposeGWorld and CopyBits with its raster
// operations.
#include "toolbox/offscreen.h"

#include <QPainter>
#include <string>

#include "classlib/application.h"
#include "classlib/client_pixels.h"
#include "classlib/dialogs.h"
#include "classlib/form.h"
#include "classlib/raster.h"
#include "toolbox/toolbox_call.h"

namespace tvl {

IndexedArray<PortRecord, 0, 2> PortRecords;
IndexedArray<GWorldPtr, 0, 2> PortTable;
std::int32_t WorldCount = 0;
Array1<QImage, 2> WorldBitmaps;
byte CopyBitsDone = 0;

namespace {

constexpr int kPortRectWord = 7;

QRect ToQRect(const Rect& r) {
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

void SetPortRect(PortRecord& record, const Rect& r) {
    record.words[kPortRectWord] = r.left;
    record.words[kPortRectWord + 1] = r.top;
    record.words[kPortRectWord + 2] = r.right;
    record.words[kPortRectWord + 3] = r.bottom;
}

void StopAlert(const std::string& text) {
    ToolboxGlobals.TheText = text;
    ToolboxCall(tbStopAlert);
}

TForm* MainWindow() {
    TApplication& app = TApplication::instance();
    if (TForm* main = app.findForm(ToolboxProgram.MainWindowId)) return main;
    return app.mainForm();
}

// The world number of a world reference; nil reads as an invalid number.
std::int32_t WorldNumber(GWorldPtr world) {
    return world ? world->words[1] : -1;
}

// The source pixels for a copy: a world's bitmap, or what the window shows. The result is
// in the copy's own frame: its (0, 0) stands for the top-left of srcRect.
QImage SourcePixels(const QRect& srcRect) {
    TForm* window = MainWindow();
    return window ? WindowPixels(*window, srcRect) : QImage();
}

// Rectangles of the same size are clipped to the source bitmap together, so that a copy
// partly outside it keeps its pixel-for-pixel mapping instead of being stretched.
void ClipToSource(const QImage& source, QRect& from, QRect& to) {
    if (from.size() != to.size()) return;
    const QRect inside = from & source.rect();
    to = QRect(to.topLeft() + (inside.topLeft() - from.topLeft()), inside.size());
    from = inside;
}

}  // namespace

// ---- window pixels ----

QImage WindowPixels(TForm& window, const QRect& area) {
    return ClientPixels(window, area);
}

void PutOnWindow(TForm& window, const QRect& dstRect, const QImage& src, const QRect& srcRect) {
    QImage& overlay = window.overlay();
    if (overlay.isNull() || src.isNull()) return;
    {
        QPainter painter(&overlay);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(dstRect, src.convertToFormat(QImage::Format_RGB32), srcRect);
    }
    // The copy covers its whole destination with opaque pixels when its source lies inside
    // the picture.
    window.overlayChanged(dstRect, src.rect().contains(srcRect));
}

void AndOntoWindow(TForm& window, const QRect& dstRect, const QImage& src, const QRect& srcRect) {
    if (src.isNull() || dstRect.isEmpty()) return;
    QImage shown = WindowPixels(window, dstRect);
    CopyPictureRect(shown, QRect(QPoint(0, 0), dstRect.size()), src, srcRect, RasterOp::And);
    PutOnWindow(window, dstRect, shown, shown.rect());
}

// ---- the world store ----

void InitWorlds() {
    for (int w = 0; w <= 2; ++w) {
        PortRecords[w].words.fill(w);
        PortTable[w] = &PortRecords[w];
    }
    for (QImage& bitmap : WorldBitmaps) bitmap = QImage();
    WorldCount = 0;
    CopyBitsDone = 0;
    ToolboxGlobals.ThePort = PortTable[0];
    SetPortRect(PortRecords[0],
                Rect{0, 0, ToolboxProgram.UsableWidth, ToolboxProgram.UsableHeight});
}

std::int32_t NewGWorld(GWorldPtr& world, std::int32_t, const Rect& rect, std::int32_t, std::int32_t,
                       std::int32_t) {
    if (WorldCount >= 2) {
        StopAlert("create iworldstore>2!!!??");
        world = nullptr;
        return 999;
    }
    const int w = WorldCount + 1;
    WorldCount = w;
    world = PortTable[w];
    QImage bitmap(std::max(1, rect.right - rect.left), std::max(1, rect.bottom - rect.top),
                  QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    WorldBitmaps[w] = bitmap;
    SetPortRect(PortRecords[w], rect);
    return 1;
}

// With no world in use there is nothing to free.
void DisposeGWorld(GWorldPtr) {
    if (WorldCount < 1) return;
    WorldBitmaps[WorldCount] = QImage();
    --WorldCount;
    // The last world gone ends the drag that used it: what was copied onto the window
    // gives way to the window's own picture again.
    if (WorldCount == 0)
        if (TForm* window = MainWindow()) window->clearOverlay();
}

void CopyBits(GWorldPtr src, GWorldPtr dst, const Rect& srcRect, const Rect& dstRect,
              std::int32_t mode, std::int32_t) {
    const std::int32_t ws = WorldNumber(src);
    const std::int32_t wd = WorldNumber(dst);
    if (ws < 0 || ws > 2) {
        StopAlert("srcMap.baseAddr outside range");
        return;
    }
    if (wd < 0 || wd > 2) {
        StopAlert("destMap.baseAddr outside range");
        return;
    }
    RasterOp op = RasterOp::Copy;
    if (mode == 1)
        op = wd == 0 ? RasterOp::And : RasterOp::Or;
    else if (mode != 0)
        StopAlert("CopyMode outside range");
    const std::int32_t k = 3 * ws + wd;
    if (k == 1 || k == 2) {
        const QRect from = ToQRect(srcRect);
        const QRect to = ToQRect(dstRect);
        if (WorldBitmaps[k].isNull() || from.isEmpty()) return;
        CopyPictureRect(WorldBitmaps[k], to, SourcePixels(from), QRect(QPoint(0, 0), from.size()),
                        op);
        CopyBitsDone = 1;
    } else if (k == 3 || k == 6) {
        TForm* window = MainWindow();
        if (!window || WorldBitmaps[ws].isNull()) return;
        QRect from = ToQRect(srcRect);
        QRect to = ToQRect(dstRect);
        ClipToSource(WorldBitmaps[ws], from, to);
        if (from.isEmpty()) return;
        if (op == RasterOp::And)
            AndOntoWindow(*window, to, WorldBitmaps[ws], from);
        else
            PutOnWindow(*window, to, WorldBitmaps[ws], from);
    } else {
        StopAlert("k outside range =" + std::to_string(k));
    }
}

// ---- companions ----

void GetGWorld(GWorldPtr&, std::int32_t&) {}
void SetGWorld(GWorldPtr, std::int32_t) {}
GWorldPtr GetGWorldPixMap(GWorldPtr world) {
    return world;
}
GWorldPtr LockPixels(GWorldPtr pixels) {
    return pixels;
}
void UnlockPixels(GWorldPtr) {}
void HideCursor() {}
void ShowCursor() {}

}  // namespace tvl
