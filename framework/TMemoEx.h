#pragma once

#include "framework/FieldComponent.h"
#include "framework/FieldInput.h"

#include <QPlainTextEdit>

// The multi-line field of the forms. Typing and pasting are filtered like in the edit fields
// (Windows-1252 only; `MaxLength` limits typing, a longer text set by code stays whole); Enter
// starts a new line, Tab moves on, Escape goes to the window.
class TMemoEx : public QPlainTextEdit, public RequiredField
{
    Q_OBJECT
    Q_PROPERTY(bool Obligado READ Obligado WRITE SetObligado)
    Q_PROPERTY(QWidget *ObligadoSi READ ObligadoSi WRITE SetObligadoSi)
    Q_PROPERTY(QString NombreCampo READ NombreCampo WRITE SetNombreCampo)
    Q_PROPERTY(int MaxLength READ MaxLength WRITE SetMaxLength)
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(int ColorEdit READ ColorEdit WRITE SetColorEdit)
    Q_PROPERTY(bool ColorActivo READ ColorActivo WRITE SetColorActivo)
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)
    Q_PROPERTY(int HelpContext READ HelpContext WRITE SetHelpContext)

public:
    explicit TMemoEx(QWidget *parent = nullptr);

    // 0: no limit.
    int MaxLength() const { return m_maxLength; }
    void SetMaxLength(int length) { m_maxLength = length; }

    QString Texto() const override { return toPlainText(); }

    // Inserts `typed` at the cursor as if the user had typed it; false (with a beep) when refused.
    bool typeText(const QString &typed);

signals:
    void entered();
    void exited();

protected:
    void fireEnter() override { emit entered(); }
    void fireExit() override { emit exited(); }

    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    int m_maxLength = 0;
};
