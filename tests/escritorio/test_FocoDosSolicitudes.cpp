// Two applications open in the main window, maximised or tiled: a value refused in one of them
// keeps nothing from the user. The program runs on, the refused field takes the corrected value,
// the other application takes what is typed in it, the first click after the message acts where
// it lands, and a double click in the error list gives the keys to the entry's field. Coming back
// to an application finds its field as the user left it.
#include "DesarSolicitud.h"

#include "framework/TFErrores.h"
#include "framework/TFSolicitud.h"

#include <QCheckBox>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStyleOptionComplex>
#include <QTableWidget>

namespace {

class DosSolicitudes : public EscritorioPrueba
{
protected:
    void SetUp() override
    {
        EscritorioPrueba::SetUp();
        primera = abrir(QStringLiteral("primera"));
        segona = abrir(QStringLiteral("segona"));
        ASSERT_TRUE(primera && segona && primera != segona);
        dia = control<QLineEdit>(segona, "soldiaf");
        ASSERT_TRUE(dia);
        clicarPrimeraPagina(segona);
    }

    static bool enfocat(QWidget *widget)
    {
        return QTest::qWaitFor([widget] { return QApplication::focusWidget() == widget; }, 5000);
    }

    // Types into the field that has the focus, and waits until `campo` shows it.
    static bool escriure(QLineEdit *campo, const QString &text)
    {
        teclejar(text);
        return QTest::qWaitFor([campo, text] { return campo->text() == text; }, 5000);
    }

    // The day 45 typed on the first page of the second application, left with a click on
    // "Municipi": the message is closed with Enter, and the main window is active again.
    void rechazarDia()
    {
        clicar(dia);
        ASSERT_TRUE(enfocat(dia));
        teclejar(QStringLiteral("45"));
        responderCaja(Respuesta::Teclat);
        clicar(control(segona, "solmunif"));
        ASSERT_TRUE(QTest::qWaitFor([this] { return !mensajes.isEmpty(); }, 5000)) << "no message was shown";
        esperarPrincipalActiva();
        ASSERT_TRUE(enfocat(dia));
        ASSERT_TRUE(dia->text().isEmpty());
    }

    QTabWidget *paginas(QWidget *formulario) const
    {
        return formulario->findChild<QTabWidget *>(QStringLiteral("AdvPageControl1"));
    }

public:
    QMdiSubWindow *marco(QWidget *formulario) const { return qobject_cast<QMdiSubWindow *>(formulario->parentWidget()); }

    // Ctrl+F6 twice, as a user goes round the applications, then "Finestra", "Mosaic vertical"; the
    // second application in front again.
    void enMosaico()
    {
        tecla(QStringLiteral("ctrl+F6"));
        tecla(QStringLiteral("ctrl+F6"));
        xdotool({"key", "alt+i"});
        xdotool({"key", "o"});
        ASSERT_TRUE(QTest::qWaitFor([this] { return !marco(primera)->isMaximized() && !marco(segona)->isMaximized(); }, 5000))
            << "the applications were not tiled";
        clicar(control(segona, "solmunif"));
    }

    // The application in front minimised with its button (at the menu bar's corner while it is
    // maximised), then restored with a double click on what is left of it.
    void minimizarYRestaurar()
    {
        minimizar(segona);
        restaurar(marco(segona));
    }

    // The minimised application restored with a double click on what is left of it.
    static void restaurar(QMdiSubWindow *ventana)
    {
        clicarTituloVentana(ventana, 2);
        ASSERT_TRUE(QTest::qWaitFor([ventana] { return !ventana->isMinimized(); }, 5000)) << "the application was not restored";
        QTest::qWait(300);
    }

    // The maximised application in front minimised with its button, at the menu bar's corner.
    void minimizar(QWidget *formulario)
    {
        QWidget *botones = principal->menuBar()->cornerWidget(Qt::TopRightCorner);
        ASSERT_TRUE(botones && botones->isVisible()) << "the application is not maximised";
        QStyleOptionComplex opcion;
        opcion.initFrom(botones);
        opcion.subControls = QStyle::SC_MdiMinButton | QStyle::SC_MdiNormalButton | QStyle::SC_MdiCloseButton;
        clicar(botones, botones->style()->subControlRect(QStyle::CC_MdiControls, &opcion, QStyle::SC_MdiMinButton, botones).center());
        ASSERT_TRUE(QTest::qWaitFor([this, formulario] { return marco(formulario)->isMinimized(); }, 5000)) << "the application was not minimised";
    }

