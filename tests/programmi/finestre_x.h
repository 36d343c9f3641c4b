#pragma once
// The windows another program shows on the X server, closed as the user's close button does:
// the window manager's request to close, which the program answers as it would a click.
#include <sys/types.h>

// Asks every window the process shows on the screen to close; how many were asked.
int chiudiFinestreDi(pid_t processo);
