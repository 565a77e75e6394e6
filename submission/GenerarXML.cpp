/*
 * Fills the submitted data document from the form's controls in one pass. GenerarXML starts from
 * an empty dades root and adds one project and one company. It then calls the writers in the order
 * the document's elements must appear, since each model element is created where it is first
 * touched. Lector is the only way controls are read, so a renamed control raises EAppError instead
 * of writing a blank. Afterwards every element left with blank text gets "-", and the text is
 * serialised, saved enciphered and returned.
 */
#include "submission/GenerarXML.h"

#include "core/AppError.h"
#include "core/ProgramFolder.h"
#include "core/TCrypto.h"
#include "core/xml/UXML2012.h"
#include "core/xml/XmlDocument.h"
#include "form/TFMRQTCoop.h"
#include "framework/TablaGrid.h"

#include <QAbstractButton>
#include <QList>

#include <algorithm>
#include <initializer_list>

using namespace UXML2012;

namespace {

// The value written for every leaf the form has no control for. RellenarNodosVacios also writes it
// for blank texts.
const QString kVacio = QStringLiteral("-");
// The amount written for a cost category whose control is empty or shows exactly this text; such a
// category gets no cost rows.
const QString kImporteNulo = QStringLiteral("0,00");
const QString kFicheroCopia = QStringLiteral("xml_envio.xml");

// Each model element is created where it is first touched, so every step below writes the
// leaves of an element in their declared order and only touches the lists it adds items to.

// Reads the form's controls by name; a control the form lacks is an error.
class Lector
{
public:
    explicit Lector(const TFMRQTCoop &formulario) : m_formulario(formulario) {}

    // TextoDeControl is handed any QWidget, so texto accepts any kind of control. marcada and
    // tabla demand their class, and a control of another class counts as missing.
    QString texto(const QString &nombre) const { return TFSolicitud::TextoDeControl(control<QWidget>(nombre)); }
    bool marcada(const QString &nombre) const { return control<QAbstractButton>(nombre)->isChecked(); }
    const TablaGrid &tabla(const QString &nombre) const { return *control<TablaGrid>(nombre); }

    // "S" when the box is ticked, else "N"; `invertida` the other way round.
    QString siNo(const QString &nombre, bool invertida = false) const
    {
        // Comparing with `invertida` flips the answer. Ticked gives "S" normally and "N" when
        // inverted; unticked gives "N" normally and "S" when inverted.
        return marcada(nombre) != invertida ? QStringLiteral("S") : QStringLiteral("N");
    }

private:
    template<class Control>
    const Control *control(const QString &nombre) const
    {
        // findChild looks through all descendants, not only direct children, and returns a single
        // match.
        const auto *encontrado = m_formulario.findChild<const Control *>(nombre);
        if (!encontrado)
            throw EAppError(QStringLiteral("El formulari no té el control \"%1\".").arg(nombre));
        return encontrado;
    }

