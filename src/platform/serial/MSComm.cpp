#include "platform/serial/MSComm.h"

#include "platform/sys/Folders.h"
#include "platform/vb/Cp1252.h"
#include "platform/vb/IniFile.h"
#include "platform/vb/VbError.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QSerialPort>
#include <QStringList>

#include <sys/stat.h>
#include <termios.h>

namespace serial {

namespace {

const QString kOrigen = QStringLiteral("MSComm");

[[noreturn]] void fallar(long numero, const QString& texto)
{
    throw vb::VbError(numero, texto, kOrigen);
}

QHash<int, QString>& asignados()
{
    static QHash<int, QString> mapa;
    return mapa;
}

struct Linea {
    int baudios = 9600;
    QSerialPort::Parity paridad = QSerialPort::NoParity;
    QSerialPort::DataBits datos = QSerialPort::Data8;
    QSerialPort::StopBits parada = QSerialPort::OneStop;
};

// Reads "9600,n,8,1"; false when any part is not one the control accepts.
bool leerLinea(const QString& texto, Linea& linea)
{
    const QStringList partes = texto.split(QLatin1Char(','));
    if (partes.size() != 4)
        return false;
    bool ok = false;
    const int baudios = partes[0].trimmed().toInt(&ok);
    if (!ok || baudios <= 0)
        return false;
    const QString p = partes[1].trimmed().toLower();
    if (p == QLatin1String("n"))
        linea.paridad = QSerialPort::NoParity;
    else if (p == QLatin1String("e"))
        linea.paridad = QSerialPort::EvenParity;
    else if (p == QLatin1String("o"))
        linea.paridad = QSerialPort::OddParity;
    else if (p == QLatin1String("m"))
        linea.paridad = QSerialPort::MarkParity;
    else if (p == QLatin1String("s"))
        linea.paridad = QSerialPort::SpaceParity;
    else
        return false;
    const int datos = partes[2].trimmed().toInt(&ok);
    if (!ok || datos < 5 || datos > 8)
        return false;
    linea.datos = QSerialPort::DataBits(datos);
    const QString s = partes[3].trimmed();
    if (s == QLatin1String("1"))
        linea.parada = QSerialPort::OneStop;
    else if (s == QLatin1String("1.5") || s == QLatin1String("1,5"))
        linea.parada = QSerialPort::OneAndHalfStop;
    else if (s == QLatin1String("2"))
        linea.parada = QSerialPort::TwoStop;
    else
        return false;
    linea.baudios = baudios;
    return true;
}

bool esDispositivoDeCaracteres(const QString& ruta)
{
    if (ruta.isEmpty() || !QDir::isAbsolutePath(ruta))
        return false;
    struct stat st {};
    if (::stat(QFile::encodeName(ruta).constData(), &st) != 0)
        return false;
    return S_ISCHR(st.st_mode);
}

} // namespace

QString DispositivoConfigurado(int port)
{
    const auto it = asignados().constFind(port);
    if (it != asignados().constEnd())
        return it.value();
    const QString ini = sys::readPath(QStringLiteral("PuertosSerie.ini"));
    const QString clave = QStringLiteral("COM%1").arg(port);
    if (QFileInfo(ini).isFile()) {
        const QString valor = vb::IniFile(ini).Read(QStringLiteral("Puertos"), clave).trimmed();
        if (!valor.isEmpty())
            return valor;
    }
    return QStringLiteral("/dev/ttyS%1").arg(port - 1);
}

QString DispositivoPuerto(int port)
{
    if (port < 1 || port > 255)
        return {};
    const QString ruta = DispositivoConfigurado(port);
    return esDispositivoDeCaracteres(ruta) ? ruta : QString();
}

void AsignarDispositivo(int port, const QString& device)
{
    if (device.trimmed().isEmpty())
        asignados().remove(port);
    else
        asignados().insert(port, device.trimmed());
}

void QuitarDispositivosAsignados() { asignados().clear(); }

MSComm::MSComm() = default;

MSComm::~MSComm()
{
    try {
        PortOpen(false);
    } catch (const vb::VbError&) {
        // What could not be written is lost with the control.
    }
}

void MSComm::CommPort(int port)
{
    if (PortOpen())
        fallar(kOperacionConPuertoAbierto, QStringLiteral("Operación no válida con el puerto abierto"));
    if (port < 1 || port > 255)
        fallar(kPuertoInvalido, QStringLiteral("Número de puerto no válido"));
    port_ = port;
}

void MSComm::Settings(const QString& settings)
{
    Linea linea;
    if (!leerLinea(settings, linea))
        fallar(kValorPropiedadInvalido, QStringLiteral("Valor de propiedad no válido"));
    settings_ = settings.trimmed();
    if (PortOpen())
        applySettings();
}

void MSComm::Handshaking(int mode)
{
    if (mode < comNone || mode > comRTSXOnXOff)
        fallar(kValorPropiedadInvalido, QStringLiteral("Valor de propiedad no válido"));
    handshaking_ = mode;
    if (PortOpen())
        applySettings();
}

bool MSComm::PortOpen() const { return serial_ && serial_->isOpen(); }

QString MSComm::DevicePath() const
{
    if (PortOpen())
        return dispositivo_;
    return DispositivoPuerto(port_);
}

void MSComm::applySettings()
{
    Linea linea;
    leerLinea(settings_, linea);
    QSerialPort& s = *serial_;
    bool ok = s.setBaudRate(linea.baudios) && s.setParity(linea.paridad) && s.setDataBits(linea.datos)
              && s.setStopBits(linea.parada);
    if (ok) {
        switch (handshaking_) {
        case comXOnXoff:
            ok = s.setFlowControl(QSerialPort::SoftwareControl);
            break;
        case comRTS:
        case comRTSXOnXOff:
            ok = s.setFlowControl(QSerialPort::HardwareControl);
            break;
        default:
            ok = s.setFlowControl(QSerialPort::NoFlowControl);
            break;
        }
    }
    if (ok && handshaking_ == comRTSXOnXOff) {
        // Qt offers one kind of flow control at a time; the terminal takes both.
        termios tio {};
        const int fd = int(s.handle());
        ok = ::tcgetattr(fd, &tio) == 0;
        if (ok) {
            tio.c_iflag |= IXON | IXOFF;
            ok = ::tcsetattr(fd, TCSANOW, &tio) == 0;
        }
    }
    if (!ok)
        fallar(kNoSeFijoEstado, QStringLiteral("No se pudo establecer el estado de comunicaciones (%1, %2)")
                                    .arg(dispositivo_, settings_));
}

void MSComm::PortOpen(bool open)
{
    if (!open) {
        if (!PortOpen())
            return;
        QSerialPort& s = *serial_;
        QElapsedTimer reloj;
        reloj.start();
        bool completo = true;
        while (s.bytesToWrite() > 0) {
            const qint64 resto = timeoutMs_ - reloj.elapsed();
            if (resto <= 0 || !s.waitForBytesWritten(int(resto))) {
                completo = s.bytesToWrite() == 0;
                break;
            }
        }
        s.close();
        serial_.reset();
        if (!completo)
            fallar(kErrorEscritura, QStringLiteral("Error de E/S en el dispositivo COM%1").arg(port_));
        return;
    }
    if (PortOpen())
        fallar(kPuertoYaAbierto, QStringLiteral("El puerto ya está abierto"));
    const QString dispositivo = DispositivoPuerto(port_);
    if (dispositivo.isEmpty())
        fallar(kPuertoInvalido, QStringLiteral("Número de puerto no válido (COM%1: %2)")
                                    .arg(port_)
                                    .arg(DispositivoConfigurado(port_)));
    auto s = std::make_unique<QSerialPort>();
    s->setPortName(dispositivo);
    if (!s->open(QIODevice::ReadWrite))
        fallar(kHardwareNoDisponible, QStringLiteral("El hardware no está disponible (COM%1: %2: %3)")
                                          .arg(port_)
                                          .arg(dispositivo, s->errorString()));
    serial_ = std::move(s);
    dispositivo_ = dispositivo;
    try {
        applySettings();
    } catch (...) {
        serial_->close();
        serial_.reset();
        throw;
    }
}

void MSComm::Output(const QByteArray& bytes)
{
    if (!PortOpen())
        fallar(kPuertoCerrado, QStringLiteral("Operación válida sólo cuando el puerto está abierto"));
    QSerialPort& s = *serial_;
    if (s.write(bytes) != bytes.size())
        fallar(kErrorEscritura, QStringLiteral("Error de E/S en el dispositivo COM%1: %2").arg(port_).arg(s.errorString()));
    QElapsedTimer reloj;
    reloj.start();
    while (s.bytesToWrite() > 0) {
        const qint64 resto = timeoutMs_ - reloj.elapsed();
        if (resto <= 0 || (!s.waitForBytesWritten(int(resto)) && s.bytesToWrite() > 0))
            fallar(kErrorEscritura, QStringLiteral("Error de E/S en el dispositivo COM%1: el dispositivo no recibe datos")
                                        .arg(port_));
    }
}

void MSComm::Output(const QString& text) { Output(vb::EncodeCp1252(text)); }

void MSComm::Output(const QVariant& value)
{
    if (value.typeId() == QMetaType::QByteArray)
        Output(value.toByteArray());
    else
        Output(value.toString());
}

} // namespace serial
