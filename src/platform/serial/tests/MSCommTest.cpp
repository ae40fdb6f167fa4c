#include "platform/serial/MSComm.h"
#include "support/servers/PseudoTerminal.h"

#include "platform/vb/IniFile.h"
#include "platform/vb/VbError.h"
#include "support/VbErrorNumber.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

using testsupport::vbErrorNumber;

namespace {

QString carpetaPrograma() { return qEnvironmentVariable("REPORTES_HOME"); }

class MSCommTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pty.ok());
        serial::QuitarDispositivosAsignados();
        QFile::remove(QDir(carpetaPrograma()).filePath(QStringLiteral("PuertosSerie.ini")));
        serial::AsignarDispositivo(3, pty.path());
    }
    void TearDown() override { serial::QuitarDispositivosAsignados(); }

    testservers::PseudoTerminal pty;
};

TEST_F(MSCommTest, WritesBytesAndTextExactlyAsTheyAreGiven)
{
    serial::MSComm com;
    com.CommPort(3);
    com.PortOpen(true);
    ASSERT_TRUE(com.PortOpen());
    EXPECT_EQ(com.DevicePath(), pty.path());
    const QByteArray modo("\x1b!\x20\r\x1b" "a\x01", 7);
    com.Output(modo);
    com.Output(QStringLiteral("Ñandú 1,50 €\n"));
    com.Output(QVariant(QByteArray("\x1dV\x00", 3)));
    com.PortOpen(false);
    EXPECT_FALSE(com.PortOpen());

    // No line-end translation, no filtering: what the program wrote is what the printer gets.
    QByteArray esperado = modo;
    esperado += QByteArray("\xd1" "and\xfa" " 1,50 \x80\n");
    esperado += QByteArray("\x1dV\x00", 3);
    EXPECT_EQ(pty.readAll(), esperado);
}

TEST_F(MSCommTest, OpensWithTheLineSettingsAndHandshakingAsked)
{
    // A pseudo-terminal keeps eight data bits and no parity whatever it is told, so the cases
    // vary what it does keep.
    struct Caso {
        const char* settings;
        int handshaking;
        speed_t baud;
        bool twoStop, rtscts, xonxoff;
    };
    const Caso casos[] = {
        {"9600,n,8,1", serial::comNone, B9600, false, false, false},
        {"19200,N,8,2", serial::comRTS, B19200, true, true, false},
        {" 4800 , n , 8 , 1 ", serial::comXOnXoff, B4800, false, false, true},
        {"9600,n,8,1", serial::comRTSXOnXOff, B9600, false, true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.settings);
        serial::MSComm com;
        com.CommPort(3);
        com.Settings(QString::fromLatin1(c.settings));
        com.Handshaking(c.handshaking);
        com.PortOpen(true);
        const termios t = pty.settings();
        EXPECT_EQ(cfgetospeed(&t), c.baud);
        EXPECT_EQ(t.c_cflag & CSIZE, tcflag_t(CS8));
        EXPECT_EQ((t.c_cflag & CSTOPB) != 0, c.twoStop);
        EXPECT_EQ((t.c_cflag & CRTSCTS) != 0, c.rtscts);
        EXPECT_EQ((t.c_iflag & IXON) != 0, c.xonxoff);
        EXPECT_EQ((t.c_iflag & IXOFF) != 0, c.xonxoff);
        EXPECT_EQ(t.c_oflag & OPOST, tcflag_t(0));
        com.PortOpen(false);
    }
}

TEST_F(MSCommTest, SettingsTheDeviceRefusesLeaveThePortClosed)
{
    serial::MSComm com;
    com.CommPort(3);
    com.Settings(QStringLiteral("19200,e,7,2"));
    EXPECT_EQ(vbErrorNumber([&] { com.PortOpen(true); }), serial::kNoSeFijoEstado);
    EXPECT_FALSE(com.PortOpen());

    com.Settings(QStringLiteral("9600,n,8,1"));
    com.PortOpen(true);
    EXPECT_TRUE(com.PortOpen());
}

