/*
 * Holds the whole layout of the application form as constant tables and gives read-only access to
 * them. The tables cover check groups, pages (some holding nested page controls), sections within
 * each page's scroll box, and elements (fields, buttons, grids, tool bars, captions and a
 * picture). The links are plain strings: an element names its section by id, a section names its
 * page's scroll box, and a page names its parent control. These links are matched with strcmp only
 * when a lookup runs. The accessors return spans over the static arrays, buscar and seccionDe find
 * rows by name with a linear scan, and esCampo and esImporte classify a row.
 */
#include "form/Catalogo.h"

#include <cstdlib>
#include <cstring>

namespace Catalogo {

namespace {

using enum Tipo;

// Short names for the option bits, so that each row of kElementos fits in a line or two. Each of
// them stands for a single flag, except OffB.
constexpr unsigned Ocu = Oculto;
constexpr unsigned Off = Apagado;
// Apagado and Blanco together, the most common mix. Rows add further bits with a bitwise or, as in
// Req | OffB | Seg for solmesf.
constexpr unsigned OffB = Apagado | Blanco;
constexpr unsigned Req = Obligado;
// MismaLinea, given to rows such as each V button placed after the field it opens, and soldni
// after solnombre.
constexpr unsigned Seg = MismaLinea;
// Importe is also read by esImporte below, which counts any Edit that carries it as an amount,
// even a head count such as dadesplantilla.
constexpr unsigned Imp = Importe;

// Each row gives a group name, a text and a flag. Check rows of kElementos join a group through
// .grupo, and only Check rows name one. For example, sol1 and sol2 share Manifesta, sol7 and sol8
// share Gautoritza, and mesura1 to mesura10 all share mesures. The link is nothing but equal text,
// so a name here and its uses there must be spelt alike, case included. The flag is false for
// correo, anim_lucre, referencia and mesures, and true for the other rows.
constexpr Grupo kGrupos[] = {
    {"Manifesta", "ha rebut altres ajuts", true},
    {"manifesta2", "ha rebut ajuts mínimis", true},
    {"FSeguretat", "certificats d'estar al corrent", true},
    {"Manifesta_2", "ha rebut ajuts minimis", true},
    {"correo", "selecciono el correu com a mitjà preferent", false},
    {"Seguretat", "Inscrits al Registre Mercantil", true},
    {"anim_lucre", "Ànim lucre", false},
    {"Gautoritza", "autorització a ORDAX", true},
    {"tresofertes", "es compromet a presentar les tres o més ofertes dels diferents proveïdors", true},
    {"referencia", "no han posat fi a una activitat idèntica o similar dins de l'Espai Econòmic Europeu", false},
    {"manifesta3", "que disposa d'una plantilla igual o superior a 25 treballadors", true},
    {"mesures", "Mesures assetjament sexual", false},
    {"vincaltresempreses", "subcontractació", true},
    {"etic", "s'adhereix al codi ètic", true},
    {"innovacio", "L\u2019empresa compta amb un departament propi d\u2019innovació?", true},
    {"Glopd", "He llegit, entenc i accepto la següent Política de Privacitat", true},
};

// Each row gives a page control, a page, a tab caption, a scroll box, a nested page control, a
// flag and a title; captions keep their leading and trailing spaces as written. A page with no
// scroll box but a nested control holds further pages instead of fields. pagina3 holds
// AdvPageControl3, and that control's AdvTabSheet3 holds AdvPageControl2 with pagina3c1 to
// pagina3c3. Both container pages have an empty title, and pagina3b, pagina3c and pagina3d name
// neither a scroll box nor a control. Each scroll box named here is named by sections in
// kSecciones.
constexpr Pagina kPaginas[] = {
    {"AdvPageControl1", "pagina1", " Sol·licitud ", "sc1", "", true, "Sol·licitud d'ajut"},
    {"AdvPageControl1", "pagina2", " Empresa / Projecte ", "sc2", "", true, "Dades de l'empresa i del projecte"},
    {"AdvPageControl1", "assesories", " Assessories ", "ScrollBox5", "", false, "Assessories"},
    {"AdvPageControl1", "pagina3", "Pressupost i desglossaments", "", "AdvPageControl3", true, ""},
    {"AdvPageControl3", "AdvTabSheet1", "Pressupost/Despeses auditoria", "sc3", "", true, "Pressupost del projecte"},
    {"AdvPageControl3", "AdvTabSheet2", "Desglos. projectes d'actius fixos i estratègics", "ScrollBox1", "", true,
     "Desglossament de les despeses dels projectes d'actius fixos i estratègics"},
    {"AdvPageControl3", "AdvTabSheet3", "Desglos. projectes R+D ", "", "AdvPageControl2", true, ""},
    {"AdvPageControl2", "pagina3c1", " Desgl. personal/col·laboracions ", "ScrollBox2", "", true,
     "Desglossament de les despeses de personal i col·laboracions R+D"},
    {"AdvPageControl2", "pagina3c2", " Desgl. equipaments/altres despeses", "ScrollBox3", "", true,
     "Desglossament de les despeses d'equipaments i altres despeses R+D"},
    {"AdvPageControl2", "pagina3c3", " Desgl. altres despeses ", "ScrollBox4", "", false,
     "Desglossament d'altres despeses R+D"},
    {"AdvPageControl3", "AdvTabSheet4", "Desglos. projecte creació ocupació ", "ScrollBox6", "", true,
     "Desglossament del projecte de creació d'ocupació"},
    {"AdvPageControl1", "pagina3b", "Desglos. projectes d'actius fixos ", "", "", false, ""},
    {"AdvPageControl1", "pagina3c", "Desglos. despeses projecte R+D ", "", "", false, ""},
    {"AdvPageControl1", "pagina3d", "Desglos. projecte creació ocupació ", "", "", false, ""},
    {"AdvPageControl1", "pagina4", "Pla finançament ", "sc4", "", true, "Pla de finançament del projecte"},
    {"AdvPageControl1", "pagina5", " Decl. altres ajuts ", "sc5", "", false, "Declaració d'altres ajuts"},
    {"AdvPageControl1", "pagina6", " Decl. minimis ", "sc6", "", false, "Declaració d'ajuts de minimis"},
    {"AdvPageControl1", "pagina6c", "Assetjament sexual", "ScrollBox13", "", false,
     "Mesures per prevenir l'assetjament sexual i per raó de sexe"},
    {"AdvPageControl1", "pagina7", "Memòria", "sc8", "", false, "Memòria del projecte"},
};

// Each row gives a section id, the scroll box of its page in kPaginas and a heading, and the rows
// are grouped by scroll box in page order. Each page opens with a cap section with an empty
// heading, holding that page's codVORIK_S_ field (and, on page 1, also the picture). A fourth
// value of true marks p44ocu, p44nets and p8pla, the only sections whose elements give a fila and
// a columna. The three total sections, p42daitot, p431a1tot and p432deqtot, give false and then
// the id of the section just above them, whose grid their single Total field sums.
constexpr Seccion kSecciones[] = {
    {"p1cap", "sc1", ""},
    {"p1sol", "sc1", "Dades del sol·licitant"},
    {"p1man", "sc1", "Manifesta"},
    {"p1sub", "sc1", "Subcontractació"},
    {"p1etic", "sc1", "Codi ètic"},
    {"p1aut", "sc1", "Autorització"},
    {"p1avis", "sc1", ""},
    {"p1lopd", "sc1", "Protecció de dades"},
    {"p1lloc", "sc1", "Lloc i data"},

    {"p2cap", "sc2", ""},
    {"p2id", "sc2", "1. Identificació de l'empresa"},
    {"p2adr", "sc2", "Domicili social"},
    {"p2eco", "sc2", "Dades econòmiques"},
    {"p2act", "sc2", "Activitat"},
    {"p2cap2", "sc2", "Distribució del capital"},
    {"p2rep", "sc2", "Representant legal"},
    {"p2con", "sc2", "Persona de contacte"},
    {"p2tec", "sc2", "Contacte tècnic"},
    {"p2proj", "sc2", "2. Dades del projecte"},
    {"p2lloc", "sc2", "Lloc de realització del projecte"},

    {"p3cap", "ScrollBox5", ""},
    {"p3aep", "ScrollBox5", "Entitats assessores"},

    {"p41cap", "sc3", ""},
    {"p41pre", "sc3", "Pressupost"},
    {"p41cost", "sc3", "Cost subvencionable"},
    {"p41tot", "sc3", ""},
    {"p41act", "sc3", "Desglossament dels actius fixos"},
    {"p41sal", "sc3", "Desglossament del cost salarial dels llocs de treball nets creats"},
    {"p41rd", "sc3", ""},
    {"p41aud", "sc3", "Desglossament de les despeses d'auditoria"},
    {"p41of", "sc3", "Ofertes"},

    {"p42cap", "ScrollBox1", ""},
    {"p42dai", "ScrollBox1", "Desglossament de les despeses d'actius immaterials o intangibles"},
    {"p42daitot", "ScrollBox1", "", false, "p42dai"},
    {"p42dam", "ScrollBox1", "Desglossament de les despeses d'actius materials"},

    {"p431cap", "ScrollBox2", ""},
    {"p431b5", "ScrollBox2",
     "Desglossament de les despeses del personal propi en la mesura que estiguin dedicats a un projecte de R+D"},
    {"p431a1", "ScrollBox2", "Desglossament de les despeses de col·laboracions externes R+D"},
    {"p431a1tot", "ScrollBox2", "", false, "p431a1"},

    {"p432cap", "ScrollBox3", ""},
    {"p432deq", "ScrollBox3",
     "Desglossament de les despeses d'equipaments, instrumental i material dedicats al projecte de R+D"},
    {"p432deqtot", "ScrollBox3", "", false, "p432deq"},
    {"p432dalt", "ScrollBox3", "Desglossament d'altres despeses R+D"},

    {"p433cap", "ScrollBox4", ""},
    {"p433dest", "ScrollBox4", "Desglossament de les despeses d'estudis de viabilitat R+D"},

    {"p44cap", "ScrollBox6", ""},
    {"p44ocu", "ScrollBox6", "Llocs de treball", true},
    {"p44nets", "ScrollBox6", "Llocs de treball nets a crear", true},
    {"p44porc", "ScrollBox6", ""},

    {"p8cap", "sc4", ""},
    {"p8pla", "sc4", "Pla de finançament del projecte", true},

    {"p9cap", "sc5", ""},
    {"p9mem", "sc5", ""},

    {"p10cap", "sc6", ""},
    {"p10mem", "sc6", ""},

    {"p11cap", "ScrollBox13", ""},
    {"p11mes", "ScrollBox13", "L'empresa es compromet a adoptar les mesures següents"},

    {"p12cap", "sc8", ""},
    {"p12mem", "sc8", "Memòria del projecte (arxiu PDF)"},
};

// Creation order is the tab order. Buttons, tool bars, captions and the picture stand beside the
// fields they serve.
constexpr Elemento kElementos[] = {
    // Page 1: the application.
    {.seccion = "p1cap", .nombre = "IcodVORIK_S_1", .tipo = Imagen, .opciones = Ocu},
    // The legal representative's name and two surnames, each as long as it is typed, joined.
    {.seccion = "p1sol", .nombre = "solnombre", .tipo = Edit, .etiqueta = "nom del sol·licitant", .opciones = OffB, .maximo = 45, .tag = 10, .ayuda = 58,
     .texto = "El/la Sr./Sra.", .mayorValor = "MMMMMMMMMMMMMMMMMMMM MMMMMMMMMMMMMMMMMMMM MMMMMMMMMMMMMMMMMMMM"},
    {.seccion = "p1sol", .nombre = "soldni", .tipo = Edit, .etiqueta = "DNI del sol·licitant", .opciones = Req | Mayusculas | Seg, .maximo = 9, .texto = "amb DNI"},
    {.seccion = "p1sol", .nombre = "solemp", .tipo = Edit, .etiqueta = "nom de l'empresa", .opciones = Req | Mayusculas, .maximo = 80, .ayuda = 11,
     .texto = "en representació de l'empresa"},
    {.seccion = "p1sol", .nombre = "solnif", .tipo = Edit, .etiqueta = "NIF de l'empresa", .opciones = Req | Mayusculas | Seg, .maximo = 9, .texto = "amb NIF"},
    {.seccion = "p1sol", .nombre = "solimport", .tipo = Edit, .etiqueta = "import sol·licitat", .opciones = Ocu | Imp, .maximo = 13, .ayuda = 12,
     .texto = "Import sol·licitat (€)"},
    {.seccion = "p1sol", .nombre = "solproject", .tipo = Edit, .etiqueta = "títol projecte", .opciones = Req, .maximo = 80, .ayuda = 13,
     .texto = "sol·licita un ajut per al projecte"},
    {.seccion = "p1sol", .nombre = "solinvpre", .tipo = Edit, .etiqueta = "cost previst", .opciones = OffB, .maximo = 14,
     .texto = "amb un cost previst (€) de"},
    {.seccion = "p1man", .nombre = "sol1", .tipo = Check, .grupo = "Manifesta",
     .texto = "Que no ha rebut ni sol·licitat cap altre ajut per a les mateixes despeses del projecte."},
    {.seccion = "p1man", .nombre = "sol2", .tipo = Check, .ayuda = 36, .grupo = "Manifesta",
     .texto = "Que ha rebut o sol·licitat altres ajuts per a les mateixes despeses del projecte, que es detallen en el full adjunt."},
    {.seccion = "p1lloc", .nombre = "solmunif", .tipo = Edit, .etiqueta = "municipi", .opciones = Req, .maximo = 43, .texto = "Municipi"},
    {.seccion = "p1lloc", .nombre = "soldiaf", .tipo = Edit, .etiqueta = "dia", .opciones = Req | Seg, .maximo = 2, .texto = ", dia"},
    {.seccion = "p1lloc", .nombre = "solmesf", .tipo = Edit, .etiqueta = "mes", .opciones = Req | OffB | Seg, .maximo = 8, .foco = "BitBtnMes", .texto = "de"},
    {.seccion = "p1lloc", .nombre = "BitBtnMes", .tipo = Boton, .opciones = Seg, .texto = "V"},
    {.seccion = "p1man", .nombre = "sol3", .tipo = Check, .grupo = "Manifesta_2",
     .texto = "Que no ha rebut ajuts de minimis durant els dos exercicis fiscals anteriors i l'exercici fiscal en curs."},
    {.seccion = "p1man", .nombre = "sol4", .tipo = Check, .ayuda = 37, .grupo = "Manifesta_2",
     .texto = "Que ha rebut ajuts de minimis durant els dos exercicis fiscals anteriors i l'exercici fiscal en curs, que es detallen en el full adjunt."},
    {.seccion = "p1sol", .nombre = "C_150", .tipo = Edit, .etiqueta = "tipus empresa", .opciones = Ocu, .maximo = 50, .inicial = "1"},
    {.seccion = "p1cap", .nombre = "codVORIK_S_1", .tipo = Edit, .opciones = OffB, .texto = "Codi de la sol·licitud"},
    {.seccion = "p1avis", .nombre = "sol5", .tipo = Check, .opciones = Ocu | Off, .grupo = "correo",
     .texto = "Selecciono el correu postal com a mitjà preferent de notificació."},
    {.seccion = "p1avis", .nombre = "sol6", .tipo = Check, .opciones = Ocu | Off, .grupo = "correo",
     .texto = "Selecciono el correu electrònic com a mitjà preferent de notificació."},
    {.seccion = "p1sol", .nombre = "C_151", .tipo = Edit, .etiqueta = "tipus empresa", .opciones = Ocu, .maximo = 50},
    {.seccion = "p1sol", .nombre = "C_152", .tipo = Edit, .etiqueta = "tipus empresa", .opciones = Ocu, .maximo = 50},
    {.seccion = "p1sol", .nombre = "C_153", .tipo = Edit, .etiqueta = "tipus empresa", .opciones = Ocu, .maximo = 50},
    {.seccion = "p1aut", .nombre = "sol7", .tipo = Check, .grupo = "Gautoritza",
     .texto = "Autoritzo ORDAX a obtenir d'altres administracions els certificats i les dades necessaris per tramitar aquesta sol·licitud."},
    {.seccion = "p1aut", .nombre = "sol8", .tipo = Check, .grupo = "Gautoritza",
     .texto = "No autoritzo ORDAX a obtenir-los i aportaré els certificats corresponents."},
    {.seccion = "p1sol", .nombre = "soltip", .tipo = Combo, .etiqueta = "tipus d'empresa", .opciones = Req, .texto = "Tipus d'empresa",
     .lista = "empresa micro|empresa petita|empresa mitjana|empresa gran"},
    {.seccion = "p1man", .nombre = "sol_ref", .tipo = Check, .opciones = Ocu | Off, .grupo = "referencia",
     .texto = "Que no ha posat fi a una activitat idèntica o similar dins de l'Espai Econòmic Europeu."},
    {.seccion = "p1man", .nombre = "sol3_2", .tipo = Check, .grupo = "manifesta3",
     .texto = "Que disposa d'una plantilla inferior a 25 treballadors."},
    {.seccion = "p1man", .nombre = "sol4_2", .tipo = Check, .ayuda = 79, .grupo = "manifesta3",
     .texto = "Que disposa d'una plantilla igual o superior a 25 treballadors i que aplica les mesures contra l'assetjament sexual que es detallen en el full adjunt."},
    {.seccion = "p1man", .nombre = "importremuneracio", .tipo = Edit, .etiqueta = "import total de remuneracions brutes anuals", .opciones = Req | Imp, .maximo = 15,
     .texto = "Import total de remuneracions brutes anuals (€)"},
    {.seccion = "p1man", .nombre = "observacions2", .tipo = Edit, .etiqueta = "observacions remuneracions", .maximo = 110, .texto = "Observacions"},
    {.seccion = "p1sub", .nombre = "sol41", .tipo = Check, .grupo = "vincaltresempreses",
     .texto = "Que subcontractarà una part de l'activitat subvencionada amb l'entitat següent:"},
    {.seccion = "p1sub", .nombre = "sol42", .tipo = Check, .grupo = "vincaltresempreses",
     .texto = "Que no subcontractarà cap part de l'activitat subvencionada."},
    {.seccion = "p1etic", .nombre = "sol15", .tipo = Check, .grupo = "etic",
     .texto = "Que s'adhereix al codi ètic que estableixen les bases de la convocatòria."},
    {.seccion = "p1sub", .nombre = "observacions1", .tipo = Edit, .etiqueta = "entitat subcontractada", .maximo = 110, .texto = "Entitat subcontractada"},
    {.seccion = "p1lopd", .nombre = "lopd", .tipo = Check, .grupo = "Glopd",
     .texto = "He llegit, entenc i accepto la següent Política de Privacitat."},
    {.seccion = "p1lloc", .nombre = "bt_1_sol", .tipo = Boton, .opciones = Seg, .texto = "AJUDA"},

    // Page 2: the company and the project.
    {.seccion = "p2proj", .nombre = "projsubsector", .tipo = Edit, .etiqueta = "subsector tecnològic del projecte", .opciones = Ocu | Off, .foco = "BitBtnprojsubsector", .ayuda = 33,
     .texto = "Subsector tecnològic"},
    {.seccion = "p2proj", .nombre = "BitBtnprojsubsector", .tipo = Boton, .opciones = Ocu | Seg, .texto = "V"},
    {.seccion = "p2proj", .nombre = "projambit", .tipo = Edit, .etiqueta = "sector tecnològic del projecte", .opciones = Ocu | Off, .foco = "BitBtnprojambit", .ayuda = 32,
     .texto = "Sector tecnològic"},
    {.seccion = "p2proj", .nombre = "BitBtnprojambit", .tipo = Boton, .opciones = Ocu | Seg, .texto = "V"},
    {.seccion = "p2id", .nombre = "dadesnom", .tipo = Edit, .opciones = OffB, .maximo = 80, .texto = "Nom o raó social"},
    {.seccion = "p2adr", .nombre = "dadesdirecc", .tipo = Edit, .etiqueta = "adreça de l'empresa", .opciones = Req, .maximo = 80, .texto = "Adreça"},
    {.seccion = "p2adr", .nombre = "dadescp", .tipo = Edit, .etiqueta = "codi postal de l'empresa", .opciones = Req, .maximo = 5, .texto = "Codi postal"},
    {.seccion = "p2adr", .nombre = "dadesmunici", .tipo = Edit, .etiqueta = "municipi de l'empresa", .opciones = Req | Seg, .maximo = 43, .texto = "Municipi"},
    {.seccion = "p2adr", .nombre = "dadescomarca", .tipo = Edit, .etiqueta = "comarca de l'empresa", .opciones = Req, .maximo = 17, .texto = "Comarca"},
    {.seccion = "p2id", .nombre = "dadessigla", .tipo = Edit, .etiqueta = "sigla", .opciones = Mayusculas, .maximo = 25, .ayuda = 38, .texto = "Sigla"},
    {.seccion = "p2adr", .nombre = "dadescorreo", .tipo = Edit, .etiqueta = "e-mail empresa", .opciones = Req | Minusculas, .maximo = 50, .ayuda = 30, .texto = "Adreça electrònica"},
    {.seccion = "p2adr", .nombre = "dadestel", .tipo = Edit, .etiqueta = "telèfon de l'empresa", .opciones = Req, .maximo = 9, .texto = "Telèfon"},
    {.seccion = "p2adr", .nombre = "dadesfax", .tipo = Edit, .etiqueta = "fax", .opciones = Ocu | Seg, .maximo = 9, .texto = "Fax"},
    {.seccion = "p2eco", .nombre = "dadesexertanc", .tipo = Edit, .etiqueta = "darrer exercici tancat de l'empresa", .opciones = Req, .maximo = 4, .texto = "Darrer exercici tancat"},
    {.seccion = "p2eco", .nombre = "dadesfac", .tipo = Edit, .etiqueta = "facturació de l'empresa", .opciones = Req | Imp, .maximo = 15, .ayuda = 15, .texto = "Facturació (€)"},
    {.seccion = "p2eco", .nombre = "dadesact", .tipo = Edit, .etiqueta = "valor actiu de l'empresa", .opciones = Req | Seg | Imp, .maximo = 15, .ayuda = 16, .texto = "Valor de l'actiu (€)"},
    {.seccion = "p2eco", .nombre = "dadesplantilla", .tipo = Edit, .etiqueta = "plantilla de l'empresa", .opciones = Req | Imp, .maximo = 10, .ayuda = 17, .texto = "Plantilla"},
    {.seccion = "p2id", .nombre = "dadesdni", .tipo = Edit, .opciones = OffB, .texto = "NIF"},
    {.seccion = "p2act", .nombre = "dadescnae", .tipo = Edit, .etiqueta = "CCAE de l'empresa", .opciones = Req | OffB, .foco = "BitBtncnae", .texto = "CCAE"},
    {.seccion = "p2act", .nombre = "BitBtncnae", .tipo = Boton, .opciones = Seg, .texto = "V"},
    {.seccion = "p2act", .nombre = "dadesiae", .tipo = Edit, .etiqueta = "IAE de l'empresa", .opciones = Req | OffB | Seg, .foco = "BitBtn1", .texto = "IAE"},
    {.seccion = "p2act", .nombre = "BitBtn1", .tipo = Boton, .opciones = Seg, .texto = "V"},
    {.seccion = "p2id", .nombre = "anyf", .tipo = Edit, .etiqueta = "Any de fundació de l'empresa", .opciones = Req, .maximo = 4, .texto = "Any de fundació"},
    {.seccion = "p2act", .nombre = "dadesact1", .tipo = Edit, .etiqueta = "activitat de l'empresa", .opciones = Req | Minusculas, .maximo = 80, .ayuda = 18,
     .texto = "Activitat"},
    {.seccion = "p2cap2", .nombre = "fitxempac1", .tipo = Edit, .etiqueta = "Accionista majoritari", .opciones = Ocu, .maximo = 60},
    {.seccion = "p2cap2", .nombre = "fitxempacplan1", .tipo = Edit, .etiqueta = "plantilla dins de la distribució de capital", .opciones = Ocu | Off | Imp, .obligadoSi = "fitxempac1", .maximo = 7, .ayuda = 17},
    {.seccion = "p2cap2", .nombre = "fitxempacfact1", .tipo = Edit, .etiqueta = "facturació dins de la distribució de capital", .opciones = Ocu | Off | Imp, .obligadoSi = "fitxempac1", .maximo = 15},
    {.seccion = "p2cap2", .nombre = "fitxempacpar1", .tipo = Edit, .etiqueta = "participació dins de la distribució de capital", .opciones = Ocu | Off, .obligadoSi = "fitxempac1", .maximo = 6},
    {.seccion = "p2cap2", .nombre = "fitxempacpar2", .tipo = Edit, .etiqueta = "participació dins de la distribució de capital", .opciones = Ocu | Off, .obligadoSi = "fitxempac2", .maximo = 6},
    {.seccion = "p2cap2", .nombre = "fitxempacfact2", .tipo = Edit, .etiqueta = "facturació dins de la distribució de capital", .opciones = Ocu | Off | Imp, .obligadoSi = "fitxempac2", .maximo = 15},
    {.seccion = "p2cap2", .nombre = "fitxempacplan2", .tipo = Edit, .etiqueta = "plantilla dins de la distribució de capital", .opciones = Ocu | Off | Imp, .obligadoSi = "fitxempac2", .maximo = 7, .ayuda = 17},
    {.seccion = "p2cap2", .nombre = "fitxempac2", .tipo = Edit, .etiqueta = "Accionista majoritari", .opciones = Ocu, .maximo = 60},
    {.seccion = "p2cap2", .nombre = "fitxempac3", .tipo = Edit, .etiqueta = "Accionista majoritari", .opciones = Ocu, .maximo = 60},
    {.seccion = "p2cap2", .nombre = "fitxempacplan3", .tipo = Edit, .etiqueta = "plantilla dins de la distribució de capital", .opciones = Ocu | Off | Imp, .obligadoSi = "fitxempac3", .maximo = 7, .ayuda = 17},
    {.seccion = "p2cap2", .nombre = "fitxempacfact3", .tipo = Edit, .etiqueta = "facturació dins de la distribució de capital", .opciones = Ocu | Off | Imp, .obligadoSi = "fitxempac3", .maximo = 15},
    {.seccion = "p2cap2", .nombre = "fitxempacpar3", .tipo = Edit, .etiqueta = "participació dins de la distribució de capital", .opciones = Ocu | Off, .obligadoSi = "fitxempac3", .maximo = 6},
    {.seccion = "p2cap2", .nombre = "fitxempacpar4", .tipo = Edit, .etiqueta = "participació dins de la distribució de capital", .opciones = Ocu | Off, .obligadoSi = "fitxempac4", .maximo = 6},
    {.seccion = "p2cap2", .nombre = "fitxempacfact4", .tipo = Edit, .etiqueta = "facturació dins de la distribució de capital", .opciones = Ocu | Off | Imp, .obligadoSi = "fitxempac4", .maximo = 15},
    {.seccion = "p2cap2", .nombre = "fitxempacplan4", .tipo = Edit, .etiqueta = "plantilla dins de la distribució de capital", .opciones = Ocu | Off | Imp, .obligadoSi = "fitxempac4", .maximo = 7, .ayuda = 17},
    {.seccion = "p2cap2", .nombre = "fitxempac4", .tipo = Edit, .etiqueta = "Accionista majoritari", .opciones = Ocu, .maximo = 60},
    {.seccion = "p2cap", .nombre = "codVORIK_S_2", .tipo = Edit, .opciones = OffB, .texto = "Codi de la sol·licitud"},
    {.seccion = "p2adr", .nombre = "dadesweb", .tipo = Edit, .etiqueta = "adreça  web de l'empresa", .maximo = 50, .texto = "Web"},
    {.seccion = "p2proj", .nombre = "dadgfini", .tipo = Edit, .etiqueta = "data d'inici", .opciones = Req, .maximo = 10, .ayuda = 65, .texto = "Data d'inici"},
    {.seccion = "p2proj", .nombre = "dadgffin", .tipo = Edit, .etiqueta = "data d'acabament", .opciones = Req | Seg, .maximo = 10, .ayuda = 29, .texto = "Data d'acabament"},
    {.seccion = "p2proj", .nombre = "memoria", .tipo = Memo, .etiqueta = "breu resum del projecte", .opciones = Req, .maximo = 4000, .ayuda = 22,
     .texto = "Breu resum del projecte"},
    {.seccion = "p2proj", .nombre = "dadgnemp", .tipo = Edit, .etiqueta = "nombre d'entitats participants", .opciones = Ocu | Off, .maximo = 2, .ayuda = 57,
     .texto = "Nombre d'entitats participants"},
    // The years from a start in 2019 to an end as late as a date goes, with two decimals.
    {.seccion = "p2proj", .nombre = "projdurada", .tipo = Edit, .etiqueta = "durada", .opciones = OffB, .maximo = 2, .ayuda = 108, .texto = "Durada (anys)",
     .mayorValor = "7980,92"},
    {.seccion = "p2id", .nombre = "anim1", .tipo = Check, .opciones = Ocu | Off, .grupo = "anim_lucre", .texto = "Amb ànim de lucre"},
    {.seccion = "p2id", .nombre = "anim2", .tipo = Check, .opciones = Ocu | Off, .grupo = "anim_lucre", .texto = "Sense ànim de lucre"},
    {.seccion = "p2cap2", .nombre = "dadesporccapital", .tipo = Edit, .etiqueta = "% capital públic", .opciones = Ocu | Off, .maximo = 6, .texto = "% capital públic"},
    {.seccion = "p2lloc", .nombre = "dadesgdirecc", .tipo = Edit, .etiqueta = "adreça de realització del projecte", .opciones = Req, .maximo = 85, .ayuda = 20, .texto = "Adreça"},
    {.seccion = "p2lloc", .nombre = "dadesgcp", .tipo = Edit, .etiqueta = "codi postal de realització del projecte", .opciones = Req, .maximo = 5, .texto = "Codi postal"},
    {.seccion = "p2lloc", .nombre = "dadesgmunicipi", .tipo = Edit, .etiqueta = "municipi de realització del projecte", .opciones = Req | Seg, .maximo = 46, .texto = "Municipi"},
    {.seccion = "p2lloc", .nombre = "dadesgcomarca", .tipo = Edit, .etiqueta = "comarca de realització del projecte", .opciones = Req, .maximo = 18, .texto = "Comarca"},
    // The longest project type of the picker's list.
    {.seccion = "p2proj", .nombre = "projtipus", .tipo = Edit, .etiqueta = "tipus de projecte", .opciones = Req | OffB, .maximo = 50, .foco = "BitBtn6", .texto = "Tipus de projecte",
     .mayorValor = "Projectes d'inversió en Unitats Productives d'empreses en concurs"},
    {.seccion = "p2proj", .nombre = "BitBtn6", .tipo = Boton, .opciones = Seg, .texto = "V"},
    {.seccion = "p2id", .nombre = "dadestipus", .tipo = Edit, .etiqueta = "Entitat jurídica", .opciones = Req | OffB, .tag = 10, .foco = "BitBtnTipus", .texto = "Entitat jurídica"},
    {.seccion = "p2id", .nombre = "BitBtnTipus", .tipo = Boton, .opciones = Seg, .texto = "V"},
    {.seccion = "p2act", .nombre = "codi_sic", .tipo = Edit, .etiqueta = "Codi SIC del projecte", .opciones = Ocu | OffB, .tag = 10, .texto = "Codi SIC"},
    {.seccion = "p2act", .nombre = "Bcodi_sic", .tipo = Boton, .opciones = Ocu | Seg, .texto = "V"},
    {.seccion = "p2act", .nombre = "codi_sic_xml", .tipo = Edit, .etiqueta = "Codi SIC del projecte", .opciones = Ocu | OffB, .tag = 10},
    {.seccion = "p2cap2", .nombre = "btnCapitalAfegir", .tipo = Boton, .texto = "Afegir"},
    {.seccion = "p2cap2", .nombre = "btnCapitalEliminar", .tipo = Boton, .opciones = Seg, .texto = "Eliminar"},
    {.seccion = "p2cap2", .nombre = "btnCapitalEditar", .tipo = Boton, .opciones = Seg, .texto = "Editar"},
    {.seccion = "p2cap2", .nombre = "BitBtn2", .tipo = Boton, .opciones = Seg, .texto = "AJUDA"},
    {.seccion = "p2cap2", .nombre = "GridCapital", .tipo = Grid, .columnas = 4},
    {.seccion = "p2proj", .nombre = "subprojtipus", .tipo = Edit, .etiqueta = "subtipus de projecte", .opciones = OffB, .maximo = 50, .foco = "BitBtn3", .texto = "Subtipus de projecte"},
    {.seccion = "p2proj", .nombre = "BitBtn3", .tipo = Boton, .opciones = Seg, .texto = "V"},
    // The longest entry of its lookup list.
    {.seccion = "p2act", .nombre = "ambit_sec", .tipo = Edit, .etiqueta = "Àmbit sectorial", .opciones = Req | OffB, .maximo = 50, .tag = 10, .foco = "Bambit_sec", .texto = "Àmbit sectorial",
     .mayorValor = "Indústries relacionades amb la mobilitat sostenible"},
    {.seccion = "p2act", .nombre = "Bambit_sec", .tipo = Boton, .opciones = Seg, .texto = "V"},
    {.seccion = "p2act", .nombre = "tecnologies", .tipo = Edit, .etiqueta = "Tecnologies", .opciones = Req | OffB, .maximo = 50, .tag = 10, .foco = "Btecnologies", .texto = "Tecnologies"},
    {.seccion = "p2act", .nombre = "Btecnologies", .tipo = Boton, .opciones = Seg, .texto = "V"},
    {.seccion = "p2act", .nombre = "BitBtn7", .tipo = Boton, .opciones = Seg, .texto = "AJUDA"},
    {.seccion = "p2rep", .nombre = "dadescarrec", .tipo = Edit, .etiqueta = "càrrec del representant legal", .opciones = Req, .maximo = 80, .ayuda = 40, .texto = "Càrrec"},
    {.seccion = "p2rep", .nombre = "dadescorreoreplegal", .tipo = Edit, .etiqueta = "e-mail representant legal", .opciones = Req | Minusculas, .maximo = 50,
     .texto = "Adreça electrònica"},
    {.seccion = "p2rep", .nombre = "dadesreplegal", .tipo = Edit, .opciones = Ocu | Off, .maximo = 80},
    {.seccion = "p2con", .nombre = "dadespersocont", .tipo = Edit, .etiqueta = "persona de contacte de l'empresa", .opciones = Ocu, .maximo = 45, .ayuda = 54},
    {.seccion = "p2tec", .nombre = "dadesConTecnic", .tipo = Edit, .etiqueta = "contacte tècnic de l'empresa", .opciones = Ocu, .maximo = 45, .ayuda = 51},
    {.seccion = "p2rep", .nombre = "dadesreplegalnom", .tipo = Edit, .etiqueta = "nom representant legal de l'empresa", .opciones = Req, .maximo = 20, .ayuda = 61, .texto = "Nom"},
    {.seccion = "p2rep", .nombre = "dadesreplegalcognom1", .tipo = Edit, .etiqueta = "cognom 1 representant legal de l'empresa", .opciones = Req | Seg, .maximo = 20, .texto = "Primer cognom"},
    {.seccion = "p2rep", .nombre = "dadesreplegalcognom2", .tipo = Edit, .etiqueta = "cognom 2 representant legal de l'empresa", .opciones = Req | Seg, .maximo = 20, .texto = "Segon cognom"},
    {.seccion = "p2con", .nombre = "dadespersocontnom", .tipo = Edit, .etiqueta = "nom persona de contacte de l'empresa", .opciones = Req, .maximo = 20, .ayuda = 62, .texto = "Nom"},
    {.seccion = "p2con", .nombre = "dadespersocontcognom1", .tipo = Edit, .etiqueta = "cognom 1 persona de contacte de l'empresa", .opciones = Req | Seg, .maximo = 20, .texto = "Primer cognom"},
    {.seccion = "p2con", .nombre = "dadespersocontcognom2", .tipo = Edit, .etiqueta = "cognom 2 persona de contacte de l'empresa", .opciones = Req | Seg, .maximo = 20, .texto = "Segon cognom"},
    {.seccion = "p2tec", .nombre = "dadesConTecnicnom", .tipo = Edit, .etiqueta = "nom contacte tècnic de l'empresa", .opciones = Req, .maximo = 20, .ayuda = 63, .texto = "Nom"},
    {.seccion = "p2tec", .nombre = "dadesConTecniccognom1", .tipo = Edit, .etiqueta = "cognom 1 contacte tècnic de l'empresa", .opciones = Req | Seg, .maximo = 20, .texto = "Primer cognom"},
    {.seccion = "p2tec", .nombre = "dadesConTecniccognom2", .tipo = Edit, .etiqueta = "cognom 2 contacte tècnic de l'empresa", .opciones = Req | Seg, .maximo = 20, .texto = "Segon cognom"},
    {.seccion = "p2con", .nombre = "dadestelfmobil", .tipo = Edit, .etiqueta = "telèfon mòbil", .opciones = Req, .maximo = 9, .texto = "Telèfon mòbil"},
    {.seccion = "p2eco", .nombre = "dadesdespesard", .tipo = Edit, .etiqueta = "Despesa en R+D de l'empresa", .opciones = Req | Imp, .maximo = 15, .texto = "Despesa en R+D (€)"},
    {.seccion = "p2eco", .nombre = "dadesfactinter", .tipo = Edit, .etiqueta = "facturació internacional de l'empresa", .opciones = Req | Seg | Imp, .maximo = 15,
     .texto = "Facturació internacional (€)"},
    {.seccion = "p2eco", .nombre = "innovacio_si", .tipo = Check, .grupo = "innovacio",
     .texto = "L'empresa compta amb un departament propi d'innovació."},
    {.seccion = "p2eco", .nombre = "innovacio_no", .tipo = Check, .ayuda = 32, .grupo = "innovacio",
     .texto = "L'empresa no compta amb un departament propi d'innovació."},
    {.seccion = "p2tec", .nombre = "dadesEmailTecnic", .tipo = Edit, .etiqueta = "e-mail contacte tècnic de l'empresa", .opciones = Req | Minusculas, .maximo = 50, .ayuda = 64,
     .texto = "Adreça electrònica"},
    {.seccion = "p2proj", .nombre = "BitBtn8", .tipo = Boton, .texto = "AJUDA"},

    // Page 3: advisers (never shown).
    {.seccion = "p3cap", .nombre = "codVORIK_S_12", .tipo = Edit, .opciones = OffB, .texto = "Codi de la sol·licitud"},
    {.seccion = "p3aep", .nombre = "M_e", .tipo = Barra, .texto = "aep_nuevo,aep_eliminar,aep_editar"},
    {.seccion = "p3aep", .nombre = "aep", .tipo = Grid, .columnas = 1},
    {.seccion = "p3aep", .nombre = "BitBtn14", .tipo = Boton, .texto = "AJUDA"},

    // Page 4.1: the budget and the audit costs.
    {.seccion = "p41cap", .nombre = "codVORIK_S_3", .tipo = Edit, .opciones = OffB, .texto = "Codi de la sol·licitud"},
    {.seccion = "p41pre", .nombre = "prestotproj", .tipo = Edit, .etiqueta = "pressupost total del projecte", .opciones = Req | Imp, .maximo = 15, .ayuda = 39,
     .texto = "Pressupost total del projecte (€)"},
    {.seccion = "p41pre", .nombre = "BitBtn5", .tipo = Boton, .opciones = Seg, .texto = "AJUDA"},
    {.seccion = "p41cost", .nombre = "pre1", .tipo = Edit, .etiqueta = "actius fixes", .opciones = Req | OffB, .maximo = 14, .inicial = "0,00", .texto = "1. Actius fixos (€)"},
    {.seccion = "p41cost", .nombre = "pre2", .tipo = Edit, .etiqueta = "cost salarial dels llocs de treball nets creats", .opciones = OffB, .maximo = 14, .inicial = "0,00",
     .texto = "2. Cost salarial dels llocs de treball nets creats (€)"},
    {.seccion = "p41tot", .nombre = "totcostsub", .tipo = Edit, .etiqueta = "total cost subvencionable", .opciones = OffB, .maximo = 14, .ayuda = 20, .inicial = "0,00",
     .texto = "Total cost subvencionable (€)"},
    // da1 and da2 hold the salary costs of the net jobs; the messages keep the names they have always
    // given them.
    {.seccion = "p41sal", .nombre = "da1", .tipo = Edit, .etiqueta = "Despeses d'actius materials", .opciones = OffB, .maximo = 14, .inicial = "0,00",
     .texto = "Despeses de personal no desafavorits (€)"},
    {.seccion = "p41act", .nombre = "inv1", .tipo = Edit, .etiqueta = "maquinària productiva", .opciones = Off, .maximo = 14, .inicial = "0,00", .texto = "Maquinària productiva (€)"},
    {.seccion = "p41act", .nombre = "inv2", .tipo = Edit, .etiqueta = "instal·lacions", .opciones = Off, .maximo = 14, .inicial = "0,00",
     .texto = "Actius immaterials o intangibles (€)"},
    {.seccion = "p41sal", .nombre = "da2", .tipo = Edit, .etiqueta = "despeses d'actius immaterials o intangibles", .opciones = OffB, .maximo = 14, .inicial = "0,00",
     .texto = "Despeses de personal desafavorits (€)"},
    {.seccion = "p41cost", .nombre = "pre3", .tipo = Edit, .etiqueta = "despeses d'auditoria", .opciones = OffB, .maximo = 14, .inicial = "0,00", .texto = "3. Despeses d'auditoria (€)"},
    {.seccion = "p41aud", .nombre = "Mdaud", .tipo = Barra, .texto = "daud_nuevo,daud_eliminar,daud_editar"},
    {.seccion = "p41aud", .nombre = "BitBtn4", .tipo = Boton, .opciones = Seg, .texto = "AJUDA"},
    {.seccion = "p41aud", .nombre = "daud", .tipo = Grid, .columnas = 2},
    {.seccion = "p41aud", .nombre = "daud_total", .tipo = Edit, .etiqueta = "import total de la taula de despeses d'auditoria", .opciones = OffB, .tag = 10, .inicial = "0,00",
     .texto = "Total"},
    {.seccion = "p41rd", .nombre = "rd1", .tipo = Edit, .etiqueta = "maquinària productiva", .opciones = Ocu | OffB, .maximo = 14, .inicial = "0,00"},
    {.seccion = "p41rd", .nombre = "rd2", .tipo = Edit, .etiqueta = "instal·lacions", .opciones = Ocu | OffB, .maximo = 14, .inicial = "0,00"},
    {.seccion = "p41rd", .nombre = "rd3", .tipo = Edit, .etiqueta = "maquinària productiva", .opciones = Ocu | OffB, .maximo = 14, .inicial = "0,00"},
    {.seccion = "p41rd", .nombre = "rd4", .tipo = Edit, .etiqueta = "instal·lacions", .opciones = Ocu | OffB, .maximo = 14, .inicial = "0,00"},
    {.seccion = "p41rd", .nombre = "rd5", .tipo = Edit, .etiqueta = "instal·lacions", .opciones = Ocu | OffB, .maximo = 14, .inicial = "0,00"},
    {.seccion = "p41of", .nombre = "tresofertes_si", .tipo = Check, .grupo = "tresofertes",
     .texto = "L'empresa es compromet a presentar les tres o més ofertes dels diferents proveïdors que exigeixen les bases."},
    {.seccion = "p41cost", .nombre = "pre4", .tipo = Edit, .etiqueta = "despeses associades a un projecte de R+D", .opciones = Ocu | Off, .maximo = 14, .inicial = "0,00",
     .texto = "4. Despeses associades a un projecte de R+D (€)"},

    // Page 4.2: fixed and strategic assets.
    {.seccion = "p42cap", .nombre = "codVORIK_S_8", .tipo = Edit, .opciones = OffB, .texto = "Codi de la sol·licitud"},
    {.seccion = "p42daitot", .nombre = "dai_total", .tipo = Edit, .etiqueta = "import total de la taula de desglossament d'actius immaterials", .opciones = OffB, .inicial = "0,00",
     .texto = "Total"},
    {.seccion = "p42dai", .nombre = "M_6", .tipo = Barra, .texto = "gnuevo6,geliminar6,geditar6"},
    {.seccion = "p42dai", .nombre = "dai", .tipo = Grid, .opciones = Off, .columnas = 4},
    {.seccion = "p42dam", .nombre = "M_1", .tipo = Barra, .texto = "gnuevo2,geliminar2,geditar2"},
    {.seccion = "p42dam", .nombre = "dam", .tipo = Grid, .opciones = Off, .columnas = 4},
    {.seccion = "p42dam", .nombre = "dam_total", .tipo = Edit, .etiqueta = "import total de la taula de desglossament d'actius materials", .opciones = OffB, .inicial = "0,00",
     .texto = "Total"},

    // Page 4.3.1: own staff and outside collaborations.
    {.seccion = "p431cap", .nombre = "codVORIK_S_9", .tipo = Edit, .opciones = OffB, .texto = "Codi de la sol·licitud"},
    {.seccion = "p431b5", .nombre = "Mb5", .tipo = Barra, .texto = "b5_nuevo,b5_eliminar,b5_editar"},
    {.seccion = "p431b5", .nombre = "b5", .tipo = Grid, .columnas = 5},
    {.seccion = "p431b5", .nombre = "Imp5_2", .tipo = Edit, .etiqueta = "import total de la taula de desglossament de despeses de personal propi R+D", .opciones = OffB, .tag = 10,
     .inicial = "0,00", .texto = "Total"},
    {.seccion = "p431a1tot", .nombre = "Imp1", .tipo = Edit,
     .etiqueta = "import total de la taula de desglossament de despeses de col·laboracions externes R+D", .opciones = OffB, .tag = 10, .inicial = "0,00", .texto = "Total"},
    {.seccion = "p431a1", .nombre = "ActionToolBar1", .tipo = Barra, .texto = "a1_nuevo,a1_eliminar,a1_editar"},
    {.seccion = "p431a1", .nombre = "a1", .tipo = Grid, .columnas = 4},

    // Page 4.3.2: equipment and other costs.
    {.seccion = "p432cap", .nombre = "codVORIK_S_10", .tipo = Edit, .opciones = OffB, .texto = "Codi de la sol·licitud"},
    {.seccion = "p432deqtot", .nombre = "deq_total", .tipo = Edit,
     .etiqueta = "import total de la taula de Desglossament de les despeses d'equipaments, instrumental i material en la mesura en que estiguin dedicats a un projecte de R+D",
     .opciones = OffB, .inicial = "0,00", .texto = "Total"},
    {.seccion = "p432deq", .nombre = "MEq", .tipo = Barra, .texto = "deq_nuevo,deq_eliminar,deq_editar"},
    {.seccion = "p432deq", .nombre = "deq", .tipo = Grid, .columnas = 4},
    {.seccion = "p432dalt", .nombre = "MAlt", .tipo = Barra, .texto = "dalt_nuevo,dalt_eliminar,dalt_editar"},
    {.seccion = "p432dalt", .nombre = "dalt", .tipo = Grid, .columnas = 2},
    {.seccion = "p432dalt", .nombre = "dalt_total", .tipo = Edit, .etiqueta = "import total de la taula d'altres despeses R+D", .opciones = OffB, .tag = 10, .inicial = "0,00",
     .texto = "Total"},

    // Page 4.3.3: feasibility studies (never shown).
    {.seccion = "p433cap", .nombre = "codVORIK_S_11", .tipo = Edit, .opciones = OffB, .texto = "Codi de la sol·licitud"},
    {.seccion = "p433dest", .nombre = "MEst", .tipo = Barra, .texto = "dest_nuevo,dest_eliminar,dest_editar"},
    {.seccion = "p433dest", .nombre = "dest", .tipo = Grid, .columnas = 2},
    {.seccion = "p433dest", .nombre = "dest_total", .tipo = Edit, .etiqueta = "import total de la taula de despeses d'estudis de viabilitat R+D", .opciones = OffB, .tag = 10,
     .inicial = "0,00", .texto = "Total"},

    // Page 4.4: job creation.
    {.seccion = "p44cap", .nombre = "codVORIK_S_13", .tipo = Edit, .opciones = OffB, .texto = "Codi de la sol·licitud"},
    {.seccion = "p44ocu", .nombre = "dataprimeracontratacio", .tipo = Edit, .etiqueta = "data primera contractació", .opciones = Req, .maximo = 10,
     .texto = "Data de la primera contractació", .fila = 1, .columna = 1},
    {.seccion = "p44ocu", .nombre = "lloctreballinici", .tipo = Edit, .etiqueta = "llocs de treball a l'inici del projecte", .opciones = Req | Imp, .maximo = 11, .ayuda = 53,
     .texto = "Llocs de treball a l'inici del projecte", .fila = 2, .columna = 1},
    {.seccion = "p44ocu", .nombre = "lloctreballfin", .tipo = Edit, .etiqueta = "llocs de treball a la finalització del projecte", .opciones = Req | Imp, .maximo = 11, .ayuda = 54,
     .texto = "Llocs de treball a la finalització del projecte", .fila = 3, .columna = 1},
    {.seccion = "p44ocu", .nombre = "total_llocstreball", .tipo = Edit, .opciones = OffB, .texto = "Llocs de treball nets creats", .fila = 4, .columna = 1, .ancho = 78},
    {.seccion = "p44nets", .nombre = "", .tipo = Rotulo, .texto = "Llocs de treball", .fila = 1, .columna = 1},
    {.seccion = "p44nets", .nombre = "", .tipo = Rotulo, .texto = "Cost salarial (€)", .fila = 1, .columna = 2},
    {.seccion = "p44nets", .nombre = "llocstreball1", .tipo = Edit, .etiqueta = "llocs de treballs nets a contractar no dasafavorits", .opciones = Imp, .maximo = 11, .ayuda = 41,
     .texto = "Col·lectius no desafavorits", .fila = 2, .columna = 1},
    {.seccion = "p44nets", .nombre = "llocstreball2", .tipo = Edit, .etiqueta = "llocs de treballs nets a contractar desafavorits", .opciones = Imp, .maximo = 11, .ayuda = 42,
     .texto = "Col·lectius desafavorits", .fila = 3, .columna = 1},
    {.seccion = "p44nets", .nombre = "costsalarial1", .tipo = Edit, .etiqueta = "cost salarial dels llocs de treball nets creats no desafavorits", .opciones = Off | Imp, .maximo = 11,
     .ayuda = 43, .texto = "", .fila = 2, .columna = 2},
    {.seccion = "p44nets", .nombre = "costsalarial2", .tipo = Edit, .etiqueta = "cost salarial dels llocs de treball nets creats desafavorits", .opciones = Off | Imp, .maximo = 11,
     .ayuda = 43, .texto = "", .fila = 3, .columna = 2},
    {.seccion = "p44porc", .nombre = "porcllocs1", .tipo = Edit, .etiqueta = "% de llocs de treball qualificats en 2012", .opciones = Ocu, .maximo = 6, .ayuda = 45},
    {.seccion = "p44porc", .nombre = "porcllocs2", .tipo = Edit, .etiqueta = "% de llocs de treball qualificats en 2013", .opciones = Ocu, .maximo = 6, .ayuda = 46},
    {.seccion = "p44porc", .nombre = "porccontractes1", .tipo = Edit, .etiqueta = "% de contractes de caràcter indefinit en 2012", .opciones = Ocu, .maximo = 6, .ayuda = 47},
    {.seccion = "p44porc", .nombre = "porccontractes2", .tipo = Edit, .etiqueta = "% de contractes de caràcter indefinit en 2013", .opciones = Ocu, .maximo = 6, .ayuda = 48},
    {.seccion = "p44porc", .nombre = "porcpersonal1", .tipo = Edit, .etiqueta = "% de personal que prové d'un ERO en 2012", .opciones = Ocu, .maximo = 6, .ayuda = 49},
    {.seccion = "p44porc", .nombre = "porcpersonal2", .tipo = Edit, .etiqueta = "% de personal que prové d'un ERO en 2013", .opciones = Ocu, .maximo = 6, .ayuda = 50},
    {.seccion = "p44porc", .nombre = "procdones1", .tipo = Edit, .etiqueta = "% de dones en 2012", .opciones = Ocu, .maximo = 6, .ayuda = 51},
    {.seccion = "p44porc", .nombre = "procdones2", .tipo = Edit, .etiqueta = "% de dones en 2013", .opciones = Ocu, .maximo = 6, .ayuda = 52},

    // Page 8: the financing plan, a table of concept, its detail, amount and percentage.
    {.seccion = "p8cap", .nombre = "codVORIK_S_4", .tipo = Edit, .opciones = OffB, .texto = "Codi de la sol·licitud"},
    {.seccion = "p8pla", .nombre = "", .tipo = Rotulo, .texto = "Concepte", .fila = 1, .columna = 1},
    {.seccion = "p8pla", .nombre = "", .tipo = Rotulo, .texto = "Import (€)", .fila = 1, .columna = 2},
    {.seccion = "p8pla", .nombre = "", .tipo = Rotulo, .texto = "Subtotal (€)", .fila = 1, .columna = 3},
    {.seccion = "p8pla", .nombre = "", .tipo = Rotulo, .texto = "%", .fila = 1, .columna = 4},
    {.seccion = "p8pla", .nombre = "percentatgef1", .tipo = Edit, .opciones = OffB, .texto = "", .fila = 2, .columna = 4, .ancho = 60},
    {.seccion = "p8pla", .nombre = "quantitatf1", .tipo = Edit, .opciones = OffB | Imp, .texto = "Fons propis (€)", .fila = 2, .columna = 3, .ancho = 120},
    {.seccion = "p8pla", .nombre = "fpropi1", .tipo = Edit, .etiqueta = "indicador 1 de la taula \"Pla de finançament del projecte\"", .opciones = Off | Imp, .maximo = 14,
     .texto = "Aportacions de capital", .fila = 3, .columna = 2},
    {.seccion = "p8pla", .nombre = "fpropi2", .tipo = Edit, .etiqueta = "indicador 2 de la taula \"Pla de finançament del projecte\"", .opciones = Off | Imp, .maximo = 14,
     .texto = "Reserves i resultats", .fila = 4, .columna = 2},
    {.seccion = "p8pla", .nombre = "fpropi3", .tipo = Edit, .etiqueta = "indicador 3 de la taula \"Pla de finançament del projecte\"", .opciones = Off | Imp, .maximo = 14,
     .texto = "Altres fons propis", .fila = 5, .columna = 2},
    {.seccion = "p8pla", .nombre = "percentatgef2", .tipo = Edit, .opciones = OffB, .texto = "", .fila = 6, .columna = 4, .ancho = 60},
    {.seccion = "p8pla", .nombre = "quantitatf2", .tipo = Edit, .opciones = OffB | Imp, .texto = "Finançament aliè (€)", .fila = 6, .columna = 3, .ancho = 120},
    {.seccion = "p8pla", .nombre = "fprivat1", .tipo = Edit, .etiqueta = "indicador 4 de la taula \"Pla de finançament del projecte\"", .opciones = Off | Imp, .maximo = 14,
     .texto = "Préstecs bancaris", .fila = 7, .columna = 2},
    {.seccion = "p8pla", .nombre = "fprivat2", .tipo = Edit, .etiqueta = "indicador 5 de la taula \"Pla de finançament del projecte\"", .opciones = Off | Imp, .maximo = 14,
     .texto = "Arrendament financer", .fila = 8, .columna = 2},
    {.seccion = "p8pla", .nombre = "fprivat3", .tipo = Edit, .etiqueta = "indicador 6 de la taula \"Pla de finançament del projecte\"", .opciones = Off | Imp, .maximo = 14,
     .texto = "Préstecs d'entitats públiques", .fila = 9, .columna = 2},
    {.seccion = "p8pla", .nombre = "fprivat4", .tipo = Edit, .etiqueta = "indicador 7 de la taula \"Pla de finançament del projecte\"", .opciones = Off | Imp, .maximo = 14,
     .texto = "Préstecs de socis", .fila = 10, .columna = 2},
    {.seccion = "p8pla", .nombre = "percentatgef3", .tipo = Edit, .opciones = Ocu | OffB, .texto = "", .fila = 13, .columna = 4, .ancho = 60},
    {.seccion = "p8pla", .nombre = "quantitatf3", .tipo = Edit, .opciones = Ocu | OffB | Imp, .fila = 13, .columna = 3, .ancho = 120},
    {.seccion = "p8pla", .nombre = "fprivat5", .tipo = Edit, .etiqueta = "indicador 8 de la taula \"Pla de finançament del projecte\"", .opciones = Off | Imp, .maximo = 14,
     .texto = "Proveïdors", .fila = 11, .columna = 2},
    {.seccion = "p8pla", .nombre = "fprivat6", .tipo = Edit, .etiqueta = "indicador 9 de la taula \"Pla de finançament del projecte\"", .opciones = Off | Imp, .maximo = 14,
     .texto = "Altres", .fila = 12, .columna = 2},
    {.seccion = "p8pla", .nombre = "fprivat7", .tipo = Edit, .etiqueta = "indicador 10 de la taula \"Pla de finançament del projecte\"", .opciones = Ocu | Imp, .maximo = 14,
     .fila = 14, .columna = 2},
    {.seccion = "p8pla", .nombre = "quantitattotal", .tipo = Edit, .opciones = OffB | Imp, .texto = "Total (€)", .fila = 15, .columna = 3, .ancho = 120},
    {.seccion = "p8pla", .nombre = "percentatgetotal", .tipo = Edit, .opciones = OffB, .inicial = "100", .texto = "", .fila = 15, .columna = 4, .ancho = 60},
    {.seccion = "p8pla", .nombre = "acl10", .tipo = Edit, .opciones = Ocu, .maximo = 34, .fila = 14, .columna = 1},
    {.seccion = "p8pla", .nombre = "acl9", .tipo = Edit, .opciones = Off, .maximo = 34, .fila = 12, .columna = 1},
    {.seccion = "p8pla", .nombre = "acl8", .tipo = Edit, .opciones = Off, .maximo = 34, .fila = 11, .columna = 1},
    {.seccion = "p8pla", .nombre = "acl7", .tipo = Edit, .opciones = Off, .maximo = 34, .fila = 10, .columna = 1},
    {.seccion = "p8pla", .nombre = "acl6", .tipo = Edit, .opciones = Off, .maximo = 34, .fila = 9, .columna = 1},
    {.seccion = "p8pla", .nombre = "acl5", .tipo = Edit, .opciones = Off, .maximo = 34, .fila = 8, .columna = 1},
    {.seccion = "p8pla", .nombre = "acl4", .tipo = Edit, .opciones = Off, .maximo = 34, .fila = 7, .columna = 1},
    {.seccion = "p8pla", .nombre = "acl3", .tipo = Edit, .opciones = Off, .maximo = 34, .fila = 5, .columna = 1},
    {.seccion = "p8pla", .nombre = "acl2", .tipo = Edit, .opciones = Off, .maximo = 34, .fila = 4, .columna = 1},
    {.seccion = "p8pla", .nombre = "acl1", .tipo = Edit, .opciones = Off, .maximo = 34, .fila = 3, .columna = 1},

    // Page 9: other aid for the same costs.
    {.seccion = "p9cap", .nombre = "codVORIK_S_5", .tipo = Edit, .opciones = OffB, .texto = "Codi de la sol·licitud"},
    {.seccion = "p9mem", .nombre = "", .tipo = Rotulo,
     .texto = "Full adjunt de la declaració de les ajudes rebudes/sol·licitades per a les mateixes despeses"},
    {.seccion = "p9mem", .nombre = "M_mateixes", .tipo = Barra, .texto = "mem2_5_nuevo,mem2_5_eliminar,mem2_5_editar"},
    {.seccion = "p9mem", .nombre = "BtnMateixes", .tipo = Boton, .opciones = Seg, .texto = "AJUDA"},
    {.seccion = "p9mem", .nombre = "mem2_5", .tipo = Grid, .columnas = 11},
    {.seccion = "p9mem", .nombre = "mem2_5_11_4", .tipo = Edit, .opciones = OffB, .inicial = "0,00", .texto = "Total cost previst"},
    {.seccion = "p9mem", .nombre = "mem2_5_11_6", .tipo = Edit, .opciones = OffB | Seg, .inicial = "0,00", .texto = "Total cost subvencionable"},
    {.seccion = "p9mem", .nombre = "mem2_5_11_7", .tipo = Edit, .opciones = OffB, .inicial = "0,00", .texto = "Total subvenció"},
    {.seccion = "p9mem", .nombre = "mem2_5_11_8", .tipo = Edit, .opciones = OffB | Seg, .inicial = "0,00", .texto = "Total cost crèdit"},
    {.seccion = "p9mem", .nombre = "mem2_5_11_9", .tipo = Edit, .opciones = OffB, .inicial = "0,00", .texto = "Total crèdit"},

    // Page 10: minimis aid.
    {.seccion = "p10cap", .nombre = "codVORIK_S_6", .tipo = Edit, .opciones = OffB, .texto = "Codi de la sol·licitud"},
    {.seccion = "p10mem", .nombre = "", .tipo = Rotulo,
     .texto = "Full adjunt de la declaració de les ajudes rebudes / sol·licitades en concepte de m"},
    {.seccion = "p10mem", .nombre = "", .tipo = Rotulo, .opciones = Cursiva | Seg, .texto = "minimis"},
    {.seccion = "p10mem", .nombre = "M_minimis", .tipo = Barra, .texto = "mem2_6_nuevo,mem2_6_eliminar,mem2_6_editar"},
    {.seccion = "p10mem", .nombre = "BtnMinimis", .tipo = Boton, .opciones = Seg, .texto = "AJUDA"},
    {.seccion = "p10mem", .nombre = "mem2_6", .tipo = Grid, .columnas = 11},
    {.seccion = "p10mem", .nombre = "mem2_6_11_2", .tipo = Edit, .opciones = OffB, .inicial = "0,00", .texto = "Total cost subvencionable"},
    {.seccion = "p10mem", .nombre = "mem2_6_11_3", .tipo = Edit, .opciones = OffB | Seg, .inicial = "0,00", .texto = "Total ajut"},
    {.seccion = "p10mem", .nombre = "mem2_6_11_4", .tipo = Edit, .opciones = OffB, .inicial = "0,00", .texto = "Total crèdit"},
    {.seccion = "p10mem", .nombre = "mem2_6_11_5", .tipo = Edit, .opciones = OffB | Seg, .inicial = "0,00", .texto = "Total SBE"},

    // Page 11: measures against sexual harassment.
    {.seccion = "p11cap", .nombre = "codVORIK_S_20", .tipo = Edit, .opciones = OffB, .texto = "Codi de la sol·licitud"},
    {.seccion = "p11mes", .nombre = "mesura1", .tipo = Check, .grupo = "mesures",
     .texto = "Elaborar i difondre un protocol per prevenir l'assetjament sexual i per raó de sexe i actuar-hi."},
    {.seccion = "p11mes", .nombre = "mesura2", .tipo = Check, .grupo = "mesures",
     .texto = "Designar una persona o una comissió de referència que atengui les consultes i les denúncies."},
    {.seccion = "p11mes", .nombre = "mesura3", .tipo = Check, .grupo = "mesures",
     .texto = "Fer accions de formació i de sensibilització adreçades a tota la plantilla."},
    {.seccion = "p11mes", .nombre = "mesura4", .tipo = Check, .grupo = "mesures",
     .texto = "Formar específicament les persones amb responsabilitats de comandament."},
    {.seccion = "p11mes", .nombre = "mesura5", .tipo = Check, .grupo = "mesures",
     .texto = "Establir un procediment intern de denúncia que en garanteixi la confidencialitat."},
    {.seccion = "p11mes", .nombre = "mesura6", .tipo = Check, .grupo = "mesures",
     .texto = "Incloure clàusules sobre l'assetjament en el conveni o en els acords d'empresa."},
    {.seccion = "p11mes", .nombre = "mesura7", .tipo = Check, .grupo = "mesures",
     .texto = "Avaluar els riscos psicosocials amb perspectiva de gènere."},
    {.seccion = "p11mes", .nombre = "mesura8", .tipo = Check, .grupo = "mesures",
     .texto = "Fer campanyes informatives i difondre materials divulgatius."},
    {.seccion = "p11mes", .nombre = "mesura9", .tipo = Check, .grupo = "mesures",
     .texto = "Fer el seguiment i l'avaluació periòdica de les mesures adoptades."},
    {.seccion = "p11mes", .nombre = "mesura10", .tipo = Check, .grupo = "mesures", .texto = "Altres mesures (especifiqueu-les):"},
    {.seccion = "p11mes", .nombre = "altres_mesures", .tipo = Memo, .etiqueta = "altres mesures a què es compromet l'empresa", .opciones = Off, .obligadoSi = "mesura10",
     .maximo = 200, .texto = ""},

    // Page 12: the project report (no tab).
    {.seccion = "p12cap", .nombre = "codVORIK_S_7", .tipo = Edit, .opciones = OffB, .texto = "Codi de la sol·licitud"},
    {.seccion = "p12mem", .nombre = "ruta", .tipo = Edit, .etiqueta = "Ruta", .opciones = OffB, .maximo = 15, .tag = 10, .foco = "bt_ruta", .texto = "Arxiu adjuntat", .ancho = 300},
    {.seccion = "p12mem", .nombre = "bt_ruta", .tipo = Boton, .texto = "Buscar arxiu"},
    {.seccion = "p12mem", .nombre = "bt_visor", .tipo = Boton, .opciones = Seg, .texto = "Visualitzar arxiu"},
    {.seccion = "p12mem", .nombre = "bt_suprimir", .tipo = Boton, .opciones = Seg, .texto = "Suprimir arxiu"},
    {.seccion = "p12mem", .nombre = "BitBtn9", .tipo = Boton, .opciones = Seg, .texto = "AJUDA"},
    {.seccion = "p12mem", .nombre = "rutacodificada", .tipo = Edit, .etiqueta = "Ruta", .opciones = Ocu | Off, .foco = "bt_ruta"},
};

} // namespace

// The span covers every row of kElementos in tab order, which is not the order of sections. For
// example, sol3 and sol4 of p1man come after the p1lloc date fields, and C_150 of p1sol comes
// after those. Each .foco names a Boton row: solmesf names BitBtnMes, and both ruta and
// rutacodificada name bt_ruta. Each .obligadoSi names another element. For fitxempacpar2,
// fitxempacfact2 and fitxempacplan2 that element is fitxempac2, listed after them; for
// altres_mesures it is mesura10.
std::span<const Elemento> elementos()
{
    // Caption rows have an empty nombre, and no button, grid, tool bar or picture row carries an
    // .etiqueta. A Barra row's .texto holds three action names joined by commas, and the Combo
    // row's .lista holds its choices joined by "|". The span points into static storage, so it and
    // any pointer taken from it stay valid for the whole run.
    return kElementos;
}

// Group rows in table order. Check rows of kElementos refer to them only by equal name text.
std::span<const Grupo> grupos()
{
    return kGrupos;
}

// Page rows in table order, so a nested control's pages come right after the page that holds it.
// AdvPageControl3's pages follow pagina3, and AdvPageControl2's pages follow AdvTabSheet3.
std::span<const Pagina> paginas()
{
    // Converting the array gives a span of its full length.
    return kPaginas;
}

// Section rows in table order: the sections of each scroll box sit together, with the cap section
// first.
std::span<const Seccion> secciones()
{
    return kSecciones;
}

// Finds an element row by its exact, case-sensitive name with a linear scan and returns the first
// match, so buscar("BitBtnmes") finds nothing even though BitBtnMes exists. An empty name matches
// the first caption row, the "Llocs de treball" heading of p44nets, because caption rows have no
// name. nombre must not be null, since strcmp reads it.
const Elemento *buscar(const char *nombre)
{
    // Each call walks the table from the top. The pointer it returns points into static storage,
    // so a caller may keep it instead of looking the name up again.
    for (const Elemento &elemento : kElementos) {
        // strcmp gives 0 only for equal texts. The first equal row wins, so if two rows shared a
        // name, the later one could never be found here.
        if (std::strcmp(elemento.nombre, nombre) == 0)
            return &elemento;
    }
    // Callers must test for nullptr before using the result.
    return nullptr;
}

// Returns the section row whose id equals the element's seccion, found by a linear scan with exact
// comparison. For solnif, whose seccion is p1sol, it returns the row headed "Dades del
// sol·licitant". The reference points into kSecciones, so it stays valid for the whole run.
const Seccion &seccionDe(const Elemento &elemento)
{
    // Section ids are unique in the table, so the first match is the only one.
    for (const Seccion &seccion : kSecciones) {
        // elemento.seccion must not be null; every row of kElementos sets it.
        if (std::strcmp(seccion.id, elemento.seccion) == 0)
            return seccion;
    }
    // Every row names one of the sections above; a misspelt one is a fault of this file.
    std::abort();
}

// True only for Edit, Memo, Check and Combo rows; a Boton, Grid, Barra, Rotulo or Imagen row gives
// false. So soltip and lopd count as fields, while GridCapital and bt_ruta do not.
bool esCampo(Tipo tipo)
{
    return tipo == Edit || tipo == Memo || tipo == Check || tipo == Combo;
}

// An Edit counts as an amount when it carries Importe, or when its initial text is exactly "0,00".
// So solimport and quantitatf1 count through the flag, and pre1, daud_total and mem2_5_11_4 count
// through their "0,00". percentatgetotal, whose initial text is "100", does not count. The
// comparison is exact: "0" or "0.00" would not match.
bool esImporte(const Elemento &elemento)
{
    // The type test applies to both alternatives, so a Memo or Check never counts whatever its
    // options. The strcmp runs only when Importe is clear.
    return elemento.tipo == Edit && ((elemento.opciones & Importe) || std::strcmp(elemento.inicial, "0,00") == 0);
}

} // namespace Catalogo
