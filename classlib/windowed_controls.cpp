// Windowed controls over Qt widgets.
#include "classlib/windowed_controls.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScrollBar>

#include "classlib/fonts.h"
#include "classlib/form.h"
#include "classlib/form_widgets.h"

namespace tvl {

namespace {

// Wraps Qt widgets as controls: each constructor makes its widget inside the form's client area,
// connects the signals it needs and hands the widget to setWidget. Later calls fetch it again
// through widget(), so without a widget the calls that change it do nothing and the getters give
// an empty, false or -1 result. Look changes arrive through appearanceChanged, which passes font
// and colours on to ApplyLook. Check boxes, radio buttons and the list box run their click
// handlers for the user's actions, not for changes made through their setters.
QWidget* HostOf(TForm* owner) {
    return owner ? owner->clientWidget() : nullptr;
}

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// Font, font colour and background colour of a control applied to its widget. A control in
// the default colours keeps the shared palette: the style caches its pictures per palette,
// so a palette of its own for every control would fill that cache window by window.
void ApplyLook(TControl& control, QPalette::ColorRole textRole) {
    QWidget* widget = control.widget();
    if (!widget) return;
    widget->setFont(ProgramFont(control.font()));
    // WA_SetPalette marks a palette left by an earlier call. Dropping it first makes the
    // comparison below see the inherited colours, and lets a control that returns to the defaults
    // share the palette again.
    if (widget->testAttribute(Qt::WA_SetPalette)) widget->setPalette(QPalette());
    QPalette palette = widget->palette();
    bool own = false;
    if (palette.color(textRole) != control.fontColor()) {
        palette.setColor(textRole, control.fontColor());
        own = true;
    }
    // An invalid colour means the control has no background of its own. A valid one goes to three
    // roles because widgets differ in what they paint with: Base for edits and lists, Button for
    // push buttons, Window for most others.
    if (control.color().isValid()) {
        palette.setColor(QPalette::Window, control.color());
        palette.setColor(QPalette::Base, control.color());
        palette.setColor(QPalette::Button, control.color());
        own = true;
    }
    // Widgets such as check boxes let their parent show through unless told to fill their own
    // background.
    if (control.color().isValid()) widget->setAutoFillBackground(true);
    if (own) widget->setPalette(palette);
}

}  // namespace

// ---- buttons ----

TButton::TButton(TForm* owner) : TButton(owner, false) {}

// The unnamed flag only selects this overload; plain and glyph buttons get the same push button.
TButton::TButton(TForm* owner, bool) : TControl(owner) {
    auto* button = new QPushButton(HostOf(owner));
    // With both settings off, a Qt dialog does not press this button on Enter by itself. The kind
    // stored by setKind is not passed on to Qt.
    button->setAutoDefault(false);
    button->setDefault(false);
    connect(button, &QPushButton::clicked, this, [this] { click(); });
    setWidget(button);
}

void TButton::setKind(ButtonKind kind) {
    kind_ = kind;
    // Plain and Default both give 0. A result set earlier is overwritten, so setModalResult has to
    // come after setKind.
    modalResult_ = kind == ButtonKind::OK ? mrOk : kind == ButtonKind::Cancel ? mrCancel : 0;
}

// The form takes the button's modal result before the click handler runs, so that a
// handler that ends the run with a result of its own has the last word.
void TButton::click() {
    // The guarded pointer turns null if the button is destroyed while the form takes the result;
    // the handler is then skipped.
    QPointer<TButton> self(this);
    if (modalResult_ != mrNone && owner()) owner()->setModalResult(modalResult_);
    if (self && onClick) onClick(this);
}

void TButton::appearanceChanged() {
    if (auto* button = qobject_cast<QPushButton*>(widget())) {
        button->setText(Text(caption()));
        ApplyLook(*this, QPalette::ButtonText);
    }
}

TBitBtn::TBitBtn(TForm* owner) : TButton(owner, true) {}

void TBitBtn::setGlyph(const QImage& glyph) {
    glyph_ = glyph;
    if (auto* button = qobject_cast<QPushButton*>(widget())) {
        button->setIcon(QIcon(QPixmap::fromImage(glyph)));
        // The icon size follows the picture, since Qt would otherwise shrink a large glyph to the
        // style's icon size; a 40 by 20 picture asks for 40 by 20.
        button->setIconSize(glyph.size());
    }
}

// ---- edit and memo ----

TEdit::TEdit(TForm* owner) : TControl(owner) {
    setWidget(new QLineEdit(HostOf(owner)));
}

std::string TEdit::text() const {
    auto* edit = qobject_cast<QLineEdit*>(widget());
    return edit ? edit->text().toStdString() : std::string();
}

void TEdit::setText(const std::string& text) {
    if (auto* edit = qobject_cast<QLineEdit*>(widget())) edit->setText(Text(text));
}

void TEdit::setFocus() {
    if (widget()) widget()->setFocus(Qt::OtherFocusReason);
}

bool TEdit::hasFocus() const {
    // Asks the window for its focus widget, not the application, so the answer can be true while
    // the window is inactive.
    return widget() && widget()->window()->focusWidget() == widget();
}

void TEdit::appearanceChanged() {
    ApplyLook(*this, QPalette::Text);
}

TMemo::TMemo(TForm* owner) : TControl(owner) {
    auto* memo = new QPlainTextEdit(HostOf(owner));
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWidget(memo);
}

std::string TMemo::text() const {
    auto* memo = qobject_cast<QPlainTextEdit*>(widget());
    return memo ? memo->toPlainText().toStdString() : std::string();
}

void TMemo::setText(const std::string& text) {
    if (auto* memo = qobject_cast<QPlainTextEdit*>(widget())) {
        memo->setPlainText(Text(text));
        // A new text is shown from its first line, wherever the view stood before.
        scrollToTop();
    }
}

void TMemo::setReadOnly(bool on) {
    if (auto* memo = qobject_cast<QPlainTextEdit*>(widget())) memo->setReadOnly(on);
}

void TMemo::scrollToTop() {
    if (auto* memo = qobject_cast<QPlainTextEdit*>(widget()))
        memo->verticalScrollBar()->setValue(0);
}

void TMemo::setTabStop(bool on) {
    if (widget()) widget()->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

void TMemo::appearanceChanged() {
    ApplyLook(*this, QPalette::Text);
}

// ---- list box ----

TListBox::TListBox(TForm* owner) : TControl(owner) {
    auto* list = new QListWidget(HostOf(owner));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // The click event comes whenever the user changes the selection, by mouse or by keys, and
    // on a click that leaves it as it was; changes made by the program bring none.
    connect(list, &QListWidget::itemSelectionChanged, this, [this] {
        // The flag is set while setItems or setItemIndex runs, so their selection changes end
        // here.
        if (settingSelection_) return;
        selectionClicked_ = true;
        if (onClick) onClick(this);
    });
    connect(list, &QListWidget::itemClicked, this, [this] {
        // Keeps one mouse click from running the handler twice. Clicking row 2 while row 0 is
        // selected changes the selection first, which runs the handler and sets the flag, so this
        // signal only clears it. Clicking row 2 again changes no selection, and the handler runs
        // from here.
        const bool reported = selectionClicked_;
        selectionClicked_ = false;
        if (!reported && onClick) onClick(this);
    });
    connect(list, &QListWidget::itemDoubleClicked, this, [this] {
        if (onDblClick) onDblClick(this);
    });
    setWidget(list);
}

void TListBox::setItems(const std::vector<std::string>& items) {
    auto* list = qobject_cast<QListWidget*>(widget());
    if (!list) return;
    // Silences the click event while the entries are replaced; the former value of the flag comes
    // back when the scope ends.
    const QScopedValueRollback<bool> byProgram(settingSelection_, true);
    list->clear();
    for (const auto& item : items) list->addItem(Text(item));
}

std::vector<std::string> TListBox::items() const {
    std::vector<std::string> items;
    if (auto* list = qobject_cast<QListWidget*>(widget()))
        for (int i = 0; i < list->count(); ++i)
            items.push_back(list->item(i)->text().toStdString());
    return items;
}

// The selection, not the current row: a cleared selection reads as none selected.
int TListBox::itemIndex() const {
    auto* list = qobject_cast<QListWidget*>(widget());
    if (!list) return -1;
    // Single selection mode leaves at most one row here, so the first is the whole answer.
    const auto selected = list->selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void TListBox::setItemIndex(int index) {
    auto* list = qobject_cast<QListWidget*>(widget());
    if (!list) return;
    const QScopedValueRollback<bool> byProgram(settingSelection_, true);
    // An index outside the entries clears the selection: with 3 entries, -1 and 3 clear it, while
    // 0 to 2 select a row.
    if (index < 0 || index >= list->count()) {
        list->clearSelection();
        return;
    }
    list->setCurrentRow(index);
}

void TListBox::appearanceChanged() {
    ApplyLook(*this, QPalette::Text);
}

// ---- check and radio buttons ----

TCheckBox::TCheckBox(TForm* owner) : TControl(owner) {
    auto* box = new QCheckBox(HostOf(owner));
    // Qt sends clicked for a user's click but not for setChecked, so setting the box from the
    // program does not run the handler.
    connect(box, &QCheckBox::clicked, this, [this] {
        if (onClick) onClick(this);
    });
    setWidget(box);
}

bool TCheckBox::checked() const {
    auto* box = qobject_cast<QCheckBox*>(widget());
    return box && box->isChecked();
}

void TCheckBox::setChecked(bool on) {
    if (auto* box = qobject_cast<QCheckBox*>(widget())) box->setChecked(on);
}

void TCheckBox::appearanceChanged() {
    if (auto* box = qobject_cast<QCheckBox*>(widget())) box->setText(Text(caption()));
    ApplyLook(*this, QPalette::WindowText);
}

TRadioButton::TRadioButton(TForm* owner) : TControl(owner) {
    auto* radio = new QRadioButton(HostOf(owner));
    // Unlike toggled, clicked does not come from the button that loses its mark when another is
    // chosen, so one choice runs one handler.
    connect(radio, &QRadioButton::clicked, this, [this] {
        if (onClick) onClick(this);
    });
    setWidget(radio);
}

bool TRadioButton::checked() const {
    auto* radio = qobject_cast<QRadioButton*>(widget());
    return radio && radio->isChecked();
}

void TRadioButton::setChecked(bool on) {
    // Checking one button unchecks its siblings in the same parent widget. Qt keeps one of such a
    // group checked, so passing false to the checked one has no effect; check another instead.
    if (auto* radio = qobject_cast<QRadioButton*>(widget())) radio->setChecked(on);
}

void TRadioButton::appearanceChanged() {
    if (auto* radio = qobject_cast<QRadioButton*>(widget())) radio->setText(Text(caption()));
    ApplyLook(*this, QPalette::WindowText);
}

// ---- panel ----

TPanel::TPanel(TForm* owner) : TControl(owner) {
    auto* panel = new PanelWidget(owner, this, HostOf(owner));
    // The same frame as setBevelled(true) gives, in step with the initial value of bevelled_.
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    setWidget(panel);
}

void TPanel::setBevelled(bool on) {
    bevelled_ = on;
    if (auto* panel = qobject_cast<QFrame*>(widget()))
        panel->setFrameStyle(on ? QFrame::Panel | QFrame::Raised : QFrame::NoFrame);
}

void TPanel::appearanceChanged() {
    ApplyLook(*this, QPalette::WindowText);
    // Queues a repaint even where the font and palette come out unchanged.
    if (widget()) widget()->update();
}

}  // namespace tvl