TEST_F(MSCommTest, RefusesWhatTheControlRefuses)
{
    serial::MSComm com;
    for (const char* malo : {"9600,n,8", "9600,x,8,1", "0,n,8,1", "9600,n,9,1", "9600,n,4,1", "9600,n,8,3", "abc,n,8,1", ""}) {
        SCOPED_TRACE(malo);
        EXPECT_EQ(vbErrorNumber([&] { com.Settings(QString::fromLatin1(malo)); }), serial::kValorPropiedadInvalido);
    }
    EXPECT_EQ(com.Settings(), QStringLiteral("9600,n,8,1"));
    EXPECT_EQ(vbErrorNumber([&] { com.Handshaking(4); }), serial::kValorPropiedadInvalido);
    EXPECT_EQ(vbErrorNumber([&] { com.CommPort(0); }), serial::kPuertoInvalido);
    EXPECT_EQ(vbErrorNumber([&] { com.CommPort(256); }), serial::kPuertoInvalido);
    EXPECT_EQ(vbErrorNumber([&] { com.Output(QStringLiteral("x")); }), serial::kPuertoCerrado);
    EXPECT_EQ(vbErrorNumber([&] { com.PortOpen(false); }), 0);

    com.CommPort(3);
    com.PortOpen(true);
    EXPECT_EQ(vbErrorNumber([&] { com.PortOpen(true); }), serial::kPuertoYaAbierto);
    EXPECT_EQ(vbErrorNumber([&] { com.CommPort(4); }), serial::kOperacionConPuertoAbierto);
    EXPECT_EQ(com.CommPort(), 3);
}

TEST_F(MSCommTest, PortNumbersFindTheirDeviceInTheProgramFoldersFileOrByDefault)
{
    serial::QuitarDispositivosAsignados();
    const QString ini = QDir(carpetaPrograma()).filePath(QStringLiteral("PuertosSerie.ini"));
    const QString archivoComun = QDir(carpetaPrograma()).filePath(QStringLiteral("no-es-un-puerto.txt"));
    {
        QFile f(archivoComun);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    vb::IniFile(ini).Write(QStringLiteral("Puertos"), QStringLiteral("COM7"), pty.path());
    vb::IniFile(ini).Write(QStringLiteral("PUERTOS"), QStringLiteral("com8"), archivoComun);
    vb::IniFile(ini).Write(QStringLiteral("Puertos"), QStringLiteral("COM9"), QStringLiteral("dev/ttyS0"));

    EXPECT_EQ(serial::DispositivoPuerto(7), pty.path());
    EXPECT_EQ(serial::DispositivoConfigurado(1), QStringLiteral("/dev/ttyS0"));
    EXPECT_EQ(serial::DispositivoConfigurado(12), QStringLiteral("/dev/ttyS11"));
    // Only character devices: a plain file or a relative name is never written to.
    EXPECT_EQ(serial::DispositivoPuerto(8), QString());
    EXPECT_EQ(serial::DispositivoPuerto(9), QString());
    EXPECT_EQ(serial::DispositivoPuerto(0), QString());

    serial::MSComm com;
    com.CommPort(7);
    com.PortOpen(true);
    com.Output(QStringLiteral("ok\n"));
    com.PortOpen(false);
    EXPECT_EQ(pty.readAll(), QByteArray("ok\n"));

    com.CommPort(8);
    EXPECT_EQ(vbErrorNumber([&] { com.PortOpen(true); }), serial::kPuertoInvalido);
    EXPECT_FALSE(com.PortOpen());

    // A process-wide assignment comes before the file.
    serial::AsignarDispositivo(8, pty.path());
    EXPECT_EQ(serial::DispositivoPuerto(8), pty.path());
    serial::AsignarDispositivo(8, QString());
    EXPECT_EQ(serial::DispositivoConfigurado(8), archivoComun);
}

TEST_F(MSCommTest, ADeviceThatIsNoTerminalCannotBeOpened)
{
    serial::AsignarDispositivo(5, QStringLiteral("/dev/null"));
    serial::MSComm com;
    com.CommPort(5);
    EXPECT_EQ(vbErrorNumber([&] { com.PortOpen(true); }), serial::kHardwareNoDisponible);
    EXPECT_FALSE(com.PortOpen());
}

} // namespace
