#pragma once

#include <QStringList>

#include <memory>

class TFConfig;

// The checker's start: its only argument is the path of the check request. Without it the user
// is told so and there is no window; a request that cannot be read shows its error and there is
// no window either.
std::unique_ptr<TFConfig> CrearVentanaMovrel(const QStringList &argumentos);
