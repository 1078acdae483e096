// Message boxes and the file and colour dialogs, each behind its test seam.
#include "classlib/dialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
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

// The open dialog takes a typed name of an existing file as it is, whatever its extension, and
// looks for a name that does not exist, and has none, with the default extension; only when
// neither exists is the file not found. The platform's own dialog would add the extension to
// every name without one, so that a file named without it could not be opened at all. A name
// in a folder that may not be entered is taken as it is, for the reading to say so.
class OpenFileDialog : public QFileDialog {
  public:
    OpenFileDialog(QWidget* parent, const std::string& extension)
        : QFileDialog(parent), extension_(QString::fromStdString(extension)) {
        setOption(QFileDialog::DontUseNativeDialog);
        setAcceptMode(QFileDialog::AcceptOpen);
        // Any name may be tried: whether its file exists is for accept() to say.
        setFileMode(QFileDialog::AnyFile);
    }
    QString chosen() const { return chosen_; }

    void accept() override {
        const QStringList files = selectedFiles();
        QFileInfo file(files.isEmpty() ? QString() : files.first());
        if (files.size() != 1 || file.isDir()) {
            QFileDialog::accept();  // several names, or a folder to go into
            return;
        }
        const QFileInfo withExtension(file.filePath() + '.' + extension_);
        if (!file.exists() && file.suffix().isEmpty() && !extension_.isEmpty() &&
            withExtension.exists() && !withExtension.isDir())
            file = withExtension;
        if (!file.exists() && !LookUpRefused(file.filePath().toStdString())) {
            QMessageBox::warning(this, windowTitle(),
                                 QString("%1\nFile not found.\nPlease verify the correct file "
                                         "name was given.")
                                     .arg(file.fileName()));
            return;
        }
        chosen_ = file.filePath();
        QDialog::accept();
    }

  private:
    QString extension_;
    QString chosen_;
};

std::optional<std::string> RunOpenDialog(const FileDialogRequest& request) {
    OpenFileDialog dialog(MainWidget(), request.defaultExtension);
    if (!request.filter.empty()) dialog.setNameFilter(QString::fromStdString(request.filter));
    if (dialog.exec() != QDialog::Accepted || dialog.chosen().isEmpty()) return std::nullopt;
    return dialog.chosen().toStdString();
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
    if (!request.save) return RunOpenDialog(request);
    QFileDialog dialog(MainWidget());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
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
