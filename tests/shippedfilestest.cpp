// SPDX-License-Identifier: MIT
#include "holidayregion.h"
#include "testdatalocations.h"

#include <QtTest>

#include <algorithm>
#include <iterator>
#include <limits>
#include <vector>

using namespace Festrel;

namespace
{
const QString shippedFolder = QStringLiteral(FESTREL_SHIPPED_DATA);

// The regions the library promises; a file under any other name is a typo.
const char *const promisedCodes[] = {
    "ar_es", "at_de", "au-act_en-gb", "au-nsw_en-gb", "au-nt_en-gb", "au-qld_en-gb", "au-sa_en-gb", "au-tas_en-gb",
    "au-vic_en-gb", "au-wa_en-gb", "ba-srp_sr", "ba-srp_sr@ijekavian", "ba-srp_sr@ijekavianlatin", "ba-srp_sr@latin",
    "bb_en-gb", "bd_bn", "bd_en", "be_fr", "be_nl", "be_wa", "bg_bg", "bh_ar", "bj_fr", "br_pt-br", "by_be", "ca-qc_fr",
    "ca_en-gb", "ch_de", "ch_fr", "ch_it", "ci_fr", "cl_es", "cm_en", "cm_fr", "cn_zh-cn", "co_es", "cr_en", "cr_es",
    "cu_en", "cu_es", "cz_cs", "de-bb_de", "de-be_de", "de-bw_de", "de-by_de", "de-he_de", "de-mv_de", "de-ni_de",
    "de-nw_de", "de-rp_de", "de-sh_de", "de-sl_de", "de-sn_de", "de-st_de", "de-th_de", "de_de", "dk_da", "do_es",
    "dz_ar", "dz_fr", "ee_et", "eg_ar", "es-ct_ca", "es_es", "fi_fi", "fr_fr", "gb-eaw_en-gb", "gb-nir_en-gb",
    "gb-sct_en-gb", "gf_fr", "gp_fr", "gr_el", "gr_el_nameday", "gt_es", "hk_en-gb", "hk_zh-cn", "hr_hr", "hu_hu",
    "id_en-us", "id_id", "ie_en-gb", "ie_ga", "il_en-us", "il_he", "in_en-gb", "ir_en-us", "ir_fa", "is_is", "it-bz_de",
    "it_it", "jm_en-gb", "jp_en-us", "jp_ja", "ke_en-gb", "kr_ko", "kz_kk", "kz_ru", "lk_si", "lt_lt", "lu_fr", "lu_lb",
    "lv_lv", "ma_ar", "ma_fr", "mq_fr", "mt_en-gb", "mt_mt", "mu_en", "mu_en_islamic", "mu_fr_catholic", "mx_es",
    "my_en-gb", "na_en-gb", "nc_fr", "ni_es", "nl_nl", "no_nb", "no_nn", "nz_en-gb", "pa_en", "pa_es", "pe_es", "pf_fr",
    "pk_en", "pl_pl", "pt_pt", "py_es", "re_fr", "ro_ro", "rs_sr", "rs_sr@ijekavian", "rs_sr@ijekavianlatin",
    "rs_sr@latin", "ru_ru", "se_sv", "se_sv_nameday", "sg_en-gb", "si_sl", "sk_sk", "sm_it", "th_en-gb", "tr_en-gb",
    "tr_tr", "tw_zh-tw", "tz_en", "ua_uk", "us_en-us", "uy_es", "ve_es", "wf_fr", "yt_fr", "za_en-gb", "zm_en-gb",
};

QtMessageHandler previousHandler = nullptr;
QStringList holidayMessages;

void collectHolidayMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (qstrcmp(context.category, "lyr.holidays") == 0) {
        holidayMessages.append(message);
        return;
    }
    previousHandler(type, context, message);
}

// Regions whose law suspends the days off of their holidays from a year on:
// the holidays stay listed, none of them public. Ukraine's martial law since
// 24 February 2022 makes the holidays working days; 2023 is the first whole
// year without a day off.
struct SuspendedDaysOff {
    const char *code;
    int firstYear;
};
const SuspendedDaysOff suspendedDaysOff[] = {
    {"ua_uk", 2023},
};

int firstYearWithoutDaysOff(const QString &code)
{
    for (const SuspendedDaysOff &entry : suspendedDaysOff) {
        if (code == QLatin1String(entry.code))
            return entry.firstYear;
    }
    return std::numeric_limits<int>::max();
}

