#include "platform/maker/Funciones.h"
#include "platform/sys/Folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

using maker::gFunciones;

namespace {

int modeOf(const QString& path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return st.st_mode & 0777;
}

const QString kArchivo = QStringLiteral("/clave-estacion.key");

} // namespace

TEST(CodificarClave, RoundTripsAndMeetsTheSavedConnectionsFileRules)
{
    const QString claves[] = {"secreto", "Contraseña con blancos ", " x", "a,b;c\"d'e", "ñ€😀",
                              QString(300, 'z')};
    for (const QString& clave : claves) {
        const QString guardada = gFunciones().CodificarClave(clave);
        EXPECT_NE(guardada, clave);
        EXPECT_FALSE(guardada.contains(',')) << guardada.toStdString();
        EXPECT_FALSE(guardada.contains('\n') || guardada.contains('\r'));
        EXPECT_FALSE(guardada.startsWith('"') || guardada.startsWith(' ') || guardada.endsWith(' '));
        if (clave.trimmed().size() >= 6) {
            EXPECT_FALSE(guardada.contains(clave.trimmed()));
        }
        EXPECT_EQ(gFunciones().DecodificarClave(guardada), clave);
    }
    // A fresh random nonce each time: equal passwords do not show as equal texts.
    EXPECT_NE(gFunciones().CodificarClave("igual"), gFunciones().CodificarClave("igual"));
    EXPECT_EQ(gFunciones().CodificarClave(""), "");
    EXPECT_EQ(gFunciones().DecodificarClave(""), "");
}

TEST(CodificarClave, KeyIsKeptInTheUsersSettingsFolderForTheUserOnly)
{
    gFunciones().CodificarClave("x");
    const QString key = sys::userConfigFolder() + kArchivo;
    ASSERT_TRUE(QFileInfo::exists(key));
    EXPECT_EQ(QFileInfo(key).size(), 32);
    EXPECT_EQ(modeOf(key), 0600);
    EXPECT_EQ(modeOf(sys::userConfigFolder()), 0700);
}

TEST(DecodificarClave, OldClearTextIsTakenAsItStands)
{
    for (const char* vieja : {"secreto", "sa", "1234", "clave con blancos", "QUJD"})
        EXPECT_EQ(gFunciones().DecodificarClave(vieja), vieja);
}

TEST(DecodificarClave, AStoredFormThatDoesNotAuthenticateGivesNothing)
{
    QString guardada = gFunciones().CodificarClave("secreto");
    QByteArray box = QByteArray::fromBase64(guardada.toLatin1());
    box[box.size() - 1] = char(box.at(box.size() - 1) ^ 1);
    EXPECT_EQ(gFunciones().DecodificarClave(QString::fromLatin1(box.toBase64())), "");
}

TEST(DecodificarClave, AnotherUsersKeyCannotOpenIt)
{
    const QString guardada = gFunciones().CodificarClave("secreto");
    QTemporaryDir otro;
    const QByteArray previo = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", otro.path().toUtf8());
    const QString leida = gFunciones().DecodificarClave(guardada);
    const bool nuevaClave = QFileInfo::exists(otro.path() + "/reportes" + kArchivo);
    qputenv("XDG_CONFIG_HOME", previo);
    EXPECT_EQ(leida, "");
    EXPECT_TRUE(nuevaClave);
    EXPECT_EQ(gFunciones().DecodificarClave(guardada), "secreto");
}

TEST(CodificarClave, ADamagedKeyFileIsAnErrorNotANewKey)
{
    QTemporaryDir otro;
    ASSERT_TRUE(QDir(otro.path()).mkpath("reportes"));
    {
        QFile f(otro.path() + "/reportes" + kArchivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("corta");
    }
    const QByteArray previo = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", otro.path().toUtf8());
    long numero = 0;
    QString texto;
    try {
        gFunciones().CodificarClave("secreto");
    } catch (const vb::VbError& e) {
        numero = e.Number;
        texto = e.Description;
    }
    qputenv("XDG_CONFIG_HOME", previo);
    EXPECT_EQ(numero, 75);
    EXPECT_FALSE(texto.contains("secreto"));
}
