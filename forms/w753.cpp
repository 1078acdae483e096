// Window 753, the main window: drawing area, symbols, letters, frames, buttons and menu bar.
#include "forms/w753.h"

#include "app/main_window.h"
#include "state/menu_tags.h"
#include "toolbox/events.h"
#include "toolbox/toolbox_call.h"
#include "toolbox/toolbox_globals.h"
#include "toolbox/window_ids.h"

namespace tvl {

namespace {

// ---- handlers ----

void ButtonDown(TComponent*, MouseButton, int, int) {
    // A press on the drawing area only raises the flag here; the command itself comes from the
    // area's onClick, which is CommandClick.
    MouseIsDown = 1;
}

// The button-up of the window, the drawing area, the symbols and the study frames.
void ButtonUp(TComponent*, MouseButton, int, int) {
    MouseIsDown = 0;
}

// Any mouse button raises the flag, but only the left one runs the command. The flag goes up
// before CommandClick, because a loop started from there that watches MouseIsDown would otherwise
// find the button already up.
void SymbolMouseDown(TComponent* sender, MouseButton button, int, int) {
    MouseIsDown = 1;
    if (button == MouseButton::Left) CommandClick(sender);
}

// Besides lowering the flag as ButtonUp does, a release on the symbol sets cursor 0 through the
// toolbox.
void SymbolMouseUp(TComponent*, MouseButton, int, int) {
    MouseIsDown = 0;
    ToolboxCall(tbSetCursor, 0);
}

// A press on a study frame counts as a press on its individual, so it starts the
// button-down state that the tracing loop runs on.
void FrameMouseDown(TComponent* sender, MouseButton, int, int) {
    MouseIsDown = 1;
    CommandClick(sender);
}

// Unlike FrameMouseDown, a press on the marker leaves MouseIsDown as it is and runs the command
// alone.
void MarkerMouseDown(TComponent* sender, MouseButton, int, int) {
    CommandClick(sender);
}

// Does the same as ButtonUp, but the window's event hands over a TForm, so it needs a handler with
// its own signature.
void FormMouseUp(TForm*, MouseButton, int, int) {
    MouseIsDown = 0;
}

void FormCreate(TForm*) {
    MainWindowCreated();
}

void FormClose(TForm*) {
    QuitProgram();
}

void PaintBox1Paint(TComponent*) {
    PaintDrawingArea();
}

// Wired to the symbol image 321. Only the tag is passed on, so SymbolDoubleClicked has to work
// from the number and not from the component.
void C53_LabelDblClick(TComponent* sender) {
    SymbolDoubleClicked(sender->tag());
}

// ---- components ----

const FontSpec kSystem16{"System", 16, false};

// The command buttons share one row from y 481 to 514, above the starting row of the letters at
// 556, and one handler. CommandClick therefore has to tell them apart by the sender.
ControlDefinition Button(int tag, const char* caption, int left, int width) {
    ControlDefinition button;
    button.kind = ComponentClass::Button;
    button.tag = tag;
    button.caption = caption;
    button.left = left;
    button.top = 481;
    button.width = width;
    button.height = 33;
    button.font = kSystem16;
    button.onClick = CommandClick;
    return button;
}

// The offset moves a frame equally right and down. With 0, 8 and 16 the frames start at (576, 88),
// (584, 96) and (592, 104); at 65 pixels a side they cover one another, which is why each lists
// all three tags in mayOverlap.
ControlDefinition Frame(int tag, int offset) {
    ControlDefinition frame;
    frame.kind = ComponentClass::Shape;
    frame.tag = tag;
    frame.left = 576 + offset;
    frame.top = 88 + offset;
    frame.width = 65;
    frame.height = 65;
    frame.penColor = Qt::red;
    frame.brushColor = QColor();
    frame.mayOverlap = {777, 778, 779};
    frame.onMouseDown = FrameMouseDown;
    frame.onMouseUp = ButtonUp;
    return frame;
}

// Letter label 400 + r names the individual of reading rank r; placed at run time.
ControlDefinition Letter(int rank) {
    ControlDefinition letter;
    letter.kind = ComponentClass::Label;
    letter.tag = 400 + rank;
    // Rank 1 gives 'A' and rank 25 gives 'Y'. Ranks start at 1, and above 26 the sum would leave
    // the capital letters.
    letter.caption = std::string(1, static_cast<char>('A' + rank - 1));
    // A step of 28 keeps the 16-pixel labels apart: rank 1 starts at 24 and rank 25 at 24 + 24 *
    // 28 = 696, so the row ends at 712, inside the opening client width of 812.
    letter.left = 24 + (rank - 1) * 28;
    letter.top = 556;
    letter.width = 16;
    letter.height = 19;
    letter.font = kSystem16;
    letter.transparent = true;
    letter.visible = false;
    return letter;
}

// Items that no operation uses, kept hidden in a column at the right edge.
ControlDefinition Unused(ComponentClass kind, int tag, int row, const char* caption = "") {
    ControlDefinition unused;
    unused.kind = kind;
    unused.tag = tag;
    unused.caption = caption;
    unused.left = 740;
    // Rows are 36 pixels apart, so items 32 high do not touch. The ten items of Components use
    // rows 0 to 9, the last one starting at 16 + 9 * 36 = 340.
    unused.top = 16 + row * 36;
    unused.width = kind == ComponentClass::Button ? 64 : 32;
    unused.height = kind == ComponentClass::Button ? 25 : 32;
    unused.font = {"MS Sans Serif", 13, false};
    unused.visible = false;
    return unused;
}

std::vector<ControlDefinition> Components() {
    std::vector<ControlDefinition> controls;
    ControlDefinition base;  // position 0, which no search reports as found
    base.kind = ComponentClass::Bevel;
    base.visible = false;
    // Has to be pushed before everything else, since the order of the calls decides which control
    // gets position 0.
    controls.push_back(base);

    ControlDefinition area;
    area.kind = ComponentClass::PaintBox;
    area.tag = 850;
    area.left = 16;
    area.top = 16;
    area.width = 913;
    area.height = 529;
    area.visible = false;
    // The area reaches from x 16 to 929 and from y 16 to 545, so it lies under the symbol, the
    // letters' column range and the buttons. Naming single tags would not be enough, so the
    // overlap is allowed for any control.
    area.mayOverlap = {kAnyControl};
    area.onClick = CommandClick;
    area.onMouseDown = ButtonDown;
    area.onMouseUp = ButtonUp;
    area.onPaint = PaintBox1Paint;
    controls.push_back(area);

    ControlDefinition symbol;
    symbol.kind = ComponentClass::Image;
    symbol.tag = 321;
    symbol.left = 287;
    symbol.top = 15;
    symbol.width = 218;
    symbol.height = 50;
    // The symbol acts on the press and has no onClick. Giving it CommandClick there as well would
    // run the command a second time for one click.
    symbol.onMouseDown = SymbolMouseDown;
    symbol.onMouseUp = SymbolMouseUp;
    symbol.onDblClick = C53_LabelDblClick;
    controls.push_back(symbol);

    // Creates tags 401 to 425, one label for each rank. Code that looks up a letter relies on the
    // sum 400 + rank, so these tags must stay consecutive.
    for (int rank = 1; rank <= 25; ++rank) controls.push_back(Letter(rank));

    ControlDefinition thumbnail;
    thumbnail.kind = ComponentClass::Image;
    thumbnail.tag = 240;
    thumbnail.left = 632;
    thumbnail.top = 368;
    thumbnail.width = 100;
    thumbnail.height = 90;
    thumbnail.anchoredRightBottom = true;
    controls.push_back(thumbnail);

    controls.push_back(Frame(777, 0));
    controls.push_back(Frame(778, 8));
    controls.push_back(Frame(779, 16));

    ControlDefinition marker;
    marker.kind = ComponentClass::Shape;
    marker.tag = 780;
    marker.left = 216;
    marker.top = 312;
    marker.width = 8;
    marker.height = 8;
    marker.penColor = Qt::red;
    marker.brushColor = Qt::red;
    marker.copiesTakeMouseDown = true;
    marker.onMouseDown = MarkerMouseDown;
    controls.push_back(marker);

    ControlDefinition help = Button(900, "?", 712, 23);
    help.anchoredRightBottom = true;
    controls.push_back(help);
    controls.push_back(Button(910, "Study gene sharing", 31, 137));
    controls.push_back(Button(920, "Study inbreeding", 305, 120));
    controls.push_back(Button(930, "Edit pedigree", 515, 110));

    // The counter runs on through the loop and the three calls after it, so the images take rows 0
    // to 6, the labels 7 and 8, and the button 9.
    int row = 0;
    for (int tag : {291, 292, 301, 302, 304, 305, 306})
        controls.push_back(Unused(ComponentClass::Image, tag, row++));
    controls.push_back(Unused(ComponentClass::Label, 307, row++));
    controls.push_back(Unused(ComponentClass::Label, 555, row++));
    controls.push_back(Unused(ComponentClass::Button, 303, row++, "Add lines"));
    return controls;
}

// ---- menu bar ----

MenuItemDefinition Item(int tag, const char* caption) {
    // Menu items share CommandClick with the buttons, so an item is known by its tag. A separator
    // has tag 0 and no handler.
    return {tag, caption, CommandClick};
}
MenuItemDefinition Separator() {
    return {0, "-", nullptr};
}

// The two numbers after each menu's tag are the group of the menu and the group of its items,
// equal except for Information. The two study items stand in both the Calculation and the
// Simulation menu with the same tags, so the tag alone does not tell which menu was used.
std::vector<MenuDefinition> Menus() {
    return {
        {menu::FileMenu,
         102,
         102,
         "File",
         {Item(menu::NewPedigree, "New pedigree"), Item(menu::GetPedigree, "Get pedigree..."),
          Item(menu::SavePedigree, "Save pedigree..."), Separator(),
          Item(menu::CalculationMode, "Calculation"), Item(menu::SimulationMode, "Simulation"),
          Separator(), Item(menu::Colour, "Colour"), Item(menu::Exit, "E&xit")}},
        {menu::EditMenu,
         103,
         103,
         "Edit",
         {Item(menu::EditPedigree, "Edit pedigree"), Separator(), Item(menu::Undo, "Undo"),
          Item(menu::Cut, "Cut individual")}},
        {menu::CalculationMenu,
         125,
         125,
         "Calculation",
         {Item(menu::StudySharing, "Study gene sharing"),
          Item(menu::StudyInbreeding, "Study inbreeding")}},
        {menu::SimulationMenu,
         126,
         126,
         "Simulation",
         {Item(menu::MultipleChromosomes, "Multiple chromosomes"),
          Item(menu::SingleChromosome, "Single chromosome"),
          Item(menu::HaploDiploidy, "Haplo-diploidy"), Separator(),
          Item(menu::NewSimulation, "New simulation"), Separator(),
          Item(menu::StudySharing, "Study gene sharing"),
          Item(menu::StudyInbreeding, "Study inbreeding"),
          Item(menu::Guide, "Guide through relationships")}},
        // The Information menu carries group 128, its items group 108.
        {menu::InformationMenu,
         128,
         108,
         "Information",
         {Item(menu::About, "About Tovalin"), Separator(),
          Item(menu::ProgramDescription, "Program description"),
          Item(menu::SimulationModeInfo, "Simulation mode"),
          Item(menu::CalculationModeInfo, "Calculation mode"),
          Item(menu::MeasuringSharing, "Measuring gene sharing"),
          Item(menu::MeasuringInbreeding, "Measuring inbreeding"),
          Item(menu::RepresentingPedigrees, "Representing pedigrees"),
          Item(menu::IdentityAndHomozygosity, "Identity-by-descent and homozygosity")}},
    };
}

}  // namespace

// Only describes the window and creates nothing, so it can be called more than once. The handlers
// set here start to work when the window is built from the returned value.
WindowDefinition W753Definition() {
    WindowDefinition window;
    window.id = win::Main;
    window.caption = " Tovalin";
    window.clientWidth = 812;
    window.clientHeight = 600;
    window.minimumClientWidth = 640;
    window.minimumClientHeight = 480;
    window.font = kSystem16;
    window.icon = {":/icons/mainicon-32.png", ":/icons/mainicon-64.png"};
    window.controls = Components();
    window.menus = Menus();
    // Takes releases on the bare window, where no control has a handler, so that MouseIsDown does
    // not stay at 1 there.
    window.onMouseUp = FormMouseUp;
    window.onCreate = FormCreate;
    window.onClose = FormClose;
    return window;
}

}  // namespace tvl
