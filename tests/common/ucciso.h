#pragma once
// The program killed at a given step of what it writes: the action runs in a child process
// that ends before the k-th call of the step hook it is given (passoScrittura of
// platform/scrittura_sicura.h, before every change the writes make on disk; an operation's
// own), as a kill would, and leaves the disk as that kill would.
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

// true when the child ended at that step, false when the action ended before it.
inline bool uccisoAlPasso(std::function<void()>& passo, int k, const std::function<void()>& azione)
{
    const pid_t figlio = fork();
    if (figlio < 0)
        return false;
    if (figlio == 0) {
        int n = 0;
        passo = [&n, k] {
            if (n++ == k)
                _exit(3);
        };
        azione();
        _exit(0);
    }
    int stato = 0;
    return waitpid(figlio, &stato, 0) == figlio && WIFEXITED(stato) && WEXITSTATUS(stato) == 3;
}
