#pragma once

#include "output/TAnexo.h"
#include "output/TDocumento.h"
#include "output/TInstancia.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

// The forms-process document in which a printable application is handed over: its pages (one
// `vexpag` element each), fixed empty process sections and its attachments. Built in memory as
// text; encoded to Windows-1252 bytes only when it is encoded or saved.
class TXMLVEXDOC
{
public:
    // Whole-document encodings of codificarXML and guardar.
    enum Codificacion : int { Plano = 0, Base64 = 1, Zlib = 2, ZlibBase64 = 3 };

    TXMLVEXDOC();

    // Appends a page; a text that does not parse throws and adds nothing.
    void agregarDocumento(const QString &pageText);
    int numDocumentos() const { return int(m_pages.size()); }
    // The page at a 0-based index, or nullptr out of range.
    const TDocumento *documento(int index) const;
    // CR LF, the page text, CR LF; empty out of range.
    QString xmlDocumento(int index) const;

    void agregarAnexo(const QString &nombre, const QString &datos, quint8 formato);
    int numAnexos() const { return int(m_attachments.size()); }
    const TAnexo *anexo(int index) const;

    const TInstancia *instancia() const { return m_instance.get(); }

    QString componerXML() const;
    // The composed text in one of the encodings; any other value gives nothing.
    QByteArray codificarXML(int codificacion) const;
    // Writes codificarXML(codificacion) to the path, replacing the file.
    void guardar(const QString &ruta, int codificacion) const;

    // Turns the pages into one PDF with the outside converter tools (see ConversorPDF); the
    // notice shows the page converter's notice to the user.
    void convertirPDF(const QString &java, const QString &carpetaConversor, const QString &salida, const QString &codigo,
                      const std::function<void(const QString &)> &aviso) const;

    // Reads a document text, replacing pages, attachments and instance; on failure the document
    // stays as it was.
    void cargarXML(const QString &text);
    void agregarAnexoXML(const QString &attachmentText);

private:
    QString m_text;
    std::vector<std::unique_ptr<TDocumento>> m_pages;
    std::vector<std::unique_ptr<TAnexo>> m_attachments;
    std::unique_ptr<TInstancia> m_instance;
};
