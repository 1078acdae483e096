// The window factory: the catalogue of window ids, registered definitions, forms built from them.
#include "toolbox/window_factory.h"

#include <QVariant>
#include <algorithm>
#include <map>

#include "classlib/fonts.h"
#include "classlib/menu.h"
#include "toolbox/window_ids.h"

namespace tvl {

namespace {

// Turns window definitions into live forms. RegisterWindow stores a definition source under an id;
// CreateFace checks the id against the catalogue, calls the source and hands the result to
// BuildWindow, which makes the form, its controls in definition order, then its menus. An id
// therefore needs both a catalogue entry and a registration. The registry links registration to
// lookup, while the catalogue is fixed.
constexpr const char* kCopiesTakeMouseDown = "copiesTakeMouseDown";

// A function-local static is built on first call, so registrations made from other files' static
// initialisers work whatever the initialisation order.
std::map<int, WindowDefinitionSource>& Registry() {
    static std::map<int, WindowDefinitionSource> registry;
    return registry;
}

// BuildWindow relies on the new control becoming the form's last component. MenuItem yields null
// because BuildMenus makes menu entries from their own definitions.
TControl* CreateControl(ComponentClass kind, TForm* form) {
    switch (kind) {
        case ComponentClass::Label:
            return new Tlabelp(form);
        case ComponentClass::Image:
            return new TImage(form);
        case ComponentClass::Shape:
            return new TShape(form);
        case ComponentClass::PaintBox:
            return new TPaintBox(form);
        case ComponentClass::Bevel:
            return new TBevel(form);
        case ComponentClass::Button:
            return new TButton(form);
        case ComponentClass::BitButton:
            return new TBitBtn(form);
        case ComponentClass::Edit:
            return new TEdit(form);
        case ComponentClass::Memo:
            return new TMemo(form);
        case ComponentClass::ListBox:
            return new TListBox(form);
        case ComponentClass::CheckBox:
            return new TCheckBox(form);
        case ComponentClass::RadioButton:
            return new TRadioButton(form);
        case ComponentClass::Panel:
            return new TPanel(form);
        case ComponentClass::MenuItem:
            break;
    }
    return nullptr;
}

// Each cast is null unless the control is of that class, so only the fields that fit its class are
// applied.
void ApplyClassProperties(TControl& control, const ControlDefinition& d) {
    if (auto* label = qobject_cast<Tlabelp*>(&control)) {
        label->resID = d.resID;
        label->value = d.value;
        label->setTransparent(d.transparent);
        label->setAlignment(d.alignment);
        label->setWordWrap(d.wordWrap);
        label->setAutoSize(false);  // sized after the caption is set
    }
    if (auto* image = qobject_cast<TImage*>(&control)) {
        if (!d.picture.empty()) image->setPicture(QImage(QString::fromStdString(d.picture)));
        image->setStretch(d.stretch);
        image->setTransparent(d.transparent);
    }
    if (auto* shape = qobject_cast<TShape*>(&control)) {
        shape->setShape(d.shape);
        shape->setPen(QPen(d.penColor, d.penWidth));
        // An invalid brush colour means an unfilled shape, not a default fill.
        shape->setBrush(d.brushColor.isValid() ? QBrush(d.brushColor) : QBrush(Qt::NoBrush));
    }
    if (auto* button = qobject_cast<TButton*>(&control)) {
        button->setKind(d.buttonKind);
        // Follows setKind so that an explicit result wins over one the kind may bring; 0 leaves
        // the button as setKind left it.
        if (d.modalResult != 0) button->setModalResult(d.modalResult);
    }
    if (auto* memo = qobject_cast<TMemo*>(&control)) memo->setReadOnly(d.readOnly);
    if (auto* box = qobject_cast<TPaintBox*>(&control)) box->onPaint = d.onPaint;
}

void BuildControl(TForm& form, const ControlDefinition& d, const std::vector<TControl*>& built) {
    TControl* control = CreateControl(d.kind, &form);
    if (!control) return;
    control->setTag(d.tag);
    // container is a position in the definition's control list and can name only an earlier
    // control: for the third control built has size 2, so 0 and 1 are accepted, while -1 or 2
    // skips the call. A panel must precede its contents.
    if (d.container >= 0 && d.container < static_cast<int>(built.size()))
        control->setParentPanel(
            qobject_cast<TPanel*>(built[static_cast<std::size_t>(d.container)]));
    ApplyClassProperties(*control, d);
    control->setFont(d.font);
    control->setFontColor(d.fontColor);
    if (d.color.isValid()) control->setColor(d.color);
    control->setCaption(d.caption);
    control->setBounds(d.left, d.top, d.width, d.height);
    // Comes after setBounds, so autosizing starts with the final font and caption and is not
    // overridden by the design width and height.
    if (auto* label = qobject_cast<Tlabelp*>(control); label && d.autoSize)
        label->setAutoSize(true);
    control->setVisible(d.visible);
    control->setEnabled(d.enabled);
    control->setAnchoredRightBottom(d.anchoredRightBottom);
    if (d.copiesTakeMouseDown) control->setProperty(kCopiesTakeMouseDown, true);
    control->onClick = d.onClick;
    control->onDblClick = d.onDblClick;
    control->onMouseDown = d.onMouseDown;
    control->onMouseUp = d.onMouseUp;
}

void BuildMenus(TForm& form, const std::vector<MenuDefinition>& menus) {
    if (menus.empty()) return;
    TMainMenu* bar = form.createMenu();
    for (const auto& menu : menus) {
        TMenuItem* heading = bar->addMenu(menu.tag, menu.group, menu.caption);
        for (const auto& entry : menu.items) {
            TMenuItem* item = heading->addItem(entry.tag, entry.caption);
            // Entries take the menu's itemGroup while the heading takes group, so the two levels
            // can be numbered independently.
            item->setGroupIndex(menu.itemGroup);
            item->onClick = entry.onClick;
        }
    }
}

}  // namespace

void RegisterWindow(int id, WindowDefinitionSource source) {
    // Assignment replaces an earlier entry, so the last registration for an id wins.
    Registry()[id] = source;
}

// The pointer leads into the map and stays valid while other ids are added; registering the same
// id again changes what it points to.
const WindowDefinitionSource* FindWindowDefinition(int id) {
    auto it = Registry().find(id);
    return it == Registry().end() ? nullptr : &it->second;
}

// Each call makes a new form, even for an id already built, and the factory keeps no pointer to
// it.
TForm* BuildWindow(const WindowDefinition& definition) {
    auto* form = new TForm(definition.id);
    form->setTitle(definition.caption);
    form->setColor(definition.color);
    form->setFont(definition.font);
    form->setCloseBox(definition.closeBox);
    if (!definition.icon.empty()) {
        std::vector<QImage> pictures;
        for (const auto& path : definition.icon)
            pictures.emplace_back(QString::fromStdString(path));
        form->setIcon(pictures);
    }
    // The controls are placed at the design client size, so that anchors measure from it;
    // the menus follow them in the component list, so position 0 is the first control.
    form->setClientSize(definition.clientWidth, definition.clientHeight);
    // The width alone decides: a minimum height given with width 0 is ignored.
    if (definition.minimumClientWidth > 0)
        form->setMinimumClientSize(definition.minimumClientWidth, definition.minimumClientHeight);
    std::vector<TControl*> built;
    for (const auto& control : definition.controls) {
        BuildControl(*form, control, built);
        // Fetches the control just built as the form's last component, giving built one element
        // per definition. BuildControl must not add another component after the control.
        built.push_back(qobject_cast<TControl*>(form->component(form->componentCount() - 1)));
    }
    BuildMenus(*form, definition.menus);
    // Repeated after the menus are added, so the design client size is applied again even if the
    // menu bar changed it.
    form->setClientSize(definition.clientWidth, definition.clientHeight);
    form->onMouseDown = definition.onMouseDown;
    form->onMouseUp = definition.onMouseUp;
    form->onClose = definition.onClose;
    // Runs last, so the hook finds controls, menus and handlers in place; CreateFace calls
    // makeDialog only after it returns.
    if (definition.onCreate) definition.onCreate(form);
    return form;
}

// ---- text measures ----

int DefinitionTextWidth(const FontSpec& font, const std::string& text) {
    return TextWidth(font, text);
}

int DefinitionLineHeight(const FontSpec& font) {
    return TextHeight(font);
}

int DefinitionLinesHeight(const FontSpec& font, int lines) {
    return TextLinesHeight(font, lines);
}

// ---- the catalogue ----

const std::vector<CatalogueEntry>& WindowCatalogue() {
    using enum WindowRun;
    // NeverOpened ids are listed too, so InCatalogue(201) is true, yet CreateFace(201) returns
    // null unless a definition is registered for it.
    static const std::vector<CatalogueEntry> catalogue = {
        {win::About, Modal},
        {201, NeverOpened},
        {202, NeverOpened},
        {win::TourHelp, Modal},
        {win::PedigreeInformation, Modal},
        {win::ModeChoice, Modal},
        {win::StudyBar, Floating},
        {win::ToolPalette, Floating},
        {win::PathList, Floating},
        {win::Question, Modal},
        {win::UnlinkedPedigree, Modal},
        {win::ProgramDescription, Modal},
        {win::Welcome, Modal},
        {win::Colours, Modal},
        {win::RepresentingPedigrees, Modal},
        {win::RefusedLine, Modal},
        {win::Chooser, Modal},
        {win::ContextHelp, Modal},
        {win::ColourLegend, Modal},
        {win::EditorHelp, Modal},
        {win::EditorNote, Modal},
        {win::TourBar, Floating},
        {win::TourOffer, Modal},
        {331, NeverOpened},
        {win::AnswerHelp, Modal},
        {win::CoancestryQuestion, Modal},
        {win::Coefficient, Floating},
        {win::Answer, Floating},
        {win::Formula, Modal},
        {win::HomozygosityScreen1, Modal},
        {win::HomozygosityScreen2, Modal},
        {win::HomozygosityScreen3, Modal},
        {win::HomozygosityScreen4, Modal},
        {win::HomozygosityScreen5, Modal},
        {win::HomozygosityScreen6, Modal},
        {win::FinishedTable, Modal},
        {win::Message, Modal},
        {win::SharingIntroduction, Modal},
        {win::SharingTutorial, Modal},
        {win::Definitions, Modal},
        {win::Information, Modal},
        {win::Main, MainWindow},
        {win::LargeFonts, Modal},
        {1005, NeverOpened},
    };
    return catalogue;
}

bool InCatalogue(int id) {
    const auto& catalogue = WindowCatalogue();
    return std::any_of(catalogue.begin(), catalogue.end(),
                       [id](const CatalogueEntry& entry) { return entry.id == id; });
}

// A window run modally is a dialog of the main window.
TForm* CreateFace(std::int32_t id) {
    const auto& catalogue = WindowCatalogue();
    const auto entry = std::find_if(catalogue.begin(), catalogue.end(),
                                    [id](const CatalogueEntry& e) { return e.id == id; });
    // A registered definition whose id is not in the catalogue is refused here, before its source
    // is called.
    if (entry == catalogue.end()) return nullptr;
    const WindowDefinitionSource* source = FindWindowDefinition(id);
    if (!source) return nullptr;
    TForm* window = BuildWindow((*source)());
    if (entry->run == WindowRun::Modal) window->makeDialog();
    return window;
}

bool CopiesTakeMouseDown(const TControl& control) {
    // BuildControl sets the property only when the definition asks for it; otherwise the lookup
    // gives an invalid QVariant, which toBool reads as false.
    return control.property(kCopiesTakeMouseDown).toBool();
}

}  // namespace tvl
