#pragma once

#include "platform/Registro.h"

#include <QMap>

#include <memory>
#include <vector>

// A registry held in memory: a tree of keys, each with its named values. The machine's registry
// fills one from what it finds; tests fill one with their own answers.
class ArbolRegistro : public Registro
{
public:
    ArbolRegistro();
    ~ArbolRegistro() override;

    bool ExisteClave(ClaveRaiz raiz, const QString &clave) const override;
    std::optional<QStringList> SubclavesRegistro(ClaveRaiz raiz, const QString &clave) const override;
    bool LeerValorRegistro(ClaveRaiz raiz, const QString &clave, const QString &nombre,
                           QVariant &valor) const override;

    // Creates the key and its missing parents.
    void CrearClave(ClaveRaiz raiz, const QString &clave);
    // Creates the key when missing and sets the value (any QVariant; see LeerValorRegistro).
    void PonerValor(ClaveRaiz raiz, const QString &clave, const QString &nombre, const QVariant &valor);

private:
    struct Clave {
        QString nombre;
        std::vector<std::unique_ptr<Clave>> subclaves; // in the order they were created
        QMap<QString, QVariant> valores;               // by lower-case name
    };

    static Clave *subclave(const Clave &padre, const QString &nombre);
    const Clave *buscar(ClaveRaiz raiz, const QString &clave) const;
    Clave &crear(ClaveRaiz raiz, const QString &clave);

    Clave m_localMachine;
};
