/*
 * Builds an ArbolRegistro on the first question from the default Java runtime and the desktop's
 * PDF viewer, and answers every read from it. The runtime answer is kept for the object's life and
 * may come from a background task that adelantar started. Releer drops only the tree, so the next
 * question looks for the viewer again but reuses the runtime answer.
 */
#include "platform/RegistroLinux.h"

#include "platform/JavaInstalado.h"

#include <QFileInfo>

namespace {

constexpr auto kMaquina = ClaveRaiz::HKEY_LOCAL_MACHINE;

void ponerJava(ArbolRegistro &arbol, const QString &producto, const JavaInstalado &java)
{
    const QString clave = QStringLiteral("\\SOFTWARE\\JavaSoft\\") + producto;
    arbol.PonerValor(kMaquina, clave, QStringLiteral("CurrentVersion"), java.especificacion);
    // For version "17.0.15" with specification "17", this writes sub-keys "17" and "17.0.15", each
    // with JavaHome. When the two are equal, the same key gets the same value twice.
    for (const QString &version : {java.especificacion, java.version})
        arbol.PonerValor(kMaquina, clave + QLatin1Char('\\') + version, QStringLiteral("JavaHome"), java.carpeta);
}

} // namespace

RegistroLinux::Fuentes RegistroLinux::Fuentes::delSistema()
{
    return {JavaInstalado::candidatosDelSistema(), VisorPdf::Carpetas::delSistema()};
}

RegistroLinux::RegistroLinux()
    : RegistroLinux(Fuentes::delSistema())
{
}

RegistroLinux::RegistroLinux(Fuentes fuentes)
    : m_fuentes(std::move(fuentes))
{
}

void RegistroLinux::adelantar() const
{
    if (!m_java && !m_enCurso.valid())
        m_enCurso = std::async(std::launch::async, [javas = m_fuentes.javas] { return JavaInstalado::buscar(javas); });
}

const ArbolRegistro &RegistroLinux::arbol() const
{
    if (m_arbol)
        return *m_arbol;
    m_arbol = std::make_unique<ArbolRegistro>();
    // A set m_java means the runtime was asked, even when none was found (the inner value is then
    // empty). get() consumes the future; because m_java is now set, later calls never reach the
    // future again.
    if (!m_java)
        m_java = m_enCurso.valid() ? m_enCurso.get() : JavaInstalado::buscar(m_fuentes.javas);
    if (const auto &java = *m_java) {
        ponerJava(*m_arbol, QStringLiteral("Java Runtime Environment"), *java);
        if (java->kitDesarrollo)
            ponerJava(*m_arbol, QStringLiteral("Java Development Kit"), *java);
    }
    const QString visor = VisorPdf::buscar(m_fuentes.escritorio);
    if (!visor.isEmpty()) {
        m_arbol->CrearClave(kMaquina, QStringLiteral("\\SOFTWARE\\Adobe\\Acrobat\\") + VisorPdf::kVersionDesconocida);
        m_arbol->PonerValor(kMaquina, QStringLiteral("\\SOFTWARE\\Adobe\\Adobe Acrobat\\") + VisorPdf::kVersionDesconocida + QStringLiteral("\\InstallPath"),
                            QString(), QFileInfo(visor).absolutePath());
    }
    return *m_arbol;
}

bool RegistroLinux::ExisteClave(ClaveRaiz raiz, const QString &clave) const
{
    return arbol().ExisteClave(raiz, clave);
}

std::optional<QStringList> RegistroLinux::SubclavesRegistro(ClaveRaiz raiz, const QString &clave) const
{
    return arbol().SubclavesRegistro(raiz, clave);
}

bool RegistroLinux::LeerValorRegistro(ClaveRaiz raiz, const QString &clave, const QString &nombre,
                                      QVariant &valor) const
{
    return arbol().LeerValorRegistro(raiz, clave, nombre, valor);
}

void RegistroLinux::Releer() const
{
    m_arbol.reset();
}
