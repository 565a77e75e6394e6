/*
 * Asks for confirmation before the ORDAX code is obtained. The text is written again at each
 * showing. The confirmed flag is cleared there too and set by the accepted signal. Both the
 * Acceptar button and Enter in the text set it this way, while Cancel·lar and Escape leave it
 * false.
 */
#include "shell/TFConfirmacion.h"

#include <QPushButton>
#include <QTextCharFormat>

TFConfirmacion::TFConfirmacion(QWidget *parent)
    : InfoDialog(parent)
{
    setWindowTitle(QStringLiteral("Confirmació d'obtenció del codi ORDAX."));
    resize(520, 300);
    QPushButton *aceptar = addButton(QStringLiteral("Acceptar"), true);
    aceptar->setObjectName(QStringLiteral("Aceptar"));
    QPushButton *cancelar = addButton(QStringLiteral("Cancel·lar"), false);
    cancelar->setObjectName(QStringLiteral("Cancelar"));
    connect(aceptar, &QPushButton::clicked, this, &TFConfirmacion::AceptarClick);
    // Rejecting never emits accepted, so Confirmado stays false.
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    // Enter in the text confirms, as the default button does.
    connect(this, &QDialog::accepted, this, [this] { m_confirmado = true; });
}

void TFConfirmacion::AceptarClick()
{
    // accept emits accepted, and the constructor's connection turns that into the confirmed flag.
    accept();
}

void TFConfirmacion::showEvent(QShowEvent *event)
{
    // Cleared at each showing, so that a dialog shown again does not report an earlier
    // confirmation.
    m_confirmado = false;
    // setParagraphs empties the view first, so showing the dialog again does not repeat the text.
    setParagraphs({
        QStringLiteral("Cal que s'asseguri de que les informacions i dades emplenades són correctes."),
        QStringLiteral("Si desitja connectar-se i obtenir l'identificador premi \"Acceptar\". En el cas que en aquest moment no desitgi obtenir el codi, premi \"Cancel·lar\". "),
        QStringLiteral("Una vegada que hagi obtingut el codi ORDAX el formulari quedarà bloquejat. Si desitja fer alguna modificació, caldrà prémer el botó \"Editar\" i s'esborrarà el codi assignat. Un cop fets els canvis oportuns premi el botó \"Obtenir codi ORDAX\""),
    }, QTextCharFormat(), Qt::AlignLeft);
    InfoDialog::showEvent(event);
}
