/*
 * Fetches the working folder as bytes, decodes them for showing, and lets the bytes decide whether
 * that text may serve as a path. The decoded text could not decide it, since U+FFFD in it may be a
 * replaced byte or a character of the real name.
 */
#include "platform/StartFolder.h"

#include "platform/system/TextCheck.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <string>
#include <unistd.h>

namespace {

// getcwd's bytes, growing the buffer for a deep folder; empty when it fails (the folder was
// removed under the process).
std::string CurrentFolderBytes() {
    std::string buffer(4096, '\0');
    // ERANGE means that the path did not fit, so the buffer doubles from 4096 to 8192 and on.
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE)
            return {};
        buffer.resize(buffer.size() * 2);
    }
    // Cuts the buffer at getcwd's NUL: "/home" leaves 5 bytes.
    buffer.resize(std::char_traits<char>::length(buffer.c_str()));
    return buffer;
}

} // namespace

QString FolderNotTextRefusal(const QString& shownPath) {
    return QCoreApplication::translate(
               "StartFolder",
               "The folder %1 cannot be opened: its name is not valid text in this system's "
               "encoding, and the text it reads as could name another folder.")
        .arg(shownPath);
}

StartFolder CurrentStartFolder() {
    const std::string bytes = CurrentFolderBytes();
    const QString shown = QFile::decodeName(QByteArray::fromStdString(bytes));
    if (BytesAreText(bytes))
        return {shown, {}};
    return {{}, FolderNotTextRefusal(shown)};
}
