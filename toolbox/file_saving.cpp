// Writing a whole file through the platform's safe-save facility, or in place where the folder
// takes no new file.
#include "toolbox/file_saving.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

#include "classlib/seams.h"

namespace tvl {

namespace {

// The safe save makes its new file beside the file it replaces (a link's target).
bool FolderTakesNewFiles(const QString& path) {
    const QFileInfo file(path);
    const QString folder =
        QFileInfo(file.exists() ? file.canonicalFilePath() : path).absolutePath();
    if (auto& refused = TestSeams().newFilesRefused; refused && refused(folder.toStdString()))
        return false;
    return QFileInfo(folder).isWritable();
}

std::string WriteInPlace(const QString& path, std::string_view bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return "the file cannot be created";
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size || !file.flush())
        return "the file cannot be written";
    return {};
}

}  // namespace

std::string SaveFileWhole(const std::string& path, std::string_view bytes) {
    const QString name = QString::fromStdString(path);
    if (!FolderTakesNewFiles(name))
        return QFileInfo(name).isFile() ? WriteInPlace(name, bytes) : "the file cannot be created";
    QSaveFile file(name);
    // Some platforms call every folder writable: where the folder then refuses the new file,
    // the safe save still writes in place.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly)) return "the file cannot be created";
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size) {
        file.cancelWriting();
        return "the file cannot be written";
    }
    if (!file.commit()) return "the file cannot be replaced";
    return {};
}

}  // namespace tvl
