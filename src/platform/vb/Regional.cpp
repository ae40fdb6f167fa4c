#include "platform/vb/Regional.h"

namespace vb {

namespace {

RegionalSettings& current()
{
    static RegionalSettings settings = RegionalSettings::esAR();
    return settings;
}

} // namespace

RegionalSettings RegionalSettings::esAR()
{
    RegionalSettings r;
    r.decimalSeparator = QStringLiteral(",");
    r.thousandsSeparator = QStringLiteral(".");
    r.listSeparator = QStringLiteral(";");
    r.dateSeparator = QStringLiteral("/");
    r.timeSeparator = QStringLiteral(":");
    r.shortDateFormat = QStringLiteral("dd/mm/yyyy");
    r.mediumDateFormat = QStringLiteral("dd-mmm-yy");
    r.longDateFormat = QStringLiteral("dddd, dd \"de\" mmmm \"de\" yyyy");
    r.longTimeFormat = QStringLiteral("hh:mm:ss");
    r.mediumTimeFormat = QStringLiteral("hh:mm AMPM");
    r.shortTimeFormat = QStringLiteral("hh:mm");
    r.amDesignator = QStringLiteral("a.m.");
    r.pmDesignator = QStringLiteral("p.m.");
    r.currencySymbol = QStringLiteral("$");
    r.currencyDigits = 2;
    r.currencyPositivePattern = 2;
    r.currencyNegativePattern = 9;
    r.monthNames = {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto",
                    "septiembre", "octubre", "noviembre", "diciembre"};
    r.monthAbbreviations = {"ene", "feb", "mar", "abr", "may", "jun", "jul", "ago", "sep", "oct",
                            "nov", "dic"};
    r.dayNames = {"domingo", "lunes", "martes", "miércoles", "jueves", "viernes", "sábado"};
    r.dayAbbreviations = {"dom", "lun", "mar", "mié", "jue", "vie", "sáb"};
    r.trueName = QStringLiteral("Verdadero");
    r.falseName = QStringLiteral("Falso");
    r.yesName = QStringLiteral("Sí");
    r.noName = QStringLiteral("No");
    r.onName = QStringLiteral("Activado");
    r.offName = QStringLiteral("Desactivado");
    r.firstDayOfWeek = 2;
    r.firstWeekOfYear = 1;
    r.twoDigitYearMax = 2029;
    return r;
}

RegionalSettings RegionalSettings::enUS()
{
    RegionalSettings r;
    r.decimalSeparator = QStringLiteral(".");
    r.thousandsSeparator = QStringLiteral(",");
    r.listSeparator = QStringLiteral(",");
    r.dateSeparator = QStringLiteral("/");
    r.timeSeparator = QStringLiteral(":");
    r.shortDateFormat = QStringLiteral("m/d/yyyy");
    r.mediumDateFormat = QStringLiteral("dd-mmm-yy");
    r.longDateFormat = QStringLiteral("dddd, mmmm dd, yyyy");
    r.longTimeFormat = QStringLiteral("h:mm:ss AMPM");
    r.mediumTimeFormat = QStringLiteral("hh:mm AMPM");
    r.shortTimeFormat = QStringLiteral("hh:mm");
    r.amDesignator = QStringLiteral("AM");
    r.pmDesignator = QStringLiteral("PM");
    r.currencySymbol = QStringLiteral("$");
    r.currencyDigits = 2;
    r.currencyPositivePattern = 0;
    r.currencyNegativePattern = 0;
    r.monthNames = {"January", "February", "March", "April", "May", "June", "July", "August",
                    "September", "October", "November", "December"};
    r.monthAbbreviations = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct",
                            "Nov", "Dec"};
    r.dayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    r.dayAbbreviations = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    r.trueName = QStringLiteral("True");
    r.falseName = QStringLiteral("False");
    r.yesName = QStringLiteral("Yes");
    r.noName = QStringLiteral("No");
    r.onName = QStringLiteral("On");
    r.offName = QStringLiteral("Off");
    r.firstDayOfWeek = 1;
    r.firstWeekOfYear = 1;
    r.twoDigitYearMax = 2029;
    return r;
}

const RegionalSettings& Regional()
{
    return current();
}

RegionalScope::RegionalScope(const RegionalSettings& settings) : previous_(current())
{
    current() = settings;
}

RegionalScope::~RegionalScope()
{
    current() = previous_;
}

} // namespace vb
