/*
 * Tests GenerarXML, which turns a filled TFMRQTCoop form into the dades document and leaves an
 * enciphered copy as xml_envio.xml in the program folder. The fixture gives each test a new form
 * in a temporary folder. Its helpers set controls by object name (line edits, plain text, combos,
 * check boxes and grid tables); then generar() builds the text, parses it back into documento and
 * returns the root. Path helpers walk the parsed tree by child names, so expectations are written
 * as element names and texts. Parameterised suites cover the maps, check boxes, contacts, aid and
 * cost tables; separate tests cover escaping, the copy, a missing control and RellenarNodosVacios
 * on its own.
 */
#include "submission/GenerarXML.h"

#include "GridRows.h"
#include "QStringPrinter.h"
#include "TempProgramFolder.h"
#include "core/AppError.h"
#include "core/FileIO.h"
#include "core/TCrypto.h"
#include "fakes/ScriptedPrompt.h"
#include "form/TFMRQTCoop.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDomDocument>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

using Hojas = QList<QPair<QString, QString>>;

// A fresh application form in a fresh program folder; tests fill its controls by name, build the
// document and read it back with an ordinary DOM parser.
class GenerarXMLTest : public testing::Test
{
protected:
    // The check-box rules run as on loading, without their help windows.
    GenerarXMLTest() { CargandoSolicitud = true; }
    // CargandoSolicitud is not a fixture member, so it is reset here to keep later tests in the
    // same process from inheriting loading mode.
    ~GenerarXMLTest() override { CargandoSolicitud = false; }

