// tolvane-cmd's parser over any bytes against the plain reading of a script a line at a time
// (Reference::ParseScript): the same commands in the same order, each with the same line
// number, the same names byte for byte, and the same reason where a line is refused.

#include "fuzz/FuzzInput.h"
#include "fuzz/References.h"
#include "interpreter/ScriptParser.h"

#include <string>
#include <string_view>

namespace {

QByteArray Bytes(std::string_view text) {
    return QByteArray(text.data(), qsizetype(text.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const QList<Reference::ScriptLine> expected = Reference::ParseScript(Bytes(bytes));
    const auto check = [&](std::size_t leastChunkBytes) {
        const ParsedScript parsed(bytes, leastChunkBytes);
        Require(parsed.size() == std::size_t(expected.size()),
                "one command for each line not blank");
        for (std::size_t i = 0; i < parsed.size(); ++i) {
            const ScriptCommand& command = parsed[i];
            const Reference::ScriptLine got{command.lineNumber, Bytes(command.sourcePath),
                                            Bytes(command.newName), Bytes(command.refusal)};
            const Reference::ScriptLine& want = expected[qsizetype(i)];
            Require(got == want, "each line is read as the plain reading reads it",
                    {QString::number(want.lineNumber), QString::fromUtf8(want.sourcePath),
                     QString::fromUtf8(want.newName), QString::fromUtf8(want.refusal),
                     QString::number(got.lineNumber), QString::fromUtf8(got.sourcePath),
                     QString::fromUtf8(got.newName), QString::fromUtf8(got.refusal)});
        }
    };
    check(ParsedScript::kLeastChunkBytes);
    // One input in 32 also in chunks of a byte or more side by side, cut wherever the input
    // puts them: under the sanitizers the chunks' threads cost thirty times the rest of a run,
    // and the whole parse is the one every input must get.
    if (size % 32 == 0)
        check(1);
    return 0;
}
