// Writing a whole file through the platform's safe-save facility.
#include "toolbox/file_saving.h"

#include <QSaveFile>
#include <QString>

namespace tvl {

std::string SaveFileWhole(const std::string& path, std::string_view bytes) {
    QSaveFile file(QString::fromStdString(path));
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
