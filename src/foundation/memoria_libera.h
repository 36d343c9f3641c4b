#pragma once
// Freed memory handed back to the system. The C library keeps what a program frees for its
// next requests; after a long job's buffers go, that is room the program holds for nothing.

// Hands back to the system what the program has freed and the library still holds: the free
// pages anywhere in its heap, not only at its top, so that a long job's blocks go back whether
// the library served them from the heap or from mappings of their own. The library is left
// to choose which: a fixed bound for mappings had every block above it mapped and faulted
// in afresh on every use (a save and load twice as slow, a long design 200 page faults a run).
void restituisciMemoriaLibera();
