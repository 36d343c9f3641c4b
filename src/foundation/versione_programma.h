#pragma once
// The version of the running program: major, minor, release and build, as the build sets it.

extern int versioneProgramma[4];

// Fills versioneProgramma; 1 when the program carries a version, 0 (four zeros) otherwise.
int leggiVersioneProgramma();
