#pragma once
// Installs the seismic data dialog behind DatiSismici2::inputDati; the program calls it
// once at start-up.
void installaDialoghiSismici();
