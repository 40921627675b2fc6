#include "platform/FileOperationsText.h"

#include <QCoreApplication>
#include <QFile>

#include <string>

FileResult RenameNoReplace(FileOperations& ops, const QString& from, const QString& to) {
    const int error = ops.RenameNoReplace(QFile::encodeName(from).toStdString(),
                                          QFile::encodeName(to).toStdString());
    return {error, error == 0 ? QString() : ReasonText(error)};
}

QString SystemReasonText(const std::string& reason) {
    return QCoreApplication::translate("SystemReason", reason.c_str());
}

QString ReasonText(int error) {
    return SystemReasonText(FileOperations::ReasonFor(error));
}

NameProblem NewNameProblem(const QString& newName) {
    // constData, not utf16, which is a call: the view needs no terminating NUL.
    const std::u16string_view units(reinterpret_cast<const char16_t*>(newName.constData()),
                                    std::size_t(newName.size()));
    return NewNameProblem(units, [&] {
        // A UTF-16 unit takes at most three bytes as stored, so only long names need encoding.
        return std::size_t(newName.size()) * 3 <= kLongestNameBytes
                   ? std::size_t(newName.size())
                   : std::size_t(QFile::encodeName(newName).size());
    });
}

QString NameProblemReason(NameProblem problem) {
    // Asked for every row of a batch: a translation of the empty text costs as much as the check.
    if (problem == NameProblem::None)
        return {};
    return SystemReasonText(std::string(NameProblemText(problem)));
}

QString NewNameRefusal(const QString& newName) {
    return NameProblemReason(NewNameProblem(newName));
}

QString StoredNameRefusal(std::string_view storedName) {
    return NameProblemReason(NewNameProblem(storedName));
}
