// Alt combinations that no menu, access key or control answers type nothing, in the form's fields
// and in its row editors, on a real desktop, every key going through the X server; the keys that
// do act still act, and AltGr still types its characters. Every case is read back from the saved
// file.
#include "DesarSolicitud.h"

#include "form/LimitesTipologia.h"
#include "form/TFMRQTCoop.h"
#include "form/dialogs/EditorFila.h"
#include "framework/TablaGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScopeGuard>

namespace {

// Keys typed into one field of the form, each step an xdotool command ("type ab", "key alt+d"),
// once the field has the focus with its caret at the end; then its value in the saved file.
struct Tecleo
{
    const char *campo;
    QStringList pasos;
    const char *guardado;
};

void PrintTo(const Tecleo &tecleo, std::ostream *os)
{
    *os << tecleo.campo;
}

class TeclasAlt : public EscritorioPrueba
{
protected:
    void SetUp() override
    {
        EscritorioPrueba::SetUp();
        formulario = qobject_cast<TFMRQTCoop *>(abrir(QStringLiteral("prova")));
        ASSERT_TRUE(formulario);
    }

    // The field in front, entered with a click, its caret at the end of its text (a combo box's
    // list, which the click opens, closed again).
    void entrar(const char *nombre)
    {
        QWidget *campo = control(formulario, nombre);
        mostrarPagina(campo);
        clicar(campo);
        const bool lista = qobject_cast<QComboBox *>(campo);
        if (lista)
            tecla(QStringLiteral("Escape"));
        ASSERT_TRUE(QTest::qWaitFor([campo] { return campo->hasFocus(); }, 5000)) << nombre;
        if (!lista)
            tecla(qobject_cast<QPlainTextEdit *>(campo) ? QStringLiteral("ctrl+End") : QStringLiteral("End"));
    }

    static void jugar(const QStringList &pasos)
    {
        for (const QString &paso : pasos) {
            const qsizetype blanco = paso.indexOf(u' ');
            xdotool({paso.left(blanco), paso.mid(blanco + 1)});
            QTest::qWait(150);
        }
        QTest::qWait(300);
    }

    // Each case typed into its field, then the saved value of every field checked.
    void teclearYDesar(const std::vector<Tecleo> &casos)
    {
        for (const Tecleo &caso : casos) {
            entrar(caso.campo);
            jugar(caso.pasos);
        }
        const QStringList guardados = desarSolicitud(QStringLiteral("prova"));
        for (const Tecleo &caso : casos) {
            const QString campo = QString::fromLatin1(caso.campo) + u'=';
            EXPECT_TRUE(guardados.contains(campo + QString::fromUtf8(caso.guardado)))
                << caso.campo << ": " << guardados.filter(campo).join(u'|').toStdString();
        }
        EXPECT_TRUE(mensajes.isEmpty()) << mensajes.join(u'|').toStdString();
    }

    TFMRQTCoop *formulario = nullptr;
};

// Alt with letters, digits and signs that no menu of the main window takes, in every kind of
// field of the form: nothing typed, and the list of a combo box keeps its choice.
TEST_F(TeclasAlt, AltKeysThatNothingAnswersTypeNothingInTheFormsFields)
{
    teclearYDesar({
        {"solmunif", {"type Ba", "key alt+d", "key alt+e", "type da"}, "Bada"},
        {"solemp", {"type ac", "key alt+shift+d", "key alt+1", "key alt+period", "type me"}, "ACME"},
        {"importremuneracio", {"type 12", "key alt+3", "key alt+comma", "type 5"}, "125,00"},
        {"observacions2", {"type Nota", "key alt+n", "key alt+b", "type bene"}, "Notabene"},
        {"memoria", {"type Pla", "key alt+d", "key alt+e", "key alt+w", "type nou"}, "Planou"},
        {"soltip", {"key alt+e", "key alt+p", "key alt+g"}, "-1"},
    });
}

// The keys that act still act from a field: Alt+F opens "Fitxer" and Alt+A "Ajuda", and Escape
// closes them without a letter typed.
TEST_F(TeclasAlt, TheMenusAccessKeysStillActFromAField)
{
    entrar("solmunif");
    for (const char *clave : {"alt+f", "alt+a"}) {
        tecla(QString::fromLatin1(clave));
        EXPECT_TRUE(QTest::qWaitFor([] { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); }, 5000)) << clave;
        teclas({"Escape", "Escape"});
    }
    jugar({"type Reus"});
    const QStringList guardados = desarSolicitud(QStringLiteral("prova"));
    EXPECT_TRUE(guardados.contains(QStringLiteral("solmunif=Reus"))) << guardados.filter(QStringLiteral("solmunif=")).join(u'|').toStdString();
}

// AltGr of a Spanish (or Catalan) keyboard types its characters: "@", "#", "|" in a field, the
// euro sign in a memo.
TEST_F(TeclasAlt, AltGrStillTypesItsCharacters)
{
    ASSERT_EQ(QProcess::execute(QStringLiteral("setxkbmap"), {QStringLiteral("es")}), 0);
    const auto us = qScopeGuard([] { QProcess::execute(QStringLiteral("setxkbmap"), {QStringLiteral("us")}); });
    QTest::qWait(500);
    teclearYDesar({
        {"observacions2", {"type info", "key ISO_Level3_Shift+2", "type tavex", "key ISO_Level3_Shift+3", "key ISO_Level3_Shift+1"}, "info@tavex#|"},
        {"memoria", {"type Cost 5", "key ISO_Level3_Shift+e"}, "Cost 5€"},
    });
}

