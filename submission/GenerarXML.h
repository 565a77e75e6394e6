#pragma once

#include <QDomNode>
#include <QString>

class TFMRQTCoop;

// The submitted data document `dades` (core/xml/UXML2012.h) built from an application form: the
// project, the applicant company with its shareholders, contacts and other aid, and the budget by
// cost category. Values are taken as the controls show them (amounts with decimal comma and
// thousands dots, dates as typed, table cells unconverted); nothing is validated here.
//
// Returns the document's text (UTF-8, with its XML declaration) and leaves a copy of it as
// "xml_envio.xml" in the program folder, replacing the older one. The copy holds the applicant's
// personal data, so it is enciphered like every other data file (core/TCrypto.h) and written
// through an atomic replace.
//
// The callers pass the application's submission code; it does not enter the document. A missing
// control or a failed write raises EAppError; nothing is caught here.
QString GenerarXML(const TFMRQTCoop &formulario, const QString &codigo);

// Gives every element below the node (the node included) whose first child is a text node
// without text (what setting an empty text leaves) the text "-". Elements never written stay
// absent, and elements without children stay as they are.
void RellenarNodosVacios(QDomNode node);
