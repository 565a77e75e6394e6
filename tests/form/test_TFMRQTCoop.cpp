#include "form/TFMRQTCoop.h"

#include "CamposGuardados.h"
#include "EscrituraFallida.h"
#include "GridRows.h"
#include "SolicitudesPrueba.h"
#include "core/FileIO.h"
#include "core/Mensajes.h"
#include "form/Catalogo.h"
#include "framework/FabricaSolicitud.h"
#include "framework/FieldFocus.h"
#include "framework/Guarded.h"
#include "framework/TCheckBoxEx.h"
#include "framework/TColor.h"
#include "framework/TComboBoxExt.h"
#include "framework/TKWEditEx.h"
#include "framework/TMemoEx.h"
#include "framework/TablaGrid.h"
#include "shell/TFPrincipal.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QTest>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QWheelEvent>

#include <functional>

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

// The disk fills while the application is saved: the user is told so, the saved application is
// the one saved before, whole, with no half copy beside it, and the changes are still there to
// save once there is room.
TEST_F(SolicitudTest, ASaveOntoAFullDiskSaysSoAndKeepsTheSavedApplication)
{
    crearSolicitud();
    TFMRQTCoop *formulario = abrir();
    rellenar(*formulario);
    formulario->GuardarSolicitud();
    const QByteArray guardado = FileIO::readAll(rutaFichero());
    auto *empresa = formulario->findChild<TKWEditEx *>(QStringLiteral("solemp"));
    empresa->setText(QStringLiteral("UNA ALTRA EMPRESA"));
    const QString almacen = QFileInfo(rutaFichero()).absolutePath();
    const QStringList entradas = QDir(almacen).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    for (const qint64 permitidos : {qint64(0), qint64(guardado.size() / 2)}) {
        SCOPED_TRACE(permitidos);
        prompt.messages.clear();
        bool desat = true;
        {
            const EscrituraFallida::Disco disco(almacen, ENOSPC, permitidos);
            desat = runGuarded(formulario, [formulario] { formulario->GuardarSolicitud(); });
        }
        EXPECT_FALSE(desat);
        ASSERT_EQ(prompt.messages.size(), 1);
        EXPECT_TRUE(prompt.messages.first().contains(QStringLiteral("No es pot escriure el fitxer %1: el disc és ple").arg(rutaFichero())))
            << prompt.messages.first().toStdString();
        EXPECT_EQ(FileIO::readAll(rutaFichero()), guardado);
        EXPECT_EQ(QDir(almacen).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), entradas);
        EXPECT_FALSE(formulario->SinCambios());
    }
    formulario->GuardarSolicitud();
    EXPECT_TRUE(formulario->SinCambios());
    EXPECT_TRUE(camposGuardados(leerFichero()).contains(QStringLiteral("solemp=UNA ALTRA EMPRESA")));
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

// With each page in front, in turn, the form's Tab stops are controls that the user sees on it:
// the box that scrolls the page, which shows nothing of its own, is none of them.
TEST_F(SolicitudTest, TheBoxesThatScrollThePagesAreNoTabStops)
{
    crearSolicitud();
    TFMRQTCoop *formulario = abrir();
    const QList<QScrollArea *> cajas = formulario->findChildren<QScrollArea *>();
    ASSERT_FALSE(cajas.isEmpty());
    for (QScrollArea *caja : cajas) {
        formulario->EnfocarControl(caja->widget());
        ASSERT_TRUE(caja->isVisibleTo(formulario)) << caja->objectName().toStdString();
        QStringList paradas;
        for (QWidget *w = formulario->nextInFocusChain(); w != formulario; w = w->nextInFocusChain()) {
            if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isVisibleTo(formulario) && w->isEnabled() && !w->focusProxy())
                paradas << w->objectName();
        }
        for (QScrollArea *otra : cajas)
            EXPECT_FALSE(paradas.contains(otra->objectName())) << caja->objectName().toStdString() << " in front, " << otra->objectName().toStdString();
    }
}

// The main window with two applications of the store open, the second one active, as the user
// has them when the page and window keys are pressed.
class TecladoTest : public SolicitudesPrueba
{
protected:
    TecladoTest()
    {
        QFile::copy(QStringLiteral(TAVEX_DIST_DIR "/") + kMessageLibraryFile, carpeta.file(kMessageLibraryFile));
        FabricaSolicitud::Registrar([](QMdiArea *area) -> TFSolicitud * { return CrearFMRQTCoop(area); });
        principal.show();
        for (const QString &nombre : {QStringLiteral("primera"), QStringLiteral("segona")}) {
            crearSolicitud(nombre);
            principal.Abrir(nombre);
        }
        QApplication::setActiveWindow(&principal);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&principal));
    }
    ~TecladoTest() override { FabricaSolicitud::Registrar({}); }

    TFMRQTCoop *activo() const { return qobject_cast<TFMRQTCoop *>(principal.FormularioActivo()); }
    template <typename T = QWidget>
    T *control(const char *nombre) const { return activo()->findChild<T *>(QString::fromLatin1(nombre)); }
    static void teclear(QKeyCombination tecla) { QTest::keyClick(QApplication::focusWidget(), tecla.key(), tecla.keyboardModifiers()); }
    static QString pagina(const QTabWidget *paginas) { return paginas->currentWidget()->objectName(); }

    // Declared after the fake environment: the main window is the forms' environment here.
    TFPrincipal principal;
};

