/*
 * Turns a template's fields into the set of file sources they need, and words the reason a row
 * waits.
 */
#include "metadata/RowFields.h"

#include "metadata/MetadataWire.h"

#include <QCoreApplication>

std::uint8_t SourcesOf(const std::vector<FieldSpec>& fields) {
    std::uint8_t sources = 0;
    for (const FieldSpec& field : fields) {
        switch (SourceOf(field.kind)) {
        case FieldSource::Image:
            sources |= wire::ImageSource;
            break;
        case FieldSource::Audio:
            sources |= wire::AudioSource;
            break;
        // The file's stamp suffices, so <modified> alone gives 0 and no file is sent to a helper.
        case FieldSource::FileStatus:
            break;
        }
    }
    return sources;
}

QString PendingReason() {
    return QCoreApplication::translate("RowFields", "The file's metadata is still being read.");
}
