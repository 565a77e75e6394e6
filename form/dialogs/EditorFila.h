#pragma once

#include <QDialog>
#include <QStringList>

#include <vector>

class QAction;
class TablaGrid;
class TKWEditEx;

// One field of a row editor and the table column it fills.
struct CampoFila
{
    // Oculto: never shown nor focused; it carries its column's text from the loaded row back unchanged.
    enum Tipo { Texto, Mayusculas, Importe, Porcentaje, Calculado, Oculto };

    const char *nombre; // the control's name
    QString etiqueta;   // its label on the dialog
    int longitud;       // maximum length typed
    bool obligado;
    QString nombreCampo; // its name in messages
    Tipo tipo;
    int columna;
};

// What a row editor writes into the row's key cell.
enum class ClaveFila {
    NoTocar, // nothing: a new row's key stays empty and a modified row keeps its key
    Vacia,   // the empty key
    Propia,  // a modified row keeps its key; a new row gets a new key (claveNueva)
};

// The modal editor of one table row (a cost, an entity, a shareholder). It takes the row to
// modify (or nothing, to add rows), checks its fields and hands every accepted row out through
// filaAceptada; its caller writes the rows into its table. In add mode the editor stays open with empty fields after each accepted row, until
// the user cancels or closes it; in modify mode the first accepted row closes it.
class EditorFila : public QDialog
{
    Q_OBJECT

public:
    // 0 adds rows (the Accept action reads "Afegir"); 1 modifies `fila` (its cells, key last).
    void EstablecerModo(int modo, const QStringList &fila = {});
    int Modo() const { return m_modo; }
    // The keys the table holds already, so that new keys never repeat one.
    void AsignarClaves(const QStringList &claves) { m_claves = claves; }

    // Fields from the cells of a row.
    void CargarFila(const QStringList &fila);
    // The row from the fields (one text per visible column, the key as the editor keeps it);
    // the fields are emptied.
    QStringList RecogerFila();
    // True when every required field has text; otherwise reports the first empty one and gives
    // it the focus.
    virtual bool ComprobarObligatorios();
    void AvisoCampoVacio(const QString &nombreCampo);

    // The Accept and Cancel actions.
    void Aceptar();
    void Cancelar();

    TKWEditEx *campo(const char *nombre) const;

    // For each column the fields fill, the longest text they put there: the largest amount an
    // amount field accepts, the largest share; empty for the other columns.
    static QStringList ValoresMasLargos(const std::vector<CampoFila> &campos);

signals:
    void filaAceptada(const QStringList &fila);

protected:
    EditorFila(QWidget *parent, const QString &grupo, std::vector<CampoFila> campos, int columnas,
                    ClaveFila clave);

    // The Accept item's caption; an access key in it ("&Afegir") works while the editor is active.
    void TextoAceptar(const QString &texto);
    // Ends the empty-field message ("." for the cost editors).
    void setFinAviso(const QString &fin) { m_finAviso = fin; }

    // The key of the next new row, for editors whose rows carry a key of their own.
    virtual QString claveNueva(const QStringList &claves) const;
    // `prefijo` followed by one more than the greatest number that follows it in a key; keys of
    // another form are ignored.
    static QString siguienteClave(const QStringList &claves, const QString &prefijo);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    TKWEditEx *ultimoEditable() const;

    std::vector<CampoFila> m_campos;
    std::vector<TKWEditEx *> m_edits;
    int m_columnas;
    ClaveFila m_clave;
    int m_modo = 0;
    QString m_claveEditada;
    QStringList m_claves;
    QAction *m_aceptar;
    QString m_finAviso = QStringLiteral(".");
};

// Runs a row editor on a table: modo 1 modifies the table's current row, modo 0 adds rows; every
// row the editor accepts is written into the table at once. The caller sets the caption first.
void EditarTabla(EditorFila &editor, TablaGrid &grid, int modo);
