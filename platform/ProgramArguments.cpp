/*
 * Decodes argv from index 1 on, each argument with a decoder of its own, so no state carries over
 * from one to the next.
 */
#include "platform/ProgramArguments.h"

#include <QStringDecoder>

QStringList ProgramArguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments << ArgumentText(QByteArrayView(argv[i]));
    }
    return arguments;
}

QString ArgumentText(QByteArrayView bytes) {
    QStringDecoder decoder(QStringDecoder::System, QStringDecoder::Flag::ConvertInitialBom);
    return decoder(bytes);
}
