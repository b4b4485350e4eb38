// SPDX-License-Identifier: MIT
#include "holidayregion.h"

#include "catalogloader_p.h"
#include "countrycodes_p.h"
#include "embeddedbundle_p.h"
#include "holidayfilereader_p.h"
#include "holidayparserdriverplan_p.h"
#include "isonames_p.h"
#include "loggingcategory_p.h"
#include "regiondata_p.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include <algorithm>
#include <utility>

using namespace Festrel;

namespace
{
const QLatin1String fileNamePrefix("holiday_");

struct TranslatableText {
    const char *source;
    const char *comment;
};

struct SubdivisionName {
    const char *country;
    const char *subdivision;
    TranslatableText text;
};

// Names of the subdivisions whose files declare no name of their own. The
// source texts and comments are the catalog's keys: do not reword them, not
// even the capitals of "UK Region" and "Italian Region", or every existing
// translation of them is lost.
const SubdivisionName subdivisionNames[] = {
    {"ca", "qc", QT_TRANSLATE_NOOP3("HolidayRegion", "Quebec", "Canadian region")},
    {"de", "by", QT_TRANSLATE_NOOP3("HolidayRegion", "Germany, Bavaria", "German region")},
    {"de", "bb", QT_TRANSLATE_NOOP3("HolidayRegion", "Germany, Brandenburg", "German region")},
    {"de", "be", QT_TRANSLATE_NOOP3("HolidayRegion", "Germany, Berlin", "German region")},
    {"de", "bw", QT_TRANSLATE_NOOP3("HolidayRegion", "Germany, Baden-Wuerttemberg", "German region")},
    {"de", "he", QT_TRANSLATE_NOOP3("HolidayRegion", "Germany, Hesse", "German region")},
    {"de", "mv", QT_TRANSLATE_NOOP3("HolidayRegion", "Germany, Mecklenburg-Hither Pomerania", "German region")},
    {"de", "ni", QT_TRANSLATE_NOOP3("HolidayRegion", "Germany, Lower Saxony", "German region")},
    {"de", "nw", QT_TRANSLATE_NOOP3("HolidayRegion", "Germany, North Rhine-Westphalia", "German region")},
    {"de", "rp", QT_TRANSLATE_NOOP3("HolidayRegion", "Germany, Rhineland-Palatinate", "German region")},
    {"de", "sh", QT_TRANSLATE_NOOP3("HolidayRegion", "Germany, Schleswig-Holstein", "German region")},
    {"de", "sl", QT_TRANSLATE_NOOP3("HolidayRegion", "Germany, Saarland", "German region")},
    {"de", "sn", QT_TRANSLATE_NOOP3("HolidayRegion", "Germany, Saxony", "German region")},
    {"de", "st", QT_TRANSLATE_NOOP3("HolidayRegion", "Germany, Saxony-Anhalt", "German region")},
    {"de", "th", QT_TRANSLATE_NOOP3("HolidayRegion", "Germany, Thuringia", "German region")},
    {"es", "ct", QT_TRANSLATE_NOOP3("HolidayRegion", "Catalonia", "Spanish region")},
    {"gb", "eaw", QT_TRANSLATE_NOOP3("HolidayRegion", "England and Wales", "UK Region")},
    {"gb", "eng", QT_TRANSLATE_NOOP3("HolidayRegion", "England", "UK Region")},
    {"gb", "wls", QT_TRANSLATE_NOOP3("HolidayRegion", "Wales", "UK Region")},
    {"gb", "sct", QT_TRANSLATE_NOOP3("HolidayRegion", "Scotland", "UK Region")},
    {"gb", "nir", QT_TRANSLATE_NOOP3("HolidayRegion", "Northern Ireland", "UK Region")},
    {"it", "bz", QT_TRANSLATE_NOOP3("HolidayRegion", "South Tyrol", "Italian Region")},
    // Has always been translated without a comment; existing catalogs know it that way.
    {"au", "nsw", {QT_TRANSLATE_NOOP("HolidayRegion", "New South Wales"), nullptr}},
    {"au", "qld", QT_TRANSLATE_NOOP3("HolidayRegion", "Queensland", "Australian Region")},
    {"au", "vic", QT_TRANSLATE_NOOP3("HolidayRegion", "Victoria", "Australian Region")},
    {"au", "sa", QT_TRANSLATE_NOOP3("HolidayRegion", "South Australia", "Australian Region")},
    {"au", "nt", QT_TRANSLATE_NOOP3("HolidayRegion", "Northern Territory", "Australian Region")},
    {"au", "act", QT_TRANSLATE_NOOP3("HolidayRegion", "Australian Capital Territory", "Australian Region")},
    {"au", "wa", QT_TRANSLATE_NOOP3("HolidayRegion", "Western Australia", "Australian Region")},
    {"au", "tas", QT_TRANSLATE_NOOP3("HolidayRegion", "Tasmania", "Australian Region")},
    {"ba", "srp", QT_TRANSLATE_NOOP3("HolidayRegion", "Republic of Srpska", "Bosnian and Herzegovinian Region")},
};

struct HolidayTypeName {
    const char *type;
    TranslatableText text;
};

// The optional third component of a region code, as in "gr_el_nameday".
const HolidayTypeName holidayTypeNames[] = {
    {"public", QT_TRANSLATE_NOOP3("HolidayRegion", "Public", "Holiday type")},
    {"civil", QT_TRANSLATE_NOOP3("HolidayRegion", "Civil", "Holiday type")},
    {"religious", QT_TRANSLATE_NOOP3("HolidayRegion", "Religious", "Holiday type")},
    {"government", QT_TRANSLATE_NOOP3("HolidayRegion", "Government", "Holiday type")},
    {"financial", QT_TRANSLATE_NOOP3("HolidayRegion", "Financial", "Holiday type")},
    {"cultural", QT_TRANSLATE_NOOP3("HolidayRegion", "Cultural", "Holiday type")},
    {"commemorative", QT_TRANSLATE_NOOP3("HolidayRegion", "Commemorative", "Holiday type")},
    {"historical", QT_TRANSLATE_NOOP3("HolidayRegion", "Historical", "Holiday type")},
    {"school", QT_TRANSLATE_NOOP3("HolidayRegion", "School", "Holiday type")},
    {"seasonal", QT_TRANSLATE_NOOP3("HolidayRegion", "Seasonal", "Holiday type")},
    {"nameday", QT_TRANSLATE_NOOP3("HolidayRegion", "Name Days", "Holiday type")},
    {"personal", QT_TRANSLATE_NOOP3("HolidayRegion", "Personal", "Holiday type")},
    {"christian", QT_TRANSLATE_NOOP3("HolidayRegion", "Christian", "Holiday type")},
    {"anglican", QT_TRANSLATE_NOOP3("HolidayRegion", "Anglican", "Holiday type")},
    {"catholic", QT_TRANSLATE_NOOP3("HolidayRegion", "Catholic", "Holiday type")},
    {"protestant", QT_TRANSLATE_NOOP3("HolidayRegion", "Protestant", "Holiday type")},
    {"orthodox", QT_TRANSLATE_NOOP3("HolidayRegion", "Orthodox", "Holiday type")},
    {"jewish", QT_TRANSLATE_NOOP3("HolidayRegion", "Jewish", "Holiday type")},
    {"jewish-orthodox", QT_TRANSLATE_NOOP3("HolidayRegion", "Jewish Orthodox", "Holiday type")},
    {"jewish-conservative", QT_TRANSLATE_NOOP3("HolidayRegion", "Jewish Conservative", "Holiday type")},
    {"jewish-reform", QT_TRANSLATE_NOOP3("HolidayRegion", "Jewish Reform", "Holiday type")},
    {"islamic", QT_TRANSLATE_NOOP3("HolidayRegion", "Islamic", "Holiday type")},
    {"islamic-sunni", QT_TRANSLATE_NOOP3("HolidayRegion", "Islamic Sunni", "Holiday type")},
    {"islamic-shia", QT_TRANSLATE_NOOP3("HolidayRegion", "Islamic Shia", "Holiday type")},
    {"islamic-sufi", QT_TRANSLATE_NOOP3("HolidayRegion", "Islamic Sufi", "Holiday type")},
};

struct CodeName {
    const char *code;
    TranslatableText text;
};

// Names for people that the ISO data lacks or gives in another form: GB-EAW
// is no ISO 3166-2 code, iso-codes names ES-CT "Catalunya" and IT-BZ
// "Bolzano", and it translates few subdivisions into some languages. Used
// whenever the catalog has no ISO translation for the current language.
const CodeName fallbackSubdivisionNames[] = {
    {"au-act", QT_TRANSLATE_NOOP3("HolidayRegion", "Australian Capital Territory", "Subdivision name")},
    {"au-nsw", QT_TRANSLATE_NOOP3("HolidayRegion", "New South Wales", "Subdivision name")},
    {"au-nt", QT_TRANSLATE_NOOP3("HolidayRegion", "Northern Territory", "Subdivision name")},
    {"au-qld", QT_TRANSLATE_NOOP3("HolidayRegion", "Queensland", "Subdivision name")},
    {"au-sa", QT_TRANSLATE_NOOP3("HolidayRegion", "South Australia", "Subdivision name")},
    {"au-tas", QT_TRANSLATE_NOOP3("HolidayRegion", "Tasmania", "Subdivision name")},
    {"au-vic", QT_TRANSLATE_NOOP3("HolidayRegion", "Victoria", "Subdivision name")},
    {"au-wa", QT_TRANSLATE_NOOP3("HolidayRegion", "Western Australia", "Subdivision name")},
    {"ba-srp", QT_TRANSLATE_NOOP3("HolidayRegion", "Republika Srpska", "Subdivision name")},
    {"ca-qc", QT_TRANSLATE_NOOP3("HolidayRegion", "Quebec", "Subdivision name")},
    {"de-bb", QT_TRANSLATE_NOOP3("HolidayRegion", "Brandenburg", "Subdivision name")},
    {"de-be", QT_TRANSLATE_NOOP3("HolidayRegion", "Berlin", "Subdivision name")},
    {"de-bw", QT_TRANSLATE_NOOP3("HolidayRegion", "Baden-Württemberg", "Subdivision name")},
    {"de-by", QT_TRANSLATE_NOOP3("HolidayRegion", "Bavaria", "Subdivision name")},
    {"de-he", QT_TRANSLATE_NOOP3("HolidayRegion", "Hesse", "Subdivision name")},
    {"de-mv", QT_TRANSLATE_NOOP3("HolidayRegion", "Mecklenburg-Western Pomerania", "Subdivision name")},
    {"de-ni", QT_TRANSLATE_NOOP3("HolidayRegion", "Lower Saxony", "Subdivision name")},
    {"de-nw", QT_TRANSLATE_NOOP3("HolidayRegion", "North Rhine-Westphalia", "Subdivision name")},
    {"de-rp", QT_TRANSLATE_NOOP3("HolidayRegion", "Rhineland-Palatinate", "Subdivision name")},
    {"de-sh", QT_TRANSLATE_NOOP3("HolidayRegion", "Schleswig-Holstein", "Subdivision name")},
    {"de-sl", QT_TRANSLATE_NOOP3("HolidayRegion", "Saarland", "Subdivision name")},
    {"de-sn", QT_TRANSLATE_NOOP3("HolidayRegion", "Saxony", "Subdivision name")},
    {"de-st", QT_TRANSLATE_NOOP3("HolidayRegion", "Saxony-Anhalt", "Subdivision name")},
    {"de-th", QT_TRANSLATE_NOOP3("HolidayRegion", "Thuringia", "Subdivision name")},
    {"es-ct", QT_TRANSLATE_NOOP3("HolidayRegion", "Catalonia", "Subdivision name")},
    {"gb-eaw", QT_TRANSLATE_NOOP3("HolidayRegion", "England and Wales", "Subdivision name")},
    {"gb-eng", QT_TRANSLATE_NOOP3("HolidayRegion", "England", "Subdivision name")},
    {"gb-nir", QT_TRANSLATE_NOOP3("HolidayRegion", "Northern Ireland", "Subdivision name")},
    {"gb-sct", QT_TRANSLATE_NOOP3("HolidayRegion", "Scotland", "Subdivision name")},
    {"gb-wls", QT_TRANSLATE_NOOP3("HolidayRegion", "Wales", "Subdivision name")},
    {"it-bz", QT_TRANSLATE_NOOP3("HolidayRegion", "South Tyrol", "Subdivision name")},
};

// The languages of the places whose holidays come in several languages, for
// the languages iso-codes does not translate into every catalog's.
const CodeName fallbackLanguageNames[] = {
    {"ar", QT_TRANSLATE_NOOP3("HolidayRegion", "Arabic", "Language name")},
    {"bn", QT_TRANSLATE_NOOP3("HolidayRegion", "Bangla", "Language name")},
    {"de", QT_TRANSLATE_NOOP3("HolidayRegion", "German", "Language name")},
    {"en", QT_TRANSLATE_NOOP3("HolidayRegion", "English", "Language name")},
    {"es", QT_TRANSLATE_NOOP3("HolidayRegion", "Spanish", "Language name")},
    {"fa", QT_TRANSLATE_NOOP3("HolidayRegion", "Persian", "Language name")},
    {"fr", QT_TRANSLATE_NOOP3("HolidayRegion", "French", "Language name")},
    {"ga", QT_TRANSLATE_NOOP3("HolidayRegion", "Irish", "Language name")},
    {"he", QT_TRANSLATE_NOOP3("HolidayRegion", "Hebrew", "Language name")},
    {"id", QT_TRANSLATE_NOOP3("HolidayRegion", "Indonesian", "Language name")},
    {"it", QT_TRANSLATE_NOOP3("HolidayRegion", "Italian", "Language name")},
    {"ja", QT_TRANSLATE_NOOP3("HolidayRegion", "Japanese", "Language name")},
    {"kk", QT_TRANSLATE_NOOP3("HolidayRegion", "Kazakh", "Language name")},
    {"lb", QT_TRANSLATE_NOOP3("HolidayRegion", "Luxembourgish", "Language name")},
    {"mt", QT_TRANSLATE_NOOP3("HolidayRegion", "Maltese", "Language name")},
    {"nb", QT_TRANSLATE_NOOP3("HolidayRegion", "Norwegian Bokmål", "Language name")},
    {"nl", QT_TRANSLATE_NOOP3("HolidayRegion", "Dutch", "Language name")},
    {"nn", QT_TRANSLATE_NOOP3("HolidayRegion", "Norwegian Nynorsk", "Language name")},
    {"ru", QT_TRANSLATE_NOOP3("HolidayRegion", "Russian", "Language name")},
    {"sr", QT_TRANSLATE_NOOP3("HolidayRegion", "Serbian", "Language name")},
    {"tr", QT_TRANSLATE_NOOP3("HolidayRegion", "Turkish", "Language name")},
    {"wa", QT_TRANSLATE_NOOP3("HolidayRegion", "Walloon", "Language name")},
    {"zh", QT_TRANSLATE_NOOP3("HolidayRegion", "Chinese", "Language name")},
};

// What follows "@" in a language code: the script or the dialect.
const CodeName languageVariantNames[] = {
    {"ijekavian", QT_TRANSLATE_NOOP3("HolidayRegion", "Ijekavian", "Variant of a language")},
    {"ijekavianlatin", QT_TRANSLATE_NOOP3("HolidayRegion", "Ijekavian, Latin script", "Variant of a language")},
    {"latin", QT_TRANSLATE_NOOP3("HolidayRegion", "Latin script", "Variant of a language")},
};

QString translated(const TranslatableText &text)
{
    return QCoreApplication::translate("HolidayRegion", text.source, text.comment);
}

// QStandardPaths::locate() of a file, the first of the generic data
// locations that holds @p relativePath as a regular file (or a link to one),
// with one stat() per location and no file information object: every region
// built looks here first, and where nothing is installed the failed lookups
// are most of what building a region costs.
QString locateInstalled(const QString &relativePath)
{
#ifdef Q_OS_UNIX
    const QStringList directories = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    for (const QString &directory : directories) {
        const QString path = directory + QLatin1Char('/') + relativePath;
        struct stat status;
        if (::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode)) {
            return path;
        }
    }
    return QString();
#else
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation, relativePath);
#endif
}