    // Sets a control's text by object name, whatever kind of text control it is. An ASSERT inside
    // a void helper returns only from the helper, so a missing control fails the test while the
    // caller carries on.
    void poner(const QString &nombre, const QString &texto)
    {
        QWidget *control = formulario.findChild<QWidget *>(nombre);
        ASSERT_NE(control, nullptr) << nombre.toStdString();
        if (auto *edit = qobject_cast<QLineEdit *>(control)) {
            edit->setText(texto);
        } else if (auto *memo = qobject_cast<QPlainTextEdit *>(control)) {
            memo->setPlainText(texto);
        } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
            // A text the combo lacks is added as a new item, so tests can pick values outside the
            // form's list. An empty text is never added; findText then gives -1 unless an empty
            // item exists, and index -1 clears the selection.
            if (!texto.isEmpty() && combo->findText(texto) < 0)
                combo->addItem(texto);
            combo->setCurrentIndex(combo->findText(texto));
        } else {
            // Check boxes and grids have their own helpers; a name that reaches this branch
            // belongs to some other widget.
            FAIL() << nombre.toStdString() << " is no text control";
        }
    }

    // The default is true, so marcar(name) ticks the box.
    void marcar(const QString &nombre, bool marcada = true)
    {
        auto *casilla = formulario.findChild<QAbstractButton *>(nombre);
        ASSERT_NE(casilla, nullptr) << nombre.toStdString();
        casilla->setChecked(marcada);
    }

    // Passing an empty GridRows is how the tests make a table empty.
    void filas(const QString &tabla, const GridRows &contenido)
    {
        auto *grid = formulario.findChild<TablaGrid *>(tabla);
        ASSERT_NE(grid, nullptr) << tabla.toStdString();
        fillGrid(*grid, contenido);
    }

    // Builds the document and returns its root `dades`, parsed from the returned text.
    QDomElement generar()
    {
        // texto is kept so tests can inspect the raw output, such as its XML declaration, and
        // compare it with the saved copy.
        texto = GenerarXML(formulario, QStringLiteral("CODI123"));
        // The document is reset before each parse, so the returned root comes from this build's
        // text and not from an earlier build in the same test.
        documento = QDomDocument();
        QString error;
        // EXPECT rather than ASSERT: a parse error is reported, and the test goes on with a null
        // root whose lookups all give null elements and empty text.
        EXPECT_TRUE(documento.setContent(texto, &error)) << error.toStdString();
        return documento.documentElement();
    }

    // The first element along a path of child names ("projecte/empreses/empresa").
    static QDomElement en(QDomElement elemento, const QString &ruta)
    {
        // A missing step yields a null element, and every later firstChildElement on it stays
        // null, so a wrong path ends in empty text rather than a crash. Example: en(dades,
        // "projecte/x/y") with no x gives a null element whose text() is empty.
        for (const QString &nombre : ruta.split(u'/'))
            elemento = elemento.firstChildElement(nombre);
        return elemento;
    }

    // Only direct children with this name, in document order; differently named siblings between
    // them are skipped.
    static QList<QDomElement> items(const QDomElement &lista, const QString &nombre)
    {
        QList<QDomElement> todos;
        for (QDomElement e = lista.firstChildElement(nombre); !e.isNull(); e = e.nextSiblingElement(nombre))
            todos << e;
        return todos;
    }

    // Element names only; text and other nodes are ignored, which is what lets tests compare the
    // order of leaves.
    static QStringList hijos(const QDomElement &elemento)
    {
        QStringList nombres;
        for (QDomElement e = elemento.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            nombres << e.tagName();
        return nombres;
    }

    // Every child of a node as (name, text), in document order.
    static Hojas hojas(const QDomElement &elemento)
    {
        // text() joins all descendant text, so for a child that is not a leaf the value is the
        // text of its whole subtree.
        Hojas todas;
        for (QDomElement e = elemento.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            todas.append({e.tagName(), e.text()});
        return todas;
    }

    // Only the first empresa is followed, and categorias below follows only the first fase; the
    // expected documents hold one of each.
    static QDomElement empresa(const QDomElement &dades) { return en(dades, QStringLiteral("projecte/empreses/empresa")); }
    static QList<QDomElement> categorias(const QDomElement &dades)
    {
        // The budget categories are the catcon children of the first phase's pressupost.
        return items(en(empresa(dades), QStringLiteral("fases/fase/pressupost")), QStringLiteral("catcon"));
    }

    // Members are built in declaration order and destroyed in reverse, so the folder and the
    // prompt outlive the form.
    TempProgramFolder carpeta;
    ScriptedPrompt prompt;
    TFMRQTCoop formulario;
    // The last generated text. The copy test compares the deciphered file with it.
    QString texto;
    QDomDocument documento;
};

// --- The document's shape ---

TEST_F(GenerarXMLTest, AnEmptyFormGivesTheFixedStructureInDeclaredOrderWithADashInEveryEmptyLeaf)
{
    poner(QStringLiteral("solproject"), QStringLiteral("   ")); // blanks only: written as nothing
    const QDomElement dades = generar();

    // The declaration must be the very first text of the output, naming UTF-8.
    EXPECT_TRUE(texto.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")));
    EXPECT_EQ(dades.tagName(), "dades");
    EXPECT_EQ(hijos(dades), QStringList{QStringLiteral("projecte")});
    const QDomElement projecte = en(dades, QStringLiteral("projecte"));
    // QStringList comparison is positional, so a reordered leaf fails even when every name is
    // present.
    EXPECT_EQ(hijos(projecte),
              QStringList({"codipls", "titolproj", "datasol", "nemp", "iniciproj", "fiproj", "tipusproj", "tipussol", "modalitat",
                           "codisic", "ambitestrat", "tecnologia", "importsol", "costprevist", "sap", "cdti", "inicontract",
                           "entcol", "breudesc", "docs", "empreses"}));
    EXPECT_EQ(hijos(empresa(dades)),
              QStringList({"tipusparticip", "subtippart", "nom", "nif", "adreca", "cp", "municipi", "comarca", "adrecaproj",
                           "cpproj", "municipiproj", "comarcaproj", "sigla", "tipusempresa", "midaempresa", "email",
                           "telfmobil", "web", "telefon", "fax", "anyfund", "cnae", "activitat", "iae", "altresajutssol",
                           "ajutsminimis", "autoritzacio", "lopd", "notificacions", "darrerextancat", "facturacio",
                           "pressupost", "plantilla", "valoractiu", "despesard", "facturaciointernacional",
                           "departamentinnovacio", "animlucre", "contactes", "fases"}));
    // Even with no file named in the form, one doc entry for the application form is written, and
    // its reference gets the dash.
    EXPECT_EQ(hojas(en(projecte, QStringLiteral("docs/doc"))), Hojas({{"tipdoc", "Imprès Sol·licitud"}, {"refdoc", "-"}}));
    EXPECT_EQ(items(en(projecte, QStringLiteral("docs")), QStringLiteral("doc")).size(), 1);
    EXPECT_EQ(en(projecte, QStringLiteral("titolproj")).text(), "-");
    EXPECT_EQ(en(projecte, QStringLiteral("breudesc")).text(), "-");
    EXPECT_EQ(en(projecte, QStringLiteral("tecnologia")).text(), "-");

    const QDomElement fase = en(empresa(dades), QStringLiteral("fases/fase"));
    EXPECT_EQ(hijos(fase), QStringList({"nomfase", "numfase", "anyfase", "incocupacio", "pressupost"}));
    // With the form untouched, the phase name and its year are expected to be 2019 and the phase
    // number 1.
    EXPECT_EQ(en(fase, QStringLiteral("nomfase")).text(), "2019");
    EXPECT_EQ(en(fase, QStringLiteral("numfase")).text(), "1");
    EXPECT_EQ(en(fase, QStringLiteral("anyfase")).text(), "2019");

    // No type: the audit category only, empty.
    const QList<QDomElement> cats = categorias(dades);
    ASSERT_EQ(cats.size(), 1);
    EXPECT_EQ(hojas(cats[0]), Hojas({{"categoria", "-"}, {"concepte", "Despeses d'auditoria"}, {"costsubvenprevist", "0,00"}}));

    // No written leaf is empty.
    const QDomNodeList elementos = documento.elementsByTagName(QStringLiteral("*"));
    // elementsByTagName with * visits every element. Those without a child element are leaves, and
    // each must carry text after trimming; the dash counts as text.
    for (int i = 0; i < elementos.size(); ++i) {
        const QDomElement e = elementos.at(i).toElement();
        if (e.firstChildElement().isNull()) {
            EXPECT_FALSE(e.text().trimmed().isEmpty()) << e.tagName().toStdString();
        }
    }
}

// A control name and the path of the leaf that control must fill.
struct Origen
{
    const char *control;
    const char *ruta; // below `projecte`
};

// Each leaf reads its own control: every control gets a different value and must reach its leaf.
TEST_F(GenerarXMLTest, EveryFieldReachesItsLeaf)
{
    // The full representative name is listed last: setting its parts afterwards would rebuild it
    // from them, and it would lose its own number.
    const Origen origenes[] = {
        {"solproject", "titolproj"},
        {"dadgfini", "iniciproj"},
        {"dadgffin", "fiproj"},
        {"ambit_sec", "ambitestrat"},
        {"tecnologies", "tecnologia"},
        {"prestotproj", "costprevist"},
        {"dataprimeracontratacio", "inicontract"},
        {"memoria", "breudesc"},
        {"solemp", "empreses/empresa/nom"},
        {"solnif", "empreses/empresa/nif"},
        {"dadesdirecc", "empreses/empresa/adreca"},
        {"dadescp", "empreses/empresa/cp"},
        {"dadesmunici", "empreses/empresa/municipi"},
        {"dadescomarca", "empreses/empresa/comarca"},
        {"dadesgdirecc", "empreses/empresa/adrecaproj"},
        {"dadesgcp", "empreses/empresa/cpproj"},
        {"dadesgmunicipi", "empreses/empresa/municipiproj"},
        {"dadesgcomarca", "empreses/empresa/comarcaproj"},
        {"dadessigla", "empreses/empresa/sigla"},
        {"dadestipus", "empreses/empresa/tipusempresa"},
        {"dadescorreo", "empreses/empresa/email"},
        {"dadestelfmobil", "empreses/empresa/telfmobil"},
        {"dadesweb", "empreses/empresa/web"},
        {"dadestel", "empreses/empresa/telefon"},
        {"dadesfax", "empreses/empresa/fax"},
        {"anyf", "empreses/empresa/anyfund"},
        {"dadescnae", "empreses/empresa/cnae"},
        {"dadesact1", "empreses/empresa/activitat"},
        {"dadesiae", "empreses/empresa/iae"},
        {"dadesexertanc", "empreses/empresa/darrerextancat"},
        {"dadesfac", "empreses/empresa/facturacio"},
        {"dadesplantilla", "empreses/empresa/plantilla"},
        {"dadesact", "empreses/empresa/valoractiu"},
        {"dadesdespesard", "empreses/empresa/despesard"},
        {"dadesfactinter", "empreses/empresa/facturaciointernacional"},
        {"total_llocstreball", "empreses/empresa/fases/fase/incocupacio"},
        {"dadesreplegalnom", "empreses/empresa/contactes/contacte/contnom"},
        {"dadesreplegalcognom1", "empreses/empresa/contactes/contacte/contcognom1"},
        {"dadesreplegalcognom2", "empreses/empresa/contactes/contacte/contcognom2"},
        {"soldni", "empreses/empresa/contactes/contacte/contnif"},
        {"dadescarrec", "empreses/empresa/contactes/contacte/carrec"},
        // After its parts, which the form joins into it as they change.
        {"dadesreplegal", "empreses/empresa/contactes/contacte/contnomcomplet"},
    };
    // Values start at 1001 and rise by one per control, so every leaf expects a distinct number. A
    // leaf that reads the wrong control shows a neighbour's number instead.
    int valor = 1000;
    for (const Origen &o : origenes)
        poner(QString::fromLatin1(o.control), QString::number(++valor));

    const QDomElement projecte = en(generar(), QStringLiteral("projecte"));
    // The counter restarts so the same sequence can be replayed against the leaves.
    valor = 1000;
    for (const Origen &o : origenes)
        EXPECT_EQ(en(projecte, QString::fromLatin1(o.ruta)).text(), QString::number(++valor)) << o.control;
}

// --- Maps and conditions ---

struct CasoTipo
{
    // Text chosen in the type combo, trailing blank included.
    const char *projtipus;
    // Expected tipusproj leaf; the dash when the type has no short name.
    const char *tipusproj;
    QStringList conceptes;
};

// Inherits the whole fixture, so each case gets its own form and folder.
class TipoProyecto : public GenerarXMLTest, public testing::WithParamInterface<CasoTipo>
{};

// The type picks its short name and the budget categories, in the budget's order.
TEST_P(TipoProyecto, GivesItsShortNameAndItsCategories)
{
    // poner adds the text to the combo when it is missing, so a type outside the list still
    // reaches the generator.
    poner(QStringLiteral("projtipus"), QString::fromUtf8(GetParam().projtipus));
    const QDomElement dades = generar();
    EXPECT_EQ(en(dades, QStringLiteral("projecte/tipusproj")).text(), QString::fromUtf8(GetParam().tipusproj));
    QStringList conceptes;
    for (const QDomElement &c : categorias(dades))
        conceptes << en(c, QStringLiteral("concepte")).text();
    EXPECT_EQ(conceptes, GetParam().conceptes);
}

// Category names as written in concepte. The three lists below give the order the budget is
// expected to use, with the audit category last in each.
const QString kMateriales = QStringLiteral("Actius materials");
const QString kInmateriales = QStringLiteral("Actius immaterials");
const QString kPersonal = QStringLiteral("Despeses de personal no desafavorits");
const QString kDesfavorecidos = QStringLiteral("Despeses de personal desafavorits");
const QString kAuditoria = QStringLiteral("Despeses d'auditoria");
const QStringList kInversion{kMateriales, kInmateriales, kAuditoria};
const QStringList kOcupacion{kPersonal, kDesfavorecidos, kAuditoria};
const QStringList kAmbos{kMateriales, kInmateriales, kPersonal, kDesfavorecidos, kAuditoria};

// Every listed type ends with a blank. The case without the blank and the empty case both fall
// back to the dash and the audit category alone.
INSTANTIATE_TEST_SUITE_P(
    Tipos, TipoProyecto,
    testing::Values(CasoTipo{"Creació ocupació ", "Creació ocupació", kOcupacion},
                    CasoTipo{"Inversions en actius fixos ", "Actius fixos", kInversion},
                    CasoTipo{"Creació ocupació i inversions en actius fixos ", "Creació ocupació i actius fixos", kAmbos},
                    CasoTipo{"Centres R+D+i ocupació ", "Centres R+D+i ocupació", kOcupacion},
                    CasoTipo{"Centres R+D+i ocupació i actius fixos ", "Centres R+D+i ocupació i actius fixos", kAmbos},
                    CasoTipo{"Projectes estratègics ", "Projecte estratègic", kInversion},
                    CasoTipo{"Projectes d'inversió en Unitats Productives d'empreses en concurs ", "Unitats productives concurs", kInversion},
                    CasoTipo{"Projectes estratègics Indústria 4.0 ", "Projecte estratègic indústria 4.0", kInversion},
                    CasoTipo{"Projecte de R+D ", "-",
                             {QStringLiteral("Despeses de personal R+D"), QStringLiteral("Col·laboracions externes R+D"),
                              QStringLiteral("Adquisició d'equipaments R+D"), QStringLiteral("Altres despeses R+D"), kAuditoria}},
                    // Compared exactly: the type list's trailing blank belongs to the text.
                    CasoTipo{"Creació ocupació", "-", {kAuditoria}},
                    CasoTipo{"", "-", {kAuditoria}}));

// A control, the text put in it, a leaf below projecte, and the text expected there.
struct CasoTraduccion
{
    const char *control;
    const char *valor;
    const char *hoja; // below `projecte`
    const char *esperado;
};

class NombreAgencia : public GenerarXMLTest, public testing::WithParamInterface<CasoTraduccion>
{};

TEST_P(NombreAgencia, WritesTheAgencysName)
{
    poner(QString::fromLatin1(GetParam().control), QString::fromUtf8(GetParam().valor));
    EXPECT_EQ(en(generar(), QStringLiteral("projecte/") + QString::fromLatin1(GetParam().hoja)).text(),
              QString::fromUtf8(GetParam().esperado));
}

// Subtypes map to shorter names or to the dash. The logistics case has a blank on each side and is
// still expected to map, which shows surrounding blanks are tolerated. Sizes map to two letters,
// and a size the map does not know is expected to be written exactly as given.
INSTANTIATE_TEST_SUITE_P(
    SubtiposYTamanos, NombreAgencia,
    testing::Values(CasoTraduccion{"subprojtipus", "Centres Serveis TIC", "tipussol", "Centres Serveis TIC"},
                    CasoTraduccion{"subprojtipus", "Centres de decisió d'àmbit supraregional", "tipussol", "Centres de decisió"},
                    CasoTraduccion{"subprojtipus", "Projectes Industrials", "tipussol", "Projectes Industrials"},
                    CasoTraduccion{"subprojtipus", " Centres Logístics ", "tipussol", "Centres logístic"},
                    CasoTraduccion{"subprojtipus", "Altres", "tipussol", "-"},
                    CasoTraduccion{"subprojtipus", "", "tipussol", "-"},
                    CasoTraduccion{"soltip", "empresa micro", "empreses/empresa/midaempresa", "MI"},
                    CasoTraduccion{"soltip", "empresa petita", "empreses/empresa/midaempresa", "PE"},
                    CasoTraduccion{"soltip", "empresa mitjana", "empreses/empresa/midaempresa", "ME"},
                    CasoTraduccion{"soltip", "empresa gran", "empreses/empresa/midaempresa", "GR"},
                    CasoTraduccion{"soltip", "", "empreses/empresa/midaempresa", "-"},
                    CasoTraduccion{"soltip", "empresa pública", "empreses/empresa/midaempresa", "empresa pública"}));

// marcada and sinMarcar are the letters expected with the box ticked and with it unticked.
struct CasoCasilla
{
    const char *casilla;
    const char *hoja; // below `empresa`
    const char *marcada;
    const char *sinMarcar;
};

class Casilla : public GenerarXMLTest, public testing::WithParamInterface<CasoCasilla>
{};

TEST_P(Casilla, AnswersYesOrNo)
{
    const QString hoja = QStringLiteral("projecte/empreses/empresa/") + QString::fromLatin1(GetParam().hoja);
    // Both states are checked on the same form, so the leaf must follow the box back after it
    // changes, not only get set once.
    marcar(QString::fromLatin1(GetParam().casilla), true);
    EXPECT_EQ(en(generar(), hoja).text(), QString::fromLatin1(GetParam().marcada));
    marcar(QString::fromLatin1(GetParam().casilla), false);
    EXPECT_EQ(en(generar(), hoja).text(), QString::fromLatin1(GetParam().sinMarcar));
}

// `sol1` and `sol3` declare that there is no such aid.
INSTANTIATE_TEST_SUITE_P(Declaraciones, Casilla,
                         testing::Values(CasoCasilla{"sol1", "altresajutssol", "N", "S"}, CasoCasilla{"sol3", "ajutsminimis", "N", "S"},
                                         CasoCasilla{"sol7", "autoritzacio", "S", "N"}, CasoCasilla{"lopd", "lopd", "S", "N"},
                                         CasoCasilla{"innovacio_si", "departamentinnovacio", "S", "N"}));

// The test creates no such file, so the text in ruta alone is expected to add a second doc entry,
// also with the dash as its reference.
TEST_F(GenerarXMLTest, TheReportNamedInRutaAddsTheAnnexDocument)
{
    poner(QStringLiteral("ruta"), QStringLiteral("memoria.pdf"));
    const QDomElement docs = en(generar(), QStringLiteral("projecte/docs"));
    QStringList tipos;
    for (const QDomElement &doc : items(docs, QStringLiteral("doc")))
        tipos << en(doc, QStringLiteral("tipdoc")).text() + u'|' + en(doc, QStringLiteral("refdoc")).text();
    EXPECT_EQ(tipos, QStringList({"Imprès Sol·licitud|-", "Annex sol·licitud|-"}));
}

// --- Contacts ---

struct Persona
{
    // The expected leaves of one contacte, in the order the test compares them.
    const char *contnomcomplet;
    const char *contnom;
    const char *tipuscont;
    const char *contemail;
};

// Names typed into the three person fields, and the contacts expected, representative first.
struct CasoContactos
{
    // Goes into solnombre, the name used for matching people. The full name written for the
    // representative comes from dadesreplegal instead.
    const char *representante;
    const char *administrativo;
    const char *tecnico;
    QList<Persona> esperadas;
};

class Contactos : public GenerarXMLTest, public testing::WithParamInterface<CasoContactos>
{};

TEST_P(Contactos, TheRepresentativeComesFirstAndEveryOtherPersonOnce)
{
    // The parts first: the form joins them into the full names as they change.
    poner(QStringLiteral("dadesreplegalnom"), QStringLiteral("Rnom"));
    // Each person's first-name part is distinct, so contnom shows whose data a merged contact
    // kept.
    poner(QStringLiteral("dadespersocontnom"), QStringLiteral("Anom"));
    poner(QStringLiteral("dadesConTecnicnom"), QStringLiteral("Tnom"));
    // These three names decide which people are the same. The comparison ignores letter case, as
    // the first case shows.
    poner(QStringLiteral("solnombre"), QString::fromUtf8(GetParam().representante));
    poner(QStringLiteral("dadespersocont"), QString::fromUtf8(GetParam().administrativo));
    poner(QStringLiteral("dadesConTecnic"), QString::fromUtf8(GetParam().tecnico));
    poner(QStringLiteral("dadesreplegal"), QStringLiteral("Representant Legal"));
    poner(QStringLiteral("soldni"), QStringLiteral("12345678Z"));
    poner(QStringLiteral("dadescarrec"), QStringLiteral("Gerent"));
    poner(QStringLiteral("dadescorreoreplegal"), QStringLiteral("rep@empresa.cat"));
    poner(QStringLiteral("dadesEmailTecnic"), QStringLiteral("tec@empresa.cat"));

    const QList<QDomElement> contactes = items(en(empresa(generar()), QStringLiteral("contactes")), QStringLiteral("contacte"));
    ASSERT_EQ(contactes.size(), GetParam().esperadas.size());
    for (int i = 0; i < contactes.size(); ++i) {
        const Persona &p = GetParam().esperadas[i];
        const QDomElement c = contactes[i];
        // Only the first contact is the representative. It alone carries the NIF, S in
        // representant and carrec as its last leaf; the others end at representant.
        const bool representante = i == 0;
        EXPECT_EQ(en(c, QStringLiteral("contnomcomplet")).text(), QString::fromUtf8(p.contnomcomplet)) << i;
        EXPECT_EQ(en(c, QStringLiteral("contnom")).text(), QString::fromUtf8(p.contnom)) << i;
        EXPECT_EQ(en(c, QStringLiteral("tipuscont")).text(), QString::fromUtf8(p.tipuscont)) << i;
        EXPECT_EQ(en(c, QStringLiteral("contemail")).text(), QString::fromUtf8(p.contemail)) << i;
        EXPECT_EQ(en(c, QStringLiteral("contnif")).text(), representante ? "12345678Z" : "-") << i;
        EXPECT_EQ(en(c, QStringLiteral("representant")).text(), representante ? "S" : "N") << i;
        EXPECT_EQ(hijos(c).last(), representante ? "carrec" : "representant") << i;
    }
    EXPECT_EQ(en(contactes[0], QStringLiteral("carrec")).text(), "Gerent");
}

// Contacts as expected when nobody is merged: the representative has no contact type, and only the
// representative and the technician have an email.
const Persona kRepresentante{"Representant Legal", "Rnom", "-", "rep@empresa.cat"};
const Persona kAdministrativo{"Marta Soler", "Anom", "Contacte administratiu", "-"};
const Persona kTecnico{"Pere Vila", "Tnom", "Contacte tècnic", "tec@empresa.cat"};

// A name that matches the representative's gives the representative that role and adds no contact.
// Merged with the administrative contact alone, the representative's email is expected as the
// dash. When only the other two match, one contact with both roles keeps the technician's full
// name, first-name part and email.
INSTANTIATE_TEST_SUITE_P(
    Casos, Contactos,
    testing::Values(
        // Names that differ only in letter case are one person.
        CasoContactos{"Anna Puig", "ANNA PUIG", "anna puig",
                      {{"Representant Legal", "Rnom", "Contacte tècnic i administratiu", "rep@empresa.cat"}}},
        CasoContactos{"Anna Puig", "Anna Puig", "Pere Vila", {{"Representant Legal", "Rnom", "Contacte administratiu", "-"}, kTecnico}},
        CasoContactos{"Anna Puig", "Marta Soler", "ANNA PUIG",
                      {{"Representant Legal", "Rnom", "Contacte tècnic", "rep@empresa.cat"}, kAdministrativo}},
        CasoContactos{"Anna Puig", "Pere Vila", "pere vila",
                      {kRepresentante, {"pere vila", "Tnom", "Contacte tècnic i administratiu", "tec@empresa.cat"}}},
        CasoContactos{"Anna Puig", "Marta Soler", "Pere Vila", {kRepresentante, kAdministrativo, kTecnico}},
        // Nobody named: all three are "the same" empty name.
        CasoContactos{"", "", "", {{"Representant Legal", "Rnom", "Contacte tècnic i administratiu", "rep@empresa.cat"}}}));

// --- Tables ---

GridRows filasNumeradas(const char *prefijo, int columnas, int cuantas)
{
    // Each cell names its prefix, its row counted from 1 and its column from 0. Example: c1.3 is
    // row 1, column 3, so an expected leaf names the exact cell it came from.
    GridRows resultado;
    for (int f = 1; f <= cuantas; ++f) {
        QStringList fila;
        for (int c = 0; c < columnas; ++c)
            fila << QStringLiteral("%1%2.%3").arg(QString::fromLatin1(prefijo)).arg(f).arg(c);
        resultado << fila;
    }
    return resultado;
}

TEST_F(GenerarXMLTest, EachShareholderRowIsOneShareholder)
{
    // Two rows of four columns: k1.0 to k1.3 and k2.0 to k2.3.
    filas(QStringLiteral("GridCapital"), filasNumeradas("k", 4, 2));
    const QList<QDomElement> accionistes = items(en(empresa(generar()), QStringLiteral("distribcapital")), QStringLiteral("accionista"));
    ASSERT_EQ(accionistes.size(), 2);
    EXPECT_EQ(hojas(accionistes[1]), Hojas({{"dcnom", "k2.0"}, {"dcplantilla", "k2.1"}, {"dcfacturacio", "k2.2"}, {"dcpercent", "k2.3"}}));
    // The shareholder list is expected directly before contactes. The empty-form structure does
    // not show this, because that list is left out there.
    EXPECT_EQ(hijos(empresa(documento.documentElement())).indexOf(QStringLiteral("distribcapital")),
              hijos(empresa(documento.documentElement())).indexOf(QStringLiteral("contactes")) - 1);
}

// The empty table is one data row without text: it stands for no row.
TEST_F(GenerarXMLTest, AnEmptyCapitalTableGivesNoShareholderList)
{
    filas(QStringLiteral("GridCapital"), {});
    EXPECT_FALSE(hijos(empresa(generar())).contains(QStringLiteral("distribcapital")));
}

TEST_F(GenerarXMLTest, DeclaredAidListsSameCostsThenMinimisRowsWithTheirColumns)
{
    // sol2 enables the same-project table mem2_5 and sol4 the minimis table mem2_6, as the
    // Declaraciones suite shows.
    marcar(QStringLiteral("sol2"));
    marcar(QStringLiteral("sol4"));
    filas(QStringLiteral("mem2_5"), filasNumeradas("s", 11, 1));
    GridRows minimis = filasNumeradas("m", 11, 2);
    minimis[0][8].clear(); // requested: no grant date yet
    filas(QStringLiteral("mem2_6"), minimis);

    // Same-project rows come first, then minimis rows, each in table order.
    const QList<QDomElement> ajuts = items(en(empresa(generar()), QStringLiteral("altresajuts")), QStringLiteral("altreajut"));
    ASSERT_EQ(ajuts.size(), 3);
    // Leaf order is not column order. Example: orgatorgantaj takes column 0 yet comes second to
    // last, and the two dates come from columns 3 and 5.
    EXPECT_EQ(hojas(ajuts[0]),
              Hojas({{"mateixprojaj", "S"},
                     {"tipusregimaj", "Sense règim"},
                     {"codiexpaj", "s1.1"},
                     {"titolprojaj", "s1.2"},
                     {"costprevistaj", "s1.4"},
                     {"costsubvenaj", "s1.6"},
                     {"importajutaj", "s1.7"},
                     {"costcreditaj", "s1.8"},
                     {"importcreditaj", "s1.9"},
                     {"datasolaj", "s1.3"},
                     {"dataconcessioaj", "s1.5"},
                     {"orgatorgantaj", "s1.0"},
                     {"observacionsaj", "s1.10"}}));
    // A minimis row with no grant date is a request. Its column 3 cost is expected in
    // costprevistaj, while costsubvenaj and dataconcessioaj get the dash. ajutequiv appears only
    // in minimis items.
    EXPECT_EQ(hojas(ajuts[1]),
              Hojas({{"mateixprojaj", "N"},
                     {"tipusregimaj", "Minimis"},
                     {"codiexpaj", "m1.0"},
                     {"titolprojaj", "m1.1"},
                     {"costprevistaj", "m1.3"},
                     {"costsubvenaj", "-"},
                     {"importajutaj", "m1.4"},
                     {"costcreditaj", "-"},
                     {"importcreditaj", "m1.5"},
                     {"ajutequiv", "m1.6"},
                     {"datasolaj", "m1.7"},
                     {"dataconcessioaj", "-"},
                     {"orgatorgantaj", "m1.9"},
                     {"observacionsaj", "m1.10"}}));
    // Granted: the cost in column 3 is the granted subsidisable cost.
    EXPECT_EQ(en(ajuts[2], QStringLiteral("costprevistaj")).text(), "-");
    EXPECT_EQ(en(ajuts[2], QStringLiteral("costsubvenaj")).text(), "m2.3");
    EXPECT_EQ(en(ajuts[2], QStringLiteral("dataconcessioaj")).text(), "m2.8");
}

struct CasoDeclaracion
{
    // Whether each box is ticked, and how many rows each table gets.
    bool sol2;
    bool sol4;
    int filasMem25;
    int filasMem26;
    QStringList mateixprojaj; // one per written item; empty: no `altresajuts`
};

class Declaraciones : public GenerarXMLTest, public testing::WithParamInterface<CasoDeclaracion>
{};

TEST_P(Declaraciones, RowsCountOnlyWhileTheirBoxIsTicked)
{
    // Filled first: ticking or unticking a box may change what its table shows.
    filas(QStringLiteral("mem2_5"), filasNumeradas("s", 11, GetParam().filasMem25));
    filas(QStringLiteral("mem2_6"), filasNumeradas("m", 11, GetParam().filasMem26));
    marcar(QStringLiteral("sol2"), GetParam().sol2);
    marcar(QStringLiteral("sol4"), GetParam().sol4);
    const QDomElement e = empresa(generar());
    QStringList escritas;
    for (const QDomElement &ajut : items(en(e, QStringLiteral("altresajuts")), QStringLiteral("altreajut")))
        escritas << en(ajut, QStringLiteral("mateixprojaj")).text();
    EXPECT_EQ(escritas, GetParam().mateixprojaj);
    // altresajuts must be left out altogether when no item is written, rather than written empty.
    EXPECT_EQ(hijos(e).contains(QStringLiteral("altresajuts")), !GetParam().mateixprojaj.isEmpty());
}

// Each table counts only while its own box is ticked. A ticked box over a table with no rows
// writes nothing, while one minimis row under a ticked sol4 still gives one item.
INSTANTIATE_TEST_SUITE_P(Casillas, Declaraciones,
                         testing::Values(CasoDeclaracion{false, false, 1, 1, {}}, CasoDeclaracion{true, false, 2, 1, {"S", "S"}},
                                         CasoDeclaracion{false, true, 1, 1, {"N"}},
                                         // Ticked over the empty table: nothing declared.
                                         CasoDeclaracion{true, true, 0, 0, {}}, CasoDeclaracion{true, true, 0, 1, {"N"}}));

struct CasoCoste
{
    // The project type whose budget holds the category.
    const char *projtipus;
    // The amount control whose value decides whether the rows are listed.
    const char *importe;
    // The grid holding that category's rows, and its column count.
    const char *tabla;
    int columnas;
    const char *concepte;
    Hojas primeraFila;
};

class Costes : public GenerarXMLTest, public testing::WithParamInterface<CasoCoste>
{};

// A category with an amount lists its table's rows, each leaf from its column or "-".
TEST_P(Costes, RowsOfACategoryWithAnAmount)
{
    // The type is set first, since which categories exist depends on it, as TipoProyecto shows.
    poner(QStringLiteral("projtipus"), QString::fromUtf8(GetParam().projtipus));
    filas(QString::fromLatin1(GetParam().tabla), filasNumeradas("c", GetParam().columnas, 2));
    // The amount is expected back exactly as typed, separators included.
    poner(QString::fromLatin1(GetParam().importe), QStringLiteral("1.234,56"));
    const QList<QDomElement> cats = categorias(generar());
    // Categories are found by concepte, because their position depends on the type.
    const auto categoria = std::find_if(cats.begin(), cats.end(), [&](const QDomElement &c) {
        return en(c, QStringLiteral("concepte")).text() == QString::fromUtf8(GetParam().concepte);
    });
    ASSERT_NE(categoria, cats.end());
    EXPECT_EQ(en(*categoria, QStringLiteral("costsubvenprevist")).text(), "1.234,56");
    const QList<QDomElement> detalles = items(en(*categoria, QStringLiteral("detallscostos")), QStringLiteral("detallcost"));
    ASSERT_EQ(detalles.size(), 2);
    EXPECT_EQ(hojas(detalles[0]), GetParam().primeraFila);
}

// Every detail lists the same seven leaves whatever the table, and a column the table lacks gives
// the dash. Example: the five personnel R+D columns fill detallnom, carrec, hores, costhora and
// detallimport, while the two other-costs columns fill only descdetall and detallimport.
INSTANTIATE_TEST_SUITE_P(
    Tablas, Costes,
    testing::Values(
        CasoCoste{"Inversions en actius fixos ", "inv1", "dam", 4, "Actius materials",
                  {{"detallnom", "-"}, {"descdetall", "c1.0"}, {"detallimport", "c1.3"}, {"carrec", "-"}, {"costhora", "-"}, {"hores", "c1.2"}, {"detallact", "-"}}},
        CasoCoste{"Projectes estratègics ", "inv2", "dai", 4, "Actius immaterials",
                  {{"detallnom", "-"}, {"descdetall", "c1.0"}, {"detallimport", "c1.3"}, {"carrec", "-"}, {"costhora", "-"}, {"hores", "c1.2"}, {"detallact", "-"}}},
        CasoCoste{"Projecte de R+D ", "rd1", "b5", 5, "Despeses de personal R+D",
                  {{"detallnom", "c1.0"}, {"descdetall", "-"}, {"detallimport", "c1.4"}, {"carrec", "c1.1"}, {"costhora", "c1.3"}, {"hores", "c1.2"}, {"detallact", "-"}}},
        CasoCoste{"Projecte de R+D ", "rd2", "a1", 4, "Col·laboracions externes R+D",
                  {{"detallnom", "c1.1"}, {"descdetall", "c1.0"}, {"detallimport", "c1.3"}, {"carrec", "-"}, {"costhora", "-"}, {"hores", "c1.2"}, {"detallact", "-"}}},
        CasoCoste{"Projecte de R+D ", "rd3", "deq", 4, "Adquisició d'equipaments R+D",
                  {{"detallnom", "-"}, {"descdetall", "c1.0"}, {"detallimport", "c1.3"}, {"carrec", "c1.1"}, {"costhora", "-"}, {"hores", "c1.2"}, {"detallact", "-"}}},
        CasoCoste{"Projecte de R+D ", "rd4", "dalt", 2, "Altres despeses R+D",
                  {{"detallnom", "-"}, {"descdetall", "c1.0"}, {"detallimport", "c1.1"}, {"carrec", "-"}, {"costhora", "-"}, {"hores", "-"}, {"detallact", "-"}}},
        CasoCoste{"Creació ocupació ", "daud_total", "daud", 2, "Despeses d'auditoria",
                  {{"detallnom", "-"}, {"descdetall", "c1.0"}, {"detallimport", "c1.1"}, {"carrec", "-"}, {"costhora", "-"}, {"hores", "-"}, {"detallact", "-"}}}));

// Without an amount a category is "0,00" and lists no rows, whatever its table holds; an amount
// over an empty table or without a table lists none either.
TEST_F(GenerarXMLTest, CategoriesWithoutAmountOrRowsListNoCosts)
{
    // A type whose budget has both asset and personnel categories, so every case below appears in
    // one document.
    poner(QStringLiteral("projtipus"), QStringLiteral("Creació ocupació i inversions en actius fixos "));
    // This table has rows, but its amount below is 0,00, so it is expected to list nothing.
    filas(QStringLiteral("dam"), filasNumeradas("c", 4, 2));
    // An empty table under a 500,00 amount: the amount is written, with no rows.
    filas(QStringLiteral("dai"), {});
    poner(QStringLiteral("inv1"), QStringLiteral("0,00"));
    poner(QStringLiteral("inv2"), QStringLiteral("500,00"));
    // An amount with no table filled: written as given, with no rows.
    poner(QStringLiteral("da1"), QStringLiteral("30.000,00"));
    // An empty amount is expected as 0,00, not the dash.
    poner(QStringLiteral("da2"), QString());

    QStringList vistas;
    for (const QDomElement &c : categorias(generar())) {
        vistas << en(c, QStringLiteral("concepte")).text() + u'|' + en(c, QStringLiteral("costsubvenprevist")).text();
        // No category is expected to have detallscostos, whatever the reason it got no rows.
        EXPECT_EQ(hijos(c), QStringList({"categoria", "concepte", "costsubvenprevist"})) << en(c, QStringLiteral("concepte")).text().toStdString();
    }
    EXPECT_EQ(vistas, QStringList({"Actius materials|0,00", "Actius immaterials|500,00", "Despeses de personal no desafavorits|30.000,00",
                                   "Despeses de personal desafavorits|0,00", "Despeses d'auditoria|0,00"}));
}

// --- Text, encoding and the copy ---

TEST_F(GenerarXMLTest, SpecialCharactersAreEscapedAndTheCopyIsTheSameDocumentEnciphered)
{
    // Markup characters, quotes, characters outside Latin-1 and a middle dot must all survive both
    // the write and the parse.
    const QString titol = QStringLiteral("R+D <nou> & \"millor\" 'ja' — 100 € · ç");
    // A line feed and a tab inside the text must come back unchanged, not folded into spaces.
    const QString resum = QStringLiteral("Línia 1\nLínia 2\tamb tab");
    poner(QStringLiteral("solproject"), titol);
    poner(QStringLiteral("memoria"), resum);
    poner(QStringLiteral("solnif"), QStringLiteral("B12345678"));
    const QDomElement dades = generar();

    EXPECT_EQ(en(dades, QStringLiteral("projecte/titolproj")).text(), titol);
    EXPECT_EQ(en(dades, QStringLiteral("projecte/breudesc")).text(), resum);
    // A fixed leaf containing a non-ASCII middle dot, checked again below in the deciphered bytes.
    EXPECT_EQ(en(dades, QStringLiteral("projecte/empreses/empresa/tipusparticip")).text(), "Sol·licitant");

    const QByteArray guardado = FileIO::readAll(carpeta.file(QStringLiteral("xml_envio.xml")));
    // The NIF typed above must not appear anywhere in the file's raw bytes.
    EXPECT_FALSE(guardado.contains("B12345678")) << "personal data in the clear";
    // The deciphered bytes must equal the returned text encoded as UTF-8, so the copy holds
    // exactly the same document.
    const QByteArray claro = TCrypto().DesencriptarStream(guardado);
    EXPECT_EQ(claro, texto.toUtf8());
    // C2 B7 is the UTF-8 encoding of the middle dot.
    EXPECT_TRUE(claro.contains("Sol\xC2\xB7licitant"));

    // Every build replaces the copy.
    poner(QStringLiteral("solnif"), QStringLiteral("A87654321"));
    generar();
    // The file is read through the file-deciphering call this time, and the new NIF shows it was
    // rewritten.
    EXPECT_TRUE(TCrypto().DesencriptarFicheroStream(carpeta.file(QStringLiteral("xml_envio.xml"))).contains("A87654321"));
}

TEST_F(GenerarXMLTest, AMissingControlIsAnErrorThatNamesItAndLeavesNoCopy)
{
    // Deleting a child QObject removes it from its parent, so the generator's lookup by that name
    // finds nothing.
    delete formulario.findChild<QWidget *>(QStringLiteral("dadesfax"));
    try {
        // An exception of any other type escapes the catch and fails the test.
        GenerarXML(formulario, QString());
        FAIL() << "no error";
    } catch (const EAppError &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("\"dadesfax\""))) << error.what();
    }
    // The error must come before the copy is written.
    EXPECT_FALSE(QFile::exists(carpeta.file(QStringLiteral("xml_envio.xml"))));
}

