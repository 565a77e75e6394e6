#pragma once

#include <QString>

#include <exception>

// The one error type of the system: it carries the text the user is shown.
class EAppError : public std::exception
{
public:
    explicit EAppError(QString message);

    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};