    // The application comes forward as the user brings it: tiled, a click into it; maximised, Ctrl+F6.
    void irA(QWidget *formulario)
    {
        if (principal->mdiArea()->currentSubWindow()->isMaximized() || marco(formulario)->isMinimized())
            tecla(QStringLiteral("ctrl+F6"));
        else
            clicar(control(formulario, "solmunif"));
        ASSERT_TRUE(QTest::qWaitFor([this, formulario] { return principal->FormularioActivo() == static_cast<QObject *>(formulario); }, 5000))
            << "the application did not come forward";
    }

    // The application of a control, and the other one.
    QWidget *propia(QWidget *campo) const { return primera->isAncestorOf(campo) ? primera : segona; }
    QWidget *otra(QWidget *campo) const { return propia(campo) == primera ? segona : primera; }

    // A click (or two) on the title bar of an MDI window, away from its buttons.
    static void clicarTituloVentana(QMdiSubWindow *ventana, int clics)
    {
        const int alto = ventana->widget()->isVisible() ? ventana->widget()->y() : ventana->height();
        const QPoint titulo = ventana->mapToGlobal(QPoint(ventana->width() / 3, alto / 2));
        xdotool({"mousemove", "--sync", QString::number(titulo.x()), QString::number(titulo.y())});
        xdotool({"click", "--repeat", QString::number(clics), "--delay", "80", "1"});
        QTest::qWait(300);
    }

    // A click (or two) on the title bar of the tiled application, away from its buttons.
    void clicarTitulo(QWidget *formulario, int clics = 1)
    {
        QMdiSubWindow *ventana = marco(formulario);
        ASSERT_FALSE(ventana->isMaximized());
        clicarTituloVentana(ventana, clics);
        ASSERT_TRUE(QTest::qWaitFor([this, formulario] { return principal->FormularioActivo() == static_cast<QObject *>(formulario); }, 5000))
            << "the application did not come forward";
    }

    // The tiled application minimised with its title bar's button, then restored.
    void minimizarYRestaurarEnMosaico(QWidget *formulario)
    {
        QMdiSubWindow *ventana = marco(formulario);
        QStyleOptionTitleBar opcion;
        opcion.initFrom(ventana);
        opcion.rect = QRect(0, 0, ventana->width(), formulario->y());
        opcion.subControls = QStyle::SC_All;
        opcion.titleBarFlags = ventana->windowFlags();
        opcion.titleBarState = ventana->windowState();
        clicar(ventana, ventana->style()->subControlRect(QStyle::CC_TitleBar, &opcion, QStyle::SC_TitleBarMinButton, ventana).center());
        ASSERT_TRUE(QTest::qWaitFor([ventana] { return ventana->isMinimized(); }, 5000)) << "the application was not minimised";
        restaurar(ventana);
    }

    // The application in front (the second) closed with Ctrl+F4, its save question answered.
    void cerrarOtra()
    {
        responderCaja(Respuesta::Teclat);
        tecla(QStringLiteral("ctrl+F4"));
        ASSERT_TRUE(QTest::qWaitFor([this] { return principal->mdiArea()->subWindowList().size() == 1; }, 5000))
            << "the other application did not close";
        EXPECT_EQ(mensajes, QStringList{QStringLiteral("Desitja guardar les dades de segona?")});
        mensajes.clear();
    }

    // The main window minimised by the window manager, then activated again.
    void minimizarPrincipal()
    {
        const QString id = QString::number(principal->winId());
        xdotool({"windowminimize", "--sync", id});
        xdotool({"windowactivate", "--sync", id});
        esperarPrincipalActiva();
    }

