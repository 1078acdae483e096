// The bundled font family, loaded from the resources, and the program's font names on it.
#include "classlib/fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <iterator>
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
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

}  // namespace

// The largest glyph size (pixels per em) of the bundled family whose line fits a height,
// for heights 1 to 48, regular and bold alike; worked out from the font's metrics and held
// equal to the search by a test, so that start-up loads no font sizes to search them.
constexpr int kGlyphSizeForLine[] = {0,  1,  2,  2,  3,  4,  6,  7,  7,  8,  9,  10, 11,
                                     11, 12, 13, 14, 16, 16, 17, 18, 19, 20, 21, 21, 22,
                                     23, 24, 25, 25, 27, 28, 29, 30, 30, 31, 32, 33, 34,
                                     35, 35, 36, 38, 39, 40, 40, 41, 42, 43};

int SearchGlyphSizeForLine(int lineHeight, bool bold) {
    int em = std::max(1, lineHeight);
    while (em > 1 && QFontMetrics(FamilyFont(em, bold)).height() > lineHeight) --em;
    return em;
}

int GlyphSizeForLine(int lineHeight, bool bold) {
    const int height = std::max(1, lineHeight);
    if (height < static_cast<int>(std::size(kGlyphSizeForLine))) return kGlyphSizeForLine[height];
    static std::map<std::pair<int, bool>, int> searched;
    const auto key = std::make_pair(height, bold);
    auto found = searched.find(key);
    if (found == searched.end())
        found = searched.emplace(key, SearchGlyphSizeForLine(height, bold)).first;
    return found->second;
}

// Every program font name ("System", "MS Sans Serif", "Arial") is the bundled family, so
// layouts do not depend on the machine's fonts or DPI. A size is the height of a line of
// text, as the class library gives it; the largest glyph size whose line fits is used.
QFont ProgramFont(const FontSpec& font) {
    return FamilyFont(GlyphSizeForLine(font.pixelSize, font.bold), font.bold);
}

int TextWidth(const FontSpec& font, const std::string& text) {
    return QFontMetrics(ProgramFont(font)).horizontalAdvance(QString::fromStdString(text));
}

int TextHeight(const FontSpec& font) {
    return QFontMetrics(ProgramFont(font)).height();
}

}  // namespace tvl
