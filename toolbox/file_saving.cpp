// Writing a whole file through the platform's safe-save facility, or in place where the folder
// takes no new file.
#include "toolbox/file_saving.h"

#include <QByteArray>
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
    const QFileInfo folder(
        QFileInfo(file.exists() ? file.canonicalFilePath() : path).absolutePath());
    const QString name = folder.exists() ? folder.canonicalFilePath() : folder.absoluteFilePath();
    if (auto& refused = TestSeams().newFilesRefused; refused && refused(name.toStdString()))
        return false;
    return folder.isWritable();
}

// Writes the bytes at the file's current position; a write that the seam fails stops half-way,
// as a full disk stops it.
bool WriteAll(QFileDevice& file, std::string_view bytes) {
    const auto size = static_cast<qint64>(bytes.size());
    if (auto& fails = TestSeams().writeFails; fails && fails(file.fileName().toStdString())) {
        file.write(bytes.data(), size / 2);
        return false;
    }
    return file.write(bytes.data(), size) == size;
}

// Makes the bytes the file's whole contents.
bool Overwrite(QFile& file, std::string_view bytes) {
    return file.seek(0) && WriteAll(file, bytes) && file.flush() &&
           file.resize(static_cast<qint64>(bytes.size()));
}

// The old bytes are kept and written back when the new ones cannot be written, so that a
// failed save leaves the file as it was wherever the disk allows.
std::string WriteInPlace(const QString& path, std::string_view bytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) return "the file cannot be created";
    const QByteArray old = file.readAll();
    if (old.size() != file.size()) return "the file cannot be read; it is unchanged";
    if (Overwrite(file, bytes)) return {};
    if (Overwrite(file, std::string_view(old.constData(), static_cast<std::size_t>(old.size()))))
        return "the file cannot be written; it is unchanged";
    return "the file cannot be written, and what it held before is lost";
}

std::string WriteReplacing(QSaveFile& file, std::string_view bytes) {
    if (!WriteAll(file, bytes)) {
        file.cancelWriting();
        return "the file cannot be written";
    }
    if (!file.commit()) return "the file cannot be replaced";
    return {};
}

}  // namespace

std::string SaveFileWhole(const std::string& path, std::string_view bytes) {
    const QString name = QString::fromStdString(path);
    if (FolderTakesNewFiles(name)) {
        QSaveFile file(name);
        if (file.open(QIODevice::WriteOnly)) return WriteReplacing(file, bytes);
    }
    // Some platforms call every folder writable, so the folder's refusal of a new file may
    // only show when the safe save opens it: an existing file is then written in place too.
    return QFileInfo(name).isFile() ? WriteInPlace(name, bytes) : "the file cannot be created";
}

}  // namespace tvl
