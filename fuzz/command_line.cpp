// The suite's command line: the launch marker and the items start-up reads.
#include "FuzzSupport.h"

#include "app/CommandLine.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString linea = fuzzsupport::text(data, size);
    app::TieneMarcaAcceso(linea);
    const app::LineaComandos l = app::LeerLineaComandos(linea);
    // A value runs to the next ";" and loses every "=" and its blanks (VB's: spaces) at both ends.
    for (const QString* v : {&l.menu, &l.server, &l.dbName, &l.usuario, &l.password, &l.usuarioLogeado})
        if (v->contains(QLatin1Char(';')) || v->contains(QLatin1Char('=')) || v->startsWith(QLatin1Char(' '))
            || v->endsWith(QLatin1Char(' ')))
            fuzzsupport::fail("a command-line value keeps a separator or its blanks:", *v);
    app::ValorDeClave(linea, linea.left(8));
    return 0;
}
