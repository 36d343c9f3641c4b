#include "platform/lavori_insieme.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <pthread.h>
#include <system_error>
#include <thread>

namespace {
// Sixteen threads serve the largest group of files the program writes at once.
constexpr size_t massimoLavoratori = 16;

class Squadra {
public:
    // Never destroyed: its threads wait for work until the program ends.
    static Squadra& unica()
    {
        static Squadra* squadra = [] {
            auto* s = new Squadra;
            pthread_atfork([] { unica().mutex_.lock(); }, [] { unica().mutex_.unlock(); },
                           [] {
                               unica().nelFiglio_ = true;
                               unica().mutex_.unlock();
                           });
            return s;
        }();
        return *squadra;
    }

    void esegui(const std::vector<std::function<void()>>& compiti)
    {
        std::unique_lock blocco(mutex_);
        if (nelFiglio_ || compiti.size() < 2) {
            blocco.unlock();
            for (const auto& c : compiti)
                c();
            return;
        }
        while (lavoratori_ + 1 < compiti.size() && lavoratori_ < massimoLavoratori) {
            try {
                std::thread([this] { lavora(); }).detach();
                ++lavoratori_;
            } catch (const std::system_error&) {
                break;   // the calling thread runs what no thread takes
            }
        }
        for (const auto& c : compiti)
            coda_.push_back(&c);
        inCorso_ = compiti.size();
        nuovi_.notify_all();
        while (!coda_.empty())
            esegui(blocco);
        finiti_.wait(blocco, [this] { return inCorso_ == 0; });
    }

private:
    // Takes the next task of the queue and runs it with the lock released.
    void esegui(std::unique_lock<std::mutex>& blocco)
    {
        const std::function<void()>* c = coda_.front();
        coda_.pop_front();
        blocco.unlock();
        (*c)();
        blocco.lock();
        if (--inCorso_ == 0)
            finiti_.notify_all();
    }

    void lavora()
    {
        std::unique_lock blocco(mutex_);
        for (;;) {
            nuovi_.wait(blocco, [this] { return !coda_.empty(); });
            esegui(blocco);
        }
    }

    std::mutex mutex_;
    std::condition_variable nuovi_, finiti_;
    std::deque<const std::function<void()>*> coda_;
    size_t inCorso_ = 0, lavoratori_ = 0;
    bool nelFiglio_ = false;
};
}  // namespace

void eseguiInsieme(const std::vector<std::function<void()>>& compiti)
{
    Squadra::unica().esegui(compiti);
}
