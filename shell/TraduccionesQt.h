#pragma once

class QTranslator;

// Qt's own texts (the file chooser, the print dialog, standard buttons, context menus) in Catalan,
// from the translations installed with Qt, and the dates and names Qt's own dialogs show written
// the Catalan way. Returns the translator installed in the application (owned by it), or none when
// the machine has no Catalan translations of Qt: Qt's own texts then stay in English.
QTranslator *CargarTraduccionesQt();
