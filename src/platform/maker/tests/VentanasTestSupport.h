#pragma once

#include <QDir>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

namespace makertest {

// Pictures of the windows, for a person to look at after the run.
inline QString carpetaCapturas()
{
    const QString carpeta = QStringLiteral(REPORTES_BINARY_DIR "/screenshots");
    QDir().mkpath(carpeta);
    return carpeta;
}

inline void capturar(QWidget& ventana, const QString& nombre)
{
    const QString ruta = carpetaCapturas() + QLatin1Char('/') + nombre;
    EXPECT_TRUE(ventana.grab().save(ruta)) << ruta.toStdString();
}

} // namespace makertest
