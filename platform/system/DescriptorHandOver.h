#pragma once

#include "platform/system/OwnedDescriptor.h"

// A descriptor handed from one process to another over a local socket (SCM_RIGHTS), and a go
// once it may be trusted: the window hands tolvane-cmd its batch record once the record is
// written, and the go once it is on disk, while tolvane-cmd, started before, reads its script
// and then the record.

// A pair of connected local sockets: `ours`, closed when this process starts a program, and
// `theirs`, which the program inherits. False when there is none.
bool HandOverSockets(OwnedDescriptor& ours, OwnedDescriptor& theirs);
// Sends `descriptor` over `socket`; false when it could not be sent.
bool HandOverDescriptor(int socket, int descriptor);
// Waits for a descriptor on `socket`; none (-1) when the other end closed it without one.
OwnedDescriptor TakeOverDescriptor(int socket);
// One byte that tells the other end that what it was handed may now be trusted; false when it
// could not be sent.
bool SendGo(int socket);
// Waits for that byte; false when the other end closed the socket without it.
bool WaitForGo(int socket);
