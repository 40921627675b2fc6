#pragma once

#include "platform/system/OwnedDescriptor.h"

// A descriptor handed from one process to another over a local socket (SCM_RIGHTS): the window
// hands tolvane-cmd its batch record only once the record is on disk, while tolvane-cmd, started
// before, reads its script.

// A pair of connected local sockets: `ours`, closed when this process starts a program, and
// `theirs`, which the program inherits. False when there is none.
bool HandOverSockets(OwnedDescriptor& ours, OwnedDescriptor& theirs);
// Sends `descriptor` over `socket`; false when it could not be sent.
bool HandOverDescriptor(int socket, int descriptor);
// Waits for a descriptor on `socket`; none (-1) when the other end closed it without one.
OwnedDescriptor TakeOverDescriptor(int socket);
