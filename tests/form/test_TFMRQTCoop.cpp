#include "form/TFMRQTCoop.h"

#include "CamposGuardados.h"
#include "GridRows.h"
#include "SolicitudesPrueba.h"
#include "core/FileIO.h"
#include "form/Catalogo.h"
#include "framework/FieldFocus.h"
#include "framework/TCheckBoxEx.h"
#include "framework/TColor.h"
#include "framework/TComboBoxExt.h"
#include "framework/TKWEditEx.h"
#include "framework/TMemoEx.h"
#include "framework/TablaGrid.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>

using namespace FicheroDatos;
using Catalogo::Elemento;
using Catalogo::Tipo;

namespace {

QString valorGuardado(const TXMLSolicitudType &solicitud, const QString &nombre)
{
    const TXMLCamposType lista = solicitud.Get_datos().Get_campos();
    for (int i = 0; i < lista.Count(); ++i) {
        if (lista.Get_campo(i).Get_nombre() == nombre)
            return lista.Get_campo(i).Get_valor();
    }
    return QStringLiteral("<none>");
}

// A distinct value for every field of the catalogue, within its maximum length.
void rellenar(TFMRQTCoop &formulario)
{
    int i = 0;
    for (const Elemento &e : Catalogo::elementos()) {
        ++i;
        // The code fields show the submission code only, and the computed fields follow what the
        // user fills in: neither is filled by hand.
        if (!*e.nombre || (e.opciones & Catalogo::Blanco))
            continue;
        QWidget *w = formulario.findChild<QWidget *>(QString::fromUtf8(e.nombre));
        if (auto *edit = qobject_cast<TKWEditEx *>(w)) {
            const QString valor = QStringLiteral("%1%2").arg(i).arg(QStringLiteral("ABCDEFGH"));
            edit->setText(e.maximo > 0 ? valor.left(e.maximo) : valor);
        } else if (auto *memo = qobject_cast<TMemoEx *>(w)) {
            memo->setPlainText(QStringLiteral("línia %1\nsegona línia").arg(i));
        } else if (auto *casilla = qobject_cast<TCheckBoxEx *>(w)) {
            casilla->setChecked(i % 2);
        } else if (auto *combo = qobject_cast<TComboBoxExt *>(w)) {
            combo->setCurrentIndex(2);
        } else if (auto *grid = qobject_cast<TablaGrid *>(w)) {
            GridRows filas;
            for (int f = 0; f < 2; ++f) {
                QStringList fila;
                for (int c = 0; c < grid->ColCount(); ++c)
                    fila << QStringLiteral("%1.%2.%3").arg(i).arg(f).arg(c);
                filas << (fila << QStringLiteral("k%1").arg(f));
            }
            fillGrid(*grid, filas);
        }
    }
}

// What every field and table of the form holds, by name.
QStringList contenido(const TFMRQTCoop &formulario)
{
    QStringList valores;
    for (const Elemento &e : Catalogo::elementos()) {
        QWidget *w = *e.nombre ? formulario.findChild<QWidget *>(QString::fromUtf8(e.nombre)) : nullptr;
        if (auto *grid = qobject_cast<TablaGrid *>(w)) {
            for (const QStringList &fila : gridRows(*grid))
                valores << QString::fromUtf8(e.nombre) + u'=' + fila.join(u'|');
        } else if (Catalogo::esCampo(e.tipo)) {
            valores << QString::fromUtf8(e.nombre) + u'=' + TFSolicitud::TextoDeControl(w);
        }
    }
    return valores;
}

using SolicitudTest = SolicitudesPrueba;

// A new application saves every field of the catalogue, hidden pages included, in form order,
// with the starting values, and one table per grid.
TEST_F(SolicitudTest, NewApplicationSavesTheWholeCatalogue)
{
    crearSolicitud();
    TFMRQTCoop *formulario = abrir();
    formulario->GuardarSolicitud();

    const TXMLSolicitudType guardada = leerFichero();
    QStringList nombres;
    for (const Elemento &e : Catalogo::elementos()) {
        if (Catalogo::esCampo(e.tipo))
            nombres << QString::fromUtf8(e.nombre);
    }
    QStringList guardados;
    for (const QString &campo : camposGuardados(guardada))
        guardados << campo.section(u'=', 0, 0);
    EXPECT_EQ(guardados, nombres);
    EXPECT_EQ(nombres.size(), 213);

    const std::pair<const char *, const char *> valores[] = {
        {"C_150", "1"}, {"totcostsub", "0,00"}, {"mem2_6_11_5", "0,00"}, {"percentatgetotal", "100"},
        {"sol1", "N"},  {"lopd", "N"},          {"soltip", "-1"},        {"codVORIK_S_14", "<none>"},
        {"ruta", ""},
    };
    for (const auto &[nombre, valor] : valores)
        EXPECT_EQ(valorGuardado(guardada, QString::fromUtf8(nombre)), QString::fromUtf8(valor)) << nombre;

    QStringList tablas;
    const TXMLTablasType lista = guardada.Get_datos().Get_tablas();
    for (int i = 0; i < lista.Count(); ++i)
        tablas << lista.Get_tabla(i).Get_id();
    EXPECT_EQ(tablas, (QStringList{"GridCapital", "aep", "daud", "dai", "dam", "b5", "a1", "deq", "dalt", "dest",
                                   "mem2_5", "mem2_6"}));
}

TEST_F(SolicitudTest, HeadingsAndLabelsReadAsOneLine)
{
    crearSolicitud();
    TFMRQTCoop *formulario = abrir();
    formulario->resize(1200, 900);
    QWidget *pagina = formulario->findChild<QWidget *>(QStringLiteral("pagina6"));
    ASSERT_NE(pagina, nullptr);
    formulario->Paginas()->setTabVisible(formulario->Paginas()->indexOf(pagina), true);
    formulario->Paginas()->setCurrentWidget(pagina);
    QCoreApplication::processEvents();
    const auto rotulo = [&](const QString &texto) -> QLabel * {
        for (QLabel *etiqueta : formulario->findChildren<QLabel *>()) {
            if (etiqueta->text() == texto)
                return etiqueta;
        }
        return nullptr;
    };

    // The minimis heading: its italic word follows the caption's last word on the same line.
    QLabel *titulo = rotulo(QStringLiteral("Full adjunt de la declaració de les ajudes rebudes / sol·licitades en concepte de m"));
    QLabel *cursiva = rotulo(QStringLiteral("minimis"));
    ASSERT_TRUE(titulo && cursiva);
    const QRect deTitulo = titulo->geometry();
    EXPECT_LE(cursiva->geometry().left() - deTitulo.right(), 12);
    EXPECT_GE(titulo->width(), titulo->fontMetrics().horizontalAdvance(titulo->text()));
    EXPECT_LT(std::abs(cursiva->geometry().center().y() - deTitulo.center().y()), titulo->fontMetrics().height());

    // The project's duration is counted in years.
    EXPECT_NE(rotulo(QStringLiteral("Durada (anys)")), nullptr);
}

TEST_F(SolicitudTest, FilledApplicationReopensWithTheSameValues)
{
    crearSolicitud();
    TFMRQTCoop *formulario = abrir();
    rellenar(*formulario);
    const QStringList rellenado = contenido(*formulario);
    formulario->GuardarSolicitud();
    EXPECT_TRUE(formulario->SinCambios());
    formulario->close();
    procesarBorrados();
    EXPECT_TRUE(prompt.questions.isEmpty());

    TFMRQTCoop *otro = abrir();
    const QStringList reabierto = contenido(*otro);
    ASSERT_EQ(reabierto.size(), rellenado.size());
    for (int i = 0; i < rellenado.size(); ++i)
        EXPECT_EQ(reabierto[i].toStdString(), rellenado[i].toStdString());
    EXPECT_TRUE(otro->SinCambios());
    EXPECT_EQ(leerFichero().Get_cabecera().Get_hash(), otro->HashGuardado());
}

// A text longer than the field's maximum, set by code, is kept whole: the report's name in
// particular, or the save would delete the report it no longer names.
TEST_F(SolicitudTest, LongTextsSetByCodeSurviveTheRoundTrip)
{
    crearSolicitud();
    const QString informe = QStringLiteral("Memoriaprojecte2a.pdf");
    QDir(carpeta.makeFolder(QStringLiteral("Sol·licituds/prova")));
    FileIO::writeAtomically(carpeta.file(QStringLiteral("Sol·licituds/prova/") + informe), "%PDF-1.4");
    TFMRQTCoop *formulario = abrir();
    formulario->findChild<QLineEdit *>(QStringLiteral("ruta"))->setText(informe);
    formulario->findChild<QLineEdit *>(QStringLiteral("pre1"))->setText(QStringLiteral("12.345.678.901,00"));
    formulario->GuardarSolicitud();

    EXPECT_EQ(valorGuardado(leerFichero(), QStringLiteral("ruta")), informe);
    EXPECT_EQ(valorGuardado(leerFichero(), QStringLiteral("pre1")), QStringLiteral("12.345.678.901,00"));
    EXPECT_TRUE(QFile::exists(carpeta.file(QStringLiteral("Sol·licituds/prova/") + informe)));
}

// How an application opens by its stored state.
struct Estado
{
    const char *nombre;
    const char *estado;
    bool bloqueada;
    bool codigoDeBarras;
};

class EstadoTest : public SolicitudesPrueba, public testing::WithParamInterface<Estado>
{
};

TEST_P(EstadoTest, OpensLockedWithItsCodeOrEditable)
{
    const Estado &caso = GetParam();
    crearSolicitud(kNombre, QString::fromUtf8(caso.estado), caso.bloqueada ? QStringLiteral("X123") : QString());
    TFMRQTCoop *formulario = abrir();

    const QString codigo = caso.bloqueada ? QStringLiteral("TAVEX X123") : QString();
    for (const QLineEdit *edit : formulario->findChildren<QLineEdit *>()) {
        if (edit->objectName().startsWith(QLatin1String("codVORIK_S_")))
            EXPECT_EQ(edit->text(), codigo) << edit->objectName().toStdString();
    }
    EXPECT_EQ(formulario->findChild<QLabel *>(QStringLiteral("IcodVORIK_S_1"))->isVisibleTo(formulario), caso.codigoDeBarras);
    EXPECT_EQ(entorno.editarHabilitado, caso.bloqueada);

    for (const char *nombre : {"soldni", "sol1", "soltip", "memoria", "dadesdirecc"}) {
        QWidget *w = formulario->findChild<QWidget *>(QString::fromUtf8(nombre));
        EXPECT_EQ(w->isEnabled(), !caso.bloqueada) << nombre;
        EXPECT_EQ(FieldComponent::of(w)->Color(), caso.bloqueada ? TColor::White : TColor::Cream) << nombre;
    }
    for (const char *nombre : {"GridCapital", "mem2_5", "M_mateixes", "BitBtnMes", "bt_ruta"})
        EXPECT_EQ(formulario->findChild<QWidget *>(QString::fromUtf8(nombre))->isEnabled(), !caso.bloqueada) << nombre;
    EXPECT_TRUE(formulario->findChild<QPushButton *>(QStringLiteral("Bteditar"))->isEnabled());
    EXPECT_EQ(formulario->Estado(), QString::fromUtf8(caso.estado));

    auto *interiores = formulario->findChild<QTabWidget *>(QStringLiteral("AdvPageControl3"));
    EXPECT_FALSE(interiores->isTabVisible(interiores->indexOf(formulario->findChild<QWidget *>(QStringLiteral("AdvTabSheet3")))));
    EXPECT_EQ(FieldComponent::of(formulario->findChild<QWidget *>(QStringLiteral("projsubsector")))->Tag(), 5);
}

INSTANTIATE_TEST_SUITE_P(Estados, EstadoTest,
                         testing::Values(Estado{"Submitted", "Presentada", true, true},
                                         Estado{"PrintedWithLocalCode", "PresentadaM", true, false},
                                         Estado{"Editable", "", false, false}),
                         [](const testing::TestParamInfo<Estado> &info) { return std::string(info.param.nombre); });

// After the code display of a submitted application, opening another one in the empty state
// leaves no code and no Editar behind.
TEST_F(SolicitudTest, EditableApplicationAfterASubmittedOneShowsNoCode)
{
    crearSolicitud(QStringLiteral("enviada"), QStringLiteral("Presentada"), QStringLiteral("X1"));
    crearSolicitud();
    abrir(QStringLiteral("enviada"));
    EXPECT_TRUE(entorno.editarHabilitado);
    TFMRQTCoop *formulario = abrir();
    EXPECT_FALSE(entorno.editarHabilitado);
    EXPECT_TRUE(formulario->findChild<QLineEdit *>(QStringLiteral("codVORIK_S_1"))->text().isEmpty());
}

// The edits that stay off and white when the form unlocks: computed, filled by a dialog or a lookup.
const QStringList kBlancosAlDesbloquear = {
    "solnombre", "solinvpre", "solmesf", "dadesnom", "dadesdni", "dadescnae", "dadesiae", "projdurada", "projtipus",
    "dadestipus", "codi_sic", "codi_sic_xml", "subprojtipus", "ambit_sec", "tecnologies", "pre1", "pre2", "totcostsub",
    "da1", "da2", "pre3", "daud_total", "rd1", "rd2", "rd3", "rd4", "rd5", "dai_total", "dam_total", "Imp5_2", "Imp1",
    "deq_total", "dalt_total", "dest_total", "total_llocstreball", "percentatgef1", "quantitatf1", "percentatgef2",
    "quantitatf2", "percentatgef3", "quantitatf3", "quantitattotal", "percentatgetotal", "mem2_5_11_4", "mem2_5_11_6",
    "mem2_5_11_7", "mem2_5_11_8", "mem2_5_11_9", "mem2_6_11_2", "mem2_6_11_3", "mem2_6_11_4", "mem2_6_11_5", "ruta",
};

// The edits whose state follows the project type.
const QStringList kSegunTipologia = {
    "inv1", "inv2", "pre1", "pre2", "pre3", "pre4", "da1", "da2", "rd1", "rd2", "rd3", "rd4", "total_llocstreball", "subprojtipus",
    "dataprimeracontratacio", "lloctreballinici", "lloctreballfin", "llocstreball1", "llocstreball2",
    "costsalarial1", "costsalarial2", "fpropi1", "fpropi2", "fpropi3", "fprivat1", "fprivat2", "fprivat3", "fprivat4", "fprivat5",
    "fprivat6", "acl1", "acl2", "acl3", "acl4", "acl5", "acl6", "acl7", "acl8", "acl9",
};

TEST_F(SolicitudTest, EditarReturnsASubmittedApplicationToEditing)
{
    crearSolicitud(kNombre, QStringLiteral("Presentada"), QStringLiteral("X123"));
    TFMRQTCoop *formulario = abrir();
    formulario->findChild<QLineEdit *>(QStringLiteral("solemp"))->setText(QStringLiteral("COOP"));
    formulario->findChild<QCheckBox *>(QStringLiteral("mesura10"))->setChecked(true);
    formulario->findChild<QPlainTextEdit *>(QStringLiteral("altres_mesures"))->setPlainText(QStringLiteral("Tallers"));
    formulario->GuardarSolicitud();
    ASSERT_EQ(valorGuardado(leerFichero(), QStringLiteral("codVORIK_S_5")), QStringLiteral("TAVEX X123"));
    ASSERT_EQ(leerFichero().Get_cabecera().Get_codigoVORIK(), QStringLiteral("X123"));

    formulario->findChild<QPushButton *>(QStringLiteral("Bteditar"))->click();

    const TXMLSolicitudType fichero = leerFichero();
    EXPECT_TRUE(fichero.Get_cabecera().Get_codigoVORIK().isEmpty());
    EXPECT_TRUE(fichero.Get_cabecera().Get_estado().isEmpty());
    for (const QString &campo : camposGuardados(fichero)) {
        if (campo.startsWith(QLatin1String("codVORIK_S_")))
            EXPECT_TRUE(campo.endsWith(u'=')) << campo.toStdString();
    }
    EXPECT_EQ(valorGuardado(fichero, QStringLiteral("solemp")), QStringLiteral("COOP"));
    // The stored hash is the file's own, so the reopened form holds no changes.
    const QString hash = fichero.Get_cabecera().Get_hash();
    EXPECT_EQ(hash.size(), 64);
    EXPECT_EQ(ActualizarHash(leerFichero()), hash);
    EXPECT_EQ(formulario->HashGuardado(), hash);
    EXPECT_TRUE(formulario->SinCambios());
    EXPECT_TRUE(formulario->Estado().isEmpty());
    EXPECT_FALSE(entorno.editarHabilitado);

    for (const QLineEdit *edit : formulario->findChildren<QLineEdit *>()) {
        const QString nombre = edit->objectName();
        // The project type sets these, the same after opening and after Editar (tested with the typology).
        if (kSegunTipologia.contains(nombre))
            continue;
        if (nombre.isEmpty() || nombre.startsWith(QLatin1String("codVORIK_S_")) || nombre.startsWith(QLatin1String("fitxempac"))
            || nombre == QLatin1String("observacions1") || nombre == QLatin1String("dadesporccapital")
            || nombre == QLatin1String("dadgnemp") || nombre == QLatin1String("projsubsector")
            || nombre == QLatin1String("projambit"))
            continue;
        const bool blanco = kBlancosAlDesbloquear.contains(nombre);
        EXPECT_EQ(edit->isEnabled(), !blanco) << nombre.toStdString();
        EXPECT_EQ(FieldComponent::of(const_cast<QLineEdit *>(edit))->Color(), blanco ? TColor::White : TColor::Cream)
            << nombre.toStdString();
    }
    // Fields that follow their boxes follow them again: a ticked box keeps its field editable.
    auto *altres = formulario->findChild<TMemoEx *>(QStringLiteral("altres_mesures"));
    EXPECT_TRUE(altres->isEnabled());
    EXPECT_TRUE(altres->Obligado());
    EXPECT_EQ(altres->toPlainText(), QStringLiteral("Tallers"));
    auto *entidad = formulario->findChild<TKWEditEx *>(QStringLiteral("observacions1"));
    EXPECT_FALSE(entidad->isEnabled());
    EXPECT_EQ(entidad->Color(), TColor::White);
    EXPECT_TRUE(formulario->findChild<QWidget *>(QStringLiteral("GridCapital"))->isEnabled());
    EXPECT_TRUE(formulario->findChild<QWidget *>(QStringLiteral("BitBtnMes"))->isEnabled());
    EXPECT_FALSE(formulario->findChild<QWidget *>(QStringLiteral("BitBtnprojsubsector"))->isEnabled());
}

// Saving keeps only the report that `ruta` names in the application's folder.
TEST_F(SolicitudTest, SavingKeepsOnlyTheNamedReport)
{
    struct Caso
    {
        const char *ruta;
        QStringList quedan;
    };
    const Caso casos[] = {
        {"informe_projecte_2019.pdf", {"informe_projecte_2019.pdf"}},
        {"", {}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.ruta);
        crearSolicitud();
        const QDir folder(carpeta.makeFolder(QStringLiteral("Sol·licituds/prova")));
        for (const char *nombre : {"informe_projecte_2019.pdf", "antic.pdf", "notes.txt"})
            FileIO::writeAtomically(folder.filePath(QString::fromUtf8(nombre)), "x");
        TFMRQTCoop *formulario = abrir();
        formulario->findChild<QLineEdit *>(QStringLiteral("ruta"))->setText(QString::fromUtf8(caso.ruta));
        formulario->GuardarSolicitud();
        EXPECT_EQ(folder.entryList(QDir::Files), caso.quedan);
    }
}

// Closing removes what was copied in and never saved, also when the window stays open.
TEST_F(SolicitudTest, ClosingRemovesFilesTheSavedApplicationDoesNotName)
{
    crearSolicitud();
    const QDir folder(carpeta.makeFolder(QStringLiteral("Sol·licituds/prova")));
    FileIO::writeAtomically(folder.filePath(QStringLiteral("desat.pdf")), "x");
    TFMRQTCoop *formulario = abrir();
    formulario->findChild<QLineEdit *>(QStringLiteral("ruta"))->setText(QStringLiteral("desat.pdf"));
    formulario->GuardarSolicitud();
    FileIO::writeAtomically(folder.filePath(QStringLiteral("nou.pdf")), "x");
    formulario->findChild<QLineEdit *>(QStringLiteral("ruta"))->setText(QStringLiteral("nou.pdf"));

    prompt.answers.push_back(Prompt::Answer::No);
    formulario->close();
    EXPECT_EQ(folder.entryList(QDir::Files), QStringList{"desat.pdf"});
}

// A form whose application could not be read closes on its own and deletes nothing: the files
// of the folder belong to an application it never loaded.
TEST_F(SolicitudTest, FormThatNeverFinishedOpeningDeletesNothing)
{
    FileIO::writeAtomically(rutaFichero(), "no és una sol·licitud xifrada");
    const QDir folder(carpeta.makeFolder(QStringLiteral("Sol·licituds/prova")));
    for (const char *nombre : {"memoria.pdf", "notes.txt"})
        FileIO::writeAtomically(folder.filePath(QString::fromUtf8(nombre)), "x");
    TFMRQTCoop *formulario = nuevoFormulario();
    EXPECT_ANY_THROW(formulario->AbrirSolicitud(kNombre));
    procesarBorrados();
    EXPECT_EQ(folder.entryList(QDir::Files), (QStringList{"memoria.pdf", "notes.txt"}));
}

// The report's name counts by its file name wherever it is read: a name stored with a folder (an
// imported or hand-edited file) keeps its report on save and on close, and the report is found.
TEST_F(SolicitudTest, ReportNameWithAFolderKeepsItsReport)
{
    for (const char *guardado : {"informes/memoria.pdf", "C:\\Documents\\memoria.pdf"}) {
        SCOPED_TRACE(guardado);
        crearSolicitud();
        const QDir folder(carpeta.makeFolder(QStringLiteral("Sol·licituds/prova")));
        for (const char *nombre : {"memoria.pdf", "antic.pdf"})
            FileIO::writeAtomically(folder.filePath(QString::fromUtf8(nombre)), "x");
        TFMRQTCoop *formulario = abrir();
        formulario->findChild<QLineEdit *>(QStringLiteral("ruta"))->setText(QString::fromUtf8(guardado));
        formulario->GuardarSolicitud();
        EXPECT_EQ(folder.entryList(QDir::Files), QStringList{"memoria.pdf"});
        EXPECT_EQ(formulario->RutaAdjunto(), folder.filePath(QStringLiteral("memoria.pdf")));

        FileIO::writeAtomically(folder.filePath(QStringLiteral("nou.pdf")), "x");
        formulario->close();
        procesarBorrados();
        EXPECT_EQ(folder.entryList(QDir::Files), QStringList{"memoria.pdf"});
    }
}

// An application id that is no plain name never lets a save empty a folder outside the store.
TEST_F(SolicitudTest, IdThatIsNoPlainNameDeletesNothing)
{
    crearSolicitud(QStringLiteral(".."));
    FileIO::writeAtomically(carpeta.file(QStringLiteral("Sol·licituds/altra.vrk")), "x");
    FileIO::writeAtomically(carpeta.file(QStringLiteral("conf.bd")), "x");
    TFMRQTCoop *formulario = abrir(QStringLiteral(".."));
    formulario->GuardarSolicitud();
    EXPECT_TRUE(formulario->CarpetaSolicitud().isEmpty());
    EXPECT_TRUE(QFile::exists(carpeta.file(QStringLiteral("Sol·licituds/altra.vrk"))));
    EXPECT_TRUE(QFile::exists(carpeta.file(QStringLiteral("conf.bd"))));
}

// Fields that follow a tick box open in the box's state, ticked or not.
TEST_F(SolicitudTest, DependentFieldsOpenInTheStateOfTheirBoxes)
{
    crearSolicitud();
    TFMRQTCoop *formulario = abrir();
    formulario->findChild<QCheckBox *>(QStringLiteral("mesura10"))->setChecked(true);
    formulario->GuardarSolicitud();

    TFMRQTCoop *otro = abrir();
    auto *altres = otro->findChild<TMemoEx *>(QStringLiteral("altres_mesures"));
    EXPECT_TRUE(altres->isEnabled());
    EXPECT_TRUE(altres->Obligado());
    auto *entidad = otro->findChild<TKWEditEx *>(QStringLiteral("observacions1"));
    EXPECT_FALSE(entidad->isEnabled());
    EXPECT_FALSE(entidad->Obligado());
    EXPECT_EQ(entidad->Color(), TColor::White);
}

TEST_F(SolicitudTest, MissingReportIsListed)
{
    crearSolicitud();
    TFMRQTCoop *formulario = abrir();
    formulario->findChild<QLineEdit *>(QStringLiteral("ruta"))->setText(QStringLiteral("falta.pdf"));
    formulario->GuardarSolicitud();
    abrir();
    ASSERT_EQ(entorno.entradas.size(), 1);
    EXPECT_EQ(entorno.entradas[0].mensaje, QStringLiteral("El arxiu falta.pdf no es troba al directori de treball."));
    EXPECT_EQ(entorno.entradas[0].control, QStringLiteral("ruta"));
}

TEST_F(SolicitudTest, ConfirmingTheActiveFieldFollowsItsExitRule)
{
    crearSolicitud();
    TFMRQTCoop *formulario = abrir();
    auto *telefono = formulario->findChild<TKWEditEx *>(QStringLiteral("dadestel"));
    bool rechaza = true;
    QObject::connect(telefono, &TKWEditEx::exited, telefono, [&] {
        if (rechaza)
            telefono->setFocus();
    });
    QApplication::setActiveWindow(formulario);
    ASSERT_TRUE(QTest::qWaitForWindowActive(formulario));
    formulario->EnfocarControl(telefono);
    ASSERT_TRUE(telefono->hasFocus());
    EXPECT_FALSE(formulario->ConfirmarCampoActivo());
    rechaza = false;
    EXPECT_TRUE(formulario->ConfirmarCampoActivo());
}

// A click on a tab gives its page control the focus: the field being edited is left, and no field
// of the page brought forward is entered (nor opens its help).
TEST_F(SolicitudTest, AClickOnATabGivesThePageControlTheFocus)
{
    struct Clic
    {
        const char *campo;
        const char *paginas;
        const char *hoja;
    };
    crearSolicitud();
    TFMRQTCoop *formulario = abrir();
    QApplication::setActiveWindow(formulario);
    ASSERT_TRUE(QTest::qWaitForWindowActive(formulario));
    for (const Clic &clic : {Clic{"solmunif", "AdvPageControl1", "pagina2"}, Clic{"prestotproj", "AdvPageControl3", "AdvTabSheet4"}}) {
        formulario->EnfocarControl(formulario->findChild<QWidget *>(QString::fromLatin1(clic.campo)));
        ASSERT_EQ(FieldFocus::activeField(formulario), FieldComponent::of(formulario->findChild<QWidget *>(QString::fromLatin1(clic.campo))));
        auto *paginas = formulario->findChild<QTabWidget *>(QString::fromLatin1(clic.paginas));
        const int indice = paginas->indexOf(formulario->findChild<QWidget *>(QString::fromLatin1(clic.hoja)));
        QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, Qt::NoModifier, paginas->tabBar()->tabRect(indice).center());

        EXPECT_EQ(paginas->currentIndex(), indice) << clic.hoja;
        EXPECT_EQ(QApplication::focusWidget(), paginas->tabBar()) << clic.hoja;
        EXPECT_EQ(FieldFocus::activeField(formulario), nullptr) << clic.hoja;
    }
}

TEST_F(SolicitudTest, LastCreatedFormIsForgottenWhenItsWindowCloses)
{
    crearSolicitud();
    TFMRQTCoop *formulario = abrir();
    EXPECT_EQ(FMRQTCoop.data(), formulario);
    prompt.answers.push_back(Prompt::Answer::No);
    formulario->close();
    procesarBorrados();
    EXPECT_TRUE(FMRQTCoop.isNull());
}

} // namespace
