#include "platform/system/DescriptorHandOver.h"

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <unistd.h>

bool HandOverSockets(OwnedDescriptor& ours, OwnedDescriptor& theirs) {
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return false;
    ours = OwnedDescriptor(ends[0]);
    // A copy is without close-on-exec.
    theirs = OwnedDescriptor(::dup(ends[1]));
    ::close(ends[1]);
    return theirs.get() >= 0;
}

bool HandOverDescriptor(int socket, int descriptor) {
    char byte = 1;
    iovec data{&byte, 1};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    msghdr message{};
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof(control);
    cmsghdr* const header = CMSG_FIRSTHDR(&message);
    header->cmsg_level = SOL_SOCKET;
    header->cmsg_type = SCM_RIGHTS;
    header->cmsg_len = CMSG_LEN(sizeof(int));
    std::memcpy(CMSG_DATA(header), &descriptor, sizeof(int));
    ssize_t sent;
    do
        sent = ::sendmsg(socket, &message, MSG_NOSIGNAL);
    while (sent < 0 && errno == EINTR);
    return sent == 1;
}

OwnedDescriptor TakeOverDescriptor(int socket) {
    char byte = 0;
    iovec data{&byte, 1};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    msghdr message{};
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof(control);
    ssize_t received;
    do
        received = ::recvmsg(socket, &message, MSG_CMSG_CLOEXEC);
    while (received < 0 && errno == EINTR);
    if (received != 1 || (message.msg_flags & MSG_CTRUNC) != 0)
        return {};
    for (cmsghdr* header = CMSG_FIRSTHDR(&message); header != nullptr;
         header = CMSG_NXTHDR(&message, header)) {
        if (header->cmsg_level == SOL_SOCKET && header->cmsg_type == SCM_RIGHTS &&
            header->cmsg_len == CMSG_LEN(sizeof(int))) {
            int descriptor;
            std::memcpy(&descriptor, CMSG_DATA(header), sizeof(int));
            return OwnedDescriptor(descriptor);
        }
    }
    return {};
}

bool SendGo(int socket) {
    const char go = 1;
    ssize_t sent;
    do
        sent = ::send(socket, &go, 1, MSG_NOSIGNAL);
    while (sent < 0 && errno == EINTR);
    return sent == 1;
}

bool WaitForGo(int socket) {
    char go = 0;
    ssize_t received;
    do
        received = ::recv(socket, &go, 1, 0);
    while (received < 0 && errno == EINTR);
    return received == 1 && go == 1;
}
