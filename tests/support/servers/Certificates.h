#pragma once

// Test certificates, made with openssl: a CA of their own and a server certificate it signed.

#include <QString>
#include <QStringList>

namespace testservers {

struct Certificates {
    bool ok = false;
    QString caFile;    // the CA a client is told to trust
    QString certFile;  // the server's certificate and key, PEM
    QString keyFile;
    QString error;     // what openssl said when it failed

    // A new CA and a certificate it signed for the names given (DNS names, or addresses), in
    // `folder`.
    static Certificates make(const QString& folder, const QStringList& altNames);

    // Made once for the whole test run:
    // for 127.0.0.1 and localhost;
    static const Certificates& local();
    // for the address 127.0.0.1 only, no name of the machine;
    static const Certificates& address();
    // another CA's certificate for the same names: a client that trusts only local()'s CA
    // refuses it;
    static const Certificates& otherCa();
    // a certificate of yet another CA for the name "otro.example" only: trusting its CA is not
    // enough for a client that connects to 127.0.0.1.
    static const Certificates& otherName();
};

} // namespace testservers
