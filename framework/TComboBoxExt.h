/*
 * Declares a combo box that carries the RequiredField metadata and publishes it, with the colour,
 * tag and help values, as Qt properties. It turns the base class's fireEnter and fireExit hooks
 * into the entered and exited signals.
 */
#pragma once

#include "framework/FieldComponent.h"

#include <QComboBox>

// The list field of the forms: a combo box with the metadata of the required check.
class TComboBoxExt : public QComboBox, public RequiredField
{
    Q_OBJECT
    Q_PROPERTY(bool Obligado READ Obligado WRITE SetObligado)
    Q_PROPERTY(QWidget *ObligadoSi READ ObligadoSi WRITE SetObligadoSi)
    Q_PROPERTY(QString NombreCampo READ NombreCampo WRITE SetNombreCampo)
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(int ColorEdit READ ColorEdit WRITE SetColorEdit)
    Q_PROPERTY(bool ColorActivo READ ColorActivo WRITE SetColorActivo)
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)
    Q_PROPERTY(int HelpContext READ HelpContext WRITE SetHelpContext)

public:
    explicit TComboBoxExt(QWidget *parent = nullptr);

    // The required check reads the text that is shown, so in an editable combo typed text counts
    // even when it matches no item.
    QString Texto() const override { return currentText(); }

signals:
    void entered();
    void exited();

protected:
    void fireEnter() override { emit entered(); }
    void fireExit() override { emit exited(); }
};
