#pragma once
// Freed memory handed back to the system. The C library keeps what a program frees for its
// next requests; after a long job's buffers go, that is room the program holds for nothing.

// Hands back to the system what the program has freed and the library still holds.
void restituisciMemoriaLibera();
