// INI files read and written with the rules of the private-profile functions.
#include "FuzzSupport.h"

#include "platform/vb/IniFile.h"
#include "platform/vb/VbError.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = fuzzsupport::fileWith(QStringLiteral("fuzz.ini"), fuzzsupport::bytes(data, size));
    try {
        const vb::IniFile ini(path);
        const QStringList sections = ini.Sections();
        for (const QString& s : sections.mid(0, 4)) {
            for (const QString& k : ini.Keys(s).mid(0, 4)) {
                ini.Read(s, k, QStringLiteral("x"), 16);
                ini.ReadInt(s, k, 7);
            }
        }
        // A value written reads back as written, whatever the rest of the file holds.
        vb::WritePrivateProfileString(QStringLiteral("FUZZ"), QStringLiteral("Clave"), QStringLiteral("valor 1"), path);
        const QString leido = vb::GetPrivateProfileString(QStringLiteral("fuzz"), QStringLiteral("CLAVE"), QString(), 255, path);
        if (leido != QLatin1String("valor 1"))
            fuzzsupport::fail("a value written does not read back:", leido);
        if (!sections.isEmpty())
            vb::DeletePrivateProfileSection(sections.first(), path);
    } catch (const vb::VbError&) {
    }
    return 0;
}
