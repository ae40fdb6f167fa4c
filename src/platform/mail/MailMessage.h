#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

namespace mail {

// A mailbox: the address and, optionally, the name shown with it.
struct Address {
    QString address;
    QString name;
};

// A file carried by the message: read from `path` when the message is formatted, sent under
// `name` (the file's own name when empty).
struct Attachment {
    QString path;
    QString name;
    QString contentType;   // empty: guessed from the file name
};

// One message. The envelope sender is `from`; the envelope recipients are to, cc and bcc (bcc is
// never written into the headers).
struct Message {
    Address from;
    Address replyTo;
    QList<Address> to;
    QList<Address> cc;
    QList<Address> bcc;
    QString subject;
    QString text;          // plain-text body
    QString html;          // HTML body; with text too, both go as alternatives
    QList<Attachment> attachments;
    QDateTime date;        // empty: the moment of formatting
    QString messageId;     // empty: a new random one
};

// An address that can go into an envelope and a header as it stands: one "@" with text on both
// sides, no blank, no control character (CR and LF above all) and none of the characters that
// delimit addresses in a header. Letters beyond ASCII are accepted.
bool isValidAddress(const QString& address);

// A header text (subject, display name) in the form a header carries it: printable ASCII as it
// is, anything else as RFC 2047 encoded words in UTF-8. Line breaks and other control characters
// become blanks first, so that no text can end a header and start another.
QByteArray encodeHeaderText(const QString& text);

// The complete message, headers and body, with CRLF line ends, ready for the DATA phase.
// Attachments are read here; VbError 53 when one cannot be read, 5 when an address is not valid.
QByteArray formatMessage(const Message& message);

// The MIME type the file name suggests ("application/octet-stream" when none).
QString contentTypeFor(const QString& fileName);

} // namespace mail
