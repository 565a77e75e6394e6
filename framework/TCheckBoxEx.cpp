#include "framework/TCheckBoxEx.h"

#include "framework/TGrupoEx.h"

TCheckBoxEx::TCheckBoxEx(QWidget *parent)
    : QCheckBox(parent)
    , FieldComponent(this)
{
    setAutoFillBackground(true);
    SetColor(TColor::Cream);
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
    if (m_grupo)
        m_grupo->removeMember(this);
    m_grupo = group;
    if (group)
        group->addMember(this);
}

void TCheckBoxEx::paintBackground(const QColor &color)
{
    QPalette colors = palette();
    colors.setColor(QPalette::Window, color);
    colors.setColor(QPalette::Base, color);
    setPalette(colors);
}
