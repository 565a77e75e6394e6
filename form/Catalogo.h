#pragma once

#include <span>

// Every page and control of the grant application form, as data. The form is built from these
// tables, and the tab order, the saved field list, the required-field check and the tests read the
// same rows: a control's name is its `campo` or `tabla` name in the application file, so a row
// here is part of the file format.
namespace Catalogo {

enum class Tipo {
    Edit,   // TKWEditEx
    Memo,   // TMemoEx
    Check,  // TCheckBoxEx
    Combo,  // TComboBoxExt
    Grid,   // TablaGrid
    Boton,  // a push button: lookup "V", help "AJUDA", the attachment buttons
    Barra,  // a table's tool bar: "&Afegir", "&Eliminar", "E&ditar"
    Rotulo, // a caption printed on the page
    Imagen, // the barcode picture of the submission code
};

enum Opcion : unsigned {
    Oculto = 1u << 0,      // not visible
    Apagado = 1u << 1,     // disabled when the form is built
    Mayusculas = 1u << 2,  // text forced to capitals
    Minusculas = 1u << 3,  // text forced to small letters
    Blanco = 1u << 4,      // computed or filled through a dialog: white, and stays off when unlocked
    Obligado = 1u << 5,    // required
    MismaLinea = 1u << 6,  // placed on the page beside the previous element
    Cursiva = 1u << 7,     // caption in italics
    Importe = 1u << 8,     // holds an amount text (a budget line or total starting at "0,00" is
                           // one without the flag)
};

struct Elemento
{
    const char *seccion;         // the printed section of the page that holds it (see kSecciones)
    const char *nombre;          // the component name
    Tipo tipo;
    const char *etiqueta = "";   // `NombreCampo`, the field's name in messages
    unsigned opciones = 0;
    const char *obligadoSi = ""; // required only while this control holds text (`ObligadoSi`)
    int maximo = 0;              // `MaxLength`; 0 is no limit
    int tag = 0;                 // 5: not applicable; 10: filled only through a dialog
    const char *foco = "";       // `CompoFoco`: the button focused when the field is reported
    int ayuda = 0;               // help context: the number of the field's help page
    const char *inicial = "";    // the text a new form starts with
    const char *grupo = "";      // the check box's group (see kGrupos)
    int columnas = 0;            // a table's visible columns
    const char *texto = nullptr; // what the page prints beside it, a button's caption, a tool
                                 // bar's add, delete and edit action names; by default the label
    int fila = 0;                // for a section laid out as a table: row and column (1-based)
    int columna = 0;
    const char *lista = "";      // a combo box's items, separated by "|"
    int ancho = 0;               // width on the page in pixels; 0: by its maximum length
    const char *mayorValor = ""; // the longest value the form's rules put into a field whose
                                 // typing limit is shorter; the field is as wide as the wider
};

struct Grupo
{
    const char *nombre;  // the component name
    const char *etiqueta; // `Nombre`, the group's name in messages
    bool obligado;
};

// A tab sheet of the form's page controls, in tab order. A sheet holds either a scroll box with
// the printed page or an inner page control.
struct Pagina
{
    const char *control;  // the page control that holds the sheet
    const char *hoja;     // the tab sheet
    const char *titulo;   // the tab's caption
    const char *caja;     // its scroll box, or "" for a sheet holding a page control or nothing
    const char *interior; // the page control inside the sheet, or ""
    bool visible;         // the tab shows when the form is built
    const char *cabecera; // the title printed at the top of the page
};

// A printed section of a page: a framed block with an optional title band. Sections appear on the
// page in this order; their elements in the order of kElementos.
struct Seccion
{
    const char *id;
    const char *caja;
    const char *titulo;
    bool tabla = false; // laid out as a table: elements give their row and column
    const char *dentroDe = ""; // laid out inside the frame of this earlier section, after its lines
};

std::span<const Elemento> elementos();
std::span<const Grupo> grupos();
std::span<const Pagina> paginas();
std::span<const Seccion> secciones();

const Elemento *buscar(const char *nombre);
const Seccion &seccionDe(const Elemento &elemento);

// Edits, memos, check boxes and combos: the fields stored as `campo`.
bool esCampo(Tipo tipo);

// A field that holds an amount text: flagged so, or starting at "0,00".
bool esImporte(const Elemento &elemento);

} // namespace Catalogo
