#include "app/Dll_Texto.h"

#include "app/Utilidades.h"

#include "platform/maker/Funciones.h"
#include "platform/ui/Globals.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbStrings.h"

namespace app {

namespace {

bool EsDigito(int k)
{
    return k >= '0' && k <= '9';
}

bool EsDigito(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Position p (1-based) of S holds ch; the text keeps its length.
void Poner(QString& s, int p, const QString& ch)
{
    vb::MidAssign(s, p, 1, ch);
}

bool Igual(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

template <class F>
void SinErrores(F f)
{
    try {
        f();
    } catch (const vb::VbError&) {
    }
}

} // namespace

Dll_Texto& gTexto()
{
    static Dll_Texto instancia;
    return instancia;
}

int Dll_Texto::ClsID(const QString& NombreField, const CajasTexto& Texto, bool MostrarError)
{
    for (ui::TextBox* caja : Texto) {
        if (caja->DataField().compare(NombreField, Qt::CaseInsensitive) == 0)
            return caja->Index();
    }
    if (MostrarError)
        ui::MsgBox(QStringLiteral("ERROR NO CODIFICADO, Campo Buscado: ") + NombreField, ui::vbCritical,
                   QStringLiteral("AVISO AL PROGRAMADOR"));
    return 0;
}

bool Dll_Texto::ClsValidar(int KeyCode) const
{
    return KeyCode == ui::vbKeyReturn || KeyCode == ui::vbKeyUp || KeyCode == ui::vbKeyDown;
}

void Dll_Texto::EnviarTecla(int codigo)
{
    ui::SendVirtualKey(codigo, false);
}

void Dll_Texto::ClsKeyDown(int KeyCode)
{
    SinErrores([&] {
        if (KeyCode == ui::vbKeyReturn || KeyCode == ui::vbKeyDown)
            EnviarTecla(ui::vbKeyTab);
        else if (KeyCode == ui::vbKeyUp)
            ui::SendKeys(QStringLiteral("+{tab}"), false);
    });
}

void Dll_Texto::ClsEnfoque(ui::TextBox* Textos, std::optional<bool> Sel)
{
    if (!Sel.has_value())
        return;
    const QString recortado = vb::Trim(Textos->Text());
    if (!recortado.isEmpty()) {
        Textos->SelStart(0);
        Textos->SelLength(int(recortado.size()));
    }
}

QString Dll_Texto::SimboloDec() const
{
    return vb::Mid(vb::CStr(QVariant(10.0 / 3.0)), 2, 1);
}

void Dll_Texto::ClsInicializa(ui::Form& Formular, std::optional<int> Desde, std::optional<QString> NombreLabel,
                              std::optional<QString> SoloObjeto)
{
    const int desde = Desde.value_or(0);
    const QString etiqueta = NombreLabel.value_or(QStringLiteral(".."));
    for (ui::Control* c : Formular.Controls()) {
        SinErrores([&] {
            const QString tipo = c->TypeName();
            const QString nombre = c->Name();
            if (!SoloObjeto.has_value()) {
                if (Igual(tipo, QStringLiteral("TextBox"))) {
                    auto* t = static_cast<ui::TextBox*>(c);
                    if (Igual(nombre, QStringLiteral("txtfields"))) {
                        // Index of a box outside an array is no number VB can compare.
                        if (t->IsArrayMember() && t->Index() >= desde)
                            t->Text(QString());
                    } else if (Igual(nombre, QStringLiteral("BrwTxt")) || Igual(nombre, QStringLiteral("BrwtxtAux"))
                               || Igual(nombre, QStringLiteral("TxtTotal"))
                               || Igual(nombre, QStringLiteral("TxtFieldsAux"))) {
                        t->Text(QString());
                    }
                } else if (Igual(tipo, QStringLiteral("Label"))) {
                    if (Igual(nombre, QStringLiteral("lblDesc")) || Igual(nombre, QStringLiteral("lblDetalle"))
                        || Igual(nombre, QStringLiteral("lblDescripcion")) || Igual(nombre, etiqueta))
                        static_cast<ui::Label*>(c)->Caption(QString());
                }
                return;
            }
            if (!Igual(nombre, *SoloObjeto))
                return;
            if (Igual(tipo, QStringLiteral("TextBox"))) {
                auto* t = static_cast<ui::TextBox*>(c);
                if (!t->IsArrayMember() || t->Index() >= desde)
                    t->Text(QString());
            } else if (Igual(tipo, QStringLiteral("Label"))) {
                static_cast<ui::Label*>(c)->Caption(QString());
            } else if (Igual(tipo, QStringLiteral("OptionButton"))) {
                static_cast<ui::OptionButton*>(c)->Value(false);
            } else if (Igual(tipo, QStringLiteral("CheckBox"))) {
                static_cast<ui::CheckBox*>(c)->Value(ui::vbUnchecked);
            }
        });
    }
}

void Dll_Texto::ClsTabindex(CajasTexto& Texto, std::optional<int> Desde, std::optional<int> Hasta,
                            std::optional<int> PrimerTab)
{
    try {
        if (Texto.Count() == 0)
            return;
        const int desde = Desde.value_or(Texto.LBound());
        const int hasta = Hasta.value_or(Texto.UBound());
        int t = PrimerTab.value_or(0);
        for (int i = desde; i <= hasta; ++i) {
            if (!Texto.Exists(i))
                continue;
            Texto[i]->TabIndex(t);
            ++t;
        }
    } catch (const vb::VbError&) {
    }
}

void Dll_Texto::ClsDatosOk(ui::TextBox* Textos, int& KeyAscii)
{
    const maker::Funciones& f = maker::gFunciones();
    const int k = KeyAscii;
    const QString tag = Textos->Tag();
    const int maximo = Textos->MaxLength();

    if (Igual(tag, QStringLiteral("FECHA"))) {
        QString s = f.AlinearIzquierda(Textos->Text(), 10);
        int p = Textos->SelStart();
        if (p == 0)
            p = 1;
        Poner(s, 3, QStringLiteral("/"));
        Poner(s, 6, QStringLiteral("/"));
        if (EsDigito(k)) {
            if (p == 3)
                p = 4;
            else if (p == 6)
                p = 7;
            Poner(s, p, QString(QChar(k)));
            Textos->Text(s);
            p = p < maximo ? p + 1 : Textos->SelStart();
            Textos->SelStart(p);
        } else if (k == ui::vbKeyBack) {
            if (p == 3)
                p = 2;
            else if (p == 6)
                p = 5;
            Poner(s, p, QStringLiteral(" "));
            Textos->Text(s);
            p = p >= 2 ? p - 1 : Textos->SelStart();
            Textos->SelStart(p);
        } else if (k == ui::vbKeyReturn) {
            // The mask passes over typed slashes, so "1/1/24" leaves "11/24/": only a whole
            // day, month and year is a date here.
            if (!vb::ParseCompleteDate(Textos->Text())) {
                Textos->Text(QString());
                s.clear();
            }
        }
        for (int i = 0; i < s.size(); ++i) {
            if (i == 2 || i == 5)
                continue;
            if (!EsDigito(s.at(i)))
                s[i] = QLatin1Char(' ');
        }
        Textos->Text(s);
        Textos->SelStart(p);
        KeyAscii = 0;
        return;
    }

    if (maximo == 0 && !Igual(tag, QStringLiteral("FMTPATENTE"))) {
        if (k == ',' || k == '.') {
            const QString separador = SimboloDec();
            KeyAscii = separador.isEmpty() ? 0 : separador.at(0).unicode();
            if (!separador.isEmpty() && Textos->Text().contains(separador))
                KeyAscii = 0;
        } else if (!EsDigito(k) && k != '-' && k != ui::vbKeyBack) {
            KeyAscii = 0;
        }
    }

    if (Igual(tag, QStringLiteral("FMTHORA"))) {
        const int tecla = KeyAscii;
        QString s = f.AlinearIzquierda(Textos->Text(), 5);
        int p = Textos->SelStart();
        if (p == 0)
            p = 1;
        Poner(s, 3, QStringLiteral(":"));
        if (EsDigito(tecla)) {
            if (p == 3)
                p = 4;
            Poner(s, p, QString(QChar(tecla)));
            Textos->Text(s);
            p = p < maximo ? p + 1 : Textos->SelStart();
            Textos->SelStart(p);
        } else if (tecla == ui::vbKeyBack) {
            if (p == 3)
                p = 2;
            Poner(s, p, QStringLiteral(" "));
            Textos->Text(s);
            p = p >= 2 ? p - 1 : Textos->SelStart();
            Textos->SelStart(p);
        } else if (tecla == ui::vbKeyReturn) {
            if (!vb::IsDate(QVariant(Textos->Text()))) {
                Textos->Text(QString());
                s.clear();
            }
        } else {
            KeyAscii = 0;
        }
        for (int i = 0; i < s.size(); ++i) {
            if (i == 2)
                continue;
            if (!EsDigito(s.at(i)))
                s[i] = QLatin1Char(' ');
        }
        Textos->Text(s);
        Textos->SelStart(p);
        if (KeyAscii == ui::vbKeyReturn)
            KeyAscii = 0;
        return;
    }

    if (Igual(tag, QStringLiteral("FMTPATENTE"))) {
        QString s = f.AlinearIzquierda(Textos->Text(), 7);
        int p = Textos->SelStart();
        if (p == 0)
            p = 1;
        if (p > 7)
            p = 7;
        Poner(s, 4, QStringLiteral(" "));
        if (k == ui::vbKeyBack) {
            if (p == 4)
                p = 3;
            Poner(s, p, QStringLiteral(" "));
            Textos->Text(s);
            p = p >= 2 ? p - 1 : Textos->SelStart();
            Textos->SelStart(p);
        } else if (k != ui::vbKeyReturn) {
            if (p == 4)
                p = 5;
            Poner(s, p, ui::TextFromKeyAscii(k).left(1));
            p = p < maximo ? p + 1 : Textos->SelStart();
            Textos->Text(s);
            Textos->SelStart(p);
        }
        for (int i = 4; i < 7 && i < s.size(); ++i) {
            if (!EsDigito(s.at(i)))
                s[i] = QLatin1Char(' ');
        }
        for (int i = 0; i < 3 && i < s.size(); ++i) {
            const QChar c = s.at(i);
            if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
                continue;
            if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
                s[i] = QChar(c.unicode() - 'a' + 'A');
            else
                s[i] = QLatin1Char(' ');
        }
        if (KeyAscii == ui::vbKeyReturn) {
            const QChar tercera = s.size() >= 3 ? s.at(2) : QChar();
            if (!(tercera >= QLatin1Char('A') && tercera <= QLatin1Char('Z')))
                s.clear();
        }
        Textos->Text(s);
        Textos->SelStart(p);
        if (KeyAscii == ui::vbKeyReturn)
            KeyAscii = 0;
        return;
    }

    if (KeyAscii == ui::vbKeyReturn)
        KeyAscii = 0;
}

} // namespace app
