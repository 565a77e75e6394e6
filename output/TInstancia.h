#pragma once

#include <QString>

// The instance section of a read VEXDOC text; kept as read, never written back.
class TInstancia
{
public:
    explicit TInstancia(QString text) : m_text(std::move(text)) {}

    const QString &texto() const { return m_text; }

private:
    QString m_text;
};
