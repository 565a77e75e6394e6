/*
 * Wraps a check box in the forms' field behaviour and keeps its group membership in step with the
 * `Grupo` property.
 */
#include "framework/TCheckBoxEx.h"

#include "framework/TGrupoEx.h"

TCheckBoxEx::TCheckBoxEx(QWidget *parent)
    : QCheckBox(parent)
    , FieldComponent(this, {QPalette::Button}) // the role a button fills its background with
{
    setAutoFillBackground(true);
}

TCheckBoxEx::~TCheckBoxEx() = default;

TGrupoEx *TCheckBoxEx::Grupo() const
{
    return m_grupo;
}

void TCheckBoxEx::SetGrupo(TGrupoEx *group)
{
    if (group == m_grupo)
        return;
    // The box leaves its old group before it joins the new one, so it is never a member of two
    // groups at once.
    if (m_grupo)
        m_grupo->removeMember(this);
    m_grupo = group;
    if (group)
        group->addMember(this);
}

