#pragma once

#include "form/dialogs/DelegadoLista.h"

#include <QDialog>

#include <functional>

class QPushButton;
class QTableWidget;
class QVBoxLayout;

// What the short pick lists share: a list grid drawn by DelegadoLista and the bottom buttons
// "Accepta" and "Cancel·la". A double click on the grid or Enter in it accepts as the button does;
// each list says in Aceptar what it keeps of the current row.
class DialogoLista : public QDialog
{
    Q_OBJECT

public:
    QTableWidget *grid() const { return m_grid; }
    QPushButton *botonAceptar() const { return m_aceptar; }
    QPushButton *botonCancelar() const { return m_cancelar; }

    // Enter in the grid runs `aceptar` (every pick list accepts its current row so).
    static void AceptarConIntro(QTableWidget *grid, std::function<void()> aceptar);

protected:
    explicit DialogoLista(QWidget *parent, DelegadoLista::Estilo estilo = {});

    // Stores the current row's values and closes with OK.
    virtual void Aceptar() = 0;

    // How the grid draws its rows from now on.
    void SetEstiloLista(DelegadoLista::Estilo estilo);
    const DelegadoLista &delegadoLista() const;

    // A preselection: the row becomes current and, also once the window shows, the list's top row.
    // Otherwise the list shows from its first row.
    void PreseleccionarFila(int fila);

    // Where a list puts what stands above its grid.
    QVBoxLayout *marco() const { return m_marco; }

    // The grid takes the focus, a preselected row at the top.
    void showEvent(QShowEvent *event) override;

private:
    QTableWidget *m_grid;
    QPushButton *m_aceptar;
    QPushButton *m_cancelar;
    QVBoxLayout *m_marco;
    int m_filaPreseleccionada = -1;
};
