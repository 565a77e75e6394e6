#pragma once

#include "framework/FieldComponent.h"

#include <QCheckBox>

#include "framework/TGrupoEx.h"

// The tick box of the forms. Its click rule hangs on toggled(), which fires for the user's
// clicks and when code changes its state. Setting `Grupo` makes it the group's next member.
class TCheckBoxEx : public QCheckBox, public FieldComponent
{
    Q_OBJECT
    Q_PROPERTY(TGrupoEx *Grupo READ Grupo WRITE SetGrupo)
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(int ColorEdit READ ColorEdit WRITE SetColorEdit)
    Q_PROPERTY(bool ColorActivo READ ColorActivo WRITE SetColorActivo)
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)
    Q_PROPERTY(int HelpContext READ HelpContext WRITE SetHelpContext)

public:
    explicit TCheckBoxEx(QWidget *parent = nullptr);
    ~TCheckBoxEx() override;

    TGrupoEx *Grupo() const;
    void SetGrupo(TGrupoEx *group);

signals:
    void entered();
    void exited();

protected:
    void fireEnter() override { emit entered(); }
    void fireExit() override { emit exited(); }

private:
    QPointer<TGrupoEx> m_grupo;
};
