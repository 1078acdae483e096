// The program's cursors, and tbInitCursor and tbSetCursor that choose the screen cursor.
#include "toolbox/cursors.h"

#include <QImage>

#include "classlib/application.h"
#include "toolbox/toolbox_ops.h"

// The resources sit in a static library, so their initialiser is called by name, outside
// any namespace.
static void RegisterCursorResources() {
    Q_INIT_RESOURCE(resources);
}

namespace tvl {

namespace {

struct CursorPicture {
    CursorShape slot;
    const char* path;
    int hotX, hotY;
};

// The hand points with its fingertip; the blob and the cross of arrows at their centres.
constexpr CursorPicture kCursorPictures[] = {
    {CursorShape::Custom1, ":/cursors/hand.png", 6, 0},
    {CursorShape::Custom2, ":/cursors/blob.png", 15, 15},
    {CursorShape::Custom3, ":/cursors/move.png", 15, 15},
};

}  // namespace

void LoadProgramCursors() {
    RegisterCursorResources();
    TApplication& app = TApplication::instance();
    for (const CursorPicture& cursor : kCursorPictures)
        app.setCustomCursor(cursor.slot, QImage(QString::fromLatin1(cursor.path)), cursor.hotX,
                            cursor.hotY);
}

void InitCursorOperation() {
    TApplication::instance().setCursor(CursorShape::Arrow);
}

void SetCursorOperation(std::int32_t code) {
    CursorShape shape = CursorShape::Arrow;
    switch (code) {
        case 1011:
            shape = CursorShape::Custom1;
            break;
        case 1012:
            shape = CursorShape::Custom2;
            break;
        case 1013:
            shape = CursorShape::Custom3;
            break;
        case 4:
            shape = CursorShape::Wait;
            break;
        default:
            break;
    }
    TApplication::instance().setCursor(shape);
}

}  // namespace tvl
