// GetCommandLine against a plain split at blanks and tabs, with its promises checked on their
// own: never an empty list, no empty argument beside others, at most 100, and the arguments
// joined are the text without its blanks and tabs (cut after the 100th). ArgumentsFromArgv keeps
// every argument, each one whole.

#include "fuzz/FuzzInput.h"
#include "fuzz/References.h"
#include "sources/CommandLine.h"

namespace {

QString WithoutBlanksAndTabs(QString text) {
    return text.remove(u' ').remove(u'\t');
}

void CheckSplit(const QString& text) {
    const QStringList arguments = GetCommandLine(text);
    Require(arguments == Reference::CommandLine(text), "the text splits at runs of blanks and tabs",
            {text, arguments.join(u'|')});
    Require(!arguments.isEmpty() && arguments.size() <= kMaxArguments, "one to 100 arguments",
            {text});
    if (arguments.size() == 1 && arguments[0].isEmpty()) {
        Require(WithoutBlanksAndTabs(text).isEmpty(), "no argument only for a blank text", {text});
        return;
    }
    for (const QString& argument : arguments)
        Require(!argument.isEmpty() && !argument.contains(u' ') && !argument.contains(u'\t'),
                "an argument is a non-empty run without blanks or tabs", {text, argument});
    const QString joined = arguments.join(QString());
    const QString compact = WithoutBlanksAndTabs(text);
    if (arguments.size() < kMaxArguments)
        Require(joined == compact, "the arguments make up the text", {text, joined});
    else
        Require(compact.startsWith(joined), "the first 100 arguments begin the text",
                {text, joined});
}

void CheckArgv(const QStringList& argv) {
    QStringList expected;
    for (const QString& argument : argv) {
        if (!argument.isEmpty())
            expected.append(argument);
    }
    if (expected.isEmpty())
        expected.append(QString());
    Require(ArgumentsFromArgv(argv) == expected, "argv keeps every non-empty argument whole",
            {argv.join(u'|')});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    const QStringList texts = in.Texts();
    CheckSplit(texts.join(u' '));
    CheckArgv(texts);
    return 0;
}