    QWidget *primera = nullptr;
    QWidget *segona = nullptr;
    QLineEdit *dia = nullptr;
};

// Maximised, going to the other application and back (Ctrl+F6, or minimising the application and
// restoring it) runs no rule: the day is as it was typed and has the focus again. Tab then refuses
// it, and the digits typed after the message are the day.
struct IdaYVuelta
{
    const char *nombre;
    std::function<void(DosSolicitudes &)> hacer;
};

void PrintTo(const IdaYVuelta &caso, std::ostream *os)
{
    *os << caso.nombre;
}

class SinRegla : public DosSolicitudes, public testing::WithParamInterface<IdaYVuelta>
{
};

TEST_P(SinRegla, AwayAndBackRunsNoRule)
{
    clicar(dia);
    ASSERT_TRUE(enfocat(dia));
    teclejar(QStringLiteral("45"));
    GetParam().hacer(*this);
    EXPECT_TRUE(enfocat(dia));
    EXPECT_EQ(dia->text(), QStringLiteral("45"));
    EXPECT_TRUE(mensajes.isEmpty());

    responderCaja(Respuesta::Teclat);
    tecla(QStringLiteral("Tab"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !mensajes.isEmpty(); }, 5000)) << "no message was shown";
    esperarPrincipalActiva();
    EXPECT_TRUE(enfocat(dia));
    EXPECT_TRUE(escriure(dia, QStringLiteral("15")));
    EXPECT_EQ(mensajes.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    AmbGestorDeFinestres, SinRegla,
    testing::Values(IdaYVuelta{"Ctrl+F6 twice",
                               [](DosSolicitudes &prueba) {
                                   EscritorioPrueba::tecla(QStringLiteral("ctrl+F6"));
                                   ASSERT_TRUE(QTest::qWaitFor([&] { return prueba.principal->FormularioActivo() == static_cast<QObject *>(prueba.primera); }, 5000));
                                   EscritorioPrueba::tecla(QStringLiteral("ctrl+F6"));
                                   ASSERT_TRUE(QTest::qWaitFor([&] { return prueba.principal->FormularioActivo() == static_cast<QObject *>(prueba.segona); }, 5000));
                               }},
                    IdaYVuelta{"the application minimised and restored", [](DosSolicitudes &prueba) { prueba.minimizarYRestaurar(); }}));

// Tiled, after a refusal in one application the user clicks a field of the other one: it takes
// the focus and what is typed there, the refused field stays empty and still holds the focus of
// its own application when the user clicks back into it. No exit rule runs on the way.
TEST_F(DosSolicitudes, TiledAClickIntoTheOtherApplicationAfterARefusal)
{
    xdotool({"key", "alt+i"});
    xdotool({"key", "m"});
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return !primera->parentWidget()->isMaximized() && !segona->parentWidget()->isMaximized(); }, 5000))
        << "the applications were not tiled";
    principal->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(segona->parentWidget()));
    rechazarDia();

    auto *municipi = control<QLineEdit>(primera, "solmunif");
    clicar(municipi);
    ASSERT_TRUE(enfocat(municipi));
    EXPECT_TRUE(escriure(municipi, QStringLiteral("Girona")));
    EXPECT_EQ(static_cast<QWidget *>(principal->FormularioActivo()), primera);
    EXPECT_TRUE(dia->text().isEmpty());

    clicar(dia);
    ASSERT_TRUE(enfocat(dia));
    EXPECT_TRUE(escriure(dia, QStringLiteral("15")));
    EXPECT_EQ(municipi->text(), QStringLiteral("Girona"));
    EXPECT_EQ(mensajes.size(), 1);
}

// The first click after the message, on a box, ticks it and leaves the focus there: the next keys
// go where the user sees the cursor, not into the refused field.
TEST_F(DosSolicitudes, TheFirstClickAfterARefusalTicksTheBox)
{
    rechazarDia();
    auto *casilla = control<QCheckBox>(segona, "sol3");
    clicar(casilla);
    ASSERT_TRUE(QTest::qWaitFor([casilla] { return casilla->isChecked(); }, 5000)) << "the box was not ticked";
    EXPECT_TRUE(enfocat(casilla));

    teclejar(QStringLiteral("15"));
    tecla(QStringLiteral("Tab")); // once the focus moves on, the digits have been handled
    EXPECT_TRUE(QTest::qWaitFor([casilla] { return QApplication::focusWidget() != casilla; }, 5000));
    EXPECT_TRUE(dia->text().isEmpty());
    EXPECT_EQ(mensajes.size(), 1);
}

// How the application of the entry was left for the other one before the double click.
enum class Salida { Ninguna, Teclado, Clic, Minimizada };

