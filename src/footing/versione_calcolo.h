#pragma once
// The version of the calculation's rules: the rules by which the calculation checks a footing
// and the report prints its verdicts. Results record it beside the fingerprint of the data
// they came from (shell/impronta_risultati.h), and results of another version are never
// current: the Results menu asks for a new run and the documents written from them are named
// as not up to date, so that no verdict of an earlier rule reaches paper under a later one.
//
// Raise it by one in every change that moves what a calculation finds or what its report
// says of it: a check, a factor, a figure, a verdict, a line of the report. The golden
// documents (tests/shell/attesi, tests/output/attesi) keep, in "versione_calcolo.txt", the
// version they were written by and their own fingerprint: rewriting them
// (QUZ_AGGIORNA_ATTESI=1) after a change that moves them refuses to record the new documents
// under the same version, and their test fails while the two disagree.
constexpr int versioneCalcolo = 2;
