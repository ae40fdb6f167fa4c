#include "controls/ModUtilNetBar.h"

#include "controls/BarConvert.h"
#include "controls/BarEnvironment.h"
#include "controls/IconFiles.h"
#include "platform/maker/ArchivoIni.h"
#include "platform/maker/ServiciosSistema.h"
#include "platform/sys/Environment.h"
#include "platform/sys/FileLookup.h"
#include "platform/sys/Services.h"
#include "platform/vb/Cp1252.h"
#include "platform/vb/IniFile.h"
#include "platform/vb/VbStrings.h"

#include <QRegularExpression>

#include <exception>

namespace controls::ModUtilNetBar {

namespace {

QString envTrimmed(const char* name)
{
    return vb::Trim(sys::environmentValue(QString::fromLatin1(name)));
}

// The station part of the style sections: COMPUTERNAME where it is set (Windows sets it),
// else this machine's host name.
QString stationName()
{
    if (sys::environmentIsSet(QStringLiteral("COMPUTERNAME")))
        return vb::UCase(envTrimmed("COMPUTERNAME"));
    return vb::UCase(vb::Trim(sys::services().hostName()));
}

} // namespace

QString NormalizeFolder(const QString& path)
{
    return icons::WithTrailingSeparator(path);
}

QString WindowsUser()
{
    QString user = envTrimmed("USERNAME");
    if (user.isEmpty() && !sys::environmentIsSet(QStringLiteral("USERNAME")))
        user = vb::Trim(sys::services().userName());
    return user.isEmpty() ? QStringLiteral("DEFAULT") : user;
}

QString CommandLineValue(const QString& key)
{
    const QString c = vb::Trim(env::commandLine());
    if (c.isEmpty())
        return {};
    const QString k = vb::Trim(key);
    if (k.isEmpty())
        return {};
    const qsizetype a = c.indexOf(k, 0, Qt::CaseInsensitive);
    if (a < 0)
        return {};
    const QString r = vb::Trim(c.mid(a + k.size()));
    if (!r.startsWith('='))
        return {};
    QString v = r.mid(1);
    const qsizetype semi = v.indexOf(';');
    if (semi >= 0)
        v = v.left(semi);
    v = vb::Trim(v);
    if (v.size() >= 2 && v.startsWith('"') && v.endsWith('"'))
        v = v.mid(1, v.size() - 2);
    return vb::Trim(v);
}

QString DatabaseName()
{
    QString v = CommandLineValue(QStringLiteral("@dbname"));
    if (v.isEmpty())
        v = CommandLineValue(QStringLiteral("@DbName"));
    if (!v.isEmpty())
        return v;
    for (const char* name : {"WQE_DBNAME", "GDBNAME", "DBNAME"}) {
        const QString e = envTrimmed(name);
        if (!e.isEmpty())
            return e;
    }
    return QStringLiteral("DEFAULT");
}

QString SettingsFilePath(const QString& file)
{
    const QString f = vb::Trim(file);
    if (f.isEmpty())
        return {};
    if (!f.contains('/') && !f.contains('\\')) {
        const QString folder = env::programFolder();
        const QString found = sys::findInFolder(folder, f);
        return found.isEmpty() ? NormalizeFolder(folder) + f : found;
    }
    return sys::resolvePath(sys::toInternalSeparators(f));
}

QString ReadIniValue(const QString& file, const QString& section, const QString& key,
                     const QString& def)
{
    const QString p = SettingsFilePath(file);
    if (p.isEmpty())
        return def;
    int count = 0;
    const QString value = vb::GetPrivateProfileString(section, key, def, 1024, p, &count);
    if (count <= 0)
        return def;
    return value.left(count);
}

short SectionStyleNumber(const QString& file, const QString& section)
{
    if (vb::Trim(section).isEmpty())
        return -1;
    const QString v = vb::Trim(ReadIniValue(file, section, QStringLiteral("Styles"), QString()));
    if (v.isEmpty())
        return -1;
    const short n = conv::RoundToInteger(conv::Val(v));
    return (n >= 0 && n < 100) ? n : -1;
}

QString FirstStylesSection(const QString& file)
{
    const QString p = SettingsFilePath(file);
    if (p.isEmpty())
        return {};
    QString text;
    try {
        text = vb::ReadTextFileCp1252(p);
    } catch (const std::exception&) {
        return {};
    }
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = text.split(lineEnd);
    for (const QString& line : lines) {
        const QString l = vb::Trim(line);
        if (l.size() < 3)
            continue;
        if (l.startsWith('[') && l.endsWith(']')) {
            const QString n = l.mid(1, l.size() - 2);
            if (vb::UCase(n.right(6)) == QLatin1String("STYLES"))
                return n;
        }
    }
    return {};
}

QString FindStylesSection(const QString& file, const QString& user, const QString& db)
{
    const QString u = vb::UCase(vb::Trim(user));
    const QString d = vb::UCase(vb::Trim(db));
    const QString c = stationName();
    QStringList candidates;
    if (!u.isEmpty())
        candidates << u + "Styles";
    if (!u.isEmpty() && !c.isEmpty())
        candidates << c + '|' + u + "Styles";
    if (!u.isEmpty() && !d.isEmpty())
        candidates << u + '_' + d + "Styles";
    if (!u.isEmpty() && !d.isEmpty() && !c.isEmpty())
        candidates << c + '|' + u + '_' + d + "Styles";
    if (!d.isEmpty())
        candidates << d + '_' + d + "Styles";
    for (const QString& candidate : candidates)
        if (SectionStyleNumber(file, candidate) != -1)
            return candidate;
    return FirstStylesSection(file);
}

short SkinToStyle(short skin)
{
    switch (skin) {
    case 0:
        return 1;
    case 2:
        return 3;
    case 3:
        return 4;
    case 4:
        return 5;
    default:
        return 2;
    }
}

void GetSkinStyle(short& style, const QString& user, const QString& db)
{
    // Every step is tolerant: a step that fails gives nothing and the next one runs, so a
    // style is always chosen.
    const QString file = QString::fromLatin1(kSettingsFile);
    QString u;
    QString d;
    QString s;
    QString v;
    try {
        u = vb::UCase(vb::Trim(user));
        if (u.isEmpty())
            u = vb::UCase(WindowsUser());
    } catch (const std::exception&) {
    }
    try {
        d = vb::UCase(vb::Trim(db));
        if (d.isEmpty())
            d = vb::UCase(DatabaseName());
    } catch (const std::exception&) {
    }
    try {
        s = FindStylesSection(file, u, d);
    } catch (const std::exception&) {
    }
    try {
        if (!s.isEmpty())
            v = vb::Trim(ReadIniValue(file, s, QStringLiteral("Styles"), QString()));
    } catch (const std::exception&) {
    }
    try {
        if (v.isEmpty())
            v = maker::gIni().LeerValor(file, vb::UCase(maker::gSistema().UsuarioWindows()) + "Styles",
                                        QStringLiteral("Styles"), QStringLiteral("0"));
    } catch (const std::exception&) {
    }
    try {
        if (v.isEmpty())
            v = vb::Trim(ReadIniValue(file, "UtilNetBar_" + d, QStringLiteral("Estilo"), QString()));
    } catch (const std::exception&) {
    }
    if (v.isEmpty())
        v = QStringLiteral("4");
    short skin = 0;
    try {
        skin = conv::RoundToInteger(conv::Val(v));
    } catch (const std::exception&) {
        skin = 0;
    }
    style = SkinToStyle(skin);
}

QString LeerIniBarra(const QString& file, const QString& section, const QString& key,
                     const QString& def)
{
    try {
        return ReadIniValue(file, section, key, def);
    } catch (const std::exception&) {
        return def;
    }
}

QString CarpetaConBarra(const QString& path)
{
    return NormalizeFolder(path);
}

QString UsuarioBarra()
{
    try {
        return WindowsUser();
    } catch (const std::exception&) {
        return QStringLiteral("DEFAULT");
    }
}

QString BaseDeDatosBarra()
{
    return DatabaseName();
}

short EstiloDeContexto(const QString& user, const QString& db)
{
    short style = 2;
    GetSkinStyle(style, user, db);
    return style;
}

} // namespace controls::ModUtilNetBar
