// The window factory CreateFace, the catalogue of window ids and the window definitions.
#pragma once

#include <QColor>
#include <cstdint>
#include <string>
#include <vector>

#include "classlib/form.h"
#include "classlib/graphic_controls.h"
#include "classlib/windowed_controls.h"

namespace tvl {

// ---- window definitions ----

inline constexpr int kAnyControl = -1;

// Text measures for laying out a definition: the width of a text and the height of a line of
// text in a control's font.
int DefinitionTextWidth(const FontSpec& font, const std::string& text);
int DefinitionLineHeight(const FontSpec& font);
// The height of a number of lines as a label lays them out, leading between them included.
int DefinitionLinesHeight(const FontSpec& font, int lines);

// One component of a window, in definition order. Positions are in the container's client
// coordinates; container names an earlier panel of the same definition by its position
// in the list (-1: the window's client area).
struct ControlDefinition {
    ComponentClass kind = ComponentClass::Label;
    int tag = 0;
    int left = 0, top = 0, width = 0, height = 0;
    std::string caption;
    bool visible = true;
    bool enabled = true;
    int container = -1;
    FontSpec font{"MS Sans Serif", 13, false};
    QColor fontColor = Qt::black;
    QColor color;  // invalid: the container's
    bool anchoredRightBottom = false;
    // Caption labels.
    int resID = 0, value = 0;
    bool transparent = false;
    bool autoSize = false;
    bool wordWrap = false;
    TextAlignment alignment = TextAlignment::Left;
    // Images: a picture from the resources; shapes: pen and brush.
    std::string picture;
    bool stretch = false;
    ShapeType shape = ShapeType::Rectangle;
    QColor penColor = Qt::black;
    int penWidth = 1;
    QColor brushColor = Qt::white;  // invalid: a clear brush
    // Buttons.
    ButtonKind buttonKind = ButtonKind::Plain;
    int modalResult = 0;
    // Memos.
    bool readOnly = true;
    // Shapes whose run-time copies keep the template's mouse-down handler.
    bool copiesTakeMouseDown = false;
    // May overlap the addressable controls listed by Tag; kAnyControl: every control.
    std::vector<int> mayOverlap;
    NotifyHandler onClick;
    NotifyHandler onDblClick;
    MouseHandler onMouseDown;
    MouseHandler onMouseUp;
    NotifyHandler onPaint;
};

struct MenuItemDefinition {
    int tag = 0;
    std::string caption;  // "-" is a separator
    NotifyHandler onClick;
};

struct MenuDefinition {
    int tag = 0;
    int group = 0;      // the menu's own group
    int itemGroup = 0;  // the group of its items
    std::string caption;
    std::vector<MenuItemDefinition> items;
};

struct WindowDefinition {
    int id = 0;
    int clientWidth = 300, clientHeight = 200;
    std::string caption;  // the design caption; tbOpenWindow replaces it by the title
    QColor color = Qt::white;
    FontSpec font{"MS Sans Serif", 13, false};
    bool closeBox = true;
    std::vector<std::string> icon;  // resource paths of the icon's pictures
    int minimumClientWidth = 0, minimumClientHeight = 0;
    std::vector<ControlDefinition> controls;
    std::vector<MenuDefinition> menus;
    FormMouseHandler onMouseDown;
    FormMouseHandler onMouseUp;
    FormNotifyHandler onCreate;
    FormNotifyHandler onClose;  // the close box outside a modal run
};

using WindowDefinitionSource = WindowDefinition (*)();

// Registers the definition of a window id (the window files do this at start-up).
void RegisterWindow(int id, WindowDefinitionSource source);
// The registered definition of an id, if any.
const WindowDefinitionSource* FindWindowDefinition(int id);
// Builds a form from a definition: hidden, at the end of the application's form list.
TForm* BuildWindow(const WindowDefinition& definition);

// ---- the factory ----

enum class WindowRun { Modal, Floating, MainWindow, NeverOpened };

struct CatalogueEntry {
    int id;
    WindowRun run;
};

// Every window id of the program.
const std::vector<CatalogueEntry>& WindowCatalogue();
bool InCatalogue(int id);

// Creates the window of a catalogued id from its definition; nil for any other id and for
// an id whose definition is not registered yet.
TForm* CreateFace(std::int32_t id);

// Whether run-time copies of a control keep its mouse-down handler.
bool CopiesTakeMouseDown(const TControl& control);

}  // namespace tvl
