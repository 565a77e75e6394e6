#pragma once

class TFPrincipal;

// Gives the main window the windows of the submission part that it opens without knowing them:
// "Conf. Internet" (the connection settings), "Configuració" (the configuration panel), and the
// presentation dialog that a failed code request opens on the active application.
void InstalarVentanasEnvio(TFPrincipal &principal);
