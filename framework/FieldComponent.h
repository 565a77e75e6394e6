#pragma once

#include "framework/TColor.h"

#include <QList>
#include <QPalette>
#include <QPointer>
#include <QString>
#include <QWidget>

// What every field component of the forms shares, readable without knowing its kind
// (FieldComponent::of(widget)); each component also publishes these as Qt properties of the same
// names. The field's background is `Color`; while the field is being edited it shows `ColorEdit`
// (when `ColorActivo`) and leaving it brings back the colour it had when it was entered.
//
// Entering and leaving follow the form, not the desktop: a field is entered when it gets the focus
// and left when another control of the same form gets it (FieldFocus). A message box opening, or
// switching to another window or form, neither enters nor leaves anything. Each component signals
// entered() and exited(); the form hangs its exit rules on exited().
class FieldComponent
{
public:
    virtual ~FieldComponent();

    static FieldComponent *of(QObject *object) { return dynamic_cast<FieldComponent *>(object); }
    QWidget *widget() const { return m_widget; }

    int Color() const { return m_color; }
    void SetColor(int color);
    int ColorEdit() const { return m_colorEdit; }
    void SetColorEdit(int color) { m_colorEdit = color; }
    bool ColorActivo() const { return m_colorActivo; }
    void SetColorActivo(bool on) { m_colorActivo = on; }
    // Form conventions: 5 a field that does not apply, 10 a field filled only through a dialog.
    int Tag() const { return m_tag; }
    void SetTag(int tag) { m_tag = tag; }
    // The number of the field's help page; 0 for none.
    int HelpContext() const { return m_helpContext; }
    void SetHelpContext(int context) { m_helpContext = context; }

    // True between entering and leaving.
    bool isEntered() const { return m_entered; }
    // Run by FieldFocus.
    void enter();
    void leave();
    // Being edited again after a leave the user took back (a dismissed question): the look of an
    // entered field, without its events and with the text as it was.
    void resume();

protected:
    // `roles`: the palette roles that show the field's background in this kind of widget.
    FieldComponent(QWidget *widget, std::initializer_list<QPalette::ColorRole> roles);
    // Emit the component's entered() and exited().
    virtual void fireEnter() = 0;
    virtual void fireExit() = 0;
    // Around the events, for what a kind of field adds to entering and leaving.
    virtual void beforeEnter() {}
    virtual void afterEnter() {}
    virtual void beforeExit() {}

private:
    QWidget *m_widget;
    QList<QPalette::ColorRole> m_backgroundRoles;
    int m_color = TColor::Cream;
    int m_colorAtEntry = TColor::Cream;
    int m_colorEdit = TColor::Lavender;
    bool m_colorActivo = true;
    int m_tag = 0;
    int m_helpContext = 0;
    bool m_entered = false;
    bool m_colorSwapped = false;
};

// A field that the required-field check reads: edits, memos and combo boxes.
class RequiredField : public FieldComponent
{
public:
    bool Obligado() const { return m_obligado; }
    void SetObligado(bool required) { m_obligado = required; }
    // The field's label in messages.
    QString NombreCampo() const { return m_nombreCampo; }
    void SetNombreCampo(const QString &label) { m_nombreCampo = label; }
    // When set, the field is required only while this other control holds text.
    QWidget *ObligadoSi() const { return m_obligadoSi; }
    void SetObligadoSi(QWidget *control) { m_obligadoSi = control; }

    // The text the required check looks at.
    virtual QString Texto() const = 0;

protected:
    using FieldComponent::FieldComponent;

private:
    bool m_obligado = false;
    QString m_nombreCampo;
    QPointer<QWidget> m_obligadoSi;
};