struct DobleClic
{
    const char *nombre;
    bool flotante;
    // Tiled rather than maximised.
    bool mosaico;
    // The day refused on the first page of the second application just before.
    bool trasRechazo;
    // The field of the entry double-clicked, in the second application or, when that application
    // was left for the second one, in the first.
    const char *campo;
    Salida salida;
    // Typed at the end of a field of the entry's application before it was left (none: nothing),
    // and whether leaving it refuses that.
    const char *editando;
    const char *editado;
    bool rechazado;
    // Then the page in front, the keys typed, and the fields saved.
    const char *pagina;
    const char *tecleado;
    const char *guardado;
};

void PrintTo(const DobleClic &caso, std::ostream *os)
{
    *os << caso.nombre;
}

class ListaErrores : public DosSolicitudes, public testing::WithParamInterface<DobleClic>
{
};

// "Validar document" lists the empty required fields; a double click on the entry of one of them,
// with the list floated or docked, of the application in front or of the other one, brings the
// entry's application and page forward, activates the main window and gives the field the keys.
// The field that application was editing keeps what was typed there; a value it refuses keeps the
// focus and the keys. The saved file says where each key went.
TEST_P(ListaErrores, ADoubleClickOnAnEntryGivesItsFieldTheKeys)
{
    const DobleClic &caso = GetParam();
    QWidget *duena = caso.salida == Salida::Ninguna ? segona : primera;
    if (caso.trasRechazo)
        rechazarDia();
    if (duena != segona)
        irA(duena);
    auto *diaDuena = control<QLineEdit>(duena, "soldiaf");
    mostrarPagina(diaDuena);
    clicar(diaDuena);
    ASSERT_TRUE(enfocat(diaDuena));
    TFErrores *errores = principal->VentanaErrores();
    xdotool({"key", "alt+s"});
    xdotool({"key", "v"});
    ASSERT_TRUE(QTest::qWaitFor([errores] { return errores->IsShowing() && errores->TieneErrores(); }, 10000)) << "no error was listed";
    // Tiled in what the docked list leaves of the main window.
    if (caso.mosaico)
        enMosaico();
    if (caso.editando) {
        QWidget *editado = control(duena, caso.editando);
        mostrarPagina(editado);
        clicar(editado);
        ASSERT_TRUE(enfocat(editado));
        tecla(QStringLiteral("End"));
        teclejar(QString::fromLatin1(caso.editado));
    }
    if (caso.flotante) {
        clicar(errores->findChild<QAbstractButton *>(QStringLiteral("qt_dockwidget_floatbutton")));
        ASSERT_TRUE(QTest::qWaitFor([errores] { return errores->isFloating() && errores->isVisible(); }, 5000)) << "the list did not float";
    }
    switch (caso.salida) {
    case Salida::Ninguna:
        break;
    case Salida::Teclado:
    case Salida::Clic:
        irA(segona);
        break;
    case Salida::Minimizada:
        minimizar(duena);
        break;
    }

    int fila = 0;
    while (fila < errores->filas() && errores->control(fila) != QString::fromLatin1(caso.campo))
        ++fila;
    ASSERT_LT(fila, errores->filas()) << "no entry for " << caso.campo;
    QTableWidget *grid = errores->grid();
    grid->scrollToItem(grid->item(fila, 0));
    QTest::qWait(100);
    if (caso.rechazado)
        responderCaja(Respuesta::Teclat);
    const QPoint punto = grid->viewport()->mapToGlobal(grid->visualItemRect(grid->item(fila, 0)).center());
    xdotool({"mousemove", "--sync", QString::number(punto.x()), QString::number(punto.y()), "click", "--repeat", "2", "--delay", "80", "1"});
    if (caso.rechazado) {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !mensajes.isEmpty(); }, 5000)) << "no message was shown";
        esperarPrincipalActiva();
    }

    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == principal.get(); }, 5000))
        << "the main window was not activated";
    EXPECT_EQ(static_cast<QWidget *>(principal->FormularioActivo()), duena);
    QWidget *destino = control(duena, caso.rechazado ? caso.editando : caso.campo);
    EXPECT_TRUE(enfocat(destino));
    EXPECT_EQ(paginas(duena)->currentWidget()->objectName(), QString::fromLatin1(caso.pagina));
    teclejar(QString::fromLatin1(caso.tecleado));

    const QStringList guardados = desarSolicitud(duena == primera ? QStringLiteral("primera") : QStringLiteral("segona"));
    for (const QString &esperado : QString::fromLatin1(caso.guardado).split(u'|'))
        EXPECT_TRUE(guardados.contains(esperado)) << esperado.toStdString() << " not saved: "
                                                  << guardados.filter(esperado.section(u'=', 0, 0) + u'=').join(u' ').toStdString();
    EXPECT_TRUE(dia->text().isEmpty());
    EXPECT_EQ(mensajes.size(), (caso.trasRechazo ? 1 : 0) + (caso.rechazado ? 1 : 0)) << mensajes.join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    AmbGestorDeFinestres, ListaErrores,
    testing::Values(
        DobleClic{"floated, a field of another page", true, false, false, "dadesmunici", Salida::Ninguna, nullptr, nullptr, false,
                  "pagina2", "Girona", "dadesmunici=Girona|soldiaf="},
        DobleClic{"floated, right after a refusal on the same page", true, false, true, "solmunif", Salida::Ninguna, nullptr, nullptr,
                  false, "pagina1", "Girona", "solmunif=Girona|soldiaf="},
        DobleClic{"docked, right after a refusal on the same page", false, false, true, "solmunif", Salida::Ninguna, nullptr,
                  nullptr, false, "pagina1", "Girona", "solmunif=Girona|soldiaf="},
        DobleClic{"docked, maximised, the other application left with Ctrl+F6 while editing", false, false, false, "dadestel",
                  Salida::Teclado, "observacions2", "obsA", false, "pagina2", "931112233", "dadestel=931112233|observacions2=obsA"},
        DobleClic{"floated, maximised, the other application left with Ctrl+F6 while editing", true, false, false, "dadestel",
                  Salida::Teclado, "observacions2", "obsA", false, "pagina2", "931112233", "dadestel=931112233|observacions2=obsA"},
        DobleClic{"docked, maximised, the other application left with Ctrl+F6 with nothing typed", false, false, false, "dadestel",
                  Salida::Teclado, nullptr, nullptr, false, "pagina2", "931112233", "dadestel=931112233|observacions2="},
        DobleClic{"docked, tiled, the other application left with a click while editing", false, true, false, "dadestel", Salida::Clic,
                  "observacions2", "obsA", false, "pagina2", "931112233", "dadestel=931112233|observacions2=obsA"},
        DobleClic{"docked, maximised, the other application minimised while editing", false, false, false, "dadestel",
                  Salida::Minimizada, "observacions2", "obsA", false, "pagina2", "931112233", "dadestel=931112233|observacions2=obsA"},
        DobleClic{"docked, maximised, the other application left with a refused day typed: the day keeps the keys", false, false,
                  false, "dadestel", Salida::Teclado, "soldiaf", "45", true, "pagina1", "15", "soldiaf=15|dadestel="},
        DobleClic{"floated, tiled, the other application left with a refused day typed: the day keeps the keys", true, true, false,
                  "dadestel", Salida::Clic, "soldiaf", "45", true, "pagina1", "15", "soldiaf=15|dadestel="}));

