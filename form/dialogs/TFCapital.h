#pragma once

#include "core/Amount.h"
#include "form/dialogs/EditorFila.h"

// The editor of one shareholder of the capital table: name, staff, turnover and share. The shares
// of all shareholders may not add up to more than 100 %.
class TFCapital : public EditorFila
{
    Q_OBJECT

public:
    explicit TFCapital(QWidget *parent = nullptr);

    // Its fields and the table columns they fill.
    static std::vector<CampoFila> Campos();

    // Adds shareholders until the user cancels; `participaciones` are the shares of the table's
    // rows, `tablaVacia` tells that it holds only its empty row (help opens on entry then). Every
    // accepted row goes out through filaAceptada. False: no row was modified.
    bool NuevaFila(const QStringList &participaciones, bool tablaVacia);
    // Modifies `fila`; `otrasParticipaciones` are the shares of the other rows. True when accepted.
    bool EditarFila(const QStringList &fila, const QStringList &otrasParticipaciones);

    // The share being typed plus every other share, in hundredths of a percent; 0 at least.
    Amount::Cents CalculaParticipacio() const;

private:
    void ayudaAlEntrar(TKWEditEx *field);

    QStringList m_participaciones;
    bool m_tablaVacia = false;
};
