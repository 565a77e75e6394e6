#pragma once

#include "platform/ArbolRegistro.h"
#include "platform/JavaInstalado.h"
#include "platform/VisorPdf.h"

#include <future>
#include <memory>

// The registry keys the programs read, answered from what this machine has installed:
// - the default Java runtime as "\SOFTWARE\JavaSoft\Java Runtime Environment" ("CurrentVersion"
//   and a sub-key per version with "JavaHome"), and also as "Java Development Kit" when the
//   compiler stands beside it;
// - the desktop's PDF viewer as the full reader product: "\SOFTWARE\Adobe\Acrobat\0.0" and the
//   default value of "\SOFTWARE\Adobe\Adobe Acrobat\0.0\InstallPath" holding the viewer's folder,
//   so that PDF files are handed to the desktop to open. Its version is not known here: "0.0"
//   stands below every real version.
// The machine is looked at on the first question and again after Releer; the runtime, slow to ask,
// is asked once: on the first question, or in the background from adelantar() on (the first
// question then waits for that answer).
class RegistroLinux final : public Registro
{
public:
    struct Fuentes {
        QStringList javas;             // candidate runtime programs, in order of preference
        VisorPdf::Carpetas escritorio; // where the desktop's application choices are

        static Fuentes delSistema();
    };

    RegistroLinux();
    explicit RegistroLinux(Fuentes fuentes);

    bool ExisteClave(ClaveRaiz raiz, const QString &clave) const override;
    std::optional<QStringList> SubclavesRegistro(ClaveRaiz raiz, const QString &clave) const override;
    bool LeerValorRegistro(ClaveRaiz raiz, const QString &clave, const QString &nombre,
                           QVariant &valor) const override;
    void Releer() const override;
    void adelantar() const override;

private:
    const ArbolRegistro &arbol() const;

    Fuentes m_fuentes;
    mutable std::optional<std::optional<JavaInstalado>> m_java;
    mutable std::unique_ptr<ArbolRegistro> m_arbol;
    mutable std::future<std::optional<JavaInstalado>> m_enCurso;
};