// Coming back to the field still being edited: the focus returns to it as the user left it, nothing
// selected, so that what is typed after the return follows what was typed before, in every kind of
// edit field; no exit rule runs on the way.
using IrYVolver = std::function<void(DosSolicitudes &, QWidget *campo)>;

struct Vuelta
{
    const char *nombre;
    // The field, the text it holds before it is entered, typed at its end before going away and
    // once back, and then saved.
    const char *campo;
    const char *inicial;
    const char *antes;
    const char *despues;
    const char *guardado;
    // Before: the applications tiled.
    bool mosaico;
    IrYVolver irYVolver;
    // The field is in the first application opened rather than in the second.
    bool enPrimera = false;
};

void PrintTo(const Vuelta &vuelta, std::ostream *os)
{
    *os << vuelta.nombre;
}

class VueltaEnCampo : public DosSolicitudes, public testing::WithParamInterface<Vuelta>
{
};

TEST_P(VueltaEnCampo, WhatIsTypedBeforeAndAfterIsJoined)
{
    const Vuelta &vuelta = GetParam();
    QWidget *campo = control(vuelta.enPrimera ? primera : segona, vuelta.campo);
    ASSERT_TRUE(campo);
    auto *linea = qobject_cast<QLineEdit *>(campo);
    if (linea)
        linea->setText(QString::fromLatin1(vuelta.inicial));
    else
        qobject_cast<QPlainTextEdit *>(campo)->setPlainText(QString::fromLatin1(vuelta.inicial));
    if (vuelta.mosaico)
        enMosaico();
    if (vuelta.enPrimera)
        irA(primera);
    mostrarPagina(campo);
    clicar(campo);
    ASSERT_EQ(QApplication::focusWidget(), campo);
    tecla(linea ? QStringLiteral("End") : QStringLiteral("ctrl+End"));
    teclejar(QString::fromLatin1(vuelta.antes));

    vuelta.irYVolver(*this, campo);
    ASSERT_TRUE(enfocat(campo)) << "the focus did not come back";
    teclejar(QString::fromLatin1(vuelta.despues));

    const QStringList guardados = desarSolicitud(vuelta.enPrimera ? QStringLiteral("primera") : QStringLiteral("segona"));
    EXPECT_TRUE(guardados.contains(QString::fromLatin1(vuelta.campo) + u'=' + QString::fromLatin1(vuelta.guardado)))
        << guardados.filter(QString::fromLatin1(vuelta.campo) + u'=').join(u'\n').toStdString();
    EXPECT_TRUE(mensajes.isEmpty()) << mensajes.join(u'|').toStdString();
}

