#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <memory>

class QSerialPort;

namespace serial {

// The serial control's error numbers.
enum MSCommError : long {
    kValorPropiedadInvalido = 380,   // "Valor de propiedad no válido"
    kOperacionConPuertoAbierto = 8000,
    kPuertoInvalido = 8002,          // no device for the port number on this machine
    kPuertoYaAbierto = 8005,
    kHardwareNoDisponible = 8010,    // the device is in use or cannot be opened
    kNoSeFijoEstado = 8015,          // the line settings were refused
    kPuertoCerrado = 8018,           // output on a port that is not open
    kErrorEscritura = 57,            // the bytes did not reach the device in time
};

// Handshaking.
constexpr int comNone = 0;
constexpr int comXOnXoff = 1;
constexpr int comRTS = 2;
constexpr int comRTSXOnXOff = 3;

// The serial port control (MSComm) as the ticket printers use it: a port number, the line
// settings "baud,parity,data,stop" ("9600,n,8,1"), the handshaking, opening and closing, and
// output of bytes or of text (written in Windows-1252, the code page the printers were set up
// for). Port numbers are those of the Windows names "COMn"; `DispositivoPuerto` says which
// device each one is on this machine.
//
// Output waits until the bytes are handed to the device's driver, and closing waits for what
// is still on its way, so a ticket is never cut short by the close that ends it.
class MSComm {
public:
    MSComm();
    ~MSComm();
    MSComm(const MSComm&) = delete;
    MSComm& operator=(const MSComm&) = delete;

    // 1 to 255; error 8002 otherwise, 8000 while the port is open.
    int CommPort() const { return port_; }
    void CommPort(int port);

    // "9600,n,8,1": baud rate, parity (n none, e even, o odd, m mark, s space), data bits (5 to
    // 8), stop bits (1, 1.5 or 2). Error 380 for anything else. Taken at once when the port is
    // open (error 8015 when the device refuses it).
    QString Settings() const { return settings_; }
    void Settings(const QString& settings);

    // comNone, comXOnXoff, comRTS or comRTSXOnXOff; error 380 otherwise.
    int Handshaking() const { return handshaking_; }
    void Handshaking(int mode);

    // Opening: error 8005 when already open, 8002 when the port number names no serial device
    // here, 8010 when the device cannot be opened, 8015 when it refuses the settings. Closing a
    // closed port does nothing.
    bool PortOpen() const;
    void PortOpen(bool open);

    // Writes the bytes, or the text in Windows-1252 (a character the code page lacks becomes
    // "?"); a QVariant holding a byte array is written as bytes, anything else as its text.
    // Error 8018 when the port is not open, 57 when the device takes nothing for the time of
    // `OutputTimeout`.
    void Output(const QByteArray& bytes);
    void Output(const QString& text);
    void Output(const QVariant& value);

    // Milliseconds a write may wait for the device (10000 by default).
    int OutputTimeout() const { return timeoutMs_; }
    void OutputTimeout(int ms) { timeoutMs_ = ms > 0 ? ms : 1; }

    // The device of the current port number, and of the open port.
    QString DevicePath() const;

private:
    void applySettings();

    int port_ = 1;
    QString settings_ = QStringLiteral("9600,n,8,1");
    int handshaking_ = comNone;
    int timeoutMs_ = 10000;
    QString dispositivo_;
    std::unique_ptr<QSerialPort> serial_;
};

// Where the port "COMn" is on this machine: the device set with AsignarDispositivo, else the
// value of the key "COMn" in the section [Puertos] of "PuertosSerie.ini" in the program folder
// (for example COM3=/dev/ttyUSB0), else /dev/ttyS<n-1> (COM1 is /dev/ttyS0). The device is only
// taken when it is an absolute path to a character device (a terminal or serial adapter); an
// empty text otherwise, which MSComm reports as an invalid port number.
QString DispositivoPuerto(int port);
// The device that the INI file or the default would name, without the check.
QString DispositivoConfigurado(int port);
// Sets (or, with an empty device, removes) the device of a port number for this process.
void AsignarDispositivo(int port, const QString& device);
void QuitarDispositivosAsignados();

} // namespace serial
