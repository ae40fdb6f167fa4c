#include "platform/mail/MailMessage.h"

#include "platform/vb/VbError.h"

#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QLocale>
#include <QRandomGenerator>
#include <QTimeZone>

#include <cstdlib>

namespace mail {

namespace {

const QByteArray kCrLf = QByteArrayLiteral("\r\n");

bool isAddressDelimiter(QChar c)
{
    switch (c.unicode()) {
    case '<': case '>': case '(': case ')': case '[': case ']': case ',': case ';': case ':':
    case '"': case '\\':
        return true;
    default:
        return false;
    }
}

bool isPlainHeaderText(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    // A text that looks like an encoded word would be decoded by the reader: encode it too.
    return !text.contains(QLatin1String("=?"));
}

QString withoutControls(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        out += (c.unicode() < 0x20 || c.unicode() == 0x7f) ? QChar(' ') : c;
    return out;
}

// Encoded words of at most 75 characters, each holding whole characters.
QByteArray encodedWords(const QString& text)
{
    QByteArray out;
    QByteArray chunk;
    const auto flush = [&] {
        if (chunk.isEmpty())
            return;
        if (!out.isEmpty())
            out += "\r\n ";
        out += "=?UTF-8?B?" + chunk.toBase64() + "?=";
        chunk.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        qsizetype len = (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const QByteArray piece = text.mid(i, len).toUtf8();
        i += len - 1;
        // 45 bytes make 60 base64 characters; with "=?UTF-8?B?" and "?=" the word stays under 75.
        if (chunk.size() + piece.size() > 45)
            flush();
        chunk += piece;
    }
    flush();
    return out;
}

QByteArray mailbox(const Address& a)
{
    const QByteArray address = a.address.trimmed().toUtf8();
    if (a.name.trimmed().isEmpty())
        return address;
    const QString name = withoutControls(a.name.trimmed());
    QByteArray shown;
    if (isPlainHeaderText(name)) {
        QString quoted = name;
        quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
        shown = '"' + quoted.toLatin1() + '"';
    } else {
        shown = encodedWords(name);
    }
    return shown + " <" + address + '>';
}

void checkAddress(const Address& a)
{
    if (!isValidAddress(a.address.trimmed()))
        throw vb::VbError(vb::err::InvalidProcedureCall,
                          QStringLiteral("La dirección de correo \"%1\" no es válida").arg(withoutControls(a.address)),
                          QStringLiteral("mail"));
}

QByteArray addressList(const QList<Address>& list)
{
    QByteArray out;
    for (const Address& a : list) {
        if (!out.isEmpty())
            out += ",\r\n ";
        out += mailbox(a);
    }
    return out;
}

QByteArray base64Lines(const QByteArray& data)
{
    const QByteArray b64 = data.toBase64();
    QByteArray out;
    out.reserve(b64.size() + b64.size() / 76 * 2 + 2);
    for (qsizetype i = 0; i < b64.size(); i += 76)
        out += b64.mid(i, 76) + kCrLf;
    return out;
}

QByteArray newBoundary(const char* kind)
{
    return QByteArray("=_") + kind + '_' + QByteArray::number(QRandomGenerator::global()->generate64(), 36) +
           QByteArray::number(QRandomGenerator::global()->generate64(), 36);
}

QByteArray textPart(const QString& text, const char* subtype)
{
    QString body = text;
    // Every line end of the body as CRLF: a lone CR or LF would break the message's lines.
    body.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    body.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return QByteArray("Content-Type: text/") + subtype + "; charset=UTF-8\r\n" +
           "Content-Transfer-Encoding: base64\r\n\r\n" + base64Lines(body.toUtf8());
}

// RFC 2231 form of a parameter value beyond ASCII.
QByteArray extendedValue(const QString& value)
{
    QByteArray out = "UTF-8''";
    for (char ch : value.toUtf8()) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
            c == '_')
            out += char(c);
        else
            out += '%' + QByteArray::number(c, 16).toUpper().rightJustified(2, '0');
    }
    return out;
}

QByteArray attachmentPart(const Attachment& a)
{
    QFile f(a.path);
    if (!f.open(QIODevice::ReadOnly))
        throw vb::VbError(vb::err::FileNotFound,
                          QStringLiteral("No se pudo leer el adjunto %1").arg(a.path), QStringLiteral("mail"));
    const QByteArray data = f.readAll();
    QString name = a.name.isEmpty() ? QFileInfo(a.path).fileName() : a.name;
    name = withoutControls(name);
    const QString type = a.contentType.isEmpty() ? contentTypeFor(name) : a.contentType;
    QByteArray part = "Content-Type: " + type.toLatin1();
    QByteArray disposition = "Content-Disposition: attachment";
    if (isPlainHeaderText(name) && !name.contains(QLatin1Char('"')) && !name.contains(QLatin1Char('\\'))) {
        part += "; name=\"" + name.toLatin1() + '"';
        disposition += "; filename=\"" + name.toLatin1() + '"';
    } else {
        // Readers that know RFC 2231 take filename*, older ones the encoded words of name.
        part += ";\r\n name=\"" + encodedWords(name) + '"';
        disposition += ";\r\n filename*=" + extendedValue(name);
    }
    return part + kCrLf + disposition + kCrLf + "Content-Transfer-Encoding: base64\r\n\r\n" + base64Lines(data);
}

QByteArray multipart(const char* subtype, const QList<QByteArray>& parts)
{
    const QByteArray boundary = newBoundary(subtype);
    QByteArray out = QByteArray("Content-Type: multipart/") + subtype + "; boundary=\"" + boundary + "\"\r\n\r\n";
    for (const QByteArray& p : parts)
        out += "--" + boundary + kCrLf + p + kCrLf;
    out += "--" + boundary + "--\r\n";
    return out;
}

QByteArray rfc5322Date(const QDateTime& when)
{
    const QDateTime local = when.isValid() ? when : QDateTime::currentDateTime();
    const QLocale c = QLocale::c();
    const int offset = local.offsetFromUtc() / 60;
    const QString zone = QStringLiteral("%1%2%3")
                             .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                             .arg(std::abs(offset) / 60, 2, 10, QLatin1Char('0'))
                             .arg(std::abs(offset) % 60, 2, 10, QLatin1Char('0'));
    return (c.toString(local, QStringLiteral("ddd, d MMM yyyy HH:mm:ss ")) + zone).toLatin1();
}

QByteArray newMessageId(const Address& from)
{
    QString domain = from.address.section(QLatin1Char('@'), 1);
    if (domain.isEmpty() || !isPlainHeaderText(domain))
        domain = QSysInfo::machineHostName();
    if (domain.isEmpty())
        domain = QStringLiteral("localhost");
    return '<' + QByteArray::number(QRandomGenerator::global()->generate64(), 36) + '.' +
           QByteArray::number(QRandomGenerator::global()->generate64(), 36) + '@' + domain.toLatin1() + '>';
}

} // namespace

