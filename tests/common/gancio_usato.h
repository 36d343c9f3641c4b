#pragma once
// A test that queues a pilot for the next modal form fails when that form never opened:
// its checks inside the pilot would otherwise never run and the test would pass.
#include <gtest/gtest.h>

// Fails the running test for each pilot left unused and for each fault of a form it showed
// (no default button, a mnemonic label without buddy), then empties the hook.
void verificaGancioUsato();

// Runs the check at the end of every test.
class ControlloGancioUsato : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override;
    void OnTestEnd(const ::testing::TestInfo&) override;
};