// Years in which a region has far fewer days off than it usually has (less
// than two thirds of its median count over 2015-2040) because its law had
// fewer then, or none; every other such year is a gap in the file. A code
// ending in '*' stands for every code that begins with what precedes it.
// Add a row when a file's history explains a thin year, with the reason.
struct ThinYears {
    const char *codes;
    int firstYear;
    int lastYear;
    const char *reason;
};
const ThinYears explainedThinYears[] = {
    {"ar_es", 1977, 1982, "the ten holidays of Ley 21.329 without Carnival, before the Malvinas holiday of 1983; 24 March, Carnival and four more holidays since 2006-2017 raise the usual count"},
    {"bg_bg", 1978, 1978, "Orthodox Easter on 30 April puts Easter Monday on Labour Day, before 3 March (1991) and Good Friday (2010) were days off and weekend holidays got substitutes (2017)"},
    {"bg_bg", 1989, 1989, "Orthodox Easter on 30 April puts Easter Monday on Labour Day, before 3 March (1991) and Good Friday (2010) were days off and weekend holidays got substitutes (2017)"},
    {"bh_ar", 1970, 1970, "before independence in 1971, when the file's holidays begin"},
    {"cn_zh-cn", 1970, 1999, "no Spring Festival off 1967-1979, then seven statutory days until May Day and National Day got three in 1999-2000"},
    {"cu_*", 1970, 1996, "the days off before Christmas was restored in 1997"},
    {"cz_cs", 1970, 1989, "the Czechoslovak holidays before the law of 1990"},
    {"de-mv_de", 1970, 1989, "the holidays of the German Democratic Republic before 1990"},
    {"de-sn_de", 1970, 1989, "the holidays of the German Democratic Republic before 1990"},
    {"de-st_de", 1970, 1989, "the holidays of the German Democratic Republic before 1990"},
    {"de-th_de", 1970, 1989, "the holidays of the German Democratic Republic before 1990"},
    {"gb-sct_en-gb", 1970, 1973, "no New Year's second day or Boxing Day as bank holidays before 1974"},
    {"hr_hr", 1970, 1990, "the Yugoslav and Croatian republic holidays before the law of 1991"},
    {"hu_hu", 1970, 1989, "the holidays before 15 March, 23 October and Whit Monday were restored (1989-1993)"},
    {"id_*", 1970, 1982, "before Nyepi and Waisak became days off in 1983 (and Imlek in 2003); the usual count has the collective leave of 2024-2026"},
    {"ie_*", 1970, 1973, "no New Year's Day holiday before 1974"},
    {"lt_lt", 1970, 1988, "the Soviet holidays, before those of Lithuania"},
    {"lv_lv", 1970, 1989, "the Soviet holidays, before the law of 1990"},
    {"na_en-gb", 1970, 1989, "before independence in 1990, when the file's holidays begin"},
    {"ni_es", 1970, 2025, "four national holidays added from 2026 (Ley No. 1272) raise the usual count; no 19 July holiday before 1980"},
    {"pt_pt", 1971, 1971, "the nine holidays of 1952, with Corpo de Deus on 10 June"},
    {"ro_ro", 1970, 2016, "the days off before the Labour Code of 2003 and those added from 2009 (Whit Monday), 2012 and 2017; Orthodox Easter on 1 May in 2016"},
    {"rs_sr*", 1970, 2001, "the Yugoslav and Serbian republic holidays until 1990, no Statehood Day before 2002; in 1975 and 1986 Orthodox Easter falls on the Labour Day holidays"},
    {"ru_ru", 1970, 2004, "the Soviet holidays before 1992, and no New Year holidays of 1-5 January before 2005"},
    {"si_sl", 1970, 1988, "the Yugoslav and Slovenian republic holidays, before those of Slovenia"},
    {"sk_sk", 1970, 1989, "the Czechoslovak holidays before the law of 1990"},
    {"tw_zh-tw", 2001, 2014, "the list of 2001 had eleven or twelve days off and no make-up days before 2015"},
    {"ua_uk", 1970, 1991, "the eight days off of the Ukrainian SSR, before the holidays of independent Ukraine"},
    {"ua_uk", 1992, 2005, "the usual count has the days the Cabinet moved to join holidays (orders of 2002-2021 but 2005); years without a known order have the holidays only"},
    {"ua_uk", 2022, 2022, "martial law from 24 February 2022 suspends the days off (none from 2023)"},
    {"ve_es", 1973, 1973, "eleven days off before the labour law of 2012 added Carnival and 24 and 31 December; Holy Thursday on 19 April"},
    {"ve_es", 1984, 1984, "eleven days off before the labour law of 2012 added Carnival and 24 and 31 December; Holy Thursday on 19 April"},
};

bool listed(const ThinYears &entry, const QString &code, int year)
{
    const QLatin1String codes(entry.codes);
    const bool matches = codes.endsWith(QLatin1Char('*')) ? code.startsWith(codes.left(codes.size() - 1)) : code == codes;
    return matches && year >= entry.firstYear && year <= entry.lastYear;
}

bool thinYearExplained(const QString &code, int year)
{
    return std::any_of(std::begin(explainedThinYears), std::end(explainedThinYears),
                       [&code, year](const ThinYears &entry) { return listed(entry, code, year); });
}

// "de-by_de" declares "DE-BY"; "en-gb" is written "en_GB", "sr@latin" as it is.
QString expectedCountry(const QString &code)
{
    return code.section(QLatin1Char('_'), 0, 0).toUpper();
}

QString expectedLanguage(const QString &code)
{
    const QString language = code.section(QLatin1Char('_'), 1, 1);
    const int dash = language.indexOf(QLatin1Char('-'));
    return dash < 0 ? language : language.left(dash) + QLatin1Char('_') + language.mid(dash + 1).toUpper();
}
} // namespace

/*
 * Invariants of every holiday file in library/data/plan2, read through the
 * region the library builds from its code; a new file is covered the moment
 * it lands in the folder.
 */
class ShippedFilesTest : public QObject
{
    Q_OBJECT

private:
    static void addShippedFiles()
    {
        QTest::addColumn<QString>("code");
        const QStringList fileNames = QDir(shippedFolder).entryList({QStringLiteral("holiday_*")}, QDir::Files);
        if (fileNames.isEmpty()) {
            QSKIP("no holiday file ships yet");
        }
        for (const QString &fileName : fileNames) {
            QTest::newRow(qPrintable(fileName.mid(8))) << fileName.mid(8);
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("lyr.holidays.debug=true"));
        previousHandler = qInstallMessageHandler(collectHolidayMessages);
    }
    void cleanupTestCase()
    {
        qInstallMessageHandler(previousHandler);
    }

