#include "data/DataHooks.h"
#include "data/ErrorLog.h"
#include "platform/sys/FakeServices.h"
#include "platform/sys/Folders.h"
#include "platform/ui/UiTesting.h"
#include "support/files/Files.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace data;

namespace {

class ErrorLogTest : public ::testing::Test {
protected:
    sys::FakeServices fake;
    sys::ScopedServices scoped{fake};
    ui::ScriptedResponder responder;
    QTemporaryDir dir;
};

TEST_F(ErrorLogTest, ErrorZeroShowsAndWritesNothing)
{
    const QString log = dir.filePath("err.log");
    EXPECT_EQ(TratamientoErroresEn(log, vb::VbError(0, "nada")), 0);
    EXPECT_EQ(responder.count(), 0);
    EXPECT_FALSE(QFileInfo::exists(log));
}

TEST_F(ErrorLogTest, BoxTitleAndLogLine)
{
    const QString log = dir.filePath("err.log");
    responder.answer(ui::vbRetry).answer(ui::vbOK);
    EXPECT_EQ(TratamientoErroresEn(log, vb::VbError(3704, " Objeto cerrado ", "ADODB.Recordset"), 18,
                                   "CierraRecordset"),
              ui::vbRetry);
    const ui::RecordedBox& box = responder.boxes().at(0);
    EXPECT_EQ(box.text, QString("Ha ocurrido el Siguiente Error (3704) Objeto cerrado"));
    EXPECT_EQ(box.title, QString("ADODB.Recordset - CierraRecordset Aviso al operador!!! - 5 "));
    EXPECT_EQ(box.buttons, ui::vbAbortRetryIgnore);
    EXPECT_EQ(box.icon, ui::vbCritical);

    // OK only, no routine: the line ends with the empty answer name.
    EXPECT_EQ(TratamientoErroresEn(log, vb::VbError(5, "Otro", "X"), ui::vbOKOnly), ui::vbOK);
    EXPECT_EQ(responder.boxes().at(1).title, QString("X Aviso al operador!!! - 5 "));

    EXPECT_EQ(testsupport::ReadBytes(log),
              QByteArray("03-05-2024 09:07:02 Rutina: - CierraRecordset Mensaje Ha ocurrido el Siguiente "
                         "Error (3704) Objeto cerrado Respondi\xF3 : Reintentar\r\n"
                         "03-05-2024 09:07:02 Rutina:  Mensaje Ha ocurrido el Siguiente Error (5) Otro "
                         "Respondi\xF3 : \r\n"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(log).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(ErrorLogTest, DefaultLogIsProgramFolders)
{
    EXPECT_EQ(RutaLogErrores(""), sys::programFolder() + "/QXERR.LOG");
    EXPECT_EQ(RutaLogErrores("/x/y.log"), QString("/x/y.log"));
}

TEST_F(ErrorLogTest, PasswordsNeverShownNorLogged)
{
    const QString log = dir.filePath("err.log");
    responder.answer(ui::vbAbort);
    TratamientoErroresEn(log, vb::VbError(-2147217843, "Login failed for Provider=SQLOLEDB;Server=s;"
                                                       "Pwd=secreto1;UId=u;Password=secreto2"),
                         18, "OpenServerADODB");
    EXPECT_FALSE(responder.last().text.contains("secreto"));
    EXPECT_TRUE(responder.last().text.contains("Pwd=***;"));
    EXPECT_FALSE(testsupport::ReadBytes(log).contains("secreto"));
}

TEST_F(ErrorLogTest, UnwritableLogStillAnswers)
{
    responder.answer(ui::vbIgnore);
    EXPECT_EQ(TratamientoErroresEn(dir.filePath("missing/folder/err.log"), vb::VbError(9, "x")),
              ui::vbIgnore);
}

TEST(OcultarClaves, MasksPasswordKeys)
{
    EXPECT_EQ(OcultarClaves("DSN=db; UID=u; PWD=abc"), QString("DSN=db; UID=u; PWD=***"));
    EXPECT_EQ(OcultarClaves("Jet OLEDB:Database Password=x;Data Source=y"),
              QString("Jet OLEDB:Database Password=***;Data Source=y"));
    EXPECT_EQ(OcultarClaves("@Password=zz; @dbname=a"), QString("@Password=***; @dbname=a"));
}

} // namespace
