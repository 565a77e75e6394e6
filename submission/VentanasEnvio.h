#pragma once

class TFPrincipal;

// Gives the main window the windows of the submission part that it opens without knowing them:
// "Conf. Internet" (the connection settings) and "Configuració" (the configuration panel).
void InstalarVentanasEnvio(TFPrincipal &principal);
