#include "platform/mail/MailMessage.h"

#include "platform/vb/VbError.h"
#include "support/Printers.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace {

TEST(MailAddress, AcceptsPlainAddressesAndRefusesWhatCouldBreakAHeader)
{
    const struct {
        const char* address;
        bool valid;
    } cases[] = {
        {"cliente@example.com", true},
        {"ventas.norte+pedidos@sub.example.com.ar", true},
        {"josé@ñandú.example", true},
        {"", false},
        {"sin-arroba.example.com", false},
        {"@example.com", false},
        {"nadie@", false},
        {"dos@@example.com", false},
        {"a@b@example.com", false},
        {"con blanco@example.com", false},
        {"a@example.com\r\nBcc: otro@example.com", false},
        {"a@example.com\nX: y", false},
        {"Nombre <a@example.com>", false},
        {"a@example.com,b@example.com", false},
        {"a@example.com;b@example.com", false},
        {"a@.example.com", false},
        {"a@example..com", false},
        {"a@example.com.", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mail::isValidAddress(QString::fromUtf8(c.address)), c.valid) << c.address;
}

QString decodeWords(const QByteArray& header)
{
    QString out;
    for (QByteArray word : header.split(' ')) {
        word = word.trimmed();
        if (!word.startsWith("=?UTF-8?B?") || !word.endsWith("?="))
            return QStringLiteral("<not encoded: %1>").arg(QString::fromLatin1(word));
        out += QString::fromUtf8(QByteArray::fromBase64(word.mid(10, word.size() - 12)));
    }
    return out;
}

TEST(MailHeader, PlainAsciiStaysAsItIsAndAnythingElseIsEncodedWordsOfUtf8)
{
    EXPECT_EQ(mail::encodeHeaderText(QStringLiteral("Balance 2024")), QByteArray("Balance 2024"));

    const QString accents = QStringLiteral("Reporte de Bienes de Uso – año 2024, Nº 7 ñandú");
    const QByteArray encoded = mail::encodeHeaderText(accents);
    EXPECT_TRUE(encoded.startsWith("=?UTF-8?B?"));
    EXPECT_EQ(decodeWords(encoded), accents);

    // A long text is folded into words that each fit a header line, without splitting a letter.
    const QString longText = QString(60, QChar(0x00F1)) + QStringLiteral("😀") + QString(30, QChar(0x00E1));
    QByteArray folded = mail::encodeHeaderText(longText);
    for (const QByteArray& line : folded.split('\n'))
        EXPECT_LE(line.trimmed().size(), 76) << line.constData();
    EXPECT_EQ(decodeWords(folded.replace("\r\n", "")), longText);
}

TEST(MailHeader, LineBreaksInATextCannotStartAnotherHeader)
{
    for (const char* text : {"Factura\r\nBcc: intruso@example.com", "Factura\nBcc: intruso@example.com",
                             "Factura\rBcc: intruso@example.com", "Año\r\nBcc: intruso@example.com"}) {
        const QByteArray h = mail::encodeHeaderText(QString::fromUtf8(text));
        EXPECT_FALSE(h.contains('\r')) << text;
        EXPECT_FALSE(h.contains('\n')) << text;
    }
}

TEST(MailFormat, HeadersBodiesAndAttachmentsOfAMessage)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("informe.pdf"));
    QByteArray bytes;
    for (int i = 0; i < 1000; ++i)
        bytes += char(i % 256);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();

    mail::Message m;
    m.from = {QStringLiteral("envios@example.com"), QStringLiteral("Distribuidora \"del\" Plata")};
    m.replyTo = {QStringLiteral("ventas@example.com"), {}};
    m.to = {{QStringLiteral("a@example.com"), {}}, {QStringLiteral("b@example.com"), QStringLiteral("Señora B")}};
    m.bcc = {{QStringLiteral("oculto@example.com"), {}}};
    m.subject = QStringLiteral("Asunto\r\nBcc: intruso@example.com");
    m.text = QStringLiteral("línea 1\rlínea 2\nlínea 3");
    m.html = QStringLiteral("<HTML><BODY>hola</BODY></HTML>");
    m.attachments = {{path, {}, {}}};
    const QByteArray out = mail::formatMessage(m);

    const qsizetype endOfHead = out.indexOf("\r\n\r\n");
    ASSERT_GT(endOfHead, 0);
    const QByteArray head = out.left(endOfHead);
    EXPECT_TRUE(head.contains("\r\nFrom: \"Distribuidora \\\"del\\\" Plata\" <envios@example.com>\r\n")) << head.constData();
    EXPECT_TRUE(head.contains("\r\nReply-To: ventas@example.com\r\n"));
    EXPECT_TRUE(head.contains("\r\nTo: a@example.com,\r\n =?UTF-8?B?")) << head.constData();
    EXPECT_TRUE(head.contains("\r\nSubject: Asunto  Bcc: intruso@example.com\r\n")) << head.constData();
    EXPECT_FALSE(out.contains("oculto@example.com"));
    EXPECT_FALSE(head.contains("\r\nBcc:"));
    EXPECT_TRUE(head.startsWith("Date: "));
    EXPECT_TRUE(head.contains("\r\nMessage-ID: <"));
    EXPECT_TRUE(out.contains("multipart/mixed"));
    EXPECT_TRUE(out.contains("multipart/alternative"));
    EXPECT_TRUE(out.contains("Content-Type: application/pdf; name=\"informe.pdf\""));
    EXPECT_TRUE(out.contains(bytes.toBase64().left(76)));
    // Every line ends in CRLF and none is longer than a mail line may be.
    for (const QByteArray& line : out.split('\n')) {
        EXPECT_TRUE(line.isEmpty() || line.endsWith('\r')) << line.constData();
        EXPECT_LE(line.size(), 999);
    }
}

TEST(MailFormat, RefusesInvalidAddressesAndUnreadableAttachments)
{
    mail::Message m;
    m.from = {QStringLiteral("envios@example.com"), {}};
    m.to = {{QStringLiteral("a@example.com\r\nBcc: x@example.com"), {}}};
    EXPECT_THROW(mail::formatMessage(m), vb::VbError);

    m.to = {{QStringLiteral("a@example.com"), {}}};
    m.attachments = {{QStringLiteral("/nonexistent/informe.pdf"), {}, {}}};
    try {
        mail::formatMessage(m);
        ADD_FAILURE() << "no error";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.Number, 53);
    }
}

} // namespace