// A region code becomes part of a file path. A code with a separator or a NUL
// could walk out of the holiday folders ("../../etc/passwd", and inside the
// resources QDir::cleanPath folds "holiday_x/.." away), so such a code names
// no file at all.
bool isSafeRegionCode(const QString &regionCode)
{
    return !regionCode.isEmpty() && !regionCode.contains(QLatin1Char('/')) && !regionCode.contains(QLatin1Char('\\'))
        && !regionCode.contains(QChar(0));
}

void release(RegionData *data)
{
    if (data && !data->ref.deref()) {
        delete data;
    }
}

HolidayParserDriver *usableDriver(const RegionData *data)
{
    if (!data || !data->driver || (!data->embedded && !data->regionFile.exists())) {
        return nullptr;
    }
    return data->driver.get();
}

void initialise(RegionData &data)
{
    if (!data.embedded && !data.regionFile.exists()) {
        data.regionCode.clear();
        return;
    }
    const QString path = data.embedded ? EmbeddedBundle::filePath(data.regionCode) : data.regionFile.absoluteFilePath();
    if (path.startsWith(QLatin1String(":/"))) {
        // An embedded file: compiled once per process and never read again.
        data.driver = std::make_unique<HolidayParserDriverPlan>(path);
    } else {
        // A device, a pipe, a huge file or one that fails while read gives an
        // invalid region, not a hang or a partial file.
        const HolidayFileBytes file = readHolidayFile(path);
        if (!file.error.isEmpty()) {
            qCDebug(FESTREL_LOG).noquote() << QStringLiteral("cannot use holiday file %1: %2").arg(path, file.error);
            data.regionCode.clear();
            return;
        }
        data.driver = std::make_unique<HolidayParserDriverPlan>(path, file.bytes);
    }
    if (data.regionCode.isEmpty()) {
        const QString fileName = data.regionFile.fileName();
        data.regionCode = fileName.startsWith(fileNamePrefix) ? fileName.mid(fileNamePrefix.size()) : fileName;
    }
}

