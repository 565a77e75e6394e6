#pragma once

// The parts of the main program that the lower layers reach only through hooks: the application
// form that the store and the main window create, the barcode drawn on the form and on the final
// pages, and the submitted data document that the final pages carry. main() installs them before
// any window; the tests install the very same.
void InstalarPiezasPrograma();