// --- The "-" fill on its own ---

TEST(RellenarNodosVacios, FillsOnlyElementsWhoseFirstChildIsAnEmptyText)
{
    QDomDocument documento;
    QDomElement raiz = documento.createElement(QStringLiteral("a"));
    documento.appendChild(raiz);
    // Appends a child element. With a text pointer it also adds one text node, even an empty one,
    // so vacio gets an empty first child while sinHijos gets none.
    const auto hijo = [&](QDomElement padre, const QString &nombre, const QString *texto = nullptr) {
        QDomElement e = documento.createElement(nombre);
        padre.appendChild(e);
        if (texto)
            e.appendChild(documento.createTextNode(*texto));
        return e;
    };
    const QString vacio;
    // Whitespace-only text is expected to count as empty.
    const QString blancos = QStringLiteral(" \t ");
    const QString lleno = QStringLiteral("x");
    hijo(raiz, QStringLiteral("vacio"), &vacio);
    hijo(raiz, QStringLiteral("blancos"), &blancos);
    hijo(raiz, QStringLiteral("lleno"), &lleno);
    // No child at all: expected to stay without text, unlike an element whose first child is an
    // empty text.
    hijo(raiz, QStringLiteral("sinHijos"));
    QDomElement anidado = hijo(raiz, QStringLiteral("anidado"));
    // Two levels down, so the fill must reach past the root's direct children.
    hijo(hijo(anidado, QStringLiteral("medio")), QStringLiteral("hondo"), &vacio);
    QDomElement mixto = hijo(raiz, QStringLiteral("mixto"));
    hijo(mixto, QStringLiteral("primero"), &lleno);
    // An empty text node placed after an element child.
    mixto.appendChild(documento.createTextNode(QString()));

    // Called on the root, whose first child is an element, so the root itself gets no dash.
    RellenarNodosVacios(raiz);

    EXPECT_EQ(raiz.firstChildElement(QStringLiteral("vacio")).text(), "-");
    EXPECT_EQ(raiz.firstChildElement(QStringLiteral("blancos")).text(), "-");
    EXPECT_EQ(raiz.firstChildElement(QStringLiteral("lleno")).text(), "x");
    EXPECT_FALSE(raiz.firstChildElement(QStringLiteral("sinHijos")).hasChildNodes());
    EXPECT_EQ(anidado.firstChildElement().firstChildElement().text(), "-");
    // Its first child is an element: its trailing empty text stays.
    EXPECT_EQ(mixto.lastChild().nodeValue(), "");
}

} // namespace
