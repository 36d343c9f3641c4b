#pragma once
// Installs the material forms behind the material's edit operations; the program calls it
// once at start-up, before any material is edited.
void installaDialoghiMateriali();
