#pragma once

#include <QString>

// One attachment of a VEXDOC document: a file carried as encoded text.
class TAnexo
{
public:
    enum Formato : quint8 { B64 = 1, ZLIB_B64 = 3 };

    TAnexo(QString nombre, QString datos, quint8 formato);
    // Reads an `attachment` element text (cargarAnexo); throws on a text that does not parse.
    static TAnexo CreateDesdeXML(const QString &attachmentText);

    // The attachment as written into the document, name and data escaped so that no file name
    // can change the document's structure.
    QString anexoXML() const;

    const QString &nombre() const { return m_name; }
    const QString &datos() const { return m_data; }
    quint8 formato() const { return m_format; }
    const QString &textoAnexo() const { return m_attachmentText; }

private:
    TAnexo() = default;
    void cargarAnexo(const QString &attachmentText);

    QString m_attachmentText;
    quint8 m_format = ZLIB_B64;
    QString m_data;
    QString m_name;
};
