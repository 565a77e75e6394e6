#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class TCheckBoxEx;

// A group of tick boxes for the required check: when `Obligado`, at least one member must be
// ticked; `Nombre` is its label in messages. Members are listed in the order in which they were
// given the group (their creation order on the form); the group does not own them.
class TGrupoEx : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Nombre READ Nombre WRITE SetNombre)
    Q_PROPERTY(bool Obligado READ Obligado WRITE SetObligado)

public:
    explicit TGrupoEx(QObject *parent = nullptr);

    QString Nombre() const { return m_nombre; }
    void SetNombre(const QString &name) { m_nombre = name; }
    bool Obligado() const { return m_obligado; }
    void SetObligado(bool required) { m_obligado = required; }

    // The members that still exist, in order.
    QList<TCheckBoxEx *> Miembros() const;
    bool anyChecked() const;

    // Kept by TCheckBoxEx::SetGrupo.
    void addMember(TCheckBoxEx *box);
    void removeMember(TCheckBoxEx *box);

private:
    QString m_nombre;
    bool m_obligado = false;
    QList<QPointer<TCheckBoxEx>> m_members;
};
