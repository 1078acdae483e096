// The bundled font families, loaded from the resources, and the program's font names on them.
#include "classlib/fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QResource>
#include <cmath>
#include <iterator>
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

// Adds the font files; the family of the first that loads. The resources hold the fonts
// uncompressed, so the font database is given their bytes in place rather than a copy.
QString AddFonts(std::initializer_list<const char*> files) {
    QString family;
    for (const char* file : files) {
        const QByteArray data = QResource(QString::fromLatin1(file)).uncompressedData();
        const int id = QFontDatabase::addApplicationFontFromData(data);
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
    return !Family().isEmpty();
}

QString BundledFamily() {
    LoadBundledFonts();
    return Family();
}

// Only fixed-pitch text (the path list) uses this family, so it is registered when first
// asked for rather than at start-up.
QString BundledFixedPitchFamily() {
    static bool tried = false;
    if (!tried && LoadBundledFonts()) {
        tried = true;
        FixedPitchFamily() = AddFonts({":/fonts/LiberationMono-Regular.ttf"});
    }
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

// The largest glyph size (pixels per em) of the bundled family whose line fits a height,
// for heights 1 to 48, regular and bold alike; worked out from the font's metrics and held
// equal to the search by a test, so that start-up loads no font sizes to search them.
constexpr int kGlyphSizeForLine[] = {0,  1,  2,  2,  3,  4,  6,  7,  7,  8,  9,  10, 11,
                                     11, 12, 13, 14, 16, 16, 17, 18, 19, 20, 21, 21, 22,
                                     23, 24, 25, 25, 27, 28, 29, 30, 30, 31, 32, 33, 34,
                                     35, 35, 36, 38, 39, 40, 40, 41, 42, 43};

namespace {

int SearchGlyphSize(const QString& family, int lineHeight, bool bold) {
    int em = std::max(1, lineHeight);
    while (em > 1 && QFontMetrics(FamilyFont(family, em, bold)).height() > lineHeight) --em;
    return em;
}

// Searched once per family, height and weight.
int SearchedGlyphSize(bool fixedPitch, int lineHeight, bool bold) {
    static std::map<std::tuple<bool, int, bool>, int> searched;
    const auto key = std::make_tuple(fixedPitch, lineHeight, bold);
    auto found = searched.find(key);
    if (found == searched.end()) {
        const QString family = fixedPitch ? BundledFixedPitchFamily() : BundledFamily();
        found = searched.emplace(key, SearchGlyphSize(family, lineHeight, bold)).first;
    }
    return found->second;
}

}  // namespace

int SearchGlyphSizeForLine(int lineHeight, bool bold) {
    return SearchGlyphSize(BundledFamily(), lineHeight, bold);
}

int GlyphSizeForLine(int lineHeight, bool bold) {
    const int height = std::max(1, lineHeight);
    if (height < static_cast<int>(std::size(kGlyphSizeForLine))) return kGlyphSizeForLine[height];
    return SearchedGlyphSize(false, height, bold);
}

// Every proportional font name ("System", "MS Sans Serif", "Arial") is the bundled sans
// family and every fixed-pitch name the bundled mono family, so layouts do not depend on the
// machine's fonts or DPI. A size is the height of a line of text, as the class library gives
// it; the largest glyph size whose line fits is used. A pitch spaces the characters so that
// each takes exactly that many pixels, so that columns of letters line up with drawn marks.
QFont ProgramFont(const FontSpec& font) {
    const bool fixed = IsFixedPitchName(font.name);
    QFont result =
        fixed
            ? FamilyFont(BundledFixedPitchFamily(),
                         SearchedGlyphSize(true, std::max(1, font.pixelSize), font.bold), font.bold)
            : FamilyFont(BundledFamily(), GlyphSizeForLine(font.pixelSize, font.bold), font.bold);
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

double NextLineTop(double bottom, double leading) {
    return std::ceil(bottom + leading);
}

int TextLinesHeight(const FontSpec& font, int lines) {
    const QFontMetricsF metrics(ProgramFont(font));
    const double lineHeight = metrics.ascent() + metrics.descent();
    double top = 0;
    for (int k = 1; k < lines; ++k) top = NextLineTop(top + lineHeight, metrics.leading());
    return static_cast<int>(std::ceil(top + lineHeight));
}

}  // namespace tvl
