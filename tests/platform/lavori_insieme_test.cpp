#include "platform/lavori_insieme.h"

#include <atomic>
#include <gtest/gtest.h>
#include <mutex>
#include <set>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {
// The threads the tasks of one call ran on; every task has run once when it returns.
std::set<std::thread::id> esegui(int n, std::atomic<int>& fatti)
{
    std::mutex m;
    std::set<std::thread::id> fili;
    std::vector<std::function<void()>> compiti;
    for (int i = 0; i < n; ++i)
        compiti.push_back([&] {
            // Long enough that the tasks overlap and every thread takes some.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            const std::lock_guard<std::mutex> blocco(m);
            fili.insert(std::this_thread::get_id());
            ++fatti;
        });
    eseguiInsieme(compiti);
    return fili;
}
}  // namespace

// The tasks run side by side on threads kept from one call to the next, and all have run
// when the call returns.
TEST(LavoriInsieme, EveryTaskRunsOnThreadsKeptFromCallToCall)
{
    std::atomic<int> fatti = 0;
    // On a loaded machine a kept thread may take no task of one call: the threads seen over
    // three calls of many tasks are all the kept ones.
    std::set<std::thread::id> primi;
    for (int i = 0; i < 3; ++i)
        primi.merge(esegui(32, fatti));
    EXPECT_EQ(fatti, 96);
    EXPECT_GT(primi.size(), 1u);
    const auto secondi = esegui(8, fatti);
    EXPECT_EQ(fatti, 104);
    for (const auto& filo : secondi)
        EXPECT_TRUE(primi.count(filo) || filo == std::this_thread::get_id());
    esegui(0, fatti);
    esegui(1, fatti);
    EXPECT_EQ(fatti, 105);
}

// A child made by fork, as the tests of a killed write make, has none of the parent's
// threads: its tasks run in the calling thread, and the call returns.
TEST(LavoriInsieme, AForkedChildRunsItsTasksItself)
{
    std::atomic<int> fatti = 0;
    esegui(4, fatti);
    const pid_t figlio = fork();
    ASSERT_GE(figlio, 0);
    if (figlio == 0) {
        alarm(20);
        std::atomic<int> nelFiglio = 0;
        const auto fili = esegui(4, nelFiglio);
        _exit(nelFiglio == 4 && fili.size() == 1 ? 0 : 1);
    }
    int stato = 0;
    ASSERT_EQ(waitpid(figlio, &stato, 0), figlio);
    EXPECT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 0);
}
