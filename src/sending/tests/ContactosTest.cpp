// The send dialog's recipients and contact book: the address and contact look-ups, the contact
// boxes with their placeholders, saving an addressee as a contact and its account link, and the
// marking of a received mail as answered.

#include "sending/tests/EnvioFixture.h"

#include "lookup/Lib_FrmCons3.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Keys.h"

namespace {

using enviotest::EnvioTest;
using sending::FrmEnviar;

class ContactosTest : public EnvioTest {
protected:
    QString extraSql() const override
    {
        return QStringLiteral(
            "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION) VALUES ('1130101001', 'Supermercados La Estrella S.A.'),"
            "('1130101002', 'Autoservicio Don Julio S.R.L.');"
            "INSERT INTO MA_CONTACTOS (IdContacto, Nombre_y_Apellido, Cargo, CELULAR, TELEFONO, email, CuentaRel) VALUES "
            "(1, 'Graciela Ortiz', NULL, '+54 9 11 4000-1000', NULL, 'graciela@supermercados.example', '1130101001'),"
            "(2, 'Ricardo Paz', 'Tesorería', '', '(011) 4077-1313', 'ricardo@autoservicio.example', '1130101002'),"
            "(3, 'Ana Ruiz', 'Compras', '+54 9 11 4500-2000', NULL, 'ana@autoservicio.example', '1130101002');"
            "INSERT INTO MA_CONTACTOS_CUENTAS (IDCONTACTO, CUENTA) VALUES (1, '1130101001'), (2, '1130101002'),"
            "(3, '1130101002');");
    }

    struct Contacto {
        QString nombre, cargo, celular, email;
    };
    QList<Contacto> contactos()
    {
        QList<Contacto> r;
        for (const QVariantList& f : Filas(QStringLiteral("SELECT Nombre_y_Apellido, Cargo, CELULAR, email FROM MA_CONTACTOS ORDER BY "
                                                          "IdContacto")))
            r << Contacto{f[0].toString(), f[1].toString(), f[2].toString(), f[3].toString()};
        return r;
    }
    QStringList enlaces()
    {
        QStringList r;
        for (const QVariantList& f : Filas(QStringLiteral("SELECT IDCONTACTO, CUENTA FROM MA_CONTACTOS_CUENTAS ORDER BY IDCONTACTO, CUENTA")))
            r << f[0].toString() + u'/' + f[1].toString();
        return r;
    }

    // The three contact boxes as the operator sees them: the text, and "*" when it is a placeholder.
    static QStringList cajas(FrmEnviar* f)
    {
        QStringList r;
        for (ui::TextBox* c : {f->TxtNombre, f->TxtCargo, f->TxtTelefono})
            r << c->Text() + (c->ForeColor() == ui::vbGrayText ? QStringLiteral("*") : QString());
        return r;
    }