QString countryName(const QString &code)
{
    return QLocale::countryToString(countryFromCode(code));
}

QString regionPartOfName(const QString &declaredCountryCode)
{
    const QStringList pieces = declaredCountryCode.toLower().split(QLatin1Char('-'), Qt::KeepEmptyParts);
    const QString &country = pieces.first();
    if (country == QLatin1String("xx")) {
        return QString();
    }
    if (pieces.size() != 2) {
        return countryName(country);
    }
    const QString &subdivision = pieces.at(1);
    for (const SubdivisionName &entry : subdivisionNames) {
        if (country == QLatin1String(entry.country) && subdivision == QLatin1String(entry.subdivision)) {
            return translated(entry.text);
        }
    }
    // Every German state has its own row; a German code outside the table is
    // not worth a half-known name.
    if (country == QLatin1String("de")) {
        return QString();
    }
    return countryName(country) + QLatin1String(" (") + subdivision + QLatin1Char(')');
}

QString typePartOfName(const QString &regionCode)
{
    const QStringList pieces = regionCode.toLower().split(QLatin1Char('_'), Qt::KeepEmptyParts);
    if (pieces.size() != 3) {
        return QString();
    }
    for (const HolidayTypeName &entry : holidayTypeNames) {
        if (pieces.at(2) == QLatin1String(entry.type)) {
            return translated(entry.text);
        }
    }
    return QString();
}

