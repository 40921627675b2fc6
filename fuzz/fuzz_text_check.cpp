// The interpreter's text check against Qt's decoding, which the window's names go through: bytes
// are text exactly when they decode and encode back to the same bytes. And the parser over any
// bytes: the names of a line it accepts are well-formed text without NUL, line feed or double
// quote.

#include "fuzz/FuzzInput.h"
#include "interpreter/ScriptParser.h"
#include "platform/system/TextCheck.h"

#include <QFile>

#include <string_view>

namespace {

bool Holds(std::string_view name, std::string_view signs) {
    return name.find_first_of(signs) != std::string_view::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const QByteArray stored(bytes.data(), qsizetype(bytes.size()));
    const QString decoded = QFile::decodeName(stored);
    Require(BytesAreText(bytes) == (QFile::encodeName(decoded) == stored),
            "bytes are text exactly when Qt reads them back as the same bytes", {decoded});

    for (const ScriptCommand& command : ParseScript(std::string(bytes))) {
        if (!command.refusal.empty())
            continue;
        const QString source = QUtf8StringView(command.sourcePath).toString();
        const QString newName = QUtf8StringView(command.newName).toString();
        // A name may begin with a byte-order mark: the interpreter never decodes it.
        Require(BytesAreText("x" + std::string(command.sourcePath)) &&
                    BytesAreText("x" + std::string(command.newName)),
                "the names of an accepted line are well-formed text", {source, newName});
        Require(!Holds(command.sourcePath, std::string_view("\0\n\"", 3)) &&
                    !Holds(command.newName, std::string_view("\0\n\"", 3)),
                "the names of an accepted line hold no NUL, line feed or double quote",
                {source, newName});
    }
    return 0;
}