    // The lines of the pick window whose first column reads one of `textos`, ticked, then accepted.
    static void tildar(lookup::Lib_FrmCons3& w, const QStringList& textos)
    {
        for (ui::ListItem* item : w.ListView1->ListItems())
            for (int c = 0; c < 6; ++c)
                if (textos.contains(c == 0 ? item->Text() : item->SubItems(c)))
                    item->Checked(true);
        w.CmdAceptar->Value(true);
    }
};

TEST_F(ContactosTest, TheAddressLookUpPutsOneTickedAddressOrSeveralInTheAddressee)
{
    FrmEnviar* f = dialogo();
    {
        uitest::Modals modals;
        modals.expect<lookup::Lib_FrmCons3>([](lookup::Lib_FrmCons3& w) { tildar(w, {"ana@autoservicio.example"}); });
        f->CmdConsultar_Click();
    }
    EXPECT_EQ(f->Caja(QStringLiteral("Para"))->Text(), "ana@autoservicio.example");
    EXPECT_EQ(app::gDestinatarios, (QStringList{"", "ana@autoservicio.example"}));
    {
        uitest::Modals modals;
        modals.expect<lookup::Lib_FrmCons3>([](lookup::Lib_FrmCons3& w) {
            tildar(w, {"ana@autoservicio.example", "graciela@supermercados.example", "ricardo@autoservicio.example"});
        });
        f->CmdConsultar_Click();
    }
    EXPECT_EQ(f->Caja(QStringLiteral("Para"))->Text(), "Seleccion Multiple");
    ASSERT_EQ(app::gDestinatarios.size(), 4);
    EXPECT_EQ(app::gDestinatarios[0], "");
    EXPECT_TRUE(app::gDestinatarios.contains("graciela@supermercados.example"));
    // Closed without a tick: the addressee is emptied, the last choice stays.
    {
        uitest::Modals modals;
        modals.expect<lookup::Lib_FrmCons3>([](lookup::Lib_FrmCons3& w) { w.CmdAceptar->Value(true); });
        f->CmdConsultar_Click();
    }
    EXPECT_EQ(f->Caja(QStringLiteral("Para"))->Text(), "");
    EXPECT_EQ(app::gDestinatarios.size(), 4);
}

TEST_F(ContactosTest, TheWhatsappLookUpTakesTheMobileOrElseThePhone)
{
    FrmEnviar* f = dialogo();
    f->Cuenta = QStringLiteral("1130101002");
    const struct {
        const char* nombre;
        const char* numero;
    } casos[] = {{"Ricardo Paz", "(011) 4077-1313"}, {"Ana Ruiz", "+54 9 11 4500-2000"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        uitest::Modals modals;
        modals.expect<lookup::Lib_FrmCons3>([&](lookup::Lib_FrmCons3& w) {
            // Only the account's contacts are offered.
            EXPECT_EQ(w.ListView1->ListItems().Count(), 2);
            for (ui::ListItem* item : w.ListView1->ListItems())
                if (item->Text() == QString::fromUtf8(c.nombre))
                    item->Selected(true);
            w.CmdAceptar->Value(true);
        });
        f->cmdConsultarContacto_Click();
        EXPECT_EQ(f->txtParaWhatsapp->Text(), QString::fromUtf8(c.numero));
    }
    // An account written to end its quotes finds nobody.
    f->Cuenta = QStringLiteral("x' OR '1'='1");
    uitest::Modals modals;
    modals.expect<lookup::Lib_FrmCons3>([](lookup::Lib_FrmCons3& w) {
        EXPECT_EQ(w.ListView1->ListItems().Count(), 0);
        w.CmdAceptar->Value(true);
    });
    f->cmdConsultarContacto_Click();
    EXPECT_EQ(f->txtParaWhatsapp->Text(), "");
}

TEST_F(ContactosTest, TheContactBoxesShowAKnownAddresseeOrTheirPlaceholders)
{
    FrmEnviar* f = dialogo();
    f->MostrarAntes = true;
    f->Show();
    f->Caja(QStringLiteral("Para"))->Text(QStringLiteral(" graciela@supermercados.example "));
    f->VerificarContacto();
    // The role is not known: its placeholder, in gray.
    EXPECT_EQ(cajas(f), (QStringList{"Graciela Ortiz", "Ingrese el Cargo*", "+54 9 11 4000-1000"}));

    f->Caja(QStringLiteral("Para"))->Text(QStringLiteral("nuevo@cliente.example"));
    f->VerificarContacto();
    EXPECT_EQ(cajas(f), (QStringList{"", "Ingrese el Cargo*", "Ingrese el Celular*"}));
    EXPECT_EQ(f->TxtNombre->ForeColor(), ui::vbWindowText);

    // Entering a box on its placeholder empties it; leaving it empty brings the placeholder back.
    f->TxtCargo_GotFocus();
    EXPECT_EQ(cajas(f)[1], "");
    f->TxtCargo_LostFocus();
    EXPECT_EQ(cajas(f)[1], "Ingrese el Cargo*");
    f->TxtNombre_LostFocus();
    EXPECT_EQ(cajas(f)[0], "Ingrese el Nombre*");
    f->TxtTelefono_GotFocus();
    f->TxtTelefono->Text(QStringLiteral("15 5555"));
    f->TxtTelefono_LostFocus();
    EXPECT_EQ(cajas(f)[2], "15 5555");
}

TEST_F(ContactosTest, ASavedMobileShowsAgainForItsAddress)
{
    FrmEnviar* f = dialogo();
    f->Caja(QStringLiteral("Para"))->Text(QStringLiteral("lucia@almacen.example"));
    f->VerificarContacto();
    f->TxtNombre->Text(QStringLiteral("Lucía Gómez"));
    f->TxtTelefono_GotFocus();
    f->TxtTelefono->Text(QStringLiteral("+54 9 341 555-0101"));
    f->GrabarContacto();
    ASSERT_EQ(contactos().size(), 4);
    EXPECT_EQ(contactos().last().celular, "+54 9 341 555-0101");

    // The next time the address is written, the contact's boxes show what was saved.
    f->Unload();
    f = dialogo();
    f->Caja(QStringLiteral("Para"))->Text(QStringLiteral("lucia@almacen.example"));
    f->VerificarContacto();
    EXPECT_EQ(cajas(f), (QStringList{"Lucía Gómez", "Ingrese el Cargo*", "+54 9 341 555-0101"}));
    // A contact with no mobile shows its phone.
    f->Caja(QStringLiteral("Para"))->Text(QStringLiteral("ricardo@autoservicio.example"));
    f->VerificarContacto();
    EXPECT_EQ(cajas(f), (QStringList{"Ricardo Paz", "Tesorería", "(011) 4077-1313"}));
}

TEST_F(ContactosTest, SavingInsertsANewAddresseeAndRewritesAKnownOneOnlyForAnAccount)
{
    FrmEnviar* f = dialogo();
    // A new address with its name typed and the role left on its placeholder.
    f->Caja(QStringLiteral("Para"))->Text(QStringLiteral(" o'brien@importadora.example "));
    f->VerificarContacto();
    f->TxtNombre->Text(QStringLiteral("Patricio O'Brien"));
    f->GrabarContacto();
    ASSERT_EQ(contactos().size(), 4);
    EXPECT_EQ(contactos()[3].nombre, "Patricio O'Brien");
    EXPECT_EQ(contactos()[3].cargo, "");
    EXPECT_EQ(contactos()[3].celular, "");
    EXPECT_EQ(contactos()[3].email, "o'brien@importadora.example");
    EXPECT_EQ(enlaces().size(), 3);

    // Known, without an account name: nothing changes.
    f->TxtNombre->Text(QStringLiteral("Otro nombre"));
    f->GrabarContacto();
    EXPECT_EQ(contactos()[3].nombre, "Patricio O'Brien");

    // Known, with an account: the contact is rewritten and linked to it, once.
    f->GrabarContacto(QString(), QStringLiteral("1130101001"), QStringLiteral("Supermercados La Estrella S.A."));
    EXPECT_EQ(contactos()[3].nombre, "Otro nombre");
    EXPECT_TRUE(enlaces().contains(QStringLiteral("4/1130101001")));
    f->GrabarContacto(QString(), QStringLiteral("1130101001"), QStringLiteral("Supermercados La Estrella S.A."));
    EXPECT_EQ(enlaces().count(QStringLiteral("4/1130101001")), 1);
    EXPECT_EQ(enlaces().size(), 4);

    // An empty name takes the account's name; an address given by the caller is the one saved.
    f->Caja(QStringLiteral("Para"))->Text(QStringLiteral("Seleccion Multiple"));
    f->GrabarContacto();
    EXPECT_EQ(contactos().size(), 4);
    f->Caja(QStringLiteral("Para"))->Text(QString());
    f->VerificarContacto();
    f->GrabarContacto(QStringLiteral("facturas@donjulio.example"), QStringLiteral("1130101002"),
                      QStringLiteral("Autoservicio Don Julio S.R.L."));
    ASSERT_EQ(contactos().size(), 5);
    EXPECT_EQ(contactos()[4].nombre, "Autoservicio Don Julio S.R.L.");
    EXPECT_EQ(contactos()[4].email, "facturas@donjulio.example");
    EXPECT_TRUE(enlaces().contains(QStringLiteral("5/1130101002")));
    EXPECT_EQ(f->ObtenerIdContacto(QStringLiteral("facturas@donjulio.example")), 5);
    EXPECT_EQ(f->ObtenerIdContacto(QStringLiteral("nadie@example.com")), 0);
}

TEST_F(ContactosTest, AReceivedMailIsMarkedAsAnsweredByItsIdentifier)
{
    Ejecutar(QStringLiteral("INSERT INTO MA_EMAILMOV (De, Para, Asunto, Status, Tipo, uidl) VALUES "
                            "('cliente@example.com', 'ventas@delplata.example', 'Consulta', 'NUEVO', 'R', 'UID-77'),"
                            "('otro@example.com', 'ventas@delplata.example', 'Otra', 'NUEVO', 'R', 'UID-78')"));
    FrmEnviar* f = dialogo();
    f->ActualizaContestado(QStringLiteral(" ADMIN "), QStringLiteral("   "), QStringLiteral("ventas@delplata.example"));
    EXPECT_EQ(Filas(QStringLiteral("SELECT COUNT(*) FROM MA_EMAILMOV WHERE Status = 'NUEVO'"))[0][0].toInt(), 2);
    f->ActualizaContestado(QStringLiteral(" D'Angelo "), QStringLiteral("UID-77"), QString());
    const auto filas = Filas(QStringLiteral("SELECT uidl, Status, contestadopor FROM MA_EMAILMOV ORDER BY ID"));
    ASSERT_EQ(filas.size(), 2);
    EXPECT_EQ(filas[0][1].toString(), "HTML");
    EXPECT_EQ(filas[0][2].toString(), "D'Angelo");
    EXPECT_EQ(filas[1][1].toString(), "NUEVO");
}

} // namespace