template<std::size_t N>
const CodeName *findCode(const CodeName (&table)[N], const QString &code)
{
    for (const CodeName &entry : table) {
        if (code == QLatin1String(entry.code)) {
            return &entry;
        }
    }
    return nullptr;
}

// The ISO name in the current language when the catalog translates it, else
// the hand-made one, else the ISO name in English; empty when neither knows
// the code.
template<std::size_t N>
QString isoOrFallback(const IsoNames::Name &iso, const CodeName (&fallbacks)[N], const QString &code)
{
    if (!iso.english.isEmpty() && iso.translated != iso.english) {
        return iso.translated;
    }
    if (const CodeName *entry = findCode(fallbacks, code)) {
        return translated(entry->text);
    }
    return iso.english;
}

QString countryDisplayName(const QString &country)
{
    const IsoNames::Name iso = IsoNames::country(country);
    if (!iso.english.isEmpty()) {
        return iso.translated;
    }
    // Qt knows a few territories that ISO 3166-1 does not list.
    const QLocale::Country qtCountry = countryFromCode(country);
    return qtCountry != QLocale::AnyCountry ? QLocale::countryToString(qtCountry) : QString();
}

// "fr", "en-gb", "sr@ijekavianlatin": the language in words, its territory
// left out (one place never has two files that differ in it alone).
QString languageDisplayName(const QString &languageCode)
{
    const int at = languageCode.indexOf(QLatin1Char('@'));
    const QString language = languageCode.left(at).section(QLatin1Char('-'), 0, 0);
    const QString variant = at >= 0 ? languageCode.mid(at + 1) : QString();
    QString name = isoOrFallback(IsoNames::language(language), fallbackLanguageNames, language);
    if (name.isEmpty()) {
        name = language;
    }
    if (const CodeName *entry = findCode(languageVariantNames, variant)) {
        name = QCoreApplication::translate("HolidayRegion", "%1, %2", "Language display name: %1 = language, %2 = its variant")
                   .arg(name, translated(entry->text));
    }
    return name;
}