    const TFMRQTCoop &m_formulario;
};

// The data rows that hold any visible text. The empty table is one data row without text: it
// stands for no row at all and gives no item.
QList<int> filasConDatos(const TablaGrid &tabla)
{
    QList<int> filas;
    // Starts at row 1, so row 0 is never read as data. A row is counted once, at the first cell
    // holding text.
    for (int fila = 1; fila < tabla.RowCount(); ++fila) {
        for (int columna = 0; columna < tabla.ColCount(); ++columna) {
            if (!tabla.Cell(columna, fila).isEmpty()) {
                filas << fila;
                break;
            }
        }
    }
    return filas;
}

struct Correspondencia
{
    const char *formulario;
    const char *escrito;
};

// Returns the written text of the first pair whose form text equals `texto` exactly, letter case
// and blanks included, else `otro`. For example, "empresa petita" gives "PE", while "Empresa
// petita" falls through to `otro`.
QString traducir(const QString &texto, std::initializer_list<Correspondencia> mapa, const QString &otro)
{
    for (const Correspondencia &c : mapa) {
        if (texto == QString::fromUtf8(c.formulario))
            return QString::fromUtf8(c.escrito);
    }
    return otro;
}

// The project types as the type list gives them, each with its trailing blank.
constexpr const char *kOcupacion = "Creació ocupació ";
constexpr const char *kInversiones = "Inversions en actius fixos ";
constexpr const char *kOcupacionInversiones = "Creació ocupació i inversions en actius fixos ";
constexpr const char *kCentros = "Centres R+D+i ocupació ";
constexpr const char *kCentrosActivos = "Centres R+D+i ocupació i actius fixos ";
constexpr const char *kEstrategicos = "Projectes estratègics ";
constexpr const char *kUnidadesProductivas = "Projectes d'inversió en Unitats Productives d'empreses en concurs ";
constexpr const char *kEstrategicosIndustria = "Projectes estratègics Indústria 4.0 ";
constexpr const char *kProyectoRD = "Projecte de R+D ";

QString tipoProyecto(const QString &tipo)
{
    // Compared untrimmed, so the type must keep its trailing blank. Any type not listed, the empty
    // one included, is written as "-".
    return traducir(tipo,
                    {{kOcupacion, "Creació ocupació"},
                     {kInversiones, "Actius fixos"},
                     {kOcupacionInversiones, "Creació ocupació i actius fixos"},
                     {kCentros, "Centres R+D+i ocupació"},
                     {kCentrosActivos, "Centres R+D+i ocupació i actius fixos"},
                     {kEstrategicos, "Projecte estratègic"},
                     {kUnidadesProductivas, "Unitats productives concurs"},
                     {kEstrategicosIndustria, "Projecte estratègic indústria 4.0"}},
                    kVacio);
}

QString subtipoProyecto(const QString &subtipo)
{
    // Trimmed first, so blanks around the subtype do not matter. An unlisted subtype becomes "-".
    return traducir(subtipo.trimmed(),
                    {{"Centres Serveis TIC", "Centres Serveis TIC"},
                     {"Centres de decisió d'àmbit supraregional", "Centres de decisió"},
                     {"Projectes Industrials", "Projectes Industrials"},
                     {"Centres Logístics", "Centres logístic"}},
                    kVacio);
}

QString midaEmpresa(const QString &tipo)
{
    // An empty size is written "-". Any other unlisted text passes through unchanged, unlike the
    // type and subtype, which fall back to "-".
    if (tipo.isEmpty())
        return kVacio;
    return traducir(tipo,
                    {{"empresa micro", "MI"}, {"empresa petita", "PE"}, {"empresa mitjana", "ME"}, {"empresa gran", "GR"}},
                    tipo);
}

void escribirProyecto(const Lector &f, TXMLProjecteType projecte)
{
    projecte.Set_codipls(QStringLiteral("TAVEX"));
    projecte.Set_titolproj(f.texto(QStringLiteral("solproject")));
    projecte.Set_datasol(kVacio);
    projecte.Set_nemp(QStringLiteral("0"));
    projecte.Set_iniciproj(f.texto(QStringLiteral("dadgfini")));
    projecte.Set_fiproj(f.texto(QStringLiteral("dadgffin")));
    projecte.Set_tipusproj(tipoProyecto(f.texto(QStringLiteral("projtipus"))));
    projecte.Set_tipussol(subtipoProyecto(f.texto(QStringLiteral("subprojtipus"))));
    projecte.Set_modalitat(QStringLiteral("S"));
    projecte.Set_codisic(kVacio);
    projecte.Set_ambitestrat(f.texto(QStringLiteral("ambit_sec")));
    projecte.Set_tecnologia(f.texto(QStringLiteral("tecnologies")));
    projecte.Set_importsol(kVacio);
    projecte.Set_costprevist(f.texto(QStringLiteral("prestotproj")));
    projecte.Set_sap(kVacio);
    projecte.Set_cdti(kVacio);
    projecte.Set_inicontract(f.texto(QStringLiteral("dataprimeracontratacio")));
    projecte.Set_entcol(kVacio);
    projecte.Set_breudesc(f.texto(QStringLiteral("memoria")));

    // The documents list is created after every leaf, so it follows them in the element. The
    // application form is always listed; the annex only when a path is entered.
    const TXMLDocsType docs = projecte.Get_docs();
    const auto agregarDoc = [&](const QString &tipo) {
        const TXMLDocType doc = docs.Add();
        doc.Set_tipdoc(tipo);
        // Each document goes without a reference: an empty text, which RellenarNodosVacios later
        // turns into "-".
        doc.Set_refdoc(QString());
    };
    agregarDoc(QStringLiteral("Imprès Sol·licitud"));
    if (!f.texto(QStringLiteral("ruta")).isEmpty())
        agregarDoc(QStringLiteral("Annex sol·licitud"));
}

void escribirEmpresa(const Lector &f, TXMLEmpresaType empresa)
{
    empresa.Set_tipusparticip(QStringLiteral("Sol·licitant"));
    empresa.Set_subtippart(kVacio);
    empresa.Set_nom(f.texto(QStringLiteral("solemp")));
    empresa.Set_nif(f.texto(QStringLiteral("solnif")));
    empresa.Set_adreca(f.texto(QStringLiteral("dadesdirecc")));
    empresa.Set_cp(f.texto(QStringLiteral("dadescp")));
    empresa.Set_municipi(f.texto(QStringLiteral("dadesmunici")));
    empresa.Set_comarca(f.texto(QStringLiteral("dadescomarca")));
    empresa.Set_adrecaproj(f.texto(QStringLiteral("dadesgdirecc")));
    empresa.Set_cpproj(f.texto(QStringLiteral("dadesgcp")));
    empresa.Set_municipiproj(f.texto(QStringLiteral("dadesgmunicipi")));
    empresa.Set_comarcaproj(f.texto(QStringLiteral("dadesgcomarca")));
    empresa.Set_sigla(f.texto(QStringLiteral("dadessigla")));
    empresa.Set_tipusempresa(f.texto(QStringLiteral("dadestipus")));
    empresa.Set_midaempresa(midaEmpresa(f.texto(QStringLiteral("soltip"))));
    empresa.Set_email(f.texto(QStringLiteral("dadescorreo")));
    empresa.Set_telfmobil(f.texto(QStringLiteral("dadestelfmobil")));
    empresa.Set_web(f.texto(QStringLiteral("dadesweb")));
    empresa.Set_telefon(f.texto(QStringLiteral("dadestel")));
    empresa.Set_fax(f.texto(QStringLiteral("dadesfax")));
    empresa.Set_anyfund(f.texto(QStringLiteral("anyf")));
    empresa.Set_cnae(f.texto(QStringLiteral("dadescnae")));
    empresa.Set_activitat(f.texto(QStringLiteral("dadesact1")));
    empresa.Set_iae(f.texto(QStringLiteral("dadesiae")));
    // The boxes declare that no such aid exists.
    empresa.Set_altresajutssol(f.siNo(QStringLiteral("sol1"), true));
    empresa.Set_ajutsminimis(f.siNo(QStringLiteral("sol3"), true));
    // The authorisation and data-protection boxes give "S" when ticked, while notificacions is
    // always "N".
    empresa.Set_autoritzacio(f.siNo(QStringLiteral("sol7")));
    empresa.Set_lopd(f.siNo(QStringLiteral("lopd")));
    empresa.Set_notificacions(QStringLiteral("N"));
    empresa.Set_darrerextancat(f.texto(QStringLiteral("dadesexertanc")));
    empresa.Set_facturacio(f.texto(QStringLiteral("dadesfac")));
    empresa.Set_pressupost(kVacio);
    empresa.Set_plantilla(f.texto(QStringLiteral("dadesplantilla")));
    empresa.Set_valoractiu(f.texto(QStringLiteral("dadesact")));
    empresa.Set_despesard(f.texto(QStringLiteral("dadesdespesard")));
    empresa.Set_facturaciointernacional(f.texto(QStringLiteral("dadesfactinter")));
    empresa.Set_departamentinnovacio(f.siNo(QStringLiteral("innovacio_si")));
    empresa.Set_animlucre(kVacio);
}

void escribirCapital(const Lector &f, const TXMLEmpresaType &empresa)
{
    // By the leaves they fill, columns 0 to 3 hold the shareholder's name, staff, turnover and
    // percentage.
    const TablaGrid &capital = f.tabla(QStringLiteral("GridCapital"));
    const QList<int> filas = filasConDatos(capital);
    // With no row holding text, the distribcapital element is never created, rather than written
    // empty.
    if (filas.isEmpty())
        return;
    const TXMLDistribcapitalType lista = empresa.Get_distribcapital();
    for (const int fila : filas) {
        const TXMLAccionistaType accionista = lista.Add();
        accionista.Set_dcnom(capital.Cell(0, fila));
        accionista.Set_dcplantilla(capital.Cell(1, fila));
        accionista.Set_dcfacturacio(capital.Cell(2, fila));
        accionista.Set_dcpercent(capital.Cell(3, fila));
    }
}

// A contact person other than the legal representative, by the prefix of its fields.
void agregarContacto(const Lector &f, const TXMLContactesType &contactes, const QString &campos, const QString &email,
                     const QString &tipo)
{
    const TXMLContacteType contacte = contactes.Add();
    contacte.Set_contnomcomplet(f.texto(campos));
    contacte.Set_contnom(f.texto(campos + QStringLiteral("nom")));
    contacte.Set_contcognom1(f.texto(campos + QStringLiteral("cognom1")));
    contacte.Set_contcognom2(f.texto(campos + QStringLiteral("cognom2")));
    contacte.Set_contnif(kVacio);
    contacte.Set_contemail(email);
    contacte.Set_tipuscont(tipo);
    contacte.Set_representant(QStringLiteral("N"));
}

// The legal representative first, then the administrative and the technical contact where they
// are other persons; persons are told apart by their full names, regardless of letter case.
void escribirContactos(const Lector &f, const TXMLEmpresaType &empresa)
{
    // Upper-cased so that "a b" and "A B" count as the same person; spacing and accents still
    // count.
    const QString representante = f.texto(QStringLiteral("solnombre")).toUpper();
    const QString administrativo = f.texto(QStringLiteral("dadespersocont")).toUpper();
    const QString tecnico = f.texto(QStringLiteral("dadesConTecnic")).toUpper();
    const bool esAdministrativo = representante == administrativo;
    const bool esTecnico = representante == tecnico;

    const QString tipoTecnico = QStringLiteral("Contacte tècnic");
    const QString tipoAdministrativo = QStringLiteral("Contacte administratiu");
    const QString tipoAmbos = QStringLiteral("Contacte tècnic i administratiu");

    // The representative's own email and type. With both roles: the representative's email and the
    // combined type. With only the administrative role: email "-" and the administrative type.
    // With only the technical role: the email is kept with the technical type. With neither role:
    // the email is kept and the type is "-".
    QString email = f.texto(QStringLiteral("dadescorreoreplegal"));
    QString tipo = kVacio;
    if (esAdministrativo && esTecnico) {
        tipo = tipoAmbos;
    } else if (esAdministrativo) {
        email = kVacio;
        tipo = tipoAdministrativo;
    } else if (esTecnico) {
        tipo = tipoTecnico;
    }

    const TXMLContactesType contactes = empresa.Get_contactes();
    const TXMLContacteType legal = contactes.Add();
    legal.Set_contnomcomplet(f.texto(QStringLiteral("dadesreplegal")));
    legal.Set_contnom(f.texto(QStringLiteral("dadesreplegalnom")));
    legal.Set_contcognom1(f.texto(QStringLiteral("dadesreplegalcognom1")));
    legal.Set_contcognom2(f.texto(QStringLiteral("dadesreplegalcognom2")));
    legal.Set_contnif(f.texto(QStringLiteral("soldni")));
    legal.Set_contemail(email);
    legal.Set_tipuscont(tipo);
    legal.Set_representant(QStringLiteral("S"));
    // carrec is written for the legal representative only; the other contacts have no such leaf
    // set.
    legal.Set_carrec(f.texto(QStringLiteral("dadescarrec")));

    const QString camposAdministrativo = QStringLiteral("dadespersocont");
    const QString camposTecnico = QStringLiteral("dadesConTecnic");
    const QString emailTecnico = f.texto(QStringLiteral("dadesEmailTecnic"));
    // Two other persons with the same name are one contact holding both roles, written from the
    // technical fields with the technical email. For example, representative A with administrative
    // B and technical B gives one contact B. Otherwise each role the representative does not hold
    // gets its own contact, the administrative one first and without email.
    if (!esAdministrativo && !esTecnico && administrativo == tecnico) {
        agregarContacto(f, contactes, camposTecnico, emailTecnico, tipoAmbos);
        return;
    }
    if (!esAdministrativo)
        agregarContacto(f, contactes, camposAdministrativo, kVacio, tipoAdministrativo);
    if (!esTecnico)
        agregarContacto(f, contactes, camposTecnico, emailTecnico, tipoTecnico);
}

// The declarations of other aid: first the aid for the same costs, then the minimis aid, each
// only while its box is ticked.
void escribirAyudas(const Lector &f, const TXMLEmpresaType &empresa)
{
    QList<int> mismosCostes;
    QList<int> minimis;
    // A table is read only while its box is ticked, so rows left in an unticked table are never
    // sent.
    if (f.marcada(QStringLiteral("sol2")))
        mismosCostes = filasConDatos(f.tabla(QStringLiteral("mem2_5")));
    if (f.marcada(QStringLiteral("sol4")))
        minimis = filasConDatos(f.tabla(QStringLiteral("mem2_6")));
    // When neither list has rows, the altresajuts element stays absent.
    if (mismosCostes.isEmpty() && minimis.isEmpty())
        return;
    const TXMLAltresajutsType ayudas = empresa.Get_altresajuts();

    // By the leaves they fill, the same-costs table's columns are: 0 grantor, 1 file code, 2
    // title, 3 request date, 4 foreseen cost, 5 grant date, 6 subsidised cost, 7 aid amount, 8
    // credit cost, 9 credit amount and 10 remarks.
    const TablaGrid &mem25 = f.tabla(QStringLiteral("mem2_5"));
    for (const int fila : mismosCostes) {
        const auto celda = [&](int columna) { return mem25.Cell(columna, fila); };
        const TXMLAltreajutType ayuda = ayudas.Add();
        ayuda.Set_mateixprojaj(QStringLiteral("S"));
        ayuda.Set_tipusregimaj(QStringLiteral("Sense règim"));
        ayuda.Set_codiexpaj(celda(1));
        ayuda.Set_titolprojaj(celda(2));
        ayuda.Set_costprevistaj(celda(4));
        ayuda.Set_costsubvenaj(celda(6));
        ayuda.Set_importajutaj(celda(7));
        ayuda.Set_costcreditaj(celda(8));
        ayuda.Set_importcreditaj(celda(9));
        ayuda.Set_datasolaj(celda(3));
        ayuda.Set_dataconcessioaj(celda(5));
        ayuda.Set_orgatorgantaj(celda(0));
        ayuda.Set_observacionsaj(celda(10));
    }

    // The minimis table's columns are: 0 file code, 1 title, 3 cost, 4 aid amount, 5 credit
    // amount, 6 equivalent aid, 7 request date, 8 grant date, 9 grantor and 10 remarks. Column 2
    // is never read.
    const TablaGrid &mem26 = f.tabla(QStringLiteral("mem2_6"));
    for (const int fila : minimis) {
        const auto celda = [&](int columna) { return mem26.Cell(columna, fila); };
        // Column 3 is the requested cost until a grant date (column 8) makes it the granted one.
        const bool concedida = !celda(8).isEmpty();
        const TXMLAltreajutType ayuda = ayudas.Add();
        ayuda.Set_mateixprojaj(QStringLiteral("N"));
        ayuda.Set_tipusregimaj(QStringLiteral("Minimis"));
        ayuda.Set_codiexpaj(celda(0));
        ayuda.Set_titolprojaj(celda(1));
        // A row with a grant date writes its cost as subsidised and "-" as foreseen. A row without
        // one writes the cost as foreseen and "-" as subsidised.
        ayuda.Set_costprevistaj(concedida ? kVacio : celda(3));
        ayuda.Set_costsubvenaj(concedida ? celda(3) : kVacio);
        ayuda.Set_importajutaj(celda(4));
        ayuda.Set_costcreditaj(kVacio);
        ayuda.Set_importcreditaj(celda(5));
        ayuda.Set_ajutequiv(celda(6));
        ayuda.Set_datasolaj(celda(7));
        ayuda.Set_dataconcessioaj(celda(8));
        ayuda.Set_orgatorgantaj(celda(9));
        ayuda.Set_observacionsaj(celda(10));
    }
}

// Where a cost table keeps each leaf of a cost row; -1 where it keeps nothing of it.
struct ColumnasCoste
{
    int detallnom;
    int descdetall;
    int detallimport;
    int carrec;
    int costhora;
    int hores;
};

// Each constant reads {detallnom, descdetall, detallimport, carrec, costhora, hores}. For example,
// kPersonalRD takes the name from column 0, the charge from 1, hours from 2, the hourly cost from
// 3 and the amount from 4, and writes no description.
constexpr ColumnasCoste kActivos{-1, 0, 3, -1, -1, 2};
constexpr ColumnasCoste kPersonalRD{0, -1, 4, 1, 3, 2};
constexpr ColumnasCoste kColaboraciones{1, 0, 3, -1, -1, 2};
constexpr ColumnasCoste kEquipos{-1, 0, 3, 1, -1, 2};
// kOtros fills only the description and the amount, from columns 0 and 1; every other leaf is "-".
constexpr ColumnasCoste kOtros{-1, 0, 1, -1, -1, -1};

// The project types whose budget holds the category.
enum class Grupo { Inversion, Personal, RD, Todos };

// One budget line: the concept written, the control holding its total, the table holding its rows,
// and the project types that include it.
struct Categoria
{
    const char *concepte;
    const char *importe;
    const char *tabla; // nullptr: the category has no cost rows
    ColumnasCoste columnas;
    Grupo grupo;
};

// Categories are written in this order, filtered by project type. For example, an "Inversions en
// actius fixos " project gets the two asset categories and the audit one. The two personal
// categories carry only their total.
constexpr Categoria kCategorias[] = {
    {"Actius materials", "inv1", "dam", kActivos, Grupo::Inversion},
    {"Actius immaterials", "inv2", "dai", kActivos, Grupo::Inversion},
    {"Despeses de personal no desafavorits", "da1", nullptr, {}, Grupo::Personal},
    {"Despeses de personal desafavorits", "da2", nullptr, {}, Grupo::Personal},
    {"Despeses de personal R+D", "rd1", "b5", kPersonalRD, Grupo::RD},
    {"Col·laboracions externes R+D", "rd2", "a1", kColaboraciones, Grupo::RD},
    {"Adquisició d'equipaments R+D", "rd3", "deq", kEquipos, Grupo::RD},
    {"Altres despeses R+D", "rd4", "dalt", kOtros, Grupo::RD},
    {"Despeses d'auditoria", "daud_total", "daud", kOtros, Grupo::Todos},
};

bool enGrupo(Grupo grupo, const QString &tipo)
{
    // Types are matched exactly, trailing blank included, as the type list gives them.
    const auto uno = [&](std::initializer_list<const char *> tipos) {
        return std::any_of(tipos.begin(), tipos.end(), [&](const char *t) { return tipo == QString::fromUtf8(t); });
    };
    switch (grupo) {
    case Grupo::Inversion:
        return uno({kInversiones, kOcupacionInversiones, kEstrategicos, kEstrategicosIndustria, kCentrosActivos, kUnidadesProductivas});
    case Grupo::Personal:
        return uno({kOcupacion, kOcupacionInversiones, kCentrosActivos, kCentros});
    case Grupo::RD:
        return uno({kProyectoRD});
    case Grupo::Todos:
        return true;
    }
    // Reached only for a value outside the enumeration.
    return false;
}

void agregarCostes(const TablaGrid &tabla, const ColumnasCoste &c, const TXMLCatconType &categoria)
{
    const QList<int> filas = filasConDatos(tabla);
    if (filas.isEmpty())
        return;
    // As with the other lists, detallscostos is created only when at least one row holds text.
    const TXMLDetallscostosType detalles = categoria.Get_detallscostos();
    for (const int fila : filas) {
        // A column of -1 writes "-" instead of reading a cell; detallact is always "-".
        const auto celda = [&](int columna) { return columna < 0 ? kVacio : tabla.Cell(columna, fila); };
        const TXMLDetallcostType detalle = detalles.Add();
        detalle.Set_detallnom(celda(c.detallnom));
        detalle.Set_descdetall(celda(c.descdetall));
        detalle.Set_detallimport(celda(c.detallimport));
        detalle.Set_carrec(celda(c.carrec));
        detalle.Set_costhora(celda(c.costhora));
        detalle.Set_hores(celda(c.hores));
        detalle.Set_detallact(kVacio);
    }
}

void escribirFase(const Lector &f, const TXMLEmpresaType &empresa)
{
    // A single phase with fixed name, number and year holds the job count and the whole budget.
    const TXMLFaseType fase = empresa.Get_fases().Add();
    fase.Set_nomfase(QStringLiteral("2019"));
    fase.Set_numfase(QStringLiteral("1"));
    fase.Set_anyfase(QStringLiteral("2019"));
    fase.Set_incocupacio(f.texto(QStringLiteral("total_llocstreball")));

    // Read untrimmed, so enGrupo matches it only with the trailing blank the type list gives.
    const QString tipo = f.texto(QStringLiteral("projtipus"));
    const TXMLPressupostType pressupost = fase.Get_pressupost();
    for (const Categoria &c : kCategorias) {
        if (!enGrupo(c.grupo, tipo))
            continue;
        const TXMLCatconType categoria = pressupost.Add();
        categoria.Set_categoria(kVacio);
        categoria.Set_concepte(QString::fromUtf8(c.concepte));
        const QString importe = f.texto(QString::fromLatin1(c.importe));
        // Only the exact texts "" and "0,00" count as zero, and then the table is skipped. A total
        // written as "0" would still send its rows.
        if (importe.isEmpty() || importe == kImporteNulo) {
            categoria.Set_costsubvenprevist(kImporteNulo);
            continue;
        }
        categoria.Set_costsubvenprevist(importe);
        if (c.tabla)
            agregarCostes(f.tabla(QString::fromLatin1(c.tabla)), c.columnas, categoria);
    }
}

// The text of an element's first child, when that child is a text node that would be written as
// nothing (the serialiser leaves text of blanks only out), becomes "-".
void RellenarNodoVacio(QDomNode node)
{
    // Documents, texts and other node kinds are left untouched; only elements are filled.
    if (!node.isElement())
        return;
    QDomNode primero = node.firstChild();
    // Only the first child is looked at, so blank text after another child stays as it is.
    if (primero.isText() && Xml::isBlank(primero.nodeValue()))
        primero.setNodeValue(kVacio);
}

} // namespace

