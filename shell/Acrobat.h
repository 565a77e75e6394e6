#pragma once

#include <QString>

class QWidget;

// Finds the PDF reader in the registry and warns before printing when it is missing or too old.

// `version` in: the lowest version to take ("0.0" when empty); out: the version found. The result
// is the reader program's path, the word "acrobat" for the full product (whose documents the
// desktop opens), or the empty text when there is none. Missing keys give the empty text.
QString BuscarAcrobat(QString &version);

// Looks the reader up (its path and version come back). Gives 0 without showing anything when a
// reader of a version other than 6 is found; otherwise shows the warning TFAcrobat modally and
// gives its result (TFAcrobat::mrOk, mrCancel or mrAbort).
int ComprobarAcrobat(QString &ruta, QString &version, QWidget *parent = nullptr);