// As a page control does, the keys go round the pages that show, from the last to the first,
// whether the focus is in a field, in a box or on the tab bar, also on an inner page.
TEST_F(TecladoTest, CtrlTabAndCtrlPageDownBringTheNextShownPageWhereverTheFocusIs)
{
    struct Caso
    {
        const char *foco;
        QKeyCombination tecla;
        QStringList paginas;
    };
    const QStringList adelante{"pagina2", "pagina3", "pagina4", "pagina1"};
    const Caso casos[] = {
        {"solmunif", Qt::CTRL | Qt::Key_Tab, adelante},
        {"sol1", Qt::CTRL | Qt::Key_PageDown, adelante},
        {"AdvPageControl1", Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, {"pagina4", "pagina3", "pagina2", "pagina1"}},
        {"AdvPageControl3", Qt::CTRL | Qt::Key_Tab, {"pagina4", "pagina1", "pagina2", "pagina3"}},
        {"prestotproj", Qt::CTRL | Qt::Key_PageUp, {"pagina2", "pagina1", "pagina4", "pagina3"}},
    };
    TFMRQTCoop *formulario = activo();
    for (const Caso &caso : casos) {
        formulario->Paginas()->setCurrentIndex(0);
        QWidget *foco = control(caso.foco);
        if (auto *paginas = qobject_cast<QTabWidget *>(foco)) {
            formulario->EnfocarControl(paginas);
            paginas->tabBar()->setFocus();
        } else {
            formulario->EnfocarControl(foco);
        }
        QStringList vistas;
        for (int i = 0; i < caso.paginas.size(); ++i) {
            teclear(caso.tecla);
            vistas << pagina(formulario->Paginas());
        }

        EXPECT_EQ(vistas, caso.paginas) << caso.foco;
        EXPECT_EQ(principal.FormularioActivo(), formulario) << caso.foco;
        EXPECT_EQ(QApplication::focusWidget(), formulario->Paginas()->tabBar()) << caso.foco;
        EXPECT_EQ(FieldFocus::activeField(formulario), nullptr) << caso.foco;
    }
}

// A declaration page ticked on the first page takes its turn among the pages.
TEST_F(TecladoTest, APageShownByItsBoxTakesItsTurn)
{
    TFMRQTCoop *formulario = activo();
    control<QCheckBox>("sol2")->setChecked(true);
    formulario->EnfocarControl(control("solmunif"));
    QStringList vistas;
    for (int i = 0; i < 5; ++i) {
        teclear(Qt::CTRL | Qt::Key_Tab);
        vistas << pagina(formulario->Paginas());
    }
    EXPECT_EQ(vistas, QStringList({"pagina2", "pagina3", "pagina4", "pagina5", "pagina1"}));
}

// The page changes as a click on its tab does, by the keys and by the wheel over the tab bar: the
// field being edited is left first, and a value it refuses keeps its page in front with the focus
// in it.
TEST_F(TecladoTest, APageChangeLeavesTheFieldAndARefusedValueKeepsThePage)
{
    const std::pair<const char *, std::function<void(QTabBar *)>> gestos[] = {
        {"Ctrl+PageDown", [](QTabBar *) { teclear(Qt::CTRL | Qt::Key_PageDown); }},
        {"the wheel down over the tab bar", [](QTabBar *barra) {
             const QPointF punto = barra->rect().center();
             QWheelEvent rueda(punto, barra->mapToGlobal(punto), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                               Qt::NoScrollPhase, false);
             QApplication::sendEvent(barra, &rueda);
         }},
    };
    TFMRQTCoop *formulario = activo();
    auto *dia = control<QLineEdit>("soldiaf");
    QTabBar *barra = formulario->Paginas()->tabBar();
    for (const auto &[nombre, gesto] : gestos) {
        prompt.messages.clear();
        dia->clear();
        formulario->EnfocarControl(dia);
        QTest::keyClicks(dia, QStringLiteral("45"));

        gesto(barra);
        ASSERT_EQ(prompt.messages.size(), 1) << nombre;
        EXPECT_EQ(pagina(formulario->Paginas()), QStringLiteral("pagina1")) << nombre;
        EXPECT_EQ(QApplication::focusWidget(), dia) << nombre;

        dia->setText(QStringLiteral("15"));
        gesto(barra);
        EXPECT_EQ(prompt.messages.size(), 1) << nombre;
        EXPECT_EQ(pagina(formulario->Paginas()), QStringLiteral("pagina2")) << nombre;
        EXPECT_EQ(QApplication::focusWidget(), barra) << nombre;
    }
}

