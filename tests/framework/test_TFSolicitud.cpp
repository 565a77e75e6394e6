/*
 * Tests TFSolicitud through FormularioPrueba, a form that has text, memo, check box, combo,
 * check-box group and grid controls. Each test writes an enciphered .vrk file into a temporary
 * program folder with crearSolicitud and opens it in a new form. GuardarSolicitud writes the
 * controls back and keeps the hash it stored, and HashGuardado and SinCambios compare against that
 * hash. The tests cover reopening saved values, reading stored values, the unchanged check, the
 * close question, failed saves and opens, focusing a control by name, required fields, and the
 * Editar offer. ScriptedPrompt scripts answers and records questions and messages, and
 * FakeEntornoSolicitud records what a form reports to its environment.
 */
#include "framework/TFSolicitud.h"

#include "FormularioPrueba.h"
#include "CamposGuardados.h"
#include "GridRows.h"
#include "TempProgramFolder.h"
#include "core/AppError.h"
#include "core/FileIO.h"
#include "core/ProgramConstants.h"
#include "core/TCrypto.h"
#include "core/xml/XmlDocument.h"
#include "fakes/FakeEntornoSolicitud.h"
#include "fakes/ScriptedPrompt.h"

#include "framework/TColor.h"

#include <QCoreApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>

using namespace FicheroDatos;

namespace {

// Default application name, so files default to Sol·licituds/prova.vrk.
const QString kNombre = QStringLiteral("prova");

// A stored field: its name and the text written as its value.
struct CampoGuardado
{
    QString nombre;
    QString valor;
};

class SolicitudTest : public testing::Test
{
protected:
    // Applications live in the Sol·licituds folder, which has to exist before any file is written
    // there.
    SolicitudTest() { carpeta.makeFolder(QStringLiteral("Sol·licituds")); }

    ~SolicitudTest() override
    {
        // Held through QPointer: a form that the code under test has already closed and deleted
        // reads as null, and deleting null does nothing.
        for (const QPointer<FormularioPrueba> &formulario : formularios)
            delete formulario.data();
    }

    QString rutaFichero(const QString &nombre = kNombre) const
    {
        return carpeta.file(QStringLiteral("Sol·licituds/") + nombre + QStringLiteral(".vrk"));
    }

    // An application file as the store makes a new one: the header's first six leaves, no data.
    QDomDocument documentoNuevo() const
    {
        const QDomDocument documento = Xml::parse("<?xml version=\"1.0\" encoding=\"UTF-8\"?><solicitud></solicitud>", QString());
        TXMLCabeceraType cabecera = GetSolicitud(documento).Get_cabecera();
        cabecera.Set_versionform(ProgramConstants::GetVersionForm());
        cabecera.Set_versionproy(ProgramConstants::GetVersionProy());
        cabecera.Set_version(ProgramConstants::GetVersion());
        // Hash, state and code are left empty, as in a file no form has saved yet.
        cabecera.Set_hash(QString());
        cabecera.Set_estado(QString());
        cabecera.Set_codigoVORIK(QString());
        return documento;
    }

    void guardarFichero(const QDomDocument &documento, const QString &nombre = kNombre) const
    {
        Xml::writeEnciphered(documento, rutaFichero(nombre));
    }

    // A stored application holding these fields and these tables (each table's rows as stored).
    void crearSolicitud(const QList<CampoGuardado> &campos, const QList<std::pair<QString, GridRows>> &tablas = {})
    {
        QDomDocument documento = documentoNuevo();
        TXMLDatosType datos = GetSolicitud(documento).Get_datos();
        for (const CampoGuardado &c : campos) {
            TXMLCampoType campo = datos.Get_campos().Add();
            campo.Set_nombre(c.nombre);
            campo.Set_valor(c.valor);
        }
        for (const auto &[id, filas] : tablas) {
            TXMLTablaType tabla = datos.Get_tablas().Add();
            tabla.Set_id(id);
            TXMLFilasType filasGuardadas = tabla.Get_filas();
            // Rows are written exactly as given, empty or uneven ones included, so tests can store
            // tables that no form would write.
            for (const QStringList &fila : filas) {
                TXMLFilaType filaGuardada = filasGuardadas.Add();
                for (const QString &celda : fila)
                    filaGuardada.Add(celda);
            }
        }
        guardarFichero(documento);
    }

