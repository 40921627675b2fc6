#include "interpreter/ScriptParser.h"

#include "platform/DirectoryReader.h"

#include <QStringList>

#include <algorithm>

namespace {

bool IsBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

const QString NotTextRefusal = QStringLiteral(
    "The line is not valid text in this system's encoding, so its names cannot be used safely.");

ScriptCommand Refused(int lineNumber, const QString& reason) {
    return {lineNumber, {}, {}, reason};
}

// "%%" stands for one "%"; a "%" alone is kept as it is, never expanded.
QString UndoublePercent(const QString& text) {
    if (!text.contains(QLatin1String("%%")))
        return text;
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        result += text[i];
        if (text[i] == QLatin1Char('%') && i + 1 < text.size() && text[i + 1] == QLatin1Char('%'))
            ++i;
    }
    return result;
}

// Splits the arguments after the command word; false with `error` set when they are malformed.
bool SplitArguments(const QString& line, qsizetype at, QStringList& arguments, QString& error) {
    const QChar quote = QLatin1Char('"');
    while (true) {
        while (at < line.size() && IsBlank(line[at]))
            ++at;
        if (at == line.size())
            return true;
        qsizetype end;
        if (line[at] == quote) {
            end = line.indexOf(quote, at + 1);
            if (end < 0) {
                error = QStringLiteral("A name has no closing double quote.");
                return false;
            }
            arguments << line.mid(at + 1, end - at - 1);
            ++end;
            if (end < line.size() && !IsBlank(line[end])) {
                error = QStringLiteral("A closing double quote is followed by more text.");
                return false;
            }
        } else {
            end = at;
            while (end < line.size() && !IsBlank(line[end]))
                ++end;
            const QString argument = line.mid(at, end - at);
            if (argument.contains(quote)) {
                error = QStringLiteral("A double quote stands inside a name.");
                return false;
            }
            arguments << argument;
        }
        at = end;
    }
}

} // namespace

ScriptCommand ParseScriptLine(const QString& line, int lineNumber) {
    if (line.contains(QChar(0)))
        return Refused(lineNumber, QStringLiteral("The line holds a NUL character."));
    qsizetype at = 0;
    while (at < line.size() && IsBlank(line[at]))
        ++at;
    qsizetype wordEnd = at;
    while (wordEnd < line.size() && !IsBlank(line[wordEnd]))
        ++wordEnd;
    const QStringView word = QStringView(line).mid(at, wordEnd - at);
    if (word.compare(QLatin1String("RENAME"), Qt::CaseInsensitive) != 0 &&
        word.compare(QLatin1String("REN"), Qt::CaseInsensitive) != 0)
        return Refused(
            lineNumber,
            QStringLiteral("Only RENAME and REN lines are carried out; this line is not."));
    QStringList arguments;
    QString error;
    if (!SplitArguments(line, wordEnd, arguments, error))
        return Refused(lineNumber, error);
    if (arguments.size() != 2)
        return Refused(lineNumber, QStringLiteral("A RENAME line takes exactly two names."));
    return {lineNumber, UndoublePercent(arguments[0]), UndoublePercent(arguments[1]), {}};
}

std::vector<ScriptCommand> ParseScript(const QByteArray& script) {
    std::vector<ScriptCommand> commands;
    commands.reserve(std::size_t(script.count('\n')) + 1);
    int lineNumber = 0;
    // Line by line over the bytes: a script of 100,000 lines is never held twice as text.
    for (qsizetype start = 0; start < script.size();) {
        qsizetype end = script.indexOf('\n', start);
        if (end < 0)
            end = script.size();
        ++lineNumber;
        QByteArrayView bytes(script.constData() + start, end - start);
        if (bytes.endsWith('\r'))
            bytes.chop(1);
        start = end + 1;
        if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == ' ' || c == '\t'; }))
            continue;
        const QString line = QString::fromLocal8Bit(bytes);
        // Bytes the encoding cannot read turn into U+FFFD, and a name holding that would reach
        // another file, or none.
        if (!BytesAreText(bytes, line))
            commands.push_back(Refused(lineNumber, NotTextRefusal));
        else
            commands.push_back(ParseScriptLine(line, lineNumber));
    }
    return commands;
}
