#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>

// Plain, slow forms of the rules, written from their descriptions and sharing no code with the
// program's fast ones: the fuzz targets check the real code against them.
namespace Reference {

inline QString ProcessSpace(const QString& text, int mode) {
    QString result;
    if (mode != 1 && mode != 2)
        return result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u' ')
            result += text[i];
        else if (mode == 1 && (i == 0 || text[i - 1] != u' '))
            result += u' ';
    }
    return result;
}

// One character is one code point; a lone surrogate is a character of its own.
inline qsizetype CharacterLength(const QString& text, qsizetype i) {
    return text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
}

inline QString CapitalizeInitial(const QString& text) {
    QString result;
    bool initial = true;
    for (qsizetype i = 0; i < text.size();) {
        const QString character = text.mid(i, CharacterLength(text, i));
        result += initial ? character.toUpper() : character.toLower();
        initial = character == u" ";
        i += character.size();
    }
    return result;
}

inline QString ApplyCaseMode(const QString& base, const QString& extension, int mode) {
    switch (mode) {
    case 1:
        return base.toLower() + extension;
    case 2:
        return base + extension.toLower();
    case 3:
        return (base + extension).toLower();
    case 4:
        return base.toUpper() + extension;
    case 5:
        return base + extension.toUpper();
    case 6:
        return (base + extension).toUpper();
    case 7:
        return CapitalizeInitial(base + extension);
    default:
        return base + extension;
    }
}

inline QString FormatTemplate(const QString& templateText, int startNumber, int index,
                              const QString& stem) {
    qsizetype width = 4;
    while (width > 0 && !templateText.contains(QString(width, u'#')))
        --width;
    const QString run(width, u'#');
    const QString counter =
        QString::number(qint64(startNumber) + index).rightJustified(width, u'0');
    QString counted;
    for (qsizetype i = 0; i < templateText.size();) {
        if (width > 0 && templateText.mid(i, width) == run) {
            counted += counter;
            i += width;
        } else {
            counted += templateText[i++];
        }
    }
    QString result;
    for (const QChar c : counted) {
        if (c == u'*')
            result += stem;
        else
            result += c;
    }
    return result;
}

struct PreviewRules {
    int spaceMode;
    bool templateOn;
    QString templateText;
    int startNumber;
    int caseMode;
};

// Space rule, split at the last dot, template on the base without its dot, case rule. A name
// without a dot becomes the template's result alone, which the case rule counts as extension.
inline QString NewName(const QString& oldName, int index, const PreviewRules& rules) {
    QString name = rules.spaceMode == 0 ? oldName : ProcessSpace(oldName, rules.spaceMode);
    const qsizetype dot = name.lastIndexOf(u'.');
    QString base = dot < 0 ? QString() : name.left(dot + 1);
    QString extension = dot < 0 ? name : name.mid(dot + 1);
    if (rules.templateOn) {
        if (dot < 0) {
            extension = FormatTemplate(rules.templateText, rules.startNumber, index, name);
        } else {
            base =
                FormatTemplate(rules.templateText, rules.startNumber, index, name.left(dot)) + u'.';
        }
    }
    return ApplyCaseMode(base, extension, rules.caseMode);
}

inline QString ReplaceAll(const QString& text, const QString& search, const QString& replace) {
    if (search.isEmpty())
        return text;
    QString result;
    qsizetype i = 0;
    while (i < text.size()) {
        if (text.mid(i, search.size()) == search) {
            result += replace;
            i += search.size();
        } else {
            result += text[i++];
        }
    }
    return result;
}

// Split at runs of blanks and tabs, the first 100 pieces.
inline QStringList CommandLine(const QString& text) {
    QStringList arguments;
    QString current;
    for (const QChar c : text + u' ') {
        if (c != u' ' && c != u'\t') {
            current += c;
        } else if (!current.isEmpty()) {
            arguments.append(current);
            current.clear();
        }
    }
    arguments = arguments.mid(0, 100);
    if (arguments.isEmpty())
        arguments.append(QString());
    return arguments;
}

// tolvane-cmd's reading of a script, a line at a time from its description: lines end in LF or
// CR LF; a line of blanks (space, tab) is passed over; a line that is not text (bytes that do not
// decode and encode back to themselves) or that holds a NUL is refused; otherwise its words are
// runs of non-blanks, or a double-quoted run that a blank or the end must follow, and it must be
// RENAME or REN in any case and two names, in which "%%" stands for "%".
struct ScriptLine {
    int lineNumber = 0;
    QByteArray sourcePath;
    QByteArray newName;
    QByteArray refusal;
    bool operator==(const ScriptLine&) const = default;
};

inline QList<ScriptLine> ParseScript(const QByteArray& script) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    const auto undoubled = [](const QByteArray& name) {
        QByteArray out;
        for (qsizetype i = 0; i < name.size(); ++i) {
            out += name[i];
            if (name[i] == '%' && i + 1 < name.size() && name[i + 1] == '%')
                ++i;
        }
        return out;
    };
    QList<ScriptLine> lines;
    QList<QByteArray> split = script.split('\n');
    if (script.endsWith('\n') || script.isEmpty())
        split.removeLast();
    for (qsizetype n = 0; n < split.size(); ++n) {
        QByteArray line = split[n];
        if (line.endsWith('\r'))
            line.chop(1);
        const int number = int(n + 1);
        if (std::all_of(line.begin(), line.end(), blank))
            continue;
        if (QFile::encodeName(QFile::decodeName(line)) != line) {
            lines.append({number,
                          {},
                          {},
                          "The line is not valid text in this system's encoding, "
                          "so its names cannot be used safely."});
            continue;
        }
        if (line.contains('\0')) {
            lines.append({number, {}, {}, "The line holds a NUL character."});
            continue;
        }
        QList<QByteArray> words;
        QByteArray error;
        for (qsizetype i = 0; i < line.size() && error.isEmpty();) {
            if (blank(line[i])) {
                ++i;
                continue;
            }
            // The command word is a run of non-blanks, quotes and all.
            if (line[i] == '"' && !words.isEmpty()) {
                const qsizetype close = line.indexOf('"', i + 1);
                if (close < 0)
                    error = "A name has no closing double quote.";
                else if (close + 1 < line.size() && !blank(line[close + 1]))
                    error = "A closing double quote is followed by more text.";
                else
                    words.append(line.mid(i + 1, close - i - 1));
                i = close + 1;
                continue;
            }
            qsizetype end = i;
            while (end < line.size() && !blank(line[end]))
                ++end;
            const QByteArray word = line.mid(i, end - i);
            if (words.isEmpty() && word.toUpper() != "RENAME" && word.toUpper() != "REN") {
                error = "Only RENAME and REN lines are carried out; this line is not.";
            } else if (!words.isEmpty() && word.contains('"')) {
                error = "A double quote stands inside a name.";
            }
            words.append(word);
            i = end;
        }
        if (error.isEmpty() && words.size() != 3)
            error = "A RENAME line takes exactly two names.";
        if (!error.isEmpty())
            lines.append({number, {}, {}, error});
        else
            lines.append({number, undoubled(words[1]), undoubled(words[2]), {}});
    }
    return lines;
}

} // namespace Reference