// Whether another holiday file covers the same place (the part of the code
// before the first "_", @p codePieces first) in another language (the part
// after it). Only the files of that place are listed, from the same folders
// as regionCodes().
bool placeHasOtherLanguages(const QStringList &codePieces)
{
    if (codePieces.size() < 2) {
        return false;
    }
    EmbeddedBundle::ensureRegistered();
    QStringList directories{EmbeddedBundle::directory()};
    directories += QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("lyr5/libfestrel/plan2"), QStandardPaths::LocateDirectory);
    const QStringList nameFilters{fileNamePrefix + codePieces.first() + QLatin1String("_*")};
    for (const QString &directory : qAsConst(directories)) {
        QDirIterator entries(directory, nameFilters);
        while (entries.hasNext()) {
            const QStringList pieces = entries.next().mid(entries.path().size() + 1 + fileNamePrefix.size())
                                           .toLower().split(QLatin1Char('_'), Qt::KeepEmptyParts);
            if (pieces.size() >= 2 && pieces.first() == codePieces.first() && pieces.at(1) != codePieces.at(1)) {
                return true;
            }
        }
    }
    return false;
}

QString regionPartOfDisplayName(const QString &declaredCountryCode)
{
    const QStringList pieces = declaredCountryCode.toLower().split(QLatin1Char('-'), Qt::KeepEmptyParts);
    const QString &country = pieces.first();
    if (country.isEmpty() || country == QLatin1String("xx")) {
        return QString();
    }
    const QString countryName = countryDisplayName(country);
    if (countryName.isEmpty() || pieces.size() != 2 || pieces.at(1).isEmpty()) {
        return countryName;
    }
    const QString code = country + QLatin1Char('-') + pieces.at(1);
    QString subdivisionName = isoOrFallback(IsoNames::subdivision(code), fallbackSubdivisionNames, code);
    if (subdivisionName.isEmpty()) {
        subdivisionName = pieces.at(1).toUpper();
    }
    return QCoreApplication::translate("HolidayRegion", "%1, %2", "Region display name: %1 = country, %2 = subdivision")
        .arg(countryName, subdivisionName);
}