void ctrlF6YVuelta(DosSolicitudes &, QWidget *)
{
    EscritorioPrueba::tecla(QStringLiteral("ctrl+F6"));
    EscritorioPrueba::tecla(QStringLiteral("ctrl+shift+F6"));
}

void titulosYVuelta(DosSolicitudes &prueba, QWidget *campo)
{
    prueba.clicarTitulo(prueba.otra(campo));
    prueba.clicarTitulo(prueba.propia(campo));
}

void tituloYCtrlF6(DosSolicitudes &prueba, QWidget *campo)
{
    prueba.clicarTitulo(prueba.otra(campo));
    EscritorioPrueba::tecla(QStringLiteral("ctrl+F6"));
}

// A click just after the last character of the memo's first line, which puts the cursor there.
void clicarTrasTexto(QPlainTextEdit *memo)
{
    QTextCursor cursor = memo->textCursor();
    cursor.movePosition(QTextCursor::EndOfLine);
    const QRect donde = memo->cursorRect(cursor);
    EscritorioPrueba::clicar(memo, memo->viewport()->mapTo(memo, donde.center() + QPoint(12, 0)));
}

// A click on a text of the field's page, which takes no focus.
void clicarTexto(QWidget *campo)
{
    QWidget *pagina = campo->parentWidget();
    for (QLabel *etiqueta : pagina->findChildren<QLabel *>()) {
        if (etiqueta->isVisible() && !etiqueta->text().isEmpty() && !etiqueta->visibleRegion().isEmpty()) {
            EscritorioPrueba::clicar(etiqueta, etiqueta->visibleRegion().boundingRect().center());
            return;
        }
    }
    ADD_FAILURE() << "the page shows no text";
}

// "Finestra" and one of its arrangements, by its key.
IrYVolver disposicion(const char *tecla)
{
    return [tecla](DosSolicitudes &prueba, QWidget *) {
        EscritorioPrueba::tecla(QStringLiteral("alt+i"));
        EscritorioPrueba::tecla(QString::fromLatin1(tecla));
        QTest::qWait(500);
        ASSERT_FALSE(prueba.marco(prueba.primera)->isMaximized() || prueba.marco(prueba.segona)->isMaximized());
    };
}