bool isValidAddress(const QString& address)
{
    const qsizetype at = address.lastIndexOf(QLatin1Char('@'));
    if (at <= 0 || at == address.size() - 1 || address.indexOf(QLatin1Char('@')) != at)
        return false;
    for (QChar c : address) {
        if (c.unicode() <= 0x20 || c.unicode() == 0x7f || c.isSpace() || isAddressDelimiter(c))
            return false;
    }
    const QString domain = address.mid(at + 1);
    return !domain.startsWith(QLatin1Char('.')) && !domain.endsWith(QLatin1Char('.')) &&
           !domain.contains(QLatin1String(".."));
}

QByteArray encodeHeaderText(const QString& text)
{
    const QString clean = withoutControls(text);
    if (isPlainHeaderText(clean))
        return clean.toLatin1();
    return encodedWords(clean);
}

QString contentTypeFor(const QString& fileName)
{
    const QString ext = QFileInfo(fileName).suffix().toLower();
    static const struct {
        const char* ext;
        const char* type;
    } kTypes[] = {
        {"pdf", "application/pdf"},   {"htm", "text/html"},      {"html", "text/html"},
        {"txt", "text/plain"},        {"csv", "text/csv"},       {"xml", "application/xml"},
        {"rtf", "application/rtf"},   {"xls", "application/vnd.ms-excel"},
        {"xlsx", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
        {"doc", "application/msword"},
        {"docx", "application/vnd.openxmlformats-officedocument.wordprocessingml.document"},
        {"zip", "application/zip"},   {"png", "image/png"},      {"jpg", "image/jpeg"},
        {"jpeg", "image/jpeg"},       {"gif", "image/gif"},      {"bmp", "image/bmp"},
        {"css", "text/css"},
    };
    for (const auto& t : kTypes)
        if (ext == QLatin1String(t.ext))
            return QString::fromLatin1(t.type);
    return QStringLiteral("application/octet-stream");
}

QByteArray formatMessage(const Message& message)
{
    checkAddress(message.from);
    if (!message.replyTo.address.trimmed().isEmpty())
        checkAddress(message.replyTo);
    for (const QList<Address>* list : {&message.to, &message.cc, &message.bcc})
        for (const Address& a : *list)
            checkAddress(a);

    QByteArray head;
    head += "Date: " + rfc5322Date(message.date) + kCrLf;
    head += "From: " + mailbox(message.from) + kCrLf;
    if (!message.replyTo.address.trimmed().isEmpty())
        head += "Reply-To: " + mailbox(message.replyTo) + kCrLf;
    if (!message.to.isEmpty())
        head += "To: " + addressList(message.to) + kCrLf;
    else if (message.cc.isEmpty())
        head += "To: undisclosed-recipients:;\r\n";
    if (!message.cc.isEmpty())
        head += "Cc: " + addressList(message.cc) + kCrLf;
    head += "Subject: " + encodeHeaderText(message.subject) + kCrLf;
    head += "Message-ID: " +
            (message.messageId.isEmpty() ? newMessageId(message.from) : encodeHeaderText(message.messageId)) + kCrLf;
    head += "MIME-Version: 1.0\r\n";

    QByteArray body;
    const bool hasText = !message.text.isEmpty() || message.html.isEmpty();
    const bool hasHtml = !message.html.isEmpty();
    if (hasText && hasHtml)
        body = multipart("alternative", {textPart(message.text, "plain"), textPart(message.html, "html")});
    else if (hasHtml)
        body = textPart(message.html, "html");
    else
        body = textPart(message.text, "plain");

    if (!message.attachments.isEmpty()) {
        QList<QByteArray> parts{body};
        for (const Attachment& a : message.attachments)
            parts << attachmentPart(a);
        body = multipart("mixed", parts);
    }
    return head + body;
}

} // namespace mail
