// Message boxes and the file and colour dialogs, each behind its test seam.
#include "classlib/dialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>

#include "classlib/application.h"
#include "classlib/form.h"
#include "classlib/form_widgets.h"

namespace tvl {

namespace {

QWidget* MainWidget() {
    TForm* main = TApplication::instance().mainForm();
    return main ? main->formWidget() : nullptr;
}

}  // namespace

void ShowMessageBox(AlertKind kind, const std::string& text) {
    if (auto& sink = TestSeams().alertSink) {
        sink(kind, text);
        return;
    }
    const auto icon = kind == AlertKind::Error     ? QMessageBox::Critical
                      : kind == AlertKind::Warning ? QMessageBox::Warning
                                                   : QMessageBox::Information;
    const char* title = kind == AlertKind::Error     ? "Error"
                        : kind == AlertKind::Warning ? "Warning"
                                                     : "Information";
    if (NoOneToAnswerDialogs()) return;
    QMessageBox box(icon, title, QString::fromStdString(text), QMessageBox::Ok, MainWidget());
    box.exec();
}

std::optional<std::string> RunFileDialog(const FileDialogRequest& request) {
    if (auto& provider = TestSeams().fileDialog) return provider(request);
    if (NoOneToAnswerDialogs()) return std::nullopt;
    QFileDialog dialog(MainWidget());
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!request.filter.empty()) dialog.setNameFilter(QString::fromStdString(request.filter));
    if (!request.defaultExtension.empty())
        dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
    if (!request.proposedName.empty())
        dialog.selectFile(QString::fromStdString(request.proposedName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first().toStdString();
}

std::optional<QColor> RunColourDialog() {
    static QColor last = Qt::black;
    std::optional<QColor> chosen;
    if (auto& provider = TestSeams().colourDialog) {
        chosen = provider(last);
    } else if (!NoOneToAnswerDialogs()) {
        const QColor colour = QColorDialog::getColor(last, MainWidget());
        if (colour.isValid()) chosen = colour;
    }
    if (chosen) last = *chosen;
    return chosen;
}

}  // namespace tvl