void RellenarNodosVacios(QDomNode node)
{
    // Recursion stops at nodes without children, text nodes among them.
    if (!node.hasChildNodes())
        return;
    RellenarNodoVacio(node);
    // Depth first over every child, so each element below the root is checked once.
    for (QDomNode hijo = node.firstChild(); !hijo.isNull(); hijo = hijo.nextSibling())
        RellenarNodosVacios(hijo);
}

QString GenerarXML(const TFMRQTCoop &formulario, const QString & /*codigo*/)
{
    const Lector f(formulario);
    // Starts from an empty dades root with CRLF line ends. GetDades wraps it, and Add creates the
    // single project.
    QDomDocument documento = Xml::parse(QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<dades>\r\n</dades>"), QString());
    const TXMLProjecteType projecte = GetDades(documento).Add();
    escribirProyecto(f, projecte);

    // The company's parts follow the company element's order: leaves, capital, contacts, other
    // aid, then phases.
    const TXMLEmpresaType empresa = projecte.Get_empreses().Add();
    escribirEmpresa(f, empresa);
    escribirCapital(f, empresa);
    escribirContactos(f, empresa);
    escribirAyudas(f, empresa);
    escribirFase(f, empresa);

    // Runs after every writer, so each leaf set to an empty text, whether from the form or from
    // QString(), is written as "-".
    RellenarNodosVacios(documento.documentElement());

    const QByteArray texto = Xml::serialize(documento);
    // The copy is written before returning, so when the write fails, EAppError leaves the caller
    // without the text.
    TCrypto().EncriptarStreamAFichero(texto, ProgramFolder::file(kFicheroCopia));
    return QString::fromUtf8(texto);
}