// A region name and a holiday type name as one name, either alone when the
// other is empty, "Unknown" when both are.
QString joinedName(const QString &regionPart, const QString &typePart)
{
    if (!regionPart.isEmpty() && !typePart.isEmpty()) {
        // One multi-argument arg(), so that a '%' inside a part stays as it is.
        return QCoreApplication::translate("HolidayRegion", "%1 - %2", "Holiday file display name, %1 = region name, %2 = holiday type")
            .arg(regionPart, typePart);
    }
    if (!regionPart.isEmpty()) {
        return regionPart;
    }
    if (!typePart.isEmpty()) {
        return typePart;
    }
    return QCoreApplication::translate("HolidayRegion", "Unknown", "Unknown holiday region");
}

// The quick filter of defaultRegionCode(): whether the code R may belong to
// the country written as X, judged by the first two letters alone.
bool mayMatch(const QString &regionCode, const QString &key)
{
    if (key.isEmpty()) {
        return false;
    }
    if (regionCode.size() < 2 || key.size() < 2) {
        return true;
    }
    if (key.size() >= 3 && key.at(2) != QLatin1Char('-')) {
        return true;
    }
    return regionCode.startsWith(QStringView(key).left(2));
}
} // namespace

HolidayRegion::HolidayRegion(const QString &regionCode)
    : d(new RegionData)
{
    // Models and QML code list and build regions before they ask for a name,
    // and translate texts of their own (headers, errors) in between.
    CatalogLoader::loadPendingCatalogs();
    d->ref.ref();
    d->regionCode = regionCode;
    if (isSafeRegionCode(regionCode)) {
        const QString installed = locateInstalled(QLatin1String("lyr5/libfestrel/plan2/holiday_") + regionCode);
        if (!installed.isEmpty()) {
            d->regionFile.setFile(installed);
        } else if (EmbeddedBundle::contains(regionCode)) {
            d->embedded = true;
        }
    }
    initialise(*d);
}

HolidayRegion::HolidayRegion(const QFileInfo &regionFile)
    : d(new RegionData)
{
    CatalogLoader::loadPendingCatalogs();
    d->ref.ref();
    d->regionFile = regionFile;
    initialise(*d);
}

HolidayRegion::HolidayRegion(const HolidayRegion &other)
    : d(other.d)
{
    if (d) {
        d->ref.ref();
    }
}

HolidayRegion::HolidayRegion(HolidayRegion &&other) noexcept
    : d(std::exchange(other.d, nullptr))
{
}

HolidayRegion &HolidayRegion::operator=(const HolidayRegion &other)
{
    // Taking the new share first makes self-assignment harmless.
    if (other.d) {
        other.d->ref.ref();
    }
    release(std::exchange(d, other.d));
    return *this;
}

