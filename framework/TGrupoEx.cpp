/*
 * Holds a group's tick boxes as guarded pointers, so a deleted box drops out of Miembros and
 * anyChecked without being removed. addMember ignores a box already listed, and removeMember takes
 * out every entry.
 */
#include "framework/TGrupoEx.h"

#include "framework/TCheckBoxEx.h"

TGrupoEx::TGrupoEx(QObject *parent)
    : QObject(parent)
{
}

QList<TCheckBoxEx *> TGrupoEx::Miembros() const
{
    QList<TCheckBoxEx *> members;
    for (const QPointer<TCheckBoxEx> &box : m_members) {
        if (box)
            members.append(box);
    }
    return members;
}

bool TGrupoEx::anyChecked() const
{
    const QList<TCheckBoxEx *> members = Miembros();
    return std::any_of(members.begin(), members.end(), [](const TCheckBoxEx *box) { return box->isChecked(); });
}

void TGrupoEx::addMember(TCheckBoxEx *box)
{
    if (!m_members.contains(box))
        m_members.append(box);
}

void TGrupoEx::removeMember(TCheckBoxEx *box)
{
    m_members.removeAll(box);
}
