// A batch record as the store may hold it after a crash, a full disk or a hand that edited it:
// any bytes decode without harm. Bytes that decode are a record and its marks: encoding the
// record gives back the bytes of its fixed part, and a decode without the steps' names agrees
// with the full one on everything else (what the undo counts its files from), as does one
// without the steps on their states (what tells whether there is anything to undo).

#include "fuzz/FuzzInput.h"
#include "journal/BatchRecord.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    BatchRecord full;
    BatchRecord counted;
    BatchRecord marked;
    const bool read = DecodeRecord(bytes, full);
    Require(read == DecodeRecord(bytes, counted, StepNames::Skipped),
            "a record decodes with its names exactly when it decodes without them");
    Require(read == DecodeRecordStates(bytes, marked),
            "a record decodes with its steps exactly when it decodes without them");
    if (!read)
        return 0;
    Require(bytes.starts_with(EncodeRecord(full)),
            "a decoded record encodes back to the bytes it was read from");
    Require(full.states.size() == full.steps.size(), "each step has a state");
    bool same = counted.folderPath == full.folderPath && counted.folder == full.folder &&
                counted.time == full.time && counted.states == full.states &&
                counted.ended == full.ended && counted.steps.size() == full.steps.size();
    for (std::size_t i = 0; same && i < full.steps.size(); ++i)
        same = counted.steps[i].file == full.steps[i].file &&
               counted.steps[i].cycle == full.steps[i].cycle && counted.steps[i].from.empty() &&
               counted.steps[i].to.empty();
    Require(same, "a record read without its names is the same record but for them");
    Require(marked.steps.empty() && marked.folder == full.folder && marked.states == full.states &&
                marked.ended == full.ended,
            "a record read without its steps has the same states");
    return 0;
}
