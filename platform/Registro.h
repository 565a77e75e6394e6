#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

// Read-only access to the machine's settings tree, addressed by a root and a key path of names
// separated by "\" ("\SOFTWARE\JavaSoft\Java Runtime Environment"). Leading, trailing and
// doubled separators are ignored; names are compared without regard to case. The machine's
// answers come from what this system really has installed (RegistroLinux); tests install their own.
enum class ClaveRaiz { HKEY_LOCAL_MACHINE };

class Registro
{
public:
    virtual ~Registro() = default;

    virtual bool ExisteClave(ClaveRaiz raiz, const QString &clave) const = 0;

    // The names of the key's sub-keys; no list when the key does not exist or has no sub-keys.
    virtual std::optional<QStringList> SubclavesRegistro(ClaveRaiz raiz, const QString &clave) const = 0;

    // A text value gives a QString (not expanded), a 32-bit integer an int, raw data a QByteArray.
    // A missing key or value, or a value of any other kind, leaves `valor` as it was and gives false.
    // The empty name reads the key's default value.
    virtual bool LeerValorRegistro(ClaveRaiz raiz, const QString &clave, const QString &nombre,
                                   QVariant &valor) const = 0;

    // Looks at the machine again on the next question, so that a program installed since is
    // found. Fixed answers have nothing to look at again.
    virtual void Releer() const {}

    // Starts looking at the machine in the background, so that the first question finds the
    // answers ready instead of waiting for them; a registry that needs no looking does nothing.
    virtual void adelantar() const {}

    // The registry in use: the machine's unless a test installed its own (not owned).
    static const Registro &actual();
    static void instalar(const Registro *registro);
};