INSTANTIATE_TEST_SUITE_P(
    AmbGestorDeFinestres, VueltaEnCampo,
    testing::Values(
        Vuelta{"single line, Ctrl+F6 and Ctrl+Shift+F6", "observacions2", "Primera", " uno", " tres", "Primera uno tres", false, ctrlF6YVuelta},
        Vuelta{"memo, Ctrl+F6 and Ctrl+Shift+F6", "memoria", "Resum", " uno", " tres", "Resum uno tres", false, ctrlF6YVuelta},
        Vuelta{"amount, Ctrl+F6 and Ctrl+Shift+F6", "dadesact", "1.000,00", "12", "34", "10.001.234,00", false, ctrlF6YVuelta},
        Vuelta{"date, Ctrl+F6 and Ctrl+Shift+F6", "dadgfini", "01/02/", "20", "19", "01/02/2019", false, ctrlF6YVuelta},
        Vuelta{"single line, tiled, a click into the other application and back at the text's end", "observacions2", "Primera",
               " uno", " tres", "Primera uno tres", true,
               [](DosSolicitudes &prueba, QWidget *campo) {
                   EscritorioPrueba::clicar(EscritorioPrueba::control(prueba.primera, "solmunif"));
                   EscritorioPrueba::clicar(campo, QPoint(campo->width() - 4, campo->height() / 2));
               }},
        Vuelta{"single line, the application minimised and restored", "observacions2", "Primera", " uno", " tres", "Primera uno tres",
               false, [](DosSolicitudes &prueba, QWidget *) { prueba.minimizarYRestaurar(); }},
        Vuelta{"single line, the main window minimised and activated again", "observacions2", "Primera", " uno", " tres",
               "Primera uno tres", false, [](DosSolicitudes &prueba, QWidget *) { prueba.minimizarPrincipal(); }},
        Vuelta{"first application, tiled, the title bars of the other and back", "observacions2", "Primera", "XY", "zz",
               "PrimeraXYzz", true, titulosYVuelta, true},
        Vuelta{"second application, tiled, the title bars of the other and back", "observacions2", "Primera", "XY", "zz",
               "PrimeraXYzz", true, titulosYVuelta, false},
        Vuelta{"memo, first application, tiled, the title bar of the other and a click back after the memo's text", "memoria", "Resum",
               " uno", " tres", "Resum uno tres", true,
               [](DosSolicitudes &prueba, QWidget *campo) {
                   prueba.clicarTitulo(prueba.otra(campo));
                   clicarTrasTexto(static_cast<QPlainTextEdit *>(campo));
               },
               true},
        Vuelta{"first application, tiled, the title bar of the other and Ctrl+F6 back", "observacions2", "Primera", "XY", "zz",
               "PrimeraXYzz", true, tituloYCtrlF6, true},
        Vuelta{"second application, tiled, the title bar of the other and Ctrl+F6 back", "observacions2", "Primera", "XY", "zz",
               "PrimeraXYzz", true, tituloYCtrlF6, false},
        Vuelta{"memo, first application, tiled, the title bar of the other and Ctrl+Shift+F6 back", "memoria", "Resum", " uno", " tres",
               "Resum uno tres", true,
               [](DosSolicitudes &prueba, QWidget *campo) {
                   prueba.clicarTitulo(prueba.otra(campo));
                   EscritorioPrueba::tecla(QStringLiteral("ctrl+shift+F6"));
               },
               true},
        Vuelta{"first application, tiled, a field of the other and Ctrl+F6 back", "observacions2", "Primera", "XY", "zz", "PrimeraXYzz",
               true,
               [](DosSolicitudes &prueba, QWidget *campo) {
                   EscritorioPrueba::clicar(EscritorioPrueba::control(prueba.otra(campo), "solmunif"));
                   EscritorioPrueba::tecla(QStringLiteral("ctrl+F6"));
               },
               true},
        Vuelta{"first application, tiled, the title bar of the other and a click on a text of this one", "observacions2", "Primera", "XY",
               "zz", "PrimeraXYzz", true,
               [](DosSolicitudes &prueba, QWidget *campo) {
                   prueba.clicarTitulo(prueba.otra(campo));
                   clicarTexto(campo);
               },
               true},
        Vuelta{"first application, tiled, maximised by a double click on its title bar", "observacions2", "Primera", "XY", "zz",
               "PrimeraXYzz", true, [](DosSolicitudes &prueba, QWidget *campo) { prueba.clicarTitulo(prueba.propia(campo), 2); }, true},
        Vuelta{"first application, tiled, the other maximised by a double click on its title bar and Ctrl+F6 back", "observacions2",
               "Primera", "XY", "zz", "PrimeraXYzz", true,
               [](DosSolicitudes &prueba, QWidget *campo) {
                   prueba.clicarTitulo(prueba.otra(campo), 2);
                   ASSERT_TRUE(prueba.marco(prueba.otra(campo))->isMaximized());
                   EscritorioPrueba::tecla(QStringLiteral("ctrl+F6"));
               },
               true},
        // "Validar document" leaves the page control with the focus: the user clicks back at the field's end.
        Vuelta{"first application, tiled, validated, a click in the docked error list and the title bar back", "observacions2",
               "Primera", "XY", "zz", "PrimeraXYzz", true,
               [](DosSolicitudes &prueba, QWidget *campo) {
                   TFErrores *errores = prueba.principal->VentanaErrores();
                   EscritorioPrueba::tecla(QStringLiteral("alt+s"));
                   EscritorioPrueba::tecla(QStringLiteral("v"));
                   ASSERT_TRUE(QTest::qWaitFor([errores] { return errores->IsShowing() && errores->TieneErrores(); }, 10000))
                       << "no error was listed";
                   EscritorioPrueba::clicar(campo, QPoint(campo->visibleRegion().boundingRect().right() - 4, campo->height() / 2));
                   ASSERT_TRUE(QTest::qWaitFor([campo] { return QApplication::focusWidget() == campo; }, 5000));
                   QTableWidget *grid = errores->grid();
                   EscritorioPrueba::clicar(grid->viewport(), grid->visualItemRect(grid->item(0, 0)).center());
                   ASSERT_TRUE(QTest::qWaitFor([grid] { return QApplication::focusWidget() == grid; }, 5000));
                   prueba.clicarTitulo(prueba.propia(campo));
               },
               true},
        Vuelta{"first application, tiled, minimised and restored", "observacions2", "Primera", "XY", "zz", "PrimeraXYzz", true,
               [](DosSolicitudes &prueba, QWidget *campo) { prueba.minimizarYRestaurarEnMosaico(prueba.propia(campo)); }, true},
        Vuelta{"first application, tiled, the other minimised and restored, and the title bar back", "observacions2", "Primera", "XY",
               "zz", "PrimeraXYzz", true,
               [](DosSolicitudes &prueba, QWidget *campo) {
                   prueba.minimizarYRestaurarEnMosaico(prueba.otra(campo));
                   prueba.clicarTitulo(prueba.propia(campo));
               },
               true},
        Vuelta{"first application, tiled, the control panel opened and closed", "observacions2", "Primera", "XY", "zz", "PrimeraXYzz",
               true,
               [](DosSolicitudes &prueba, QWidget *) {
                   bool abierto = false;
                   prueba.enPanel(QStringLiteral("primera"), [&abierto](QDialog *, QTreeWidget *, QTreeWidgetItem *) {
                       abierto = true;
                       EscritorioPrueba::xdotool({"key", "Escape"});
                   });
                   EscritorioPrueba::tecla(QStringLiteral("alt+f"));
                   EscritorioPrueba::tecla(QStringLiteral("p"));
                   ASSERT_TRUE(QTest::qWaitFor([&abierto] { return abierto; }, 5000)) << "the control panel did not open";
                   prueba.esperarPrincipalActiva();
               },
               true},
        Vuelta{"first application, tiled, the other closed from its title bar", "observacions2", "Primera", "XY", "zz", "PrimeraXYzz",
               true,
               [](DosSolicitudes &prueba, QWidget *campo) {
                   prueba.clicarTitulo(prueba.otra(campo));
                   prueba.cerrarOtra();
               },
               true},
        Vuelta{"first application, maximised, the other closed", "observacions2", "Primera", "XY", "zz", "PrimeraXYzz", false,
               [](DosSolicitudes &prueba, QWidget *campo) {
                   prueba.irA(prueba.otra(campo));
                   prueba.cerrarOtra();
               },
               true},
        Vuelta{"first application, tiled, the main window minimised and activated again", "observacions2", "Primera", "XY", "zz",
               "PrimeraXYzz", true, [](DosSolicitudes &prueba, QWidget *) { prueba.minimizarPrincipal(); }, true},
        Vuelta{"first application, maximised, \"Mosaic vertical\"", "observacions2", "Primera", "XY", "zz", "PrimeraXYzz", false,
               disposicion("o"), true},
        Vuelta{"first application, maximised, \"Trencada\"", "observacions2", "Primera", "XY", "zz", "PrimeraXYzz", false,
               disposicion("t"), true}));

} // namespace
