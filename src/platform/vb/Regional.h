#pragma once

#include <QString>
#include <QStringList>

// The regional settings the VB run time reads from Windows: separators, date order, names,
// currency. One current object for the process, Argentina's by default; tests switch it with a
// RegionalScope. Not thread-safe: set it before starting threads.
namespace vb {

struct RegionalSettings {
    QString decimalSeparator;
    QString thousandsSeparator;
    QString listSeparator;
    QString dateSeparator;   // what "/" in a date mask writes
    QString timeSeparator;   // what ":" in a date mask writes

    // Formats written as VB Format masks.
    QString shortDateFormat;    // "dd/mm/yyyy"; also gives the day-month-year order of date reading
    QString mediumDateFormat;
    QString longDateFormat;
    QString longTimeFormat;     // 24-hour "hh:mm:ss" unless it holds AM/PM
    QString mediumTimeFormat;
    QString shortTimeFormat;
    QString amDesignator;
    QString pmDesignator;

    QString currencySymbol;
    int currencyDigits = 2;
    // Windows' iCurrency (0 "$1", 1 "1$", 2 "$ 1", 3 "1 $") and iNegCurr (0..15) codes.
    int currencyPositivePattern = 2;
    int currencyNegativePattern = 9;

    QStringList monthNames;           // 12, January first
    QStringList monthAbbreviations;   // 12
    QStringList dayNames;             // 7, Sunday first
    QStringList dayAbbreviations;     // 7, Sunday first

    QString trueName;    // CStr(True)
    QString falseName;
    QString yesName;     // Format(x, "Yes/No")
    QString noName;
    QString onName;      // Format(x, "On/Off")
    QString offName;

    int firstDayOfWeek = 2;         // the system's first day: 1 Sunday .. 7 Saturday
    int firstWeekOfYear = 1;        // 1 the week of January 1, 2 first four-day week, 3 first full week
    int twoDigitYearMax = 2029;     // "29" reads as 2029, "30" as 1930

    // Argentina: "dd/mm/yyyy", decimal ",", thousands ".", list ";", "$ 1.234,50", Spanish names,
    // CStr(True) = "Verdadero" as on a Spanish Windows.
    static RegionalSettings esAR();
    // United States, for tests that check that nothing is pinned to one locale.
    static RegionalSettings enUS();
};

// The current settings.
const RegionalSettings& Regional();

// Replaces the current settings for the life of the scope, then restores the previous ones.
class RegionalScope {
public:
    explicit RegionalScope(const RegionalSettings& settings);
    ~RegionalScope();
    RegionalScope(const RegionalScope&) = delete;
    RegionalScope& operator=(const RegionalScope&) = delete;

private:
    RegionalSettings previous_;
};

} // namespace vb