HolidayRegion &HolidayRegion::operator=(HolidayRegion &&other) noexcept
{
    if (this != &other) {
        release(std::exchange(d, std::exchange(other.d, nullptr)));
    }
    return *this;
}

HolidayRegion::~HolidayRegion()
{
    release(d);
}

QStringList HolidayRegion::regionCodes()
{
    CatalogLoader::loadPendingCatalogs();
    EmbeddedBundle::ensureRegistered();

    QStringList directories{EmbeddedBundle::directory()};
    directories += QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("lyr5/libfestrel/plan2"), QStandardPaths::LocateDirectory);

    const QStringList nameFilters{fileNamePrefix + QLatin1Char('*')};
    QStringList codes;
    for (const QString &directory : qAsConst(directories)) {
        QDirIterator entries(directory, nameFilters);
        while (entries.hasNext()) {
            const QString path = entries.next();
            codes.append(path.mid(path.lastIndexOf(fileNamePrefix) + fileNamePrefix.size()));
        }
    }
    std::sort(codes.begin(), codes.end());
    return codes;
}

QString HolidayRegion::regionCode() const
{
    return d ? d->regionCode : QString();
}

QString HolidayRegion::countryCode() const
{
    const HolidayParserDriver *driver = usableDriver(d);
    return driver ? driver->declaredCountryCode() : QString();
}

QString HolidayRegion::countryCode(const QString &regionCode)
{
    return HolidayRegion(regionCode).countryCode();
}

QString HolidayRegion::languageCode() const
{
    const HolidayParserDriver *driver = usableDriver(d);
    return driver ? driver->declaredLanguageCode() : QString();
}

QString HolidayRegion::languageCode(const QString &regionCode)
{
    return HolidayRegion(regionCode).languageCode();
}

QString HolidayRegion::name() const
{
    CatalogLoader::loadPendingCatalogs();
    const HolidayParserDriver *driver = usableDriver(d);
    if (!driver) {
        return QString();
    }
    const QString declared = driver->declaredName();
    if (!declared.isEmpty()) {
        return declared;
    }

    return joinedName(regionPartOfName(driver->declaredCountryCode()), typePartOfName(d->regionCode));
}

QString HolidayRegion::name(const QString &regionCode)
{
    return HolidayRegion(regionCode).name();
}

QString HolidayRegion::displayName() const
{
    CatalogLoader::loadPendingCatalogs();
    const HolidayParserDriver *driver = usableDriver(d);
    if (!driver) {
        return QString();
    }
    QString regionPart = regionPartOfDisplayName(driver->declaredCountryCode());
    const QStringList codePieces = d->regionCode.toLower().split(QLatin1Char('_'), Qt::KeepEmptyParts);
    if (regionPart.isEmpty()) {
        // No known country to name: the file's own name is the best there is.
        regionPart = driver->declaredName();
    } else if (placeHasOtherLanguages(codePieces)) {
        regionPart = QCoreApplication::translate("HolidayRegion", "%1 (%2)", "Region display name: %1 = region, %2 = language")
                         .arg(regionPart, languageDisplayName(codePieces.at(1)));
    }
    return joinedName(regionPart, typePartOfName(d->regionCode));
}

QString HolidayRegion::displayName(const QString &regionCode)
{
    return HolidayRegion(regionCode).displayName();
}

QString HolidayRegion::description() const
{
    const HolidayParserDriver *driver = usableDriver(d);
    return driver ? driver->declaredDescription() : QString();
}

QString HolidayRegion::description(const QString &regionCode)
{
    return HolidayRegion(regionCode).description();
}

bool HolidayRegion::isValid() const
{
    return usableDriver(d) != nullptr;
}

bool HolidayRegion::isValid(const QString &regionCode)
{
    return HolidayRegion(regionCode).isValid();
}