    void codeIsPromised_data()
    {
        addShippedFiles();
    }
    void codeIsPromised()
    {
        QFETCH(QString, code);
        const auto *end = std::end(promisedCodes);
        QVERIFY2(std::find_if(std::begin(promisedCodes), end, [&code](const char *promised) { return code == QLatin1String(promised); }) != end,
                 qPrintable(code + QLatin1String(" is not one of the shipped region codes")));
    }

    // The other way round: every region the library promises ships.
    void everyPromisedCodeShips()
    {
        QStringList missing;
        for (const char *promised : promisedCodes) {
            if (!QFile::exists(shippedFolder + QLatin1String("/holiday_") + QLatin1String(promised))) {
                missing.append(QLatin1String(promised));
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(QLatin1String("not shipped: ") + missing.join(QLatin1String(", "))));
        QCOMPARE(HolidayRegion::regionCodes().size(), int(std::size(promisedCodes)));
    }

    void parsesSilently_data()
    {
        addShippedFiles();
    }
    void parsesSilently()
    {
        QFETCH(QString, code);
        holidayMessages.clear();
        const HolidayRegion region(code);
        QVERIFY(region.isValid());
        region.rawHolidays(QDate(1900, 1, 1), QDate(2100, 12, 31));
        // A faulty line is reported once per pass; the first few say enough.
        QVERIFY2(holidayMessages.isEmpty(),
                 qPrintable(QStringLiteral("%1 messages, the first:\n").arg(holidayMessages.size()) + holidayMessages.mid(0, 3).join(QLatin1Char('\n'))));
    }

    // The header itself must say it: a copy without the "holiday_" prefix
    // gets no country or language from its file name.
    void headerMatchesFileName_data()
    {
        addShippedFiles();
    }
    void headerMatchesFileName()
    {
        QFETCH(QString, code);
        QTemporaryDir folder;
        const QString copy = folder.path() + QLatin1String("/header_only");
        QVERIFY(QFile::copy(shippedFolder + QLatin1String("/holiday_") + code, copy));
        const HolidayRegion region{QFileInfo(copy)};
        QCOMPARE(region.countryCode(), expectedCountry(code));
        QCOMPARE(region.languageCode(), expectedLanguage(code));
        QVERIFY2(!region.description().isEmpty(), "the file declares no description");
    }

    void yieldsHolidays_data()
    {
        addShippedFiles();
    }
    // A name-day calendar lists no days off; every other file has public
    // holidays, except in the years its law suspends them, when it still
    // lists them and none is a day off.
    void yieldsHolidays()
    {
        QFETCH(QString, code);
        const bool namedays = code.section(QLatin1Char('_'), 2, 2) == QLatin1String("nameday");
        const int suspendedFrom = firstYearWithoutDaysOff(code);
        const HolidayRegion region(code);
        for (const int year : {1995, 2024, 2040}) {
            const HolidayList holidays = region.rawHolidays(QDate(year, 1, 1), QDate(year, 12, 31));
            const bool suspended = year >= suspendedFrom;
            if (suspended) {
                QVERIFY2(!holidays.isEmpty(), qPrintable(QStringLiteral("no holiday in %1").arg(year)));
                const bool dayOff = std::any_of(holidays.cbegin(), holidays.cend(), [](const Holiday &holiday) {
                    return holiday.dayType() == Holiday::DayOff;
                });
                QVERIFY2(!dayOff, qPrintable(QStringLiteral("a day off in %1, when the days off are suspended").arg(year)));
                continue;
            }
            const bool found = std::any_of(holidays.cbegin(), holidays.cend(), [namedays](const Holiday &holiday) {
                return namedays || holiday.dayType() == Holiday::DayOff;
            });
            QVERIFY2(found, qPrintable(QStringLiteral("no %1 in %2").arg(namedays ? QStringLiteral("holiday") : QStringLiteral("public holiday")).arg(year)));
        }
    }

    void daysOffEveryYear_data()
    {
        addShippedFiles();
    }
    // Every year from 1970 to 2100 has about the days off of the region's
    // usual year: a calendar whose dates are generated for some years only,
    // or a rule that ends too early, leaves a year without its main holidays.
    void daysOffEveryYear()
    {
        QFETCH(QString, code);
        const int firstYear = 1970;
        const int lastYear = 2100;
        const HolidayRegion region(code);
        std::vector<QSet<QDate>> daysOff(lastYear - firstYear + 1);
        for (const Holiday &holiday : region.rawHolidays(QDate(firstYear, 1, 1), QDate(lastYear, 12, 31))) {
            if (holiday.dayType() != Holiday::DayOff) {
                continue;
            }
            for (QDate day = holiday.observedStartDate(); day <= holiday.observedEndDate(); day = day.addDays(1)) {
                if (day.year() >= firstYear && day.year() <= lastYear) {
                    daysOff[day.year() - firstYear].insert(day);
                }
            }
        }
        std::vector<int> counts;
        const int suspendedFrom = firstYearWithoutDaysOff(code);
        for (int year = firstYear; year <= lastYear && year < suspendedFrom; ++year) {
            counts.push_back(daysOff[year - firstYear].size());
        }
        // The usual count is the median of 2015-2040, the years every file
        // was first checked for: a gap of most other years cannot lower it.
        std::vector<int> sorted(counts.begin() + std::min<int>(counts.size(), 2015 - firstYear),
                                counts.begin() + std::min<int>(counts.size(), 2040 - firstYear + 1));
        std::sort(sorted.begin(), sorted.end());
        const int usual = sorted.empty() ? 0 : sorted[sorted.size() / 2];
        if (usual == 0) {
            QSKIP("no days off (a name-day calendar)");
        }
        // Runs of thin years, as "1970-2014 (7)" with the fewest days of the run.
        QStringList thin;
        int runStart = 0;
        int runFewest = 0;
        for (int year = firstYear; year <= firstYear + int(counts.size()); ++year) {
            const bool isThin = year < firstYear + int(counts.size()) && 3 * counts[year - firstYear] < 2 * usual && !thinYearExplained(code, year);
            if (isThin) {
                runFewest = runStart ? std::min(runFewest, counts[year - firstYear]) : counts[year - firstYear];
                runStart = runStart ? runStart : year;
            } else if (runStart) {
                const QString years = runStart == year - 1 ? QString::number(runStart) : QStringLiteral("%1-%2").arg(runStart).arg(year - 1);
                thin.append(QStringLiteral("%1 (%2)").arg(years).arg(runFewest));
                runStart = 0;
            }
        }
        QVERIFY2(thin.isEmpty(), qPrintable(QStringLiteral("usually %1 days off a year, far fewer in: ").arg(usual) + thin.join(QLatin1String(", "))));
    }

    // Days on either side of a year in which the law made, moved or ended a day
    // off: a year condition that is off by one, or missing, shows up here.
    void datedDaysOff_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<bool>("dayOff");
        QTest::addRow("gb-eaw new year before 1974") << QStringLiteral("gb-eaw_en-gb") << QDate(1973, 1, 1) << false;
        QTest::addRow("gb-eaw new year 1974") << QStringLiteral("gb-eaw_en-gb") << QDate(1974, 1, 1) << true;
        QTest::addRow("gb-eaw early may before 1978") << QStringLiteral("gb-eaw_en-gb") << QDate(1977, 5, 2) << false;
        QTest::addRow("gb-eaw early may 1978") << QStringLiteral("gb-eaw_en-gb") << QDate(1978, 5, 1) << true;
        QTest::addRow("gb-eaw august first monday 1964") << QStringLiteral("gb-eaw_en-gb") << QDate(1964, 8, 3) << true;
        QTest::addRow("gb-eaw august last monday 1964") << QStringLiteral("gb-eaw_en-gb") << QDate(1964, 8, 31) << false;
        QTest::addRow("gb-nir august first monday 1960") << QStringLiteral("gb-nir_en-gb") << QDate(1960, 8, 1) << true;
        QTest::addRow("gb-sct boxing day before 1974") << QStringLiteral("gb-sct_en-gb") << QDate(1973, 12, 26) << false;
        QTest::addRow("gb-sct spring holiday before 1978") << QStringLiteral("gb-sct_en-gb") << QDate(1977, 5, 30) << false;
        QTest::addRow("ie whit monday 1973") << QStringLiteral("ie_en-gb") << QDate(1973, 6, 11) << true;
        QTest::addRow("ie june monday before 1974") << QStringLiteral("ie_en-gb") << QDate(1973, 6, 4) << false;
        QTest::addRow("ie october before 1977") << QStringLiteral("ie_ga") << QDate(1976, 10, 25) << false;
        QTest::addRow("it epiphany 1980") << QStringLiteral("it_it") << QDate(1980, 1, 6) << false;
        QTest::addRow("it corpus domini 1976") << QStringLiteral("it_it") << QDate(1976, 6, 17) << true;
        QTest::addRow("it st joseph 1977") << QStringLiteral("it_it") << QDate(1977, 3, 19) << false;
        QTest::addRow("it national unity day 1976") << QStringLiteral("it-bz_de") << QDate(1976, 11, 4) << true;
        QTest::addRow("it epiphany 1986") << QStringLiteral("it_it") << QDate(1986, 1, 6) << true;
        QTest::addRow("it republic day 1976") << QStringLiteral("it-bz_de") << QDate(1976, 6, 2) << true;
        QTest::addRow("es ascension 1976") << QStringLiteral("es_es") << QDate(1976, 5, 27) << true;
        QTest::addRow("es ascension 1977") << QStringLiteral("es_es") << QDate(1977, 5, 19) << false;
        QTest::addRow("es 18 july 1977") << QStringLiteral("es_es") << QDate(1977, 7, 18) << true;
        QTest::addRow("es 18 july 1979") << QStringLiteral("es_es") << QDate(1979, 7, 18) << false;
        QTest::addRow("es corpus christi 1979") << QStringLiteral("es_es") << QDate(1979, 6, 14) << true;
        QTest::addRow("es constitution day 1982") << QStringLiteral("es_es") << QDate(1982, 12, 6) << false;
        QTest::addRow("pt good friday 1975") << QStringLiteral("pt_pt") << QDate(1975, 3, 28) << false;
        QTest::addRow("pt good friday 1976") << QStringLiteral("pt_pt") << QDate(1976, 4, 16) << true;
        QTest::addRow("pt christmas eve 1976") << QStringLiteral("pt_pt") << QDate(1976, 12, 24) << true;
        QTest::addRow("pt christmas eve 1979") << QStringLiteral("pt_pt") << QDate(1979, 12, 24) << false;
        QTest::addRow("pt freedom day 1974") << QStringLiteral("pt_pt") << QDate(1974, 4, 25) << false;
        QTest::addRow("mt sette giugno 1988") << QStringLiteral("mt_mt") << QDate(1988, 6, 7) << false;
        QTest::addRow("mt independence day 1970") << QStringLiteral("mt_en-gb") << QDate(1970, 9, 21) << true;
        QTest::addRow("mt independence day 1971") << QStringLiteral("mt_en-gb") << QDate(1971, 9, 21) << false;
        QTest::addRow("mt independence day 1988") << QStringLiteral("mt_mt") << QDate(1988, 9, 21) << false;
        QTest::addRow("mt independence day 1989") << QStringLiteral("mt_mt") << QDate(1989, 9, 21) << true;
        QTest::addRow("mt victory day 1974") << QStringLiteral("mt_en-gb") << QDate(1974, 9, 8) << true;
        QTest::addRow("mt victory day 1975") << QStringLiteral("mt_en-gb") << QDate(1975, 9, 8) << false;
        QTest::addRow("mt victory day 1989") << QStringLiteral("mt_mt") << QDate(1989, 9, 8) << true;
        QTest::addRow("is merchants' day 1982") << QStringLiteral("is_is") << QDate(1982, 8, 2) << false;
        QTest::addRow("is merchants' day 1983") << QStringLiteral("is_is") << QDate(1983, 8, 1) << true;
        QTest::addRow("gr labour day moved from sunday 2022") << QStringLiteral("gr_el") << QDate(2022, 5, 2) << true;
        QTest::addRow("ro non-working 31 december 1990") << QStringLiteral("ro_ro") << QDate(1990, 12, 31) << true;
        QTest::addRow("ro 31 december 1991") << QStringLiteral("ro_ro") << QDate(1991, 12, 31) << false;
        QTest::addRow("bg liberation day 1989") << QStringLiteral("bg_bg") << QDate(1989, 3, 3) << false;
        QTest::addRow("bg good friday 2009") << QStringLiteral("bg_bg") << QDate(2009, 4, 17) << false;
        QTest::addRow("bg good friday 2010") << QStringLiteral("bg_bg") << QDate(2010, 4, 2) << true;
        QTest::addRow("bg liberation day 1992") << QStringLiteral("bg_bg") << QDate(1992, 3, 3) << true;
        QTest::addRow("by orthodox easter monday 1995") << QStringLiteral("by_be") << QDate(1995, 4, 24) << true;
        QTest::addRow("by orthodox easter monday 1998") << QStringLiteral("by_be") << QDate(1998, 4, 20) << false;
        QTest::addRow("ba-srp uprising day 1991") << QStringLiteral("ba-srp_sr") << QDate(1991, 7, 27) << true;
        QTest::addRow("ba-srp uprising day 1992") << QStringLiteral("ba-srp_sr") << QDate(1992, 7, 27) << false;
        QTest::addRow("ba-srp fighters' day 1991") << QStringLiteral("ba-srp_sr@latin") << QDate(1991, 7, 4) << true;
        QTest::addRow("ba-srp orthodox christmas 1991") << QStringLiteral("ba-srp_sr@ijekavian") << QDate(1991, 1, 7) << false;
        QTest::addRow("ba-srp orthodox christmas 1992") << QStringLiteral("ba-srp_sr@ijekavianlatin") << QDate(1992, 1, 7) << true;
        QTest::addRow("ba-srp dayton day 1995") << QStringLiteral("ba-srp_sr") << QDate(1995, 11, 21) << false;
        QTest::addRow("ba-srp dayton day 1996") << QStringLiteral("ba-srp_sr") << QDate(1996, 11, 21) << true;
        QTest::addRow("ru moved day off 8 may 1995") << QStringLiteral("ru_ru") << QDate(1995, 5, 8) << true;
        QTest::addRow("ru working saturday 6 may 1995") << QStringLiteral("ru_ru") << QDate(1995, 5, 6) << false;
        QTest::addRow("ru moved day off 8 november 2002") << QStringLiteral("ru_ru") << QDate(2002, 11, 8) << true;
        QTest::addRow("ru working sunday 10 november 2002") << QStringLiteral("ru_ru") << QDate(2002, 11, 10) << false;
        QTest::addRow("nl queen's day 1965") << QStringLiteral("nl_nl") << QDate(1965, 4, 30) << true;
        QTest::addRow("nl queen's day sunday 1950") << QStringLiteral("nl_nl") << QDate(1950, 5, 1) << true;
        QTest::addRow("de-sn tag der republik 1988") << QStringLiteral("de-sn_de") << QDate(1988, 10, 7) << true;
        QTest::addRow("de-sn easter monday 1989") << QStringLiteral("de-sn_de") << QDate(1989, 3, 27) << false;
        QTest::addRow("de-th easter monday 1990") << QStringLiteral("de-th_de") << QDate(1990, 4, 16) << true;
        QTest::addRow("de-mv ascension 1989") << QStringLiteral("de-mv_de") << QDate(1989, 5, 4) << false;
        QTest::addRow("de-bb day of liberation 1985") << QStringLiteral("de-bb_de") << QDate(1985, 5, 8) << true;
        QTest::addRow("de-st epiphany 1992") << QStringLiteral("de-st_de") << QDate(1992, 1, 6) << false;
        QTest::addRow("de-st epiphany 1993") << QStringLiteral("de-st_de") << QDate(1993, 1, 6) << true;
        QTest::addRow("de-sn buss- und bettag 1989") << QStringLiteral("de-sn_de") << QDate(1989, 11, 22) << false;
        QTest::addRow("de-sn buss- und bettag 1995") << QStringLiteral("de-sn_de") << QDate(1995, 11, 22) << true;
        QTest::addRow("de-bb buss- und bettag 1995") << QStringLiteral("de-bb_de") << QDate(1995, 11, 22) << false;
        QTest::addRow("gf abolition day 1983") << QStringLiteral("gf_fr") << QDate(1983, 6, 10) << false;
        QTest::addRow("gf abolition day 1984") << QStringLiteral("gf_fr") << QDate(1984, 6, 10) << true;
        QTest::addRow("yt abolition day 1983") << QStringLiteral("yt_fr") << QDate(1983, 4, 27) << false;
        QTest::addRow("re abolition day 1983") << QStringLiteral("re_fr") << QDate(1983, 12, 20) << true;
        QTest::addRow("lv october revolution 1989") << QStringLiteral("lv_lv") << QDate(1989, 11, 7) << true;
        QTest::addRow("lv good friday 1989") << QStringLiteral("lv_lv") << QDate(1989, 3, 24) << false;
        QTest::addRow("lv good friday 1990") << QStringLiteral("lv_lv") << QDate(1990, 4, 13) << true;
        QTest::addRow("lv easter monday 1995") << QStringLiteral("lv_lv") << QDate(1995, 4, 17) << false;
        QTest::addRow("lv easter monday 1997") << QStringLiteral("lv_lv") << QDate(1997, 3, 31) << true;
        QTest::addRow("ee october revolution 1988") << QStringLiteral("ee_et") << QDate(1988, 11, 7) << true;
        QTest::addRow("ee midsummer 1988") << QStringLiteral("ee_et") << QDate(1988, 6, 24) << false;
        QTest::addRow("lt victory day 1988") << QStringLiteral("lt_lt") << QDate(1988, 5, 9) << true;
        QTest::addRow("lt christmas 1987") << QStringLiteral("lt_lt") << QDate(1987, 12, 25) << false;
        QTest::addRow("jp no substitute before april 1973") << QStringLiteral("jp_ja") << QDate(1973, 2, 12) << false;
        QTest::addRow("jp first substitute 1973") << QStringLiteral("jp_ja") << QDate(1973, 4, 30) << true;
        QTest::addRow("jp vernal equinox 2100") << QStringLiteral("jp_en-us") << QDate(2100, 3, 20) << true;
        QTest::addRow("jp autumnal equinox 2100") << QStringLiteral("jp_en-us") << QDate(2100, 9, 23) << true;
        QTest::addRow("pl epiphany 2010") << QStringLiteral("pl_pl") << QDate(2010, 1, 6) << false;
        QTest::addRow("pl epiphany 2011") << QStringLiteral("pl_pl") << QDate(2011, 1, 6) << true;
        QTest::addRow("pl christmas eve 2024") << QStringLiteral("pl_pl") << QDate(2024, 12, 24) << false;
        QTest::addRow("pl christmas eve 2025") << QStringLiteral("pl_pl") << QDate(2025, 12, 24) << true;
        QTest::addRow("cz good friday 2015") << QStringLiteral("cz_cs") << QDate(2015, 4, 3) << false;
        QTest::addRow("cz good friday 2016") << QStringLiteral("cz_cs") << QDate(2016, 3, 25) << true;
        QTest::addRow("sk christmas eve 1989") << QStringLiteral("sk_sk") << QDate(1989, 12, 24) << false;
        QTest::addRow("sk christmas eve 1990") << QStringLiteral("sk_sk") << QDate(1990, 12, 24) << true;
        QTest::addRow("sk liberation day 9 may 1991") << QStringLiteral("sk_sk") << QDate(1991, 5, 9) << true;
        QTest::addRow("sk victory day 8 may 1991") << QStringLiteral("sk_sk") << QDate(1991, 5, 8) << false;
        QTest::addRow("sk 28 october 1993") << QStringLiteral("sk_sk") << QDate(1993, 10, 28) << true;
        QTest::addRow("sk 28 october 1994") << QStringLiteral("sk_sk") << QDate(1994, 10, 28) << false;
        QTest::addRow("sk good friday 1993") << QStringLiteral("sk_sk") << QDate(1993, 4, 9) << false;
        QTest::addRow("sk good friday 1994") << QStringLiteral("sk_sk") << QDate(1994, 4, 1) << true;
        QTest::addRow("sk constitution day 2023") << QStringLiteral("sk_sk") << QDate(2023, 9, 1) << true;
        QTest::addRow("sk constitution day 2024") << QStringLiteral("sk_sk") << QDate(2024, 9, 2) << false;
        QTest::addRow("sk 17 november 2025") << QStringLiteral("sk_sk") << QDate(2025, 11, 17) << false;
        QTest::addRow("sk victory day 2026") << QStringLiteral("sk_sk") << QDate(2026, 5, 8) << false;
        QTest::addRow("sk victory day 2028") << QStringLiteral("sk_sk") << QDate(2028, 5, 8) << true;
        QTest::addRow("hu decreed rest day 2025") << QStringLiteral("hu_hu") << QDate(2025, 5, 2) << true;
        QTest::addRow("hu decreed working saturday 2025") << QStringLiteral("hu_hu") << QDate(2025, 5, 17) << false;
        QTest::addRow("hu good friday 2016") << QStringLiteral("hu_hu") << QDate(2016, 3, 25) << false;
        QTest::addRow("hu good friday 2017") << QStringLiteral("hu_hu") << QDate(2017, 4, 14) << true;
        QTest::addRow("si uprising day 1988") << QStringLiteral("si_sl") << QDate(1988, 7, 22) << true;
        QTest::addRow("si christmas 1988") << QStringLiteral("si_sl") << QDate(1988, 12, 26) << false;
        QTest::addRow("si 2 january 2014") << QStringLiteral("si_sl") << QDate(2014, 1, 2) << false;
        QTest::addRow("si 2 january 2017") << QStringLiteral("si_sl") << QDate(2017, 1, 2) << true;
        QTest::addRow("hr republic day 1989") << QStringLiteral("hr_hr") << QDate(1989, 11, 29) << true;
        QTest::addRow("hr uprising day 1990") << QStringLiteral("hr_hr") << QDate(1990, 7, 27) << true;
        QTest::addRow("hr christmas 1990") << QStringLiteral("hr_hr") << QDate(1990, 12, 25) << false;
        QTest::addRow("hr victory day 1995") << QStringLiteral("hr_hr") << QDate(1995, 8, 5) << false;
        QTest::addRow("hr victory day 1996") << QStringLiteral("hr_hr") << QDate(1996, 8, 5) << true;
        QTest::addRow("hr statehood 25 june 2019") << QStringLiteral("hr_hr") << QDate(2019, 6, 25) << true;
        QTest::addRow("hr statehood 25 june 2020") << QStringLiteral("hr_hr") << QDate(2020, 6, 25) << false;
        QTest::addRow("hr independence day 2019") << QStringLiteral("hr_hr") << QDate(2019, 10, 8) << true;
        QTest::addRow("hr independence day 2020") << QStringLiteral("hr_hr") << QDate(2020, 10, 8) << false;
        QTest::addRow("hr remembrance day 2019") << QStringLiteral("hr_hr") << QDate(2019, 11, 18) << false;
        QTest::addRow("hr remembrance day 2020") << QStringLiteral("hr_hr") << QDate(2020, 11, 18) << true;
        QTest::addRow("rs uprising day 1988") << QStringLiteral("rs_sr") << QDate(1988, 7, 7) << true;
        QTest::addRow("rs republic day 1989") << QStringLiteral("rs_sr@latin") << QDate(1989, 11, 30) << true;
        QTest::addRow("rs orthodox christmas 1987") << QStringLiteral("rs_sr") << QDate(1987, 1, 7) << false;
        QTest::addRow("us juneteenth 2020") << QStringLiteral("us_en-us") << QDate(2020, 6, 19) << false;
        QTest::addRow("us juneteenth observed friday 2021") << QStringLiteral("us_en-us") << QDate(2021, 6, 18) << true;
        QTest::addRow("us new year observed on 31 december 2021") << QStringLiteral("us_en-us") << QDate(2021, 12, 31) << true;
        QTest::addRow("us inauguration day not national 2021") << QStringLiteral("us_en-us") << QDate(2021, 1, 20) << false;
        QTest::addRow("ca truth and reconciliation 2020") << QStringLiteral("ca_en-gb") << QDate(2020, 9, 30) << false;
        QTest::addRow("ca truth and reconciliation 2021") << QStringLiteral("ca_en-gb") << QDate(2021, 9, 30) << true;
        QTest::addRow("ca canada day on monday 2 july 2018") << QStringLiteral("ca_en-gb") << QDate(2018, 7, 2) << true;
        QTest::addRow("ca-qc fete nationale on monday 25 june 2018") << QStringLiteral("ca-qc_fr") << QDate(2018, 6, 25) << true;
        QTest::addRow("ca-qc remembrance day 2024") << QStringLiteral("ca-qc_fr") << QDate(2024, 11, 11) << false;
        QTest::addRow("mx constitution day 5 february 2005") << QStringLiteral("mx_es") << QDate(2005, 2, 5) << true;
        QTest::addRow("mx constitution day 6 february 2006") << QStringLiteral("mx_es") << QDate(2006, 2, 6) << true;
        QTest::addRow("mx constitution day 5 february 2008") << QStringLiteral("mx_es") << QDate(2008, 2, 5) << false;
        QTest::addRow("mx inauguration 1 december 2018") << QStringLiteral("mx_es") << QDate(2018, 12, 1) << true;
        QTest::addRow("mx inauguration 1 october 2024") << QStringLiteral("mx_es") << QDate(2024, 10, 1) << true;
        QTest::addRow("bb emancipation day on tuesday 2021") << QStringLiteral("bb_en-gb") << QDate(2021, 8, 3) << true;
        QTest::addRow("jm labour day saturday 2020") << QStringLiteral("jm_en-gb") << QDate(2020, 5, 23) << false;
        QTest::addRow("jm labour day monday 2020") << QStringLiteral("jm_en-gb") << QDate(2020, 5, 25) << true;
        QTest::addRow("cu 31 december 2006") << QStringLiteral("cu_es") << QDate(2006, 12, 31) << false;
        QTest::addRow("cu 31 december 2007") << QStringLiteral("cu_en") << QDate(2007, 12, 31) << true;
        QTest::addRow("do constitution day tuesday 2024") << QStringLiteral("do_es") << QDate(2024, 11, 6) << false;
        QTest::addRow("do constitution day monday before 2024") << QStringLiteral("do_es") << QDate(2024, 11, 4) << true;
        QTest::addRow("gt army day wednesday 2021") << QStringLiteral("gt_es") << QDate(2021, 6, 30) << false;
        QTest::addRow("gt army day monday before 2021") << QStringLiteral("gt_es") << QDate(2021, 6, 28) << true;
        QTest::addRow("gt labour day 2020 on its date") << QStringLiteral("gt_es") << QDate(2020, 5, 1) << true;
        QTest::addRow("cr mother's day moved 2023") << QStringLiteral("cr_es") << QDate(2023, 8, 15) << false;
        QTest::addRow("cr mother's day monday 2023") << QStringLiteral("cr_en") << QDate(2023, 8, 14) << true;
        QTest::addRow("cr day of cultures 2019") << QStringLiteral("cr_es") << QDate(2019, 10, 12) << true;
        QTest::addRow("cr day of cultures 2020") << QStringLiteral("cr_es") << QDate(2020, 10, 12) << false;
        QTest::addRow("cr army abolition day 2025") << QStringLiteral("cr_es") << QDate(2025, 12, 1) << true;
        QTest::addRow("ni mothers' day 2022") << QStringLiteral("ni_es") << QDate(2022, 5, 30) << true;
        QTest::addRow("ni mothers' day 2019") << QStringLiteral("ni_es") << QDate(2019, 5, 30) << false;
        QTest::addRow("ni compensatory day 2024") << QStringLiteral("ni_es") << QDate(2024, 12, 9) << true;
        QTest::addRow("pa day of mourning 2021") << QStringLiteral("pa_es") << QDate(2021, 12, 20) << false;
        QTest::addRow("pa day of mourning 2022") << QStringLiteral("pa_en") << QDate(2022, 12, 20) << true;
        QTest::addRow("pa observed monday 2019") << QStringLiteral("pa_es") << QDate(2019, 11, 4) << true;
        QTest::addRow("cn no spring festival off 1979") << QStringLiteral("cn_zh-cn") << QDate(1979, 1, 29) << false;
        QTest::addRow("cn spring festival off 1980") << QStringLiteral("cn_zh-cn") << QDate(1980, 2, 16) << true;
        QTest::addRow("cn eve off 2008") << QStringLiteral("cn_zh-cn") << QDate(2008, 2, 6) << true;
        QTest::addRow("cn eve worked 2014") << QStringLiteral("cn_zh-cn") << QDate(2014, 1, 30) << false;
        QTest::addRow("kr seollal no holiday 1984") << QStringLiteral("kr_ko") << QDate(1984, 2, 2) << false;
        QTest::addRow("kr folk day 1988") << QStringLiteral("kr_ko") << QDate(1988, 2, 18) << true;
        QTest::addRow("kr day before chuseok 1988") << QStringLiteral("kr_ko") << QDate(1988, 9, 24) << false;
        QTest::addRow("kr day before chuseok 1989") << QStringLiteral("kr_ko") << QDate(1989, 9, 13) << true;
        QTest::addRow("kr 3 january 1990") << QStringLiteral("kr_ko") << QDate(1990, 1, 3) << false;
        QTest::addRow("hk buddha's birthday 1998") << QStringLiteral("hk_en-gb") << QDate(1998, 5, 3) << false;
        QTest::addRow("hk buddha's birthday 1999") << QStringLiteral("hk_zh-cn") << QDate(1999, 5, 22) << true;
        QTest::addRow("hk eve for a sunday new year 2010") << QStringLiteral("hk_en-gb") << QDate(2010, 2, 13) << true;
        QTest::addRow("hk victory anniversary 2015") << QStringLiteral("hk_en-gb") << QDate(2015, 9, 3) << true;
        QTest::addRow("hk liberation day 1996") << QStringLiteral("hk_en-gb") << QDate(1996, 8, 26) << true;
        QTest::addRow("hk no liberation day 1999") << QStringLiteral("hk_en-gb") << QDate(1999, 8, 30) << false;
        QTest::addRow("th no new year substitute 2024") << QStringLiteral("th_en-gb") << QDate(2024, 1, 2) << false;
        QTest::addRow("th special holiday 2026") << QStringLiteral("th_en-gb") << QDate(2026, 1, 2) << true;
        QTest::addRow("th national day substitute moved 2020") << QStringLiteral("th_en-gb") << QDate(2020, 12, 7) << false;
        QTest::addRow("my malaysia day eve 2025") << QStringLiteral("my_en-gb") << QDate(2025, 9, 15) << true;
        QTest::addRow("my day in lieu after agong's birthday 2027") << QStringLiteral("my_en-gb") << QDate(2027, 6, 8) << true;
        QTest::addRow("sg day in lieu skips new year 2007") << QStringLiteral("sg_en-gb") << QDate(2007, 1, 2) << true;
        QTest::addRow("bd eid-ul-azha executive order 2025") << QStringLiteral("bd_en") << QDate(2025, 6, 12) << true;
        QTest::addRow("bd working saturday 2025") << QStringLiteral("bd_bn") << QDate(2025, 5, 17) << false;
        QTest::addRow("eg arafat on thursday 2024") << QStringLiteral("eg_ar") << QDate(2024, 6, 20) << true;
        QTest::addRow("in holi on the full moon 2027") << QStringLiteral("in_en-gb") << QDate(2027, 3, 22) << true;
        QTest::addRow("in no holi on the new moon 2027") << QStringLiteral("in_en-gb") << QDate(2027, 3, 8) << false;
    }
    void datedDaysOff()
    {
        QFETCH(QString, code);
        QFETCH(QDate, date);
        QFETCH(bool, dayOff);
        const HolidayRegion region(code);
        QVERIFY(region.isValid());
        QCOMPARE(region.isHoliday(date), dayOff);
    }
};

int main(int argc, char *argv[])
{
    const TestDataLocations locations;
    QCoreApplication app(argc, argv);
    ShippedFilesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "shippedfilestest.moc"
