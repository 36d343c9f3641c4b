#pragma once
// Freed memory handed back to the system. The C library keeps what a program frees for its
// next requests; after a long job's buffers go, that is room the program holds for nothing.

// Hands back to the system what the program has freed and the library still holds.
void restituisciMemoriaLibera();

// Sets how the C library serves the program's large requests: a block of 4 MB or more
// has its own mapping, handed back to the system when freed. Left to itself the library
// raises that bound to the largest block freed, and a long job's blocks then stay in the
// program's heap, scattered through by the small jobs after it, for good.
void impostaMemoriaProcesso();