// The row editors: Alt+A adds the row typed where "&Afegir" shows the key (the declaration
// editors adding rows), and types nothing where no item shows it (the cost editors, which read
// "Afegir", and a declaration editor modifying a row, which reads "Modificar").
class TeclasAltEditores : public TeclasAlt
{
protected:
    // Once the row editor about to open is the active window, the user plays the xdotool steps
    // there.
    void enEditor(const QStringList &ordenes)
    {
        const QString guion = QStringLiteral("xdotool ") + ordenes.join(QStringLiteral(" && xdotool "));
        alActivarse([](QWidget *ventana) { return qobject_cast<EditorFila *>(ventana); }, [this, guion](QWidget *ventana) {
            editores << ventana->windowTitle();
            EXPECT_TRUE(QProcess::startDetached(QStringLiteral("sh"), {QStringLiteral("-c"), guion}));
        });
    }

    // The table in front, with the focus from a click.
    TablaGrid *tabla(const char *nombre)
    {
        auto *grid = control<TablaGrid>(formulario, nombre);
        mostrarPagina(grid);
        clicar(grid);
        EXPECT_EQ(QApplication::focusWidget(), grid);
        return grid;
    }

    // The key pressed on the table, and the wait until the editor it opened has closed.
    void editar(const char *clave)
    {
        const qsizetype antes = editores.size();
        xdotool({"key", clave});
        EXPECT_TRUE(QTest::qWaitFor([&] { return editores.size() > antes && !QApplication::activeModalWidget(); }, 30000))
            << clave << ": " << editores.join(u'|').toStdString();
        esperarPrincipalActiva();
    }

    // The captions of the row editors that opened.
    QStringList editores;

    // The rows of a table in the saved file, their cells joined by "|".
    static QStringList filasGuardadas(const QString &solicitud, const QString &tabla)
    {
        const FicheroDatos::TXMLTablasType tablas =
            FicheroDatos::GetSolicitud(Xml::readEnciphered(AlmacenSolicitudes::RutaFichero(solicitud))).Get_datos().Get_tablas();
        QStringList filas;
        for (int i = 0; i < tablas.Count(); ++i) {
            if (tablas.Get_tabla(i).Get_id() != tabla)
                continue;
            const FicheroDatos::TXMLFilasType lista = tablas.Get_tabla(i).Get_filas();
            for (int f = 0; f < lista.Count(); ++f) {
                QStringList celdas;
                for (int c = 0; c < lista.Get_fila(f).Count(); ++c)
                    celdas << lista.Get_fila(f).Get_columna(c);
                filas << celdas.join(u'|');
            }
        }
        return filas;
    }

    static QStringList fila(const TablaGrid &grid, int fila, int columnas)
    {
        QStringList celdas;
        for (int c = 0; c < columnas; ++c)
            celdas << grid.Cell(c, fila);
        return celdas;
    }
};

TEST_F(TeclasAltEditores, InACostEditorAltATypesNothing)
{
    formulario->findChild<QLineEdit *>(QStringLiteral("projtipus"))->setText(LimitesTipologia::kInversiones);
    formulario->TipologiaActual = LimitesTipologia::kInversiones;
    formulario->RestablecerTipologia();
    TablaGrid *grid = tabla("daud");
    enEditor({"type --delay 40 Q", "key alt+a", "key alt+d", "type --delay 40 x", "key Return", "type --delay 40 15",
              "key alt+5", "type --delay 40 0", "key Return", "key Escape"});
    editar("alt+a");
    EXPECT_EQ(fila(*grid, 1, 2), QStringList({"Qx", "150,00"}));
    desarSolicitud(QStringLiteral("prova"));
    const QStringList filas = filasGuardadas(QStringLiteral("prova"), QStringLiteral("daud"));
    EXPECT_TRUE(!filas.isEmpty() && filas.front().startsWith(QStringLiteral("Qx|150,00|"))) << filas.join(u'\n').toStdString();
}

TEST_F(TeclasAltEditores, InADeclarationEditorAltAAddsAndModifyingTypesNothing)
{
    clicar(control(formulario, "sol2"));
    ASSERT_TRUE(control<QCheckBox>(formulario, "sol2")->isChecked());
    TablaGrid *grid = tabla("mem2_5");
    // Added with Alt+A from the last field typed; the item is pressed a moment after the key.
    enEditor({"type --delay 40 Agencia", "key Return", "key Return", "type --delay 40 Pilot", "key Return",
              "type --delay 40 03/04/2018", "key Return", "type --delay 40 1000", "key alt+a", "sleep 1", "key Escape"});
    editar("alt+a");
    ASSERT_EQ(fila(*grid, 1, 5), QStringList({"Agencia", "", "Pilot", "03/04/2018", "1.000,00"}));
    // Modified: "Modificar" shows no access key.
    clicar(grid->viewport(), grid->visualRect(grid->model()->index(0, 0)).center());
    enEditor({"key End", "key alt+a", "key alt+m", "type --delay 40 X", "key Return", "key Return", "key Return", "key Return",
              "key Return", "key Return", "key Return", "key Return", "key Return", "key Return", "key Return"});
    editar("alt+d");
    EXPECT_EQ(fila(*grid, 1, 5), QStringList({"AgenciaX", "", "Pilot", "03/04/2018", "1.000,00"}));
    desarSolicitud(QStringLiteral("prova"));
    const QStringList filas = filasGuardadas(QStringLiteral("prova"), QStringLiteral("mem2_5"));
    EXPECT_TRUE(!filas.isEmpty() && filas.front().startsWith(QStringLiteral("AgenciaX||Pilot|03/04/2018|1.000,00")))
        << filas.join(u'\n').toStdString();
}

} // namespace
