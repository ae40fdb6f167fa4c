#include "documents/printing/Comanderas.h"

#include "documents/printing/Comun.h"

#include "platform/maker/Funciones.h"
#include "platform/sys/Folders.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace printing {

RegistroComandera gComandera;

namespace {

struct CampoFijo {
    QString RegistroComandera::*campo;
    int largo;
};

// The fields in file order; their lengths add up to the record's 910 bytes.
constexpr CampoFijo kCampos[] = {
    {&RegistroComandera::ClaveEstacion, 254},   {&RegistroComandera::NombreComandera, 150},
    {&RegistroComandera::PuertoSerie, 5},       {&RegistroComandera::Reservado1, 2},
    {&RegistroComandera::ImprimeTitulo, 1},     {&RegistroComandera::TextoTitulo, 150},
    {&RegistroComandera::ImprimeDireccion, 1},  {&RegistroComandera::TextoDireccion, 150},
    {&RegistroComandera::ImprimeTipoNumero, 1}, {&RegistroComandera::ImprimeCliente, 1},
    {&RegistroComandera::ImprimePie, 1},        {&RegistroComandera::TextoPie, 150},
    {&RegistroComandera::Reservado2, 1},        {&RegistroComandera::Reservado3, 20},
    {&RegistroComandera::Reservado4, 20},       {&RegistroComandera::PrecioAparte, 1},
    {&RegistroComandera::Reservado5, 2},
};

constexpr int sumaLargos()
{
    int s = 0;
    for (const CampoFijo& c : kCampos)
        s += c.largo;
    return s;
}
static_assert(sumaLargos() == RegistroComandera::kLargo);

const QString kNombreArchivo = QStringLiteral("Comanderas.cfg");

} // namespace

RegistroComandera RegistroComandera::DesdeBytes(const QByteArray& bytes)
{
    QByteArray r = bytes.left(kLargo);
    if (r.size() < kLargo)
        r.append(QByteArray(kLargo - r.size(), '\0'));
    RegistroComandera reg;
    int desde = 0;
    for (const CampoFijo& c : kCampos) {
        reg.*(c.campo) = vb::FixedField(r, desde, c.largo);
        desde += c.largo;
    }
    return reg;
}

QByteArray RegistroComandera::ABytes() const
{
    QByteArray r;
    r.reserve(kLargo);
    int desde = 0;
    for (const CampoFijo& c : kCampos) {
        vb::SetFixedField(r, desde, c.largo, this->*(c.campo));
        desde += c.largo;
    }
    return r;
}

RegistroComandera RegistroComandera::Nuevo() { return DesdeBytes(QByteArray(kLargo, ' ')); }

QString RutaComanderas()
{
    const QString lectura = sys::readPath(kNombreArchivo);
    if (QFileInfo::exists(lectura))
        return lectura;
    return sys::outputPath(kNombreArchivo);
}

void BuscarComandera(bool& Encontrada, const QString& NombreBuscado)
{
    maker::Funciones& f = maker::gFunciones();
    try {
        vb::RecordFile archivo(RutaComanderas(), RegistroComandera::kLargo, vb::RecordFile::Access::ReadWrite);
        const qint64 cantidad = archivo.RecordCount();
        for (qint64 n = 1; n <= cantidad; ++n) {
            try {
                gComandera = RegistroComandera::DesdeBytes(archivo.Get(n));
            } catch (const vb::VbError&) {
                continue;
            }
            const QString clave = ClaveEstacionNueva().trimmed();
            if (!Igual(clave, f.TextoCampoFijo(gComandera.ClaveEstacion)))
                continue;
            const QString nombre = f.TextoCampoFijo(gComandera.NombreComandera);
            if (nombre.isEmpty())
                continue;
            if (NombreBuscado.isEmpty() || Igual(nombre, NombreBuscado)) {
                Encontrada = true;
                break;
            }
        }
    } catch (const vb::VbError&) {
        // A file that cannot be opened or read finds nothing; the caller tells the operator.
    }
}

ArchivoComanderas LeerComanderas(const QString& ruta)
{
    QFile archivo(ruta);
    if (!archivo.exists())
        vb::Raise(vb::err::FileNotFound, QStringLiteral("Comanderas"));
    if (!archivo.open(QIODevice::ReadOnly))
        vb::Raise(vb::err::PathFileAccess, QStringLiteral("Comanderas"));
    const QByteArray bytes = archivo.readAll();
    if (archivo.error() != QFileDevice::NoError)
        vb::Raise(vb::err::PathFileAccess, QStringLiteral("Comanderas"));
    ArchivoComanderas a;
    const qsizetype completos = bytes.size() / RegistroComandera::kLargo;
    a.registros.reserve(size_t(completos));
    for (qsizetype i = 0; i < completos; ++i)
        a.registros.push_back(
            RegistroComandera::DesdeBytes(bytes.mid(i * RegistroComandera::kLargo, RegistroComandera::kLargo)));
    a.resto = bytes.mid(completos * RegistroComandera::kLargo);
    return a;
}

void GrabarComanderas(const QString& ruta, const ArchivoComanderas& archivo)
{
    if (!QFileInfo(QFileInfo(ruta).absolutePath()).isDir())
        vb::Raise(vb::err::PathNotFound, QStringLiteral("Comanderas"));
    QByteArray bytes;
    bytes.reserve(qsizetype(archivo.registros.size()) * RegistroComandera::kLargo + archivo.resto.size());
    for (const RegistroComandera& r : archivo.registros)
        bytes += r.ABytes();
    bytes += archivo.resto;
    QSaveFile salida(ruta);
    if (!salida.open(QIODevice::WriteOnly) || salida.write(bytes) != bytes.size() || !salida.commit())
        vb::Raise(vb::err::PathFileAccess, QStringLiteral("Comanderas"));
}

} // namespace printing
