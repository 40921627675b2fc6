#pragma once

#include <QString>
#include <QStringList>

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

} // namespace Reference
