// Writing a whole file through the platform's safe-save facility, or in place where the folder
// may not be given a new file.
#include "toolbox/file_saving.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace tvl {

namespace {

constexpr char kNotWritten[] = "the file cannot be written; it is unchanged";
constexpr char kNotRead[] = "the file cannot be read, so it was not written; it is unchanged";

// The old bytes of a file written in place are kept in memory; a larger file is left alone.
constexpr qint64 kMostBytesKept = qint64{1} << 24;

// Whether the user may make a new file in the folder where the safe save makes its own, beside
// the file it replaces (a link's target). A folder without room for a new file is not asked
// about here: the safe save then fails to make its file and the save is refused.
bool FolderTakesNewFiles(const QString& path) {
    const QFileInfo file(path);
    return QFileInfo(QFileInfo(file.exists() ? file.canonicalFilePath() : path).absolutePath())
        .isWritable();
}

// Whether the bytes written have reached the disk. A failure that the disk reports only then or
// when the file is closed (a network filesystem's quota, an input/output error) shows here,
// while the old file is still whole.
bool Synced(QFileDevice& file) {
#ifdef Q_OS_UNIX
    return ::fsync(file.handle()) == 0;
#else
    // No handle to sync is offered here; the safe save's commit syncs its file itself.
    return true;
#endif
}

// Writes the bytes at the file's position and out of Qt's buffer where there is one.
bool Written(QFileDevice& file, std::string_view bytes) {
    const auto size = static_cast<qint64>(bytes.size());
    return file.write(bytes.data(), size) == size && file.flush();
}

// Makes the bytes the file's whole contents. The file is open unbuffered, so a write that
// stops part-way fails here, with nothing of it left to be written later.
bool Overwrite(QFile& file, std::string_view bytes) {
    return file.seek(0) && Written(file, bytes) && file.resize(static_cast<qint64>(bytes.size())) &&
           Synced(file);
}

// The old bytes are kept and written back when the new ones cannot be written, so that a
// failed save leaves the file as it was wherever the disk allows; the file is read again to
// tell whether it does.
std::string WriteInPlace(const QString& path, std::string_view bytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        // A file that may be written but not read is not written: its old bytes cannot be kept.
        const QFileInfo info(path);
        return info.isWritable() && !info.isReadable() ? kNotRead : kNotWritten;
    }
    if (file.size() > kMostBytesKept)
        return "the file is too large to be written in place; it is unchanged";
    const QByteArray old = file.readAll();
    if (old.size() != file.size()) return kNotRead;
    if (Overwrite(file, bytes)) return {};
    Overwrite(file, std::string_view(old.constData(), static_cast<std::size_t>(old.size())));
    if (file.seek(0) && file.read(old.size() + 1) == old) return kNotWritten;
    return "the file cannot be written, and what it held before is lost";
}

// The new file takes the old one's place only once every byte of it has reached the disk;
// otherwise it is not committed, so the save file removes it when it goes, and the old file
// stays as it was.
std::string WriteReplacing(QSaveFile& file, std::string_view bytes, bool replacing) {
    if (!Written(file, bytes) || !Synced(file))
        return replacing ? kNotWritten : "the file cannot be written";
    if (!file.commit())
        return replacing ? "the file cannot be replaced; it is unchanged"
                         : "the file cannot be written";
    return {};
}

}  // namespace

std::string SaveFileWhole(const std::string& path, std::string_view bytes) {
    const QString name = QString::fromStdString(path);
    const bool replacing = QFileInfo(name).isFile();
    if (!FolderTakesNewFiles(name))
        return replacing ? WriteInPlace(name, bytes) : "the file cannot be created";
    QSaveFile file(name);
    if (file.open(QIODevice::WriteOnly)) return WriteReplacing(file, bytes, replacing);
    return replacing ? kNotWritten : "the file cannot be created";
}

}  // namespace tvl
