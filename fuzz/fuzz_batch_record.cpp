// A batch record as the store may hold it after a crash, a full disk or a hand that edited it:
// any bytes decode without harm. Bytes that decode are a record and its marks: encoding the
// record gives back the bytes of its fixed part, and a decode without the steps agrees with the
// full one on everything else and on each step's file (what the undo counts its files from and
// tells from whether there is anything to undo).

#include "fuzz/FuzzInput.h"
#include "journal/BatchRecord.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    BatchRecord full;
    BatchRecord marked;
    std::vector<FileIdentity> files;
    const bool read = DecodeRecord(bytes, full);
    Require(read == DecodeRecordStates(bytes, marked, &files),
            "a record decodes with its steps exactly when it decodes without them");
    if (!read)
        return 0;
    Require(bytes.starts_with(EncodeRecord(full)),
            "a decoded record encodes back to the bytes it was read from");
    Require(full.states.size() == full.steps.size(), "each step has a state");
    bool same = marked.steps.empty() && marked.folderPath == full.folderPath &&
                marked.folder == full.folder && marked.time == full.time &&
                marked.states == full.states && marked.ended == full.ended &&
                files.size() == full.steps.size();
    for (std::size_t i = 0; same && i < files.size(); ++i)
        same = files[i] == full.steps[i].file;
    Require(same, "a record read without its steps is the same record, with each step's file");
    return 0;
}
