// The bundled font family, loaded from the resources, and the program's font names on it.
#include "classlib/fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <map>

// The resources sit in a static library, so their initialiser must be called by name,
// outside any namespace.
static void InitResources() {
    Q_INIT_RESOURCE(resources);
}

namespace tvl {

namespace {

QString& Family() {
    static QString family;
    return family;
}

}  // namespace

bool LoadBundledFonts() {
    if (!Family().isEmpty()) return true;
    if (!QGuiApplication::instance()) return false;
    InitResources();
    for (const char* file :
         {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf"}) {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        if (id < 0) continue;
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty() && Family().isEmpty()) Family() = families.first();
    }
    return !Family().isEmpty();
}

QString BundledFamily() {
    LoadBundledFonts();
    return Family();
}

namespace {

QFont FamilyFont(int emPixels, bool bold) {
    QFont font(BundledFamily());
    font.setPixelSize(std::max(1, emPixels));
    font.setBold(bold);
    font.setStyleStrategy(QFont::NoFontMerging);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

}  // namespace

// Every program font name ("System", "MS Sans Serif", "Arial") is the bundled family, so
// layouts do not depend on the machine's fonts or DPI. A size is the height of a line of
// text, as the class library gives it; the largest glyph size whose line fits is used.
QFont ProgramFont(const FontSpec& font) {
    static std::map<std::pair<int, bool>, int> emForHeight;
    const auto key = std::make_pair(std::max(1, font.pixelSize), font.bold);
    auto found = emForHeight.find(key);
    if (found == emForHeight.end()) {
        int em = key.first;
        while (em > 1 && QFontMetrics(FamilyFont(em, font.bold)).height() > key.first) --em;
        found = emForHeight.emplace(key, em).first;
    }
    return FamilyFont(found->second, font.bold);
}

QFont PictureFont(const FontSpec& font) {
    QFont unsmoothed = ProgramFont(font);
    unsmoothed.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
    return unsmoothed;
}

int TextWidth(const FontSpec& font, const std::string& text) {
    return QFontMetrics(ProgramFont(font)).horizontalAdvance(QString::fromStdString(text));
}

int TextHeight(const FontSpec& font) {
    return QFontMetrics(ProgramFont(font)).height();
}

}  // namespace tvl
