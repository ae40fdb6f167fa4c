// A record of the look-up definitions file (consultas.qxm) and the statement built from it.
#include "FuzzSupport.h"

#include "lookup/MascaraConsulta.h"
#include "lookup/SentenciasConsulta.h"
#include "platform/ado/TsqlTranslator.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray raw = fuzzsupport::bytes(data, size);
    const lookup::MascaraConsulta m = lookup::LeerRegistroMascara(raw);
    m.TablaLimpia();
    m.ColumnasLimpias();
    m.CriterioLimpio();
    if (lookup::RegistroMascaraValido(m)) {
        QString campo;
        const lookup::SentenciaMascara s = lookup::SentenciaDesdeMascara(m, 1000, campo, QStringLiteral("CODIGO = '1'"));
        // A record that passed the checks gives a statement of one line of printable text.
        for (QChar c : s.sentencia)
            if (!c.isPrint())
                fuzzsupport::fail("a character of no text in the statement:", s.sentencia);
        // And one statement, never two.
        // (None when the record names no column to search by.)
        if (!s.sentencia.isEmpty() && ado::TsqlTranslator().translate(s.sentencia).steps.size() != 1)
            fuzzsupport::fail("a record that gives more than one statement:", s.sentencia);
    }
    lookup::EscribirRegistroMascara(m);
    // The whole input as a file of records.
    const QString path = fuzzsupport::fileWith(QStringLiteral("consultas.qxm"), raw);
    if (const auto hallada = lookup::BuscarMascara(path, m.TablaLimpia()))
        if (!lookup::RegistroMascaraValido(*hallada))
            fuzzsupport::fail("a damaged record was used:", hallada->TablaLimpia());
    return 0;
}
