#pragma once
// The base of report writers: a writer builds the calculation report or the results summary
// and the bill of bars of its job, each saved as one document.

class OutputBase {
public:
    virtual ~OutputBase() = default;
    // kind 0 the report, 1 the results summary; nonzero when written and saved.
    virtual int scriviRelazione(int kind) = 0;
    // The bill of bars; nonzero when written and saved.
    virtual int scriviDistinta() = 0;
};
