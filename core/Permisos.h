#pragma once

// The applicant's data (applications, reports, PDFs, the proxy login, the exchange files of the
// converters, logs) is for the user who runs the program only.
namespace Permisos {

// From now on every file this process or a program it starts creates is readable and writable by
// its owner only (0600) and every folder is the owner's only (0700). Called first thing at start.
void SoloPropietario();

} // namespace Permisos