    TXMLSolicitudType leerFichero(const QString &nombre = kNombre) const
    {
        return GetSolicitud(Xml::readEnciphered(rutaFichero(nombre)));
    }

    FormularioPrueba *nuevoFormulario()
    {
        auto *formulario = new FormularioPrueba;
        // Kept so that the fixture deletes every form still open at the end.
        formularios << formulario;
        formulario->show();
        return formulario;
    }

    FormularioPrueba *abrir(const QString &nombre = kNombre)
    {
        FormularioPrueba *formulario = nuevoFormulario();
        formulario->AbrirSolicitud(nombre);
        return formulario;
    }

    // Runs pending deleteLater deletions now, so a closed form's QPointer reads null right after
    // the close.
    static void procesarBorrados() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    TempProgramFolder carpeta;
    ScriptedPrompt prompt;
    FakeEntornoSolicitud entorno;
    QList<QPointer<FormularioPrueba>> formularios;
};

// Reads one table's stored rows back, cell by cell. Every table with that id adds its rows, and an
// absent id gives no rows.
GridRows filasGuardadas(const TXMLSolicitudType &solicitud, const QString &id)
{
    GridRows filas;
    const TXMLTablasType tablas = solicitud.Get_datos().Get_tablas();
    for (int t = 0; t < tablas.Count(); ++t) {
        if (tablas.Get_tabla(t).Get_id() != id)
            continue;
        const TXMLFilasType lista = tablas.Get_tabla(t).Get_filas();
        for (int f = 0; f < lista.Count(); ++f) {
            QStringList fila;
            for (int c = 0; c < lista.Get_fila(f).Count(); ++c)
                fila << lista.Get_fila(f).Get_columna(c);
            filas << fila;
        }
    }
    return filas;
}

TEST_F(SolicitudTest, SavedApplicationReopensWithEveryValue)
{
    crearSolicitud({});
    FormularioPrueba *formulario = abrir();
    EXPECT_EQ(formulario->windowTitle(), QStringLiteral("Sol·licitud: prova"));
    formulario->nombre->setText(QStringLiteral("Cooperativa L'Avenç <Sud> & Cia, SCCL"));
    formulario->memoria->setPlainText(QStringLiteral("línia 1\nlínia 2"));
    formulario->sol2->setChecked(true);
    formulario->dam->SetRowCount(3);
    // Three rows with two filled; the third row stays empty.
    fillGrid(*formulario->dam, {{"Taula", "Fusteria Pla", "2", "1.200,00", "k1"}, {"Cadira", "", "10", "450,50", "k2"}});
    formulario->GuardarSolicitud();

    const TXMLSolicitudType guardada = leerFichero();
    // Every control is saved by name, in form order, even when empty. Unchecked boxes are stored
    // as N, a combo with no selection as -1, memo line breaks as CRLF, and markup characters in
    // text as they are.
    EXPECT_EQ(camposGuardados(guardada),
              (QStringList{"codVORIK_S_1=", "solnom=Cooperativa L'Avenç <Sud> & Cia, SCCL", "solnif=", "projambit=",
                           "memoria=línia 1\r\nlínia 2", "sol2=S", "sol4=N", "sol5=N", "soltip=-1", "ruta="}));
    // Rows 1 to RowCount, each with the visible cells and the key; the last one lies past the grid.
    EXPECT_EQ(filasGuardadas(guardada, QStringLiteral("dam")),
              (GridRows{{"Taula", "Fusteria Pla", "2", "1.200,00", "k1"}, {"Cadira", "", "10", "450,50", "k2"}, {"", "", "", "", ""}}));
    // The header holds the same hash that the form keeps.
    EXPECT_EQ(guardada.Get_cabecera().Get_hash(), formulario->HashGuardado());
    EXPECT_EQ(formulario->HashGuardado().size(), 64);

    // A second form on the same file reads every value back and starts out unchanged.
    FormularioPrueba *otro = abrir();
    EXPECT_EQ(otro->nombre->text(), formulario->nombre->text());
    EXPECT_EQ(otro->memoria->toPlainText(), QStringLiteral("línia 1\nlínia 2"));
    EXPECT_TRUE(otro->sol2->isChecked());
    EXPECT_FALSE(otro->sol4->isChecked());
    EXPECT_EQ(otro->soltip->currentIndex(), -1);
    EXPECT_EQ(otro->dam->RowCount(), 3);
    EXPECT_EQ(gridRows(*otro->dam), gridRows(*formulario->dam));
    EXPECT_EQ(otro->HashGuardado(), formulario->HashGuardado());
    EXPECT_TRUE(otro->SinCambios());
}

TEST_F(SolicitudTest, StoredValuesAreReadByTheControlsRules)
{
    // One stored value for one field, and how its control shows the value once the file is opened.
    struct Caso
    {
        QString nombre;
        QString valor;
        std::function<QString(FormularioPrueba &)> leido;
        QString esperado;
    };
    const auto marcado = [](FormularioPrueba &f) { return f.sol2->isChecked() ? QStringLiteral("S") : QStringLiteral("N"); };
    const auto lineas = [](FormularioPrueba &f) { return f.memoria->toPlainText().split(u'\n').join(u'|'); };
    const auto indice = [](FormularioPrueba &f) { return QString::number(f.soltip->currentIndex()); };
    const auto texto = [](FormularioPrueba &f) { return f.nombre->text(); };
    // Check boxes count only an uppercase S as checked. Memos accept CRLF, LF or CR line breaks,
    // and a combo takes the stored index as a number.
    const Caso casos[] = {
        {"sol2", "S", marcado, "S"},
        {"sol2", "s", marcado, "N"},
        {"sol2", "X", marcado, "N"},
        {"sol2", "", marcado, "N"},
        {"memoria", "a\r\nb", lineas, "a|b"},
        {"memoria", "a\nb", lineas, "a|b"},
        {"memoria", "a\rb", lineas, "a|b"},
        {"soltip", "2", indice, "2"},
        {"soltip", "-1", indice, "-1"},
        // Text loaded from a file is kept whole, whatever a field allows to type.
        {"solnom", QString(300, u'x'), texto, QString(300, u'x')},
    };
    for (const Caso &caso : casos) {
        // Each case rewrites the file. The stored field that no control has is ignored on opening.
        crearSolicitud({{caso.nombre, caso.valor}, {"campo_antiguo", "ignorat"}});
        FormularioPrueba *formulario = abrir();
        EXPECT_EQ(caso.leido(*formulario), caso.esperado) << caso.nombre.toStdString() << "=" << caso.valor.toStdString();
    }
}

TEST_F(SolicitudTest, MemoLinesAreStoredWithCrLf)
{
    // A memo stored with an LF and a CR is written back with CRLF for each break.
    crearSolicitud({{"memoria", "a\nb\rc"}});
    FormularioPrueba *formulario = abrir();
    formulario->GuardarSolicitud();
    EXPECT_TRUE(camposGuardados(leerFichero()).contains(QStringLiteral("memoria=a\r\nb\r\nc")));
}

TEST_F(SolicitudTest, StoredTablesAreReadIntoTheLayout)
{
    struct Caso
    {
        const char *nombre;
        GridRows guardadas;
        GridRows leidas;
    };
    // Each row keeps five cells, the four visible ones and the key: further cells are dropped and
    // missing ones are empty. The last stored row is the one saved past the grid and is not read.
    // So one stored row, or none, gives the empty table of one row.
    const Caso casos[] = {
        {"rows and keys", {{"a", "b", "c", "d", "1"}, {"e", "f", "g", "h", "2"}, {"", "", "", "", ""}},
         {{"a", "b", "c", "d", "1"}, {"e", "f", "g", "h", "2"}}},
        {"cells past the key are dropped", {{"a", "b", "c", "d", "1", "x"}, {}}, {{"a", "b", "c", "d", "1"}}},
        {"short rows leave the rest empty", {{"a"}, {}}, {{"a", "", "", "", ""}}},
        // Fewer stored rows than the layout needs: the empty table.
        {"one stored row", {{"a", "b", "c", "d", "1"}}, {{"", "", "", "", ""}}},
        {"no stored row", {}, {{"", "", "", "", ""}}},
    };
    for (const Caso &caso : casos) {
        crearSolicitud({}, {{"dam", caso.guardadas}});
        FormularioPrueba *formulario = abrir();
        EXPECT_EQ(gridRows(*formulario->dam), caso.leidas) << caso.nombre;
    }
}

TEST_F(SolicitudTest, TablesOfGridsTheFormLacksStayInTheFile)
{
    // No grid of the form has the id antiga.
    crearSolicitud({}, {{"antiga", {{"x", "1"}, {"", ""}}}, {"dam", {{"a", "b", "c", "d", "1"}, {}}}});
    FormularioPrueba *formulario = abrir();
    formulario->dam->SetCell(0, 1, QStringLiteral("A"));
    formulario->GuardarSolicitud();

    const TXMLSolicitudType guardada = leerFichero();
    EXPECT_EQ(filasGuardadas(guardada, QStringLiteral("antiga")), (GridRows{{"x", "1"}, {"", ""}}));
    // The edited grid is rewritten, while antiga keeps its rows; no table is added or lost.
    EXPECT_EQ(filasGuardadas(guardada, QStringLiteral("dam")), (GridRows{{"A", "b", "c", "d", "1"}, {"", "", "", "", ""}}));
    EXPECT_EQ(guardada.Get_datos().Get_tablas().Count(), 2);
}

TEST_F(SolicitudTest, NewApplicationOpensAsDesignedAndClosesWithoutQuestion)
{
    // A file as the store makes it, never saved through a form, so it has no hash yet.
    guardarFichero(documentoNuevo());
    QPointer<FormularioPrueba> formulario = abrir();
    EXPECT_EQ(formulario->nombre->text(), QString());
    EXPECT_EQ(formulario->soltip->currentIndex(), -1);
    EXPECT_EQ(gridRows(*formulario->dam), (GridRows{{"", "", "", "", ""}}));
    EXPECT_EQ(formulario->HashGuardado(), QString());

    // Saved once by the system, the file matches what the controls produce.
    formulario->GuardarSolicitud();
    // No question is recorded: after the save, the controls match the hash.
    EXPECT_TRUE(formulario->close());
    procesarBorrados();
    EXPECT_TRUE(formulario.isNull());
    EXPECT_TRUE(prompt.questions.isEmpty());
}

// Every kind of change is seen by the unchanged check and gives another hash; undoing it gives
// the first hash back.
struct Cambio
{
    const char *nombre;
    // Changes the reopened form in one way.
    std::function<void(FormularioPrueba &)> aplicar;
};

class HashTest : public SolicitudTest, public testing::WithParamInterface<Cambio>
{
};

TEST_P(HashTest, ChangesWithTheChangeAndIsStableOtherwise)
{
    // A value for each kind of control, so that every change below alters something stored.
    crearSolicitud({{"solnom", "Nom"}, {"memoria", "a"}, {"sol4", "S"}, {"soltip", "1"}},
                   {{"dam", {{"a", "b", "c", "d", "1"}, {"", "", "", "", ""}}}});
    FormularioPrueba *formulario = abrir();
    // The first save fixes the reference hash, and a second save with no change must give the same
    // hash.
    formulario->GuardarSolicitud();
    const QString hashInicial = formulario->HashGuardado();
    EXPECT_TRUE(formulario->SinCambios());
    formulario->GuardarSolicitud();
    EXPECT_EQ(formulario->HashGuardado(), hashInicial);

    // The change goes to a second form on the same file, so the first form still holds the first
    // values.
    FormularioPrueba *cambiado = abrir();
    GetParam().aplicar(*cambiado);
    EXPECT_FALSE(cambiado->SinCambios());
    cambiado->GuardarSolicitud();
    EXPECT_NE(cambiado->HashGuardado(), hashInicial);
    EXPECT_EQ(leerFichero().Get_cabecera().Get_hash(), cambiado->HashGuardado());
    EXPECT_TRUE(cambiado->SinCambios());

    // The first form still shows the first values: saving them gives the first hash back.
    formulario->GuardarSolicitud();
    EXPECT_EQ(formulario->HashGuardado(), hashInicial);
}

INSTANTIATE_TEST_SUITE_P(
    Cambios, HashTest,
    testing::Values(
        Cambio{"EditText", [](FormularioPrueba &f) { f.nombre->setText(QStringLiteral("Nom2")); }},
        Cambio{"EditTextOutsideTheCodePage", [](FormularioPrueba &f) { f.nombre->setText(QStringLiteral("Nom\u0141")); }},
        Cambio{"Memo", [](FormularioPrueba &f) { f.memoria->setPlainText(QStringLiteral("a\n")); }},
        Cambio{"CheckBox", [](FormularioPrueba &f) { f.sol4->setChecked(false); }},
        Cambio{"Combo", [](FormularioPrueba &f) { f.soltip->setCurrentIndex(2); }},
        Cambio{"GridCell", [](FormularioPrueba &f) { f.dam->SetCell(3, 1, QStringLiteral("x")); }},
        Cambio{"GridKey", [](FormularioPrueba &f) { f.dam->SetClave(1, QStringLiteral("2")); }},
        Cambio{"GridRow", [](FormularioPrueba &f) { f.dam->SetRowCount(3); }}),
    [](const testing::TestParamInfo<Cambio> &info) { return std::string(info.param.nombre); });

TEST_F(SolicitudTest, HeaderValuesOfTheFormsOwnSaveAreHashed)
{
    crearSolicitud({{"solnom", "Nom"}});
    FormularioPrueba *formulario = abrir();
    formulario->GuardarSolicitud();
    const QString hashInicial = formulario->HashGuardado();

    // A header value that the form's own save writes is part of the hash. The form still counts as
    // unchanged afterwards, because it was the form that saved it.
    formulario->SetEstado(QStringLiteral("Presentada"));
    formulario->GuardarSolicitud();
    const TXMLCabeceraType cabecera = leerFichero().Get_cabecera();
    EXPECT_EQ(cabecera.Get_estado(), QStringLiteral("Presentada"));
    EXPECT_EQ(cabecera.Get_hash(), formulario->HashGuardado());
    EXPECT_NE(formulario->HashGuardado(), hashInicial);
    EXPECT_TRUE(formulario->SinCambios());
    // A fresh form on the saved file sees no change either.
    EXPECT_TRUE(abrir()->SinCambios());
}

// The close question and what follows each answer.
struct Cierre
{
    const char *nombre;
    // Checks sol2 before closing, which makes the form changed.
    bool cambiar;
    // The answer scripted for the save question; nullopt when no question may be asked.
    std::optional<Prompt::Answer> respuesta;
    // Whether the name field refuses its value, which is then textoRechazado, with the focus put
    // on that field.
    bool campoRechaza;
    QString textoRechazado;
    // Whether the file is deleted first, so that a Yes cannot save.
    bool guardadoFalla;
    // Whether close() succeeds and the form is deleted.
    bool cierra;
    // Whether the file ends up with the change and a new hash.
    bool guarda;
};

class CierreTest : public SolicitudTest, public testing::WithParamInterface<Cierre>
{
};

TEST_P(CierreTest, AsksOnlyWhenChangedAndKeepsRefusedValues)
{
    const Cierre &caso = GetParam();
    crearSolicitud({{"solnom", "Nom"}});
    QPointer<FormularioPrueba> formulario = abrir();
    formulario->GuardarSolicitud();
    const QString hashGuardado = formulario->HashGuardado();
    if (caso.cambiar)
        formulario->sol2->setChecked(true);
    if (caso.campoRechaza) {
        formulario->campoRechaza = true;
        formulario->nombre->setText(caso.textoRechazado);
        formulario->nombre->setFocus();
    }
    if (caso.guardadoFalla)
        QFile::remove(rutaFichero());
    if (caso.respuesta)
        prompt.answers.push_back(*caso.respuesta);
    entorno.cierreCancelado = !caso.cierra;
    // Counts how often the error list was hidden, counted here from zero.
    entorno.ocultada = 0;

    EXPECT_EQ(formulario->close(), caso.cierra);
    procesarBorrados();

    EXPECT_EQ(formulario.isNull(), caso.cierra);
    EXPECT_EQ(entorno.cierreCancelado, !caso.cierra);
    // The list goes with a form that closes; one that stays keeps it.
    EXPECT_EQ(entorno.ocultada, caso.cierra ? 1 : 0);
    EXPECT_EQ(prompt.questions,
              caso.respuesta ? QStringList{QStringLiteral("Desitja guardar les dades de prova?")} : QStringList{});
    if (caso.guardadoFalla) {
        // A failed save shows only the cannot-open message for the file and leaves no file to
        // read.
        EXPECT_EQ(prompt.messages, QStringList{cannotOpenMessage(rutaFichero())});
    } else {
        EXPECT_TRUE(prompt.messages.isEmpty());
        const TXMLSolicitudType guardada = leerFichero();
        // A save shows as a hash other than the earlier one and sol2 stored as S.
        EXPECT_EQ(guardada.Get_cabecera().Get_hash() != hashGuardado, caso.guarda);
        EXPECT_EQ(camposGuardados(guardada).contains(QStringLiteral("sol2=S")), caso.guarda);
    }
}

// Cancel keeps the form open with its changes. No with refused non-empty text stays open, but a
// refused empty field lets the form close. Yes with a save that fails stays open.
INSTANTIATE_TEST_SUITE_P(
    Respuestas, CierreTest,
    testing::Values(
        Cierre{"Unchanged", false, std::nullopt, false, "", false, true, false},
        Cierre{"ChangedYesSaves", true, Prompt::Answer::Yes, false, "", false, true, true},
        Cierre{"ChangedNoDiscards", true, Prompt::Answer::No, false, "", false, true, false},
        Cierre{"DismissedStaysOpenWithItsChanges", true, Prompt::Answer::Cancel, false, "", false, false, false},
        Cierre{"NoWithRefusedTextStaysOpen", true, Prompt::Answer::No, true, "999", false, false, false},
        Cierre{"NoWithRefusedEmptyFieldCloses", true, Prompt::Answer::No, true, "", false, true, false},
        Cierre{"YesWithFailingSaveStaysOpen", true, Prompt::Answer::Yes, false, "", true, false, false}),
    [](const testing::TestParamInfo<Cierre> &info) { return std::string(info.param.nombre); });

TEST_F(SolicitudTest, FailedWriteKeepsThePreviousFile)
{
    crearSolicitud({{"solnom", "Primer"}});
    FormularioPrueba *formulario = abrir();
    formulario->GuardarSolicitud();
    const QByteArray anterior = FileIO::readAll(rutaFichero());
    const QString hashAnterior = formulario->HashGuardado();

    formulario->nombre->setText(QStringLiteral("Segon"));
    // 20000 characters make the new file far larger than the old size plus 100 bytes.
    formulario->memoria->setPlainText(QString(20000, u'x'));
    // The disk takes no file larger than the previous one: the write fails midway.
    rlimit limite{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limite), 0);
    // A file-size limit of the old size plus 100 bytes; the hard limit is kept.
    const rlimit reducido{static_cast<rlim_t>(anterior.size() + 100), limite.rlim_max};
    // Writing past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default; with the signal
    // ignored, the write fails instead.
    const auto senal = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &reducido), 0);
    EXPECT_THROW(formulario->GuardarSolicitud(), EAppError);
    // The limit and the signal handler are restored right after the save, before any check.
    setrlimit(RLIMIT_FSIZE, &limite);
    std::signal(SIGXFSZ, senal);

    // The old file is intact byte for byte, and no other file, hidden ones included, is left in
    // the folder.
    EXPECT_EQ(FileIO::readAll(rutaFichero()), anterior);
    EXPECT_TRUE(camposGuardados(leerFichero()).contains(QStringLiteral("solnom=Primer")));
    EXPECT_EQ(QDir(carpeta.file(QStringLiteral("Sol·licituds"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("prova.vrk")});
    // The form keeps the previous hash, so it still counts as changed.
    EXPECT_EQ(formulario->HashGuardado(), hashAnterior);
    EXPECT_FALSE(formulario->SinCambios());
}

TEST_F(SolicitudTest, FailedOpenClosesTheFormAndLeavesTheFile)
{
    struct Caso
    {
        const char *nombre;
        std::function<void()> preparar;
    };
    // A missing file, a truncated document, a document of another kind, and a combo value that is
    // not a number.
    const Caso casos[] = {
        {"missing file", [this] { QFile::remove(rutaFichero()); }},
        {"not XML", [this] { TCrypto().EncriptarStreamAFichero("<solicitud><cabecera>", rutaFichero()); }},
        {"another document", [this] { TCrypto().EncriptarStreamAFichero("<ini/>", rutaFichero()); }},
        {"combo value not a number",
         [this] { crearSolicitud({{"solnom", "Nom"}, {"soltip", "dos"}, {"sol2", "S"}}); }},
    };
    for (const Caso &caso : casos) {
        caso.preparar();
        // The file's bytes, or empty when there is no file, to show that the failed open leaves
        // the file as it was.
        const QByteArray antes = QFile::exists(rutaFichero()) ? FileIO::readAll(rutaFichero()) : QByteArray();
        QPointer<FormularioPrueba> formulario = nuevoFormulario();
        // The failing open throws EAppError, schedules the form's deletion and asks nothing.
        EXPECT_THROW(formulario->AbrirSolicitud(kNombre), EAppError) << caso.nombre;
        procesarBorrados();
        EXPECT_TRUE(formulario.isNull()) << caso.nombre;
        EXPECT_TRUE(prompt.questions.isEmpty()) << caso.nombre;
        EXPECT_EQ(QFile::exists(rutaFichero()) ? FileIO::readAll(rutaFichero()) : QByteArray(), antes) << caso.nombre;
    }
}

TEST_F(SolicitudTest, FailedOpenClosesItsWindowInTheMainWindow)
{
    QMdiArea area;
    auto *formulario = new FormularioPrueba;
    // Inside the main window, the failed open also removes the sub-window that holds the form.
    QPointer<QMdiSubWindow> marco = area.addSubWindow(formulario);
    marco->show();
    EXPECT_THROW(formulario->AbrirSolicitud(QStringLiteral("no_existeix")), EAppError);
    procesarBorrados();
    EXPECT_TRUE(marco.isNull());
    EXPECT_TRUE(area.subWindowList().isEmpty());
}

TEST_F(SolicitudTest, FocusByNameBringsHiddenPagesForward)
{
    crearSolicitud({});
    FormularioPrueba *formulario = abrir();
    auto *caja = formulario->findChild<QScrollArea *>(QStringLiteral("sc8"));

    // ruta lies on page 1, below what the scroll area shows, so the page is brought forward and
    // scrolled down to it.
    formulario->EnfocarPorNombre(QStringLiteral("ruta"));
    EXPECT_EQ(formulario->paginas->currentIndex(), 1);
    EXPECT_EQ(formulario->focusWidget(), formulario->ruta);
    EXPECT_GT(caja->verticalScrollBar()->value(), 0);

    // An unknown name leaves the focus where it was.
    formulario->EnfocarPorNombre(QStringLiteral("no_existeix"));
    EXPECT_EQ(formulario->focusWidget(), formulario->ruta);

    // Shown again, the form starts at the top of its first page.
    formulario->hide();
    formulario->show();
    // Showing the form again resets both the page and the scroll position.
    EXPECT_EQ(formulario->paginas->currentIndex(), 0);
    EXPECT_EQ(caja->verticalScrollBar()->value(), 0);
}

// Empty required fields, in form order, each with its label and the control to focus.
struct Obligatorios
{
    const char *nombre;
    std::function<void(FormularioPrueba &)> preparar;
    QList<std::pair<QString, QString>> errores;
};

class ObligatoriosTest : public SolicitudTest, public testing::WithParamInterface<Obligatorios>
{
};

TEST_P(ObligatoriosTest, ListsEmptyRequiredFields)
{
    crearSolicitud({});
    FormularioPrueba *formulario = abrir();
    // The labels set here go into each error text; nombre is the one field required from the
    // start.
    formulario->nombre->SetNombreCampo(QStringLiteral("Nom o raó social"));
    formulario->nombre->SetObligado(true);
    formulario->nif->SetNombreCampo(QStringLiteral("NIF"));
    formulario->ambito->SetNombreCampo(QStringLiteral("Àmbit"));
    formulario->memoria->SetNombreCampo(QStringLiteral("Memòria"));
    formulario->soltip->SetNombreCampo(QStringLiteral("Tipus d'empresa"));
    formulario->grupo->SetNombre(QStringLiteral("Tipus de projecte"));
    GetParam().preparar(*formulario);

    // Each empty required control found among ObtenerControles' list is reported to the
    // environment.
    formulario->ComprobarObligatorios(formulario->ObtenerControles(formulario));

    QList<FakeEntornoSolicitud::Entrada> esperadas;
    for (const auto &[etiqueta, control] : GetParam().errores)
        esperadas.append({kNombre, QStringLiteral("El camp \"%1\" no pot estar buit.").arg(etiqueta), control});
    EXPECT_EQ(entorno.entradas, esperadas);
}

// A disabled field coloured grey is skipped, but a disabled white one is still checked, and the
// scope field is checked even when grey. SetObligadoSi makes a field required only while the other
// one holds text, and SetCompoFoco sends the focus to another control. A group with no box checked
// reports its first box.
INSTANTIATE_TEST_SUITE_P(
    Casos, ObligatoriosTest,
    testing::Values(
        Obligatorios{"EmptyEdit", [](FormularioPrueba &) {}, {{"Nom o raó social", "solnom"}}},
        Obligatorios{"FilledEdit", [](FormularioPrueba &f) { f.nombre->setText(QStringLiteral("x")); }, {}},
        Obligatorios{"NotApplicableIsSkipped", [](FormularioPrueba &f) { f.nombre->SetTag(5); }, {}},
        Obligatorios{"SwitchedOffIsSkipped",
                     [](FormularioPrueba &f) {
                         f.nombre->setEnabled(false);
                         f.nombre->SetColor(TColor::Grey);
                     },
                     {}},
        Obligatorios{"DisabledWhiteIsChecked",
                     [](FormularioPrueba &f) {
                         f.nombre->setEnabled(false);
                         f.nombre->SetColor(TColor::White);
                     },
                     {{"Nom o raó social", "solnom"}}},
        Obligatorios{"ScopeIsCheckedEvenSwitchedOff",
                     [](FormularioPrueba &f) {
                         f.nombre->setText(QStringLiteral("x"));
                         f.ambito->SetObligado(true);
                         f.ambito->setEnabled(false);
                         f.ambito->SetColor(TColor::Grey);
                     },
                     {{"Àmbit", "projambit"}}},
        Obligatorios{"RequiredIfOtherIsEmpty", [](FormularioPrueba &f) { f.nombre->SetObligadoSi(f.nif); }, {}},
        Obligatorios{"RequiredIfOtherHoldsText",
                     [](FormularioPrueba &f) {
                         f.nombre->SetObligadoSi(f.nif);
                         f.nif->setText(QStringLiteral("F12345678"));
                     },
                     {{"Nom o raó social", "solnom"}}},
        Obligatorios{"FocusGoesToTheButtonThatFillsIt",
                     [](FormularioPrueba &f) { f.nombre->SetCompoFoco(f.boton); },
                     {{"Nom o raó social", "btnambit"}}},
        Obligatorios{"GroupWithNoneChecked", [](FormularioPrueba &f) {
                         f.nombre->setText(QStringLiteral("x"));
                         f.grupo->SetObligado(true);
                     },
                     {{"Tipus de projecte", "sol2"}}},
        Obligatorios{"GroupWithOneChecked", [](FormularioPrueba &f) {
                         f.nombre->setText(QStringLiteral("x"));
                         f.grupo->SetObligado(true);
                         f.sol5->setChecked(true);
                     },
                     {}},
        // Memos, combos and groups are checked disabled or not, in the form's order.
        Obligatorios{"EveryKindInFormOrder",
                     [](FormularioPrueba &f) {
                         // soltip is set up first yet reported last: entries follow the form's
                         // order, not the order of setup.
                         f.soltip->SetObligado(true);
                         f.soltip->setEnabled(false);
                         f.memoria->SetObligado(true);
                         f.memoria->setEnabled(false);
                         f.grupo->SetObligado(true);
                         f.nif->SetObligado(true);
                     },
                     {{"Nom o raó social", "solnom"},
                      {"NIF", "solnif"},
                      {"Memòria", "memoria"},
                      {"Tipus de projecte", "sol2"},
                      {"Tipus d'empresa", "soltip"}}}),
    [](const testing::TestParamInfo<Obligatorios> &info) { return std::string(info.param.nombre); });

// Each activation of the form's window in the main window offers Editar exactly while the form
// shows a code: switched on with a code, off again once it is gone.
TEST_F(SolicitudTest, ActivatingItsWindowInTheMainWindowOffersEditarOnlyWithACode)
{
    crearSolicitud({});
    QMdiArea area;
    area.show();
    auto *formulario = new FormularioPrueba;
    formulario->AbrirSolicitud(kNombre);
    QMdiSubWindow *suya = area.addSubWindow(formulario);
    suya->show();
    // A second window to switch to, so that each pass activates the form's window anew.
    QMdiSubWindow *otra = area.addSubWindow(new QWidget);
    otra->show();
    for (const QString &codigo : {QStringLiteral("TAVEX 123"), QString(), QStringLiteral("TAVEX 124")}) {
        formulario->codigo->setText(codigo);
        area.setActiveSubWindow(otra);
        area.setActiveSubWindow(suya);
        // An empty code switches Editar off; any code switches it on.
        EXPECT_EQ(entorno.editarHabilitado, !codigo.isEmpty()) << codigo.toStdString();
    }
}

} // namespace
