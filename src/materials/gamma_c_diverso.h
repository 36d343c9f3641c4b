#pragma once
// The question before a concrete partial factor other than the design code's is kept.

// Asks text 10423 about the factor entered against the code's; true to keep it. The
// default answer is the safer one: Sì to keep a factor larger than the code's, No to keep
// a smaller one (1.50 where the code asks 1.60), whose resistances would be the larger.
bool confermaGammaCDiverso(double gammaC, double gammaCNorma);
