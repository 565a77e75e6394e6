#pragma once

#include "pdf/ImagenRGB.h"

#include <QByteArray>
#include <QString>

#include <memory>

class TPDF;

// The PDF engine's face to the rest of the system: open a PDF, set, hide or colour its form
// fields, put a picture into a button's icon, append another PDF, save. Field names and values
// are system texts, carried in the file as Windows-1252 bytes.
class TLibPDF
{
public:
    static std::unique_ptr<TLibPDF> Create(const QString &ruta);
    static std::unique_ptr<TLibPDF> CreateDesdeStream(const QByteArray &datos);
    ~TLibPDF();

    // Whether the engine reads the file: the test an attached report must pass. The reason of a
    // refusal goes to `motivo` when given.
    static bool legible(const QString &ruta, QString *motivo = nullptr);

    void cargar(const QString &ruta, int modo);
    void cargarStream(const QByteArray &datos, int modo);
    // Writes the whole document; the file is replaced only once it is complete.
    void guardar(const QString &ruta);

    void asignarValor(const QString &campo, const QString &valor);
    void ocultarCampo(const QString &campo);
    void fondoColor(const QString &campo, double rojo, double verde, double azul);
    void adjuntar(const TLibPDF &otro, int copias, bool alPrincipio);
    void asignarIcono(const ImagenRGB &imagen, const QString &campo, double calidad);

    TPDF &documento() const { return *m_pdf; }

private:
    TLibPDF() = default;

    std::unique_ptr<TPDF> m_pdf;
};
