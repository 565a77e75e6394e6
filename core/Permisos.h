#pragma once

// The applicant's data (applications, reports, PDFs, the proxy login, the exchange files of the
// converters, logs) is for the user who runs the program only.
namespace Permisos {

// From now on every file this process or a program it starts creates is readable and writable by
// its owner only (0600) and every folder is the owner's only (0700). Called first thing at start.
void SoloPropietario();

// Makes the program folder's folders that hold the applicant's data (the application store, the
// PDFs, the converters' exchange folder, the checker's log) the owner's only (0700) where they exist
// and others may read, write or enter them: a program folder laid out or unpacked with wider modes
// would let other users list the applications' (companies') names. Called at start, once the
// program folder is known; a folder that cannot be changed is left as it is.
void CerrarCarpetasPropias();

} // namespace Permisos
