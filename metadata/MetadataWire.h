#pragma once

// The pipe between the window and tolvane-meta, in plain C++ so the helper needs no Qt.
// Every message is a 32-bit little-endian length followed by that many bytes, so neither side
// ever takes a path or a tag value for a frame boundary.
//   request: u32 length | u8 sources | path bytes (the file name as stored)
//   reply:   u32 length | records, each u8 tag | u16 length | value bytes
// A record's tag is the FieldKind of its value, or kUnreadable, which says the file's metadata
// could not be read. Replies come in the order of the requests. A reply without records means
// the file has none of the values asked for.

#include "metadata/FieldKind.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wire {

enum Source : std::uint8_t { ImageSource = 1, AudioSource = 2 };

// The tag of the record that says a file's metadata could not be read; no field has it.
constexpr std::uint8_t kUnreadable = 0xFF;

constexpr std::uint32_t kMaxRequest = 1u << 16;
constexpr std::uint32_t kMaxReply = 1u << 20;
constexpr std::size_t kMaxValue = 4096;

inline void AppendU32(std::string& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(char((value >> shift) & 0xFF));
}

inline std::uint32_t ReadU32(std::string_view bytes) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | std::uint8_t(bytes[std::size_t(i)]);
    return value;
}

inline void AppendRequest(std::string& out, std::uint8_t sources, std::string_view path) {
    AppendU32(out, std::uint32_t(path.size() + 1));
    out.push_back(char(sources));
    out.append(path);
}

// Values longer than kMaxValue are cut; no tag value of a file name needs more.
inline void AppendRecord(std::string& reply, std::uint8_t tag, std::string_view value) {
    value = value.substr(0, kMaxValue);
    reply.push_back(char(tag));
    reply.push_back(char(value.size() & 0xFF));
    reply.push_back(char(value.size() >> 8));
    reply.append(value);
}

// The first whole message in buffer: its body, and how many bytes it took. Nothing while the
// message is incomplete; a length over limit is a broken peer (error set).
struct Frame {
    std::string_view body;
    std::size_t consumed = 0;
};
inline std::optional<Frame> NextFrame(std::string_view buffer, std::uint32_t limit, bool& error) {
    error = false;
    if (buffer.size() < 4)
        return std::nullopt;
    const std::uint32_t length = ReadU32(buffer);
    if (length > limit) {
        error = true;
        return std::nullopt;
    }
    if (buffer.size() - 4 < length)
        return std::nullopt;
    return Frame{buffer.substr(4, length), 4 + std::size_t(length)};
}

// Calls onRecord(tag, value) for each record of a reply body; false when a record runs past
// the body's end.
template <typename OnRecord> bool ForEachRecord(std::string_view body, OnRecord onRecord) {
    while (!body.empty()) {
        if (body.size() < 3)
            return false;
        const std::size_t length = std::uint8_t(body[1]) | std::size_t(std::uint8_t(body[2])) << 8;
        if (body.size() - 3 < length)
            return false;
        onRecord(std::uint8_t(body[0]), body.substr(3, length));
        body.remove_prefix(3 + length);
    }
    return true;
}

} // namespace wire
