#pragma once
// Installs the section editor as the editor of every section shape.
void installaDialoghiSezioni();
