#include "platform/maker/CampoBinario.h"
#include "platform/vb/VbError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct CampoConSetter {
    QVariant guardado;
    void setValue(const QVariant& v) { guardado = v; }
};

} // namespace

TEST(CampoBinario, LoadsTheWholeFileIntoTheField)
{
    QTemporaryDir dir;
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    png.append(QByteArray(70000, '\0'));
    png.append("fin");
    {
        QFile f(dir.path() + "/QR_0001.png");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(png);
    }
    CampoConSetter campo;
    maker::gCampoBinario().CargarArchivo(campo, dir.path() + "\\qr_0001.PNG");
    EXPECT_EQ(campo.guardado.toByteArray(), png);

    QVariant asignable;
    maker::gCampoBinario().CargarArchivo(asignable, dir.path() + "/QR_0001.png");
    EXPECT_EQ(asignable.toByteArray(), png);
}

TEST(CampoBinario, AMissingFileIsError53AndTheFieldIsLeftAlone)
{
    QTemporaryDir dir;
    CampoConSetter campo{QVariant(1)};
    try {
        maker::gCampoBinario().CargarArchivo(campo, dir.path() + "/falta.png");
        FAIL();
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.Number, 53);
    }
    EXPECT_EQ(campo.guardado, QVariant(1));
    EXPECT_THROW(maker::CampoBinario::LeerArchivo(dir.path()), vb::VbError);
}