QString HolidayRegion::defaultRegionCode(const QString &country, const QString &language)
{
    const QString localeName = QLocale().name();
    const int localeSeparator = localeName.indexOf(QLatin1Char('_'));

    QString countryKey;
    QString countryStem;
    if (!country.isEmpty()) {
        countryKey = country.toLower();
        const int dash = countryKey.indexOf(QLatin1Char('-'));
        countryStem = dash >= 1 ? countryKey.left(dash) : countryKey;
    } else if (localeSeparator >= 0) {
        // The locale's country has no subdivision, so it leaves the stem empty.
        countryKey = localeName.mid(localeSeparator + 1).toLower();
    }

    const QString languageKey = !language.isEmpty() ? language.toLower() : localeName.left(localeSeparator).toLower();
    const QStringList languagePieces = languageKey.split(QLatin1Char('_'));
    const QString languageCountry = languagePieces.size() >= 2 ? languagePieces.at(1) : QString();

    // Slot n of the ranking is candidates[n - 1]; the first filled slot wins.
    QString candidates[8];
    const QStringList codes = regionCodes();
    for (const QString &code : codes) {
        if (!mayMatch(code, countryKey) && !mayMatch(code, languageCountry)) {
            continue;
        }
        const HolidayRegion region(code);
        if (!region.isValid()) {
            continue;
        }
        const QString fileCountry = region.countryCode().toLower();
        const QStringList fileCountryPieces = fileCountry.split(QLatin1Char('-'), Qt::KeepEmptyParts);
        const QString fileCountryStem = fileCountryPieces.size() >= 2 ? fileCountryPieces.first() : fileCountry;
        const QString fileLanguage = region.languageCode().toLower();
        const bool sameLanguage = fileLanguage == languageKey;

        const auto fill = [&](int slot) {
            if (candidates[slot].isEmpty()) {
                candidates[slot] = code;
            }
        };
        if (fileCountry == countryKey && sameLanguage) {
            return code;
        } else if (fileCountry == countryStem && sameLanguage) {
            candidates[0] = code; // the last such code wins
        } else if (fileCountry == countryKey) {
            fill(1);
        } else if (!fileCountryStem.isEmpty() && fileCountryStem == countryStem && sameLanguage) {
            fill(2);
        } else if (!fileCountryStem.isEmpty() && fileCountryStem == countryStem) {
            fill(3);
        } else if (!languageCountry.isEmpty() && fileCountry == languageCountry && sameLanguage) {
            fill(4);
        } else if (!languageCountry.isEmpty() && fileCountry == languageCountry) {
            fill(5);
        } else if (!fileCountryStem.isEmpty() && !languageCountry.isEmpty() && fileCountryStem == languageCountry && sameLanguage) {
            fill(6);
        } else if (!fileCountryStem.isEmpty() && !languageCountry.isEmpty() && fileCountryStem == languageCountry) {
            fill(7);
        }
    }
    for (const QString &candidate : candidates) {
        if (!candidate.isEmpty()) {
            return candidate;
        }
    }
    return QString();
}

HolidayList HolidayRegion::rawHolidays(const QDate &from, const QDate &to) const
{
    HolidayParserDriver *driver = usableDriver(d);
    return driver ? driver->collect(from, to) : HolidayList();
}

HolidayList HolidayRegion::rawHolidays(const QDate &from, const QDate &to, const QString &category) const
{
    HolidayParserDriver *driver = usableDriver(d);
    return driver ? driver->collectInCategory(from, to, category) : HolidayList();
}

HolidayList HolidayRegion::rawHolidaysWithAstroSeasons(const QDate &from, const QDate &to) const
{
    HolidayParserDriver *driver = usableDriver(d);
    return driver ? driver->collectWithSeasons(from, to) : HolidayList();
}

HolidayList HolidayRegion::rawHolidaysWithAstroSeasons(const QDate &date) const
{
    HolidayParserDriver *driver = usableDriver(d);
    return driver ? driver->collectWithSeasonsOn(date) : HolidayList();
}

HolidayList HolidayRegion::rawHolidaysWithAstroSeasons(int year) const
{
    // Kind 1 is the Gregorian calendar.
    HolidayParserDriver *driver = usableDriver(d);
    return driver ? driver->collectWithSeasonsInYear(year, 1) : HolidayList();
}

HolidayList HolidayRegion::holidays(const QDate &from, const QDate &to) const
{
    return rawHolidaysWithAstroSeasons(from, to);
}

HolidayList HolidayRegion::holidays(const QDate &date) const
{
    return rawHolidaysWithAstroSeasons(date);
}

HolidayList HolidayRegion::holidays(int year) const
{
    return rawHolidaysWithAstroSeasons(year);
}

bool HolidayRegion::isHoliday(const QDate &date) const
{
    const HolidayList holidays = rawHolidaysWithAstroSeasons(date);
    return std::any_of(holidays.cbegin(), holidays.cend(), [](const Holiday &holiday) {
        return holiday.dayType() == Holiday::DayOff;
    });
}
