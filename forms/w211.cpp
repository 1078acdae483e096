// Window 211, the pedigree editor's tool palette: four tools, each normal and highlighted.
#include "forms/dialog_controls.h"
#include "forms/editor_windows.h"
#include "toolbox/drawing.h"
#include "toolbox/events.h"
#include "toolbox/item_helpers.h"
#include "toolbox/toolbox_globals.h"
#include "toolbox/window_ids.h"

namespace tvl {

using namespace dialog;

namespace {

// Lays out a two by two grid of tools and draws two images for each, one above the other in the
// same cell. Tool numbers 1 to 4 give both the cell and the tags: 310 + tool is the normal image,
// 314 + tool the highlighted one. The layout and the drawing hook compute these tags separately,
// so a change to the numbering must be made in both.
constexpr int kCellWidth = 52, kCellHeight = 43;
constexpr int kWhite = 30, kBlack = 33;

// The tool's cell: 1 top left, 2 top right, 3 bottom left, 4 bottom right.
int ToolLeft(int tool) {
    // Integer arithmetic centres a 32 pixel image in its cell. Tool 4 falls in column 1 and row 1,
    // so its left is 52 + 10 = 62 and its top 43 + 5 = 48.
    return ((tool - 1) % 2) * kCellWidth + (kCellWidth - 32) / 2;
}
int ToolTop(int tool) {
    return ((tool - 1) / 2) * kCellHeight + (kCellHeight - 32) / 2;
}

// The partner image is 4 tags away, as 312 and 316 for tool 2. Both cover the same square, so each
// names the other in mayOverlap, and only the normal one starts visible.
ControlDefinition ToolImage(int tag, int tool, bool highlighted) {
    ControlDefinition image = Picture(tag, ToolLeft(tool), ToolTop(tool), 32, 32);
    image.mayOverlap = {highlighted ? tag - 4 : tag + 4};
    image.visible = !highlighted;
    image.onClick = CommandClick;
    return image;
}

ControlDefinition Divider(int left, int top, int width, int height) {
    ControlDefinition bevel;
    bevel.kind = ComponentClass::Bevel;
    bevel.left = left;
    bevel.top = top;
    bevel.width = width;
    bevel.height = height;
    return bevel;
}

// The tool's sign inside r: a female's oval, a male's square, a line of descent, or the
// four arrows of a move.
void DrawToolSign(int tool, const Rect& r) {
    const int midX = (r.left + r.right) / 2, midY = (r.top + r.bottom) / 2;
    PenSize(2, 2);
    if (tool == 1) FrameOval(Rect{r.left + 6, r.top + 6, r.right - 6, r.bottom - 6});
    if (tool == 2) FrameRect(Rect{r.left + 6, r.top + 6, r.right - 6, r.bottom - 6});
    if (tool == 3) {
        // The sign is a small square above, a small oval below, and a line that joins their facing
        // edges.
        FrameRect(Rect{midX - 4, r.top + 3, midX + 4, r.top + 11});
        MoveTo(midX, r.top + 11);
        LineTo(midX, r.bottom - 11);
        FrameOval(Rect{midX - 4, r.bottom - 11, midX + 4, r.bottom - 3});
    }
    if (tool == 4) {
        PenSize(1, 1);
        MoveTo(r.left + 4, midY);
        LineTo(r.right - 5, midY);
        MoveTo(midX, r.top + 4);
        LineTo(midX, r.bottom - 5);
        // The bars grow by one pixel to either side with each step away from the tip, which makes
        // a filled arrowhead at all four ends.
        for (int d = 1; d <= 3; ++d) {
            MoveTo(r.left + 4 + d, midY - d);
            LineTo(r.left + 4 + d, midY + d);
            MoveTo(r.right - 5 - d, midY - d);
            LineTo(r.right - 5 - d, midY + d);
            MoveTo(midX - d, r.top + 4 + d);
            LineTo(midX + d, r.top + 4 + d);
            MoveTo(midX - d, r.bottom - 5 - d);
            LineTo(midX + d, r.bottom - 5 - d);
        }
    }
    PenSize(1, 1);
}

// A normal tool is black on white; a highlighted one white on black.
void DrawToolPicture(int tag, int tool, bool highlighted) {
    BeginFormItemPicture(win::ToolPalette, tag);
    const Rect r = ToolboxGlobals.ItemRect;
    // The black ground has to be filled before the pen turns white, since the sign drawn
    // afterwards uses the colour left here.
    if (highlighted) {
        ForeColor(kBlack);
        FillRect(r, kSolidPattern);
        ForeColor(kWhite);
    } else {
        ForeColor(kBlack);
        FrameRect(r);
    }
    DrawToolSign(tool, r);
    // The last argument matches the starting visibility that ToolImage gives the same tag.
    EndFormItemPicture(win::ToolPalette, tag, !highlighted);
}

void DrawToolPictures(TForm*) {
    for (int tool = 1; tool <= 4; ++tool) {
        DrawToolPicture(310 + tool, tool, false);
        DrawToolPicture(314 + tool, tool, true);
    }
}

}  // namespace

WindowDefinition W211Definition() {
    WindowDefinition window;
    window.id = win::ToolPalette;
    window.caption = "Pedigree template";
    window.clientWidth = 2 * kCellWidth;
    window.clientHeight = 2 * kCellHeight;
    window.closeBox = false;
    // The dividers straddle the cell borders: the upright one covers columns 51 and 52, clear of
    // the images, which end at 42 and resume at 62.
    window.controls = {
        Base(),
        Divider(kCellWidth - 1, 0, 2, 2 * kCellHeight),
        Divider(0, kCellHeight - 1, 2 * kCellWidth, 2),
    };
    for (int tool = 1; tool <= 4; ++tool) {
        window.controls.push_back(ToolImage(310 + tool, tool, false));
        window.controls.push_back(ToolImage(314 + tool, tool, true));
    }
    window.onCreate = DrawToolPictures;
    return window;
}

}  // namespace tvl
