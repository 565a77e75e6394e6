#pragma once

#include <QString>

// One printed page of a VEXDOC document: the XML text of its `vexpag` element.
class TDocumento
{
public:
    // Checks and normalises the page text (cargarDocumento); throws on a text that does not parse.
    explicit TDocumento(const QString &pageText);

    const QString &texto() const { return m_text; }

private:
    void cargarDocumento(const QString &pageText);

    QString m_text;
};
