#pragma once

#include "framework/FieldComponent.h"
#include "framework/TKWEdit.h"

// The edit field of the application form and its row editors. Besides what every field shares
// (FieldComponent, RequiredField) it forces the case of its whole text on every change, typed or
// set by code (`Caracteres`), selects its text when entered, paints its own disabled look in
// `TextDisabled`. An amount field (`Importe`) drops its thousands dots and a ",00" when entered,
// takes only digits and one decimal comma, and when left shows a valid amount (a number of at
// least 0) again with two decimals and thousands dots; a text that is no such amount is left for
// the field's exit rule to refuse.
//
// Its change event is changed(), fired once the text is in its forced case; rules connect to it
// rather than to textChanged().
class TKWEditEx : public TKWEdit, public RequiredField
{
    Q_OBJECT
    Q_PROPERTY(bool Obligado READ Obligado WRITE SetObligado)
    Q_PROPERTY(QWidget *ObligadoSi READ ObligadoSi WRITE SetObligadoSi)
    Q_PROPERTY(QString NombreCampo READ NombreCampo WRITE SetNombreCampo)
    Q_PROPERTY(QWidget *CompoFoco READ CompoFoco WRITE SetCompoFoco)
    Q_PROPERTY(FieldInput::TTipoCaracter Caracteres READ Caracteres WRITE SetCaracteres)
    Q_PROPERTY(int TextDisabled READ TextDisabled WRITE SetTextDisabled)
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(int ColorEdit READ ColorEdit WRITE SetColorEdit)
    Q_PROPERTY(bool ColorActivo READ ColorActivo WRITE SetColorActivo)
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)
    Q_PROPERTY(int HelpContext READ HelpContext WRITE SetHelpContext)
    Q_PROPERTY(bool Importe READ Importe WRITE SetImporte)

public:
    explicit TKWEditEx(QWidget *parent = nullptr);

    // The control that gets the focus when the field is reported, instead of the field.
    QWidget *CompoFoco() const { return m_compoFoco; }
    void SetCompoFoco(QWidget *control) { m_compoFoco = control; }
    FieldInput::TTipoCaracter Caracteres() const { return m_caracteres; }
    void SetCaracteres(FieldInput::TTipoCaracter charCase) { m_caracteres = charCase; }
    // The text colour while the field is disabled.
    int TextDisabled() const { return m_textDisabled; }
    void SetTextDisabled(int color);
    bool Importe() const { return m_importe; }
    void SetImporte(bool amount) { m_importe = amount; }

    QString Texto() const override { return text(); }

signals:
    void entered();
    void exited();
    void changed();

protected:
    FieldInput::TypingRules typingRules() const override;
    void fireEnter() override { emit entered(); }
    void fireExit() override { emit exited(); }
    void beforeEnter() override;
    void afterEnter() override;
    // The field is entered as the form's focus enters it (FieldFocus), not on every focus arrival:
    // the focus coming back to the field still being edited keeps the caret where it was.
    bool entersOnFocusIn(Qt::FocusReason) const override { return false; }
    void beforeExit() override;
    void paintEvent(QPaintEvent *event) override;

private:
    void textWasChanged(const QString &text);

    QPointer<QWidget> m_compoFoco;
    FieldInput::TTipoCaracter m_caracteres = FieldInput::tcNormal;
    int m_textDisabled = TColor::Black;
    bool m_importe = false;
};
