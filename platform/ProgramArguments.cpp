#include "platform/ProgramArguments.h"

#include <QStringDecoder>

QStringList ProgramArguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        QStringDecoder decoder(QStringDecoder::System, QStringDecoder::Flag::ConvertInitialBom);
        arguments << decoder(QByteArrayView(argv[i]));
    }
    return arguments;
}
