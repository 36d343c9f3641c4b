#pragma once
// What the value forms of the limit-state verification and design take from the engine
// they ran (verifica_sezione.h, progetta_sezione.h).
class CalcSl;
struct CombinazioniSezione;
struct EsitoSezione;

// What an engine that ran on the combinations leaves in e besides its code and record: its
// messages, what a design's steps read, and the service tables as its checks left them.
void lasciatoDalMotore(const CalcSl& calc, CombinazioniSezione& combinazioni, EsitoSezione& e);
