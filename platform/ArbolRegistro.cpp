/*
 * Keeps registry-style keys in memory as a tree under one root node. Paths are split on
 * backslashes and walked one name at a time; subkey names match in any case, and value names are
 * stored lowercased. buscar only reads, crear adds any missing keys along the path, and the public
 * methods are built on those two. The root argument is ignored, so every root reaches the same
 * tree.
 */
#include "platform/ArbolRegistro.h"

namespace {

QStringList nombresDeRuta(const QString &clave)
{
    // Empty segments are dropped, so doubled or trailing backslashes change nothing and an empty
    // path names the root node itself.
    return clave.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

} // namespace

ArbolRegistro::ArbolRegistro() = default;
ArbolRegistro::~ArbolRegistro() = default;

ArbolRegistro::Clave *ArbolRegistro::subclave(const Clave &padre, const QString &nombre)
{
    // A linear scan; the first name that matches in any case wins.
    for (const auto &hija : padre.subclaves) {
        if (hija->nombre.compare(nombre, Qt::CaseInsensitive) == 0)
            return hija.get();
    }
    return nullptr;
}

const ArbolRegistro::Clave *ArbolRegistro::buscar(ClaveRaiz raiz, const QString &clave) const
{
    Q_UNUSED(raiz);
    const Clave *actual = &m_localMachine;
    for (const QString &nombre : nombresDeRuta(clave)) {
        actual = subclave(*actual, nombre);
        if (!actual)
            return nullptr;
    }
    return actual;
}

ArbolRegistro::Clave &ArbolRegistro::crear(ClaveRaiz raiz, const QString &clave)
{
    Q_UNUSED(raiz);
    Clave *actual = &m_localMachine;
    for (const QString &nombre : nombresDeRuta(clave)) {
        Clave *siguiente = subclave(*actual, nombre);
        if (!siguiente) {
            actual->subclaves.push_back(std::make_unique<Clave>());
            siguiente = actual->subclaves.back().get();
            // A new key keeps the spelling of the path that created it.
            siguiente->nombre = nombre;
        }
        actual = siguiente;
    }
    return *actual;
}

bool ArbolRegistro::ExisteClave(ClaveRaiz raiz, const QString &clave) const
{
    return buscar(raiz, clave) != nullptr;
}

std::optional<QStringList> ArbolRegistro::SubclavesRegistro(ClaveRaiz raiz, const QString &clave) const
{
    const Clave *encontrada = buscar(raiz, clave);
    // An existing key with no subkeys also gives nothing.
    if (!encontrada || encontrada->subclaves.empty())
        return std::nullopt;
    QStringList nombres;
    for (const auto &hija : encontrada->subclaves)
        nombres.append(hija->nombre);
    return nombres;
}

bool ArbolRegistro::LeerValorRegistro(ClaveRaiz raiz, const QString &clave, const QString &nombre,
                                      QVariant &valor) const
{
    const Clave *encontrada = buscar(raiz, clave);
    if (!encontrada)
        return false;
    const auto it = encontrada->valores.constFind(nombre.toLower());
    if (it == encontrada->valores.cend())
        return false;
    // Only string, int and byte-array values are returned; any other type reports false and leaves
    // valor untouched.
    switch (it->typeId()) {
    case QMetaType::QString:
    case QMetaType::Int:
    case QMetaType::QByteArray:
        valor = *it;
        return true;
    default:
        return false;
    }
}

void ArbolRegistro::CrearClave(ClaveRaiz raiz, const QString &clave)
{
    crear(raiz, clave);
}

void ArbolRegistro::PonerValor(ClaveRaiz raiz, const QString &clave, const QString &nombre, const QVariant &valor)
{
    crear(raiz, clave).valores.insert(nombre.toLower(), valor);
}
