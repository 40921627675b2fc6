#pragma once

#include <QStringList>

// The arguments after the program's name, each decoded from the bytes the kernel handed over so
// that its text encodes back to those bytes wherever that is possible. QCoreApplication's
// arguments drop a leading byte-order mark, and the text left would name another file; here it
// is kept. Bytes that are not valid text in the system's encoding still decode to U+FFFD, which
// the command-line rows take as the mark of an argument that no text can reach.
QStringList ProgramArguments(int argc, char* argv[]);

// One argument's text from its bytes, decoded as ProgramArguments decodes each: for a path that
// reaches the program another way (a drop) and must read as if it came on the command line.
QString ArgumentText(QByteArrayView bytes);
