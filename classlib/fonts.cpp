// The bundled font families, loaded from the resources, and the program's font names on them.
#include "classlib/fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <map>
#include <tuple>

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

QString& FixedPitchFamily() {
    static QString family;
    return family;
}

// Adds the font files; the family of the first that loads.
QString AddFonts(std::initializer_list<const char*> files) {
    QString family;
    for (const char* file : files) {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        if (id < 0) continue;
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty() && family.isEmpty()) family = families.first();
    }
    return family;
}

}  // namespace

bool LoadBundledFonts() {
    if (!Family().isEmpty()) return true;
    if (!QGuiApplication::instance()) return false;
    InitResources();
    Family() = AddFonts({":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf"});
    FixedPitchFamily() = AddFonts({":/fonts/LiberationMono-Regular.ttf"});
    return !Family().isEmpty();
}

QString BundledFamily() {
    LoadBundledFonts();
    return Family();
}

QString BundledFixedPitchFamily() {
    LoadBundledFonts();
    return FixedPitchFamily().isEmpty() ? Family() : FixedPitchFamily();
}

bool IsFixedPitchName(const std::string& name) {
    return name.rfind("Courier", 0) == 0;
}

namespace {

QFont FamilyFont(const QString& family, int emPixels, bool bold) {
    QFont font(family);
    font.setPixelSize(std::max(1, emPixels));
    font.setBold(bold);
    font.setStyleStrategy(QFont::NoFontMerging);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

}  // namespace

// Every proportional font name ("System", "MS Sans Serif", "Arial") is the bundled sans
// family and every fixed-pitch name the bundled mono family, so layouts do not depend on the
// machine's fonts or DPI. A size is the height of a line of text, as the class library gives
// it; the largest glyph size whose line fits is used. A pitch spaces the characters so that
// each takes exactly that many pixels, so that columns of letters line up with drawn marks.
QFont ProgramFont(const FontSpec& font) {
    const bool fixed = IsFixedPitchName(font.name);
    const QString family = fixed ? BundledFixedPitchFamily() : BundledFamily();
    static std::map<std::tuple<bool, int, bool>, int> emForHeight;
    const auto key = std::make_tuple(fixed, std::max(1, font.pixelSize), font.bold);
    auto found = emForHeight.find(key);
    if (found == emForHeight.end()) {
        int em = std::get<1>(key);
        while (em > 1 &&
               QFontMetrics(FamilyFont(family, em, font.bold)).height() > std::get<1>(key))
            --em;
        found = emForHeight.emplace(key, em).first;
    }
    QFont result = FamilyFont(family, found->second, font.bold);
    if (fixed && font.pitch > 0) {
        const qreal advance = QFontMetricsF(result).horizontalAdvance(QChar('M'));
        result.setLetterSpacing(QFont::AbsoluteSpacing, font.pitch - advance);
    }
    return result;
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
