#pragma once
// Tasks run side by side, on threads kept from one call to the next: a thread started afresh
// faults in its pages every time, which a program that writes its files at every run would
// pay at every run.
#include <functional>
#include <vector>

// Runs every task, side by side, the calling thread taking its share; returns when all have
// run. Tasks must not throw, and must not call it themselves. Called by one thread at a time
// (the program's own). In a child process made by fork the tasks run one after another in
// the calling thread: the parent's threads are not there.
void eseguiInsieme(const std::vector<std::function<void()>>& compiti);
