/*
 * Passes an open descriptor from one process to another over a connected pair of local sockets,
 * then a separate one-byte go. Sender and receiver build the same message, whose control part one
 * fills and the kernel fills for the other. The descriptor's byte and the go have the same value
 * on one stream, so the receiver must take the descriptor before it waits for the go.
 */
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
    // A failed dup shows here as -1; `ours` already holds its new socket by then.
    return theirs.get() >= 0;
}

namespace {

// A call retried while a signal interrupts it.
template <typename Call> ssize_t Uninterrupted(Call call) {
    ssize_t result;
    do
        result = call();
    while (result < 0 && errno == EINTR);
    return result;
}

// A message of one byte with room for one descriptor beside it.
struct OneByteMessage {
    OneByteMessage() {
        message.msg_iov = &data;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof(control);
    }
    // `message` points into this object, so a copy would still use the first one's buffers.
    OneByteMessage(const OneByteMessage&) = delete;
    OneByteMessage& operator=(const OneByteMessage&) = delete;

    // A stream socket carries a descriptor only beside at least one byte of data.
    char byte = 1;
    iovec data{&byte, 1};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    msghdr message{};
};

constexpr char kGo = 1;

} // namespace

bool HandOverDescriptor(int socket, int descriptor) {
    OneByteMessage sent;
    cmsghdr* const header = CMSG_FIRSTHDR(&sent.message);
    header->cmsg_level = SOL_SOCKET;
    header->cmsg_type = SCM_RIGHTS;
    header->cmsg_len = CMSG_LEN(sizeof(int));
    std::memcpy(CMSG_DATA(header), &descriptor, sizeof(int));
    // MSG_NOSIGNAL turns a closed other end into an error return instead of a SIGPIPE that ends
    // the process.
    return Uninterrupted([&] { return ::sendmsg(socket, &sent.message, MSG_NOSIGNAL); }) == 1;
}

OwnedDescriptor TakeOverDescriptor(int socket) {
    OneByteMessage received;
    const ssize_t got =
        Uninterrupted([&] { return ::recvmsg(socket, &received.message, MSG_CMSG_CLOEXEC); });
    // A closed other end gives 0 bytes, and so no descriptor.
    if (got != 1 || (received.message.msg_flags & MSG_CTRUNC) != 0)
        return {};
    for (cmsghdr* header = CMSG_FIRSTHDR(&received.message); header != nullptr;
         header = CMSG_NXTHDR(&received.message, header)) {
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
    return Uninterrupted([&] { return ::send(socket, &kGo, 1, MSG_NOSIGNAL); }) == 1;
}

bool WaitForGo(int socket) {
    char go = 0;
    // `go` is compared only after exactly one byte came.
    return Uninterrupted([&] { return ::recv(socket, &go, 1, 0); }) == 1 && go == kGo;
}
