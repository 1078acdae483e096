// Offscreen worlds: port records, two stacked offscreen bitmaps and CopyBits to and from the
// window.
#pragma once

#include <QImage>
#include <cstdint>

#include "toolbox/geometry.h"
#include "toolbox/indexed_array.h"
#include "toolbox/toolbox_globals.h"

namespace tvl {

class TForm;

// A world is handed around as a reference to its port record; nil is none.
using GWorldPtr = PortRecord*;

// Record w describes world w: 0 the main window, 1 and 2 the offscreen bitmaps.
extern IndexedArray<PortRecord, 0, 2> PortRecords;
extern IndexedArray<GWorldPtr, 0, 2> PortTable;
// Offscreen worlds in use, 0..2.
extern std::int32_t WorldCount;
// Bitmaps of worlds 1 and 2 (null when not in use); the item drag keeps its background in
// slot 1 and its sprite in slot 2.
extern Array1<QImage, 2> WorldBitmaps;
// Set by the first copy from the window into a world, never cleared.
extern byte CopyBitsDone;

// Sets up the three port records and the world table; record 0's port rectangle is
// (0, 0, UsableWidth, UsableHeight), and ThePort refers to it.
void InitWorlds();

// Creates world WorldCount + 1 with a white bitmap of the rectangle's size: 1; a third
// world is refused with an error box: 999, and world := nil.
std::int32_t NewGWorld(GWorldPtr& world, std::int32_t depth, const Rect& rect,
                       std::int32_t colourTable = 0, std::int32_t device = 0,
                       std::int32_t flags = 0);
// Frees the world created last, whichever is named.
void DisposeGWorld(GWorldPtr world);

// Copies srcRect of the source world to dstRect of the destination world (window
// coordinates on the window's side, bitmap coordinates on a bitmap's). Mode 0 copies;
// mode 1 combines by AND onto the window and by OR into a bitmap.
void CopyBits(GWorldPtr src, GWorldPtr dst, const Rect& srcRect, const Rect& dstRect,
              std::int32_t mode, std::int32_t mask = 0);

// Companions of the world interface: worlds need no locking and the pointer no hiding while
// they are drawn, so these pass their world through or do nothing.
void GetGWorld(GWorldPtr& port, std::int32_t& device);
void SetGWorld(GWorldPtr port, std::int32_t device);
GWorldPtr GetGWorldPixMap(GWorldPtr world);
GWorldPtr LockPixels(GWorldPtr pixels);
void UnlockPixels(GWorldPtr pixels);
void HideCursor();
void ShowCursor();

// ---- window pixels, shared with the item drag ----

// The pixels of area as the window shows them; white outside its client area.
QImage WindowPixels(TForm& window, const QRect& area);
// Puts pixels on the window above its controls, where they stay until the window's
// overlay is cleared.
void PutOnWindow(TForm& window, const QRect& dstRect, const QImage& src, const QRect& srcRect);
// Combines src with what the window shows by a bitwise AND.
void AndOntoWindow(TForm& window, const QRect& dstRect, const QImage& src, const QRect& srcRect);

}  // namespace tvl
