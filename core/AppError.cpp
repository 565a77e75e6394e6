/*
 * Converts the message to UTF-8 once, so what() returns lasting bytes.
 */
#include "core/AppError.h"

EAppError::EAppError(QString message)
    : m_message(std::move(message))
    , m_utf8(m_message.toUtf8())
{
}
