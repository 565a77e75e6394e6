/*
 * Builds the base of the name prompts: a labelled name field, a content layout that subclasses
 * fill, and Accepta and Cancel·la buttons. Both Enter in the field and Accepta go through
 * aceptarSiHayTexto. That method calls the subclass's Aceptar and closes the dialog only on
 * success.
 */
#include "shell/PedirNombreDialog.h"

#include "shell/NombreSolicitudEdit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

PedirNombreDialog::PedirNombreDialog(const QString &etiqueta, int longitudMaxima, const QString &aceptar, const QString &cancelar, QWidget *parent)
    : QDialog(parent)
    , m_campo(new NombreSolicitudEdit(longitudMaxima, this))
    , m_aceptar(new QPushButton(aceptar, this))
    , m_contenido(new QVBoxLayout)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_aceptar->setObjectName(QStringLiteral("Accepta"));
    // Disabled at first because the field starts empty. The textChanged connection keeps it in
    // step afterwards.
    m_aceptar->setEnabled(false);
    m_aceptar->setAutoDefault(false);
    auto *cancela = new QPushButton(cancelar, this);
    cancela->setObjectName(QStringLiteral("cancelar2"));
    // With no button auto-default, Enter in the field reaches aceptarSiHayTexto only through
    // returnPressed, and is not also turned into a button click.
    cancela->setAutoDefault(false);

    connect(m_campo, &QLineEdit::textChanged, this, [this](const QString &text) { m_aceptar->setEnabled(!text.isEmpty()); });
    connect(m_campo, &QLineEdit::returnPressed, this, &PedirNombreDialog::aceptarSiHayTexto);
    connect(m_aceptar, &QPushButton::clicked, this, &PedirNombreDialog::aceptarSiHayTexto);
    connect(cancela, &QPushButton::clicked, this, &QDialog::reject);

    auto *fila = new QHBoxLayout;
    fila->addWidget(new QLabel(etiqueta, this));
    fila->addWidget(m_campo, 1);
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(m_aceptar);
    botones->addWidget(cancela);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fila);
    // Subclasses add their own widgets here, between the name row and the buttons.
    layout->addLayout(m_contenido);
    layout->addLayout(botones);
}

void PedirNombreDialog::aceptarSiHayTexto()
{
    // Enter in an empty field does nothing. If Aceptar returns false, the dialog stays open with
    // its text.
    if (!m_campo->text().isEmpty() && Aceptar())
        accept();
}
