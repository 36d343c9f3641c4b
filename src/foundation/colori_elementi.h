#pragma once
// The colours archive elements take when made (ElemBase2::nuovoColore) come from one sequence
// of the process. It starts again here: each job's elements take the same colours whatever the
// jobs made before it in the process, and so does the fingerprint of its data, which holds its
// archive elements whole.
void ricominciaColoriElementi();
