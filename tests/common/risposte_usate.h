#pragma once
// A test that queues answers for message boxes fails when a box it answered never
// showed: the question it meant to test was never asked.
#include <gtest/gtest.h>

class ControlloRisposteUsate : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override;
    void OnTestEnd(const ::testing::TestInfo&) override;
};