// Hidden pages stay hidden: the arrow keys on a tab bar with the focus and the wheel over it step
// only between the tabs that show, and stop at the last one.
TEST_F(TecladoTest, ArrowsAndTheWheelOnTheTabBarShowOnlyShownPages)
{
    enum class Gesto { Derecha, Izquierda, RuedaAbajo, RuedaArriba };
    struct Caso
    {
        const char *paginas;
        const char *desde;
        Gesto gesto;
        QStringList vistas;
    };
    const QStringList adelante{"pagina2", "pagina3", "pagina4", "pagina4"};
    const QStringList atras{"pagina3", "pagina2", "pagina1", "pagina1"};
    const Caso casos[] = {
        {"AdvPageControl1", "pagina1", Gesto::Derecha, adelante},
        {"AdvPageControl1", "pagina4", Gesto::Izquierda, atras},
        {"AdvPageControl1", "pagina1", Gesto::RuedaAbajo, adelante},
        {"AdvPageControl1", "pagina4", Gesto::RuedaArriba, atras},
        {"AdvPageControl3", "AdvTabSheet2", Gesto::Derecha, {"AdvTabSheet4", "AdvTabSheet4"}},
        {"AdvPageControl3", "AdvTabSheet4", Gesto::RuedaArriba, {"AdvTabSheet2", "AdvTabSheet1", "AdvTabSheet1"}},
    };
    TFMRQTCoop *formulario = activo();
    for (const Caso &caso : casos) {
        auto *paginas = control<QTabWidget>(caso.paginas);
        formulario->EnfocarControl(control(caso.desde));
        QTabBar *barra = paginas->tabBar();
        barra->setFocus();
        QStringList vistas;
        for (int i = 0; i < caso.vistas.size(); ++i) {
            if (caso.gesto == Gesto::Derecha || caso.gesto == Gesto::Izquierda) {
                QTest::keyClick(barra, caso.gesto == Gesto::Derecha ? Qt::Key_Right : Qt::Key_Left);
            } else {
                const QPointF punto = barra->rect().center();
                QWheelEvent rueda(punto, barra->mapToGlobal(punto), QPoint(), QPoint(0, caso.gesto == Gesto::RuedaAbajo ? -120 : 120),
                                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(barra, &rueda);
            }
            vistas << pagina(paginas);
        }
        EXPECT_EQ(vistas, caso.vistas) << caso.paginas << " from " << caso.desde;
    }
}

// A hidden page comes forward to show one of its controls (an entry of the error list), with its
// tab still hidden; the keys then go on among the pages that show.
TEST_F(TecladoTest, AHiddenPageComesForwardOnlyToShowAControl)
{
    TFMRQTCoop *formulario = activo();
    QTabWidget *paginas = formulario->Paginas();
    auto *ruta = control("ruta");
    const int memoria = paginas->indexOf(control("pagina7"));

    formulario->EnfocarControl(ruta);
    EXPECT_EQ(paginas->currentIndex(), memoria);
    EXPECT_FALSE(paginas->isTabVisible(memoria));
    // Whichever hidden page is in front, the tab bar shows the same tabs: no hidden caption.
    const QImage conMemoria = paginas->tabBar()->grab().toImage();
    paginas->setCurrentIndex(paginas->indexOf(control("assesories")));
    EXPECT_EQ(paginas->tabBar()->grab().toImage(), conMemoria);
    formulario->EnfocarControl(ruta);

    paginas->tabBar()->setFocus();
    QTest::keyClick(paginas->tabBar(), Qt::Key_Left);
    EXPECT_EQ(pagina(paginas), QStringLiteral("pagina4"));

    formulario->EnfocarControl(ruta);
    teclear(Qt::CTRL | Qt::Key_Tab);
    EXPECT_EQ(pagina(paginas), QStringLiteral("pagina1"));
    EXPECT_EQ(principal.FormularioActivo(), formulario);
}

// Ctrl+F6 and Ctrl+Shift+F6 go to the other application as a click on it does: the field being
// edited is not left, and its rule runs when the user leaves it inside its own form.
TEST_F(TecladoTest, CtrlF6SwitchesApplicationsAndLeavesNoField)
{
    TFMRQTCoop *segona = activo();
    auto *dia = control<QLineEdit>("soldiaf");
    segona->EnfocarControl(dia);
    QTest::keyClicks(dia, QStringLiteral("45"));

    teclear(Qt::CTRL | Qt::Key_F6);
    ASSERT_NE(activo(), segona);
    EXPECT_EQ(activo()->NombreSolicitud(), QStringLiteral("primera"));
    teclear(Qt::CTRL | Qt::SHIFT | Qt::Key_F6);
    EXPECT_EQ(activo(), segona);
    EXPECT_TRUE(prompt.messages.isEmpty());
    EXPECT_EQ(dia->text(), QStringLiteral("45"));

    segona->EnfocarControl(dia);
    teclear(Qt::Key_Tab);
    EXPECT_EQ(prompt.messages.size(), 1);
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
