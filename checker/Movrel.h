#pragma once

#include <QStringList>

#include <memory>

class TFConfig;

// The checker's start: its only argument is the path of the check request. Without it the user
// is told so and there is no window; a request that cannot be read shows its error and there is
// no window either. From here on the checker's message boxes carry its own name, "Movrel".
std::unique_ptr<TFConfig> CrearVentanaMovrel(const QStringList &argumentos);
