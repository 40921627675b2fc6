#include "metadata/helper/FileFields.h"

#include "metadata/MetadataWire.h"

#include <exiv2/exiv2.hpp>
#include <taglib/fileref.h>
#include <taglib/tag.h>
#include <taglib/tdebuglistener.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class SilentTagLib : public TagLib::DebugListener {
public:
    void printMessage(const TagLib::String&) override {}
};

std::string ExifText(const Exiv2::ExifData& exif, const char* key) {
    const auto found = exif.findKey(Exiv2::ExifKey(key));
    if (found == exif.end())
        return {};
    std::string text = found->toString();
    // Exif strings are often padded with blanks or NULs to a fixed size.
    const std::size_t end = text.find_last_not_of(std::string(" \0", 2));
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

long ExifNumber(const Exiv2::ExifData& exif, const char* key) {
    const auto found = exif.findKey(Exiv2::ExifKey(key));
    return found == exif.end() || found->count() == 0 ? 0 : found->toLong();
}

void AddIfPresent(std::string& reply, FieldKind field, const std::string& value) {
    if (!value.empty())
        wire::AppendRecord(reply, std::uint8_t(field), value);
}

void AddIfPositive(std::string& reply, FieldKind field, long value) {
    if (value > 0)
        wire::AppendRecord(reply, std::uint8_t(field), std::to_string(value));
}

// The whole file in memory, opened once: Exiv2 opening a path opens the file three times and
// seeks and stats it a dozen times more, which was most of a small photo's cost. A small file
// is read in one call; a big one (raw, HEIC) is mapped, so only the pages the parser visits
// are read.
class FileBytes {
public:
    explicit FileBytes(const std::string& path) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return;
        struct stat status {};
        if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode))
            Load(fd, std::size_t(status.st_size));
        ::close(fd);
    }
    ~FileBytes() {
        if (m_mapped != nullptr)
            ::munmap(m_mapped, m_size);
    }
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;

    bool ok() const { return m_ok; }
    const Exiv2::byte* data() const {
        return static_cast<const Exiv2::byte*>(m_mapped != nullptr ? m_mapped : m_read.data());
    }
    long size() const { return long(m_size); }

private:
    static constexpr std::size_t kReadWhole = 256 * 1024;

    void Load(int fd, std::size_t size) {
        m_size = size;
        if (size > kReadWhole) {
            void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
            m_mapped = mapped == MAP_FAILED ? nullptr : mapped;
            m_ok = m_mapped != nullptr;
            return;
        }
        m_read.resize(size);
        std::size_t done = 0;
        while (done < size) {
            const ssize_t got = ::read(fd, m_read.data() + done, size - done);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            done += std::size_t(got);
        }
        m_size = done;
        m_ok = true;
    }

    std::string m_read;
    void* m_mapped = nullptr;
    std::size_t m_size = 0;
    bool m_ok = false;
};

void ReadImage(const std::string& path, std::string& reply) {
    const FileBytes bytes(path);
    if (!bytes.ok()) {
        wire::AppendRecord(reply, wire::kUnreadable, {});
        return;
    }
    Exiv2::Image::AutoPtr image;
    try {
        image = Exiv2::ImageFactory::open(bytes.data(), bytes.size());
    } catch (const Exiv2::AnyError&) {
        // A file of no image type Exiv2 knows (too short to tell, or no image at all) simply
        // has no photo fields; one it knows but cannot parse is unreadable (below).
        return;
    }
    try {
        image->readMetadata();
    } catch (const Exiv2::AnyError&) {
        wire::AppendRecord(reply, wire::kUnreadable, {});
        return;
    }
    const Exiv2::ExifData& exif = image->exifData();
    std::string taken = ExifText(exif, "Exif.Photo.DateTimeOriginal");
    if (taken.empty())
        taken = ExifText(exif, "Exif.Photo.DateTimeDigitized");
    AddIfPresent(reply, FieldKind::Taken, taken);
    AddIfPresent(reply, FieldKind::Camera, ExifText(exif, "Exif.Image.Model"));
    long width = image->pixelWidth();
    long height = image->pixelHeight();
    if (width <= 0 || height <= 0) {
        width = ExifNumber(exif, "Exif.Photo.PixelXDimension");
        height = ExifNumber(exif, "Exif.Photo.PixelYDimension");
    }
    AddIfPositive(reply, FieldKind::Width, width);
    AddIfPositive(reply, FieldKind::Height, height);
}

std::string Utf8(const TagLib::String& text) {
    return text.to8Bit(true);
}

void ReadAudio(const std::string& path, std::string& reply) {
    const TagLib::FileRef file(path.c_str(), false);
    if (file.isNull() || file.tag() == nullptr)
        return;
    const TagLib::Tag& tag = *file.tag();
    AddIfPresent(reply, FieldKind::Artist, Utf8(tag.artist()));
    AddIfPresent(reply, FieldKind::Album, Utf8(tag.album()));
    AddIfPresent(reply, FieldKind::Title, Utf8(tag.title()));
    AddIfPositive(reply, FieldKind::Year, long(tag.year()));
    AddIfPositive(reply, FieldKind::Track, long(tag.track()));
}

} // namespace

void SetUpReaders() {
    Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
    Exiv2::enableBMFF(true);
    static SilentTagLib silent;
    TagLib::setDebugListener(&silent);
}

std::string ReadFileFields(const std::string& path, std::uint8_t sources) {
    std::string reply;
    try {
        if (sources & wire::ImageSource)
            ReadImage(path, reply);
        if (sources & wire::AudioSource)
            ReadAudio(path, reply);
    } catch (const std::exception&) {
        reply.clear();
        wire::AppendRecord(reply, wire::kUnreadable, {});
    }
    return reply;
}
