#include "journal/BatchRecord.h"

#include <QTest>

namespace {

BatchRecord TwoSteps(const std::string& from, const std::string& to) {
    BatchRecord record;
    record.folderPath = "/photos/" + from;
    record.folder = {0x801, 42};
    record.time = 1766400000;
    record.steps = {{from, to, {0x801, 7}, -1}, {to + "2", from, {0x801, 0x1'0000'0001}, 3}};
    return record;
}

// A batch of `count` steps whose names, files and cycles differ from step to step: names that
// fit in a string's own room and longer ones, and an empty one.
BatchRecord ManySteps(int count) {
    BatchRecord record = TwoSteps("a", "b");
    record.steps.clear();
    for (int i = 0; i < count; ++i) {
        const std::string number = std::to_string(i);
        record.steps.push_back({"f" + number,
                                i % 3 == 0   ? "a new name longer than a string holds " + number
                                : i % 3 == 1 ? "n" + number
                                             : std::string(),
                                {0x801, std::uint64_t(1000 + i)},
                                i % 5 - 1});
    }
    return record;
}

} // namespace

class BatchRecordTest : public QObject {
    Q_OBJECT

private slots:
    void namesComeBackExactly_data() {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::newRow("plain") << QByteArray("a.txt") << QByteArray("b.txt");
        QTest::newRow("quote-and-percent") << QByteArray("say \"hi\".txt") << QByteArray("100%%");
        QTest::newRow("line-breaks") << QByteArray("two\nlines\r.txt") << QByteArray("\n");
        QTest::newRow("bytes-not-text") << QByteArray("\xff\xfe\x80.jpg") << QByteArray("\xc3");
        QTest::newRow("longest-name") << QByteArray(255, 'x') << QByteArray(255, 'y');
    }
    void namesComeBackExactly() {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        const BatchRecord written = TwoSteps(from.toStdString(), to.toStdString());
        const std::string bytes = EncodeRecord(written) + EncodeMark(StepState::Done, 1) +
                                  EncodeMark(StepState::Done, 0) +
                                  EncodeMark(StepState::Undone, 1) + EncodeEndMark();

        BatchRecord read;
        QVERIFY(DecodeRecord(bytes, read));

        QCOMPARE(read.folderPath, written.folderPath);
        QCOMPARE(read.folder, written.folder);
        QCOMPARE(read.time, written.time);
        QVERIFY(read.steps == written.steps);
        QVERIFY(read.states == (std::vector<StepState>{StepState::Done, StepState::Undone}));
        QVERIFY(read.ended);

        // Without the steps, their states: what tells whether the batch has anything to undo;
        // and each step's file, what counting the batch's files needs.
        BatchRecord marked;
        std::vector<FileIdentity> files;
        QVERIFY(DecodeRecordStates(bytes, marked, &files));
        QVERIFY(marked.steps.empty());
        QCOMPARE(marked.folder, written.folder);
        QVERIFY(marked.states == read.states);
        QVERIFY(marked.ended);
        QVERIFY(files == (std::vector<FileIdentity>{{0x801, 7}, {0x801, 0x1'0000'0001}}));
    }

    // Records are kept from one version of the program to the next, and tolvane-cmd, recovery
    // and the undo read them back: the bytes of a record, written out here, never change.
    void recordBytesStayTheSame() {
        using namespace std::string_literals;
        const std::string expected = "TLVJRNL\n"
                                     "\x01\x00\x00\x00" // version
                                     "\x0d\x00\x00\x00"
                                     "/photos/a.txt"                    // folder path
                                     "\x01\x08\x00\x00\x00\x00\x00\x00" // folder device
                                     "\x2a\x00\x00\x00\x00\x00\x00\x00" // folder inode
                                     "\x00\x20\x49\x69\x00\x00\x00\x00" // time
                                     "\x02\x00\x00\x00"                 // steps
                                     "\x05\x00\x00\x00"
                                     "a.txt"
                                     "\x05\x00\x00\x00"
                                     "b.txt"
                                     "\x01\x08\x00\x00\x00\x00\x00\x00"
                                     "\x07\x00\x00\x00\x00\x00\x00\x00"
                                     "\xff\xff\xff\xff" // no cycle
                                     "\x06\x00\x00\x00"
                                     "b.txt2"
                                     "\x05\x00\x00\x00"
                                     "a.txt"
                                     "\x01\x08\x00\x00\x00\x00\x00\x00"
                                     "\x01\x00\x00\x00\x01\x00\x00\x00"
                                     "\x03\x00\x00\x00" // cycle 3
                                     "\x01"
                                     "\x01\x00\x00\x00" // step 1 done
                                     "\xee"
                                     "\x00\x00\x00\x00"s; // the end
        const BatchRecord record = TwoSteps("a.txt", "b.txt");
        QCOMPARE(EncodeRecord(record) + EncodeMark(StepState::Done, 1) + EncodeEndMark(), expected);

        // Written a piece at a time, as a batch writes it, the same bytes.
        std::string pieces;
        EncodeRecordHeader(record, record.steps.size(), pieces);
        for (const JournalStep& step : record.steps)
            EncodeStep(step, pieces);
        QCOMPARE(pieces, EncodeRecord(record));
    }

    // A record is appended to as the batch runs: a crash may cut its last mark short, and that
    // mark is then simply missing. Anything else that does not fit is not a record.
    void cutOrDamagedRecords_data() {
        QTest::addColumn<int>("cut");   // bytes dropped from the end
        QTest::addColumn<int>("flip");  // offset of a byte changed, -1 for none
        QTest::addColumn<bool>("read"); // decoded at all
        QTest::addColumn<bool>("firstDone");
        QTest::newRow("whole") << 0 << -1 << true << true;
        QTest::newRow("last-mark-torn") << 2 << -1 << true << false;
        QTest::newRow("marks-lost") << 5 << -1 << true << false;
        QTest::newRow("step-cut") << 20 << -1 << false << false;
        QTest::newRow("magic-changed") << 0 << 0 << false << false;
        QTest::newRow("version-changed") << 0 << 8 << false << false;
    }
    void cutOrDamagedRecords() {
        QFETCH(int, cut);
        QFETCH(int, flip);
        QFETCH(bool, read);
        QFETCH(bool, firstDone);
        std::string bytes = EncodeRecord(TwoSteps("a", "b")) + EncodeMark(StepState::Done, 0);
        bytes.resize(bytes.size() - std::size_t(cut));
        if (flip >= 0)
            bytes[std::size_t(flip)] ^= 0x40;
        BatchRecord record;
        QCOMPARE(DecodeRecord(bytes, record), read);
        if (read) {
            QCOMPARE(record.AnyDone(), firstDone);
            QVERIFY(!record.ended);
        }
        BatchRecord marked;
        QCOMPARE(DecodeRecordStates(bytes, marked), read);
        QCOMPARE(marked.AnyDone(), read && firstDone);
    }

    // A record of many steps is decoded in chunks side by side: every step comes back in its
    // place, and damage in any chunk refuses the whole record.
    void manyStepsInChunks_data() {
        QTest::addColumn<int>("cut");  // bytes dropped from the end of the steps, or 0
        QTest::addColumn<int>("step"); // the step whose first name's length is damaged, or -1
        QTest::addColumn<bool>("read");
        QTest::newRow("whole") << 0 << -1 << true;
        QTest::newRow("last-step-cut") << 6 << -1 << false;
        QTest::newRow("name-length-damaged-in-the-last-chunk") << 0 << 20000 << false;
        QTest::newRow("name-length-damaged-in-the-first-chunk") << 0 << 10 << false;
    }
    void manyStepsInChunks() {
        QFETCH(int, cut);
        QFETCH(int, step);
        QFETCH(bool, read);
        const BatchRecord written = ManySteps(20003);
        std::string bytes = EncodeRecord(written);
        if (step >= 0) {
            // The step's offset, found by encoding the steps before it.
            BatchRecord before = written;
            before.steps.resize(std::size_t(step));
            std::string prefix;
            EncodeRecordHeader(before, written.steps.size(), prefix);
            for (const JournalStep& earlier : before.steps)
                EncodeStep(earlier, prefix);
            bytes[prefix.size() + 3] = '\x7f';
        }
        if (cut > 0)
            bytes.resize(bytes.size() - std::size_t(cut));
        else
            bytes += EncodeMark(StepState::Done, 19999) + EncodeMark(StepState::Done, 3);
        BatchRecord decoded;
        QCOMPARE(DecodeRecord(bytes, decoded), read);
        if (!read)
            return;
        QVERIFY(decoded.steps == written.steps);
        QCOMPARE(decoded.DoneSteps(), (std::vector<std::size_t>{3, 19999}));
    }

    void markForAStepThatDoesNotExistIsDamage() {
        const std::string bytes = EncodeRecord(TwoSteps("a", "b")) + EncodeMark(StepState::Done, 2);
        BatchRecord record;
        QVERIFY(!DecodeRecord(bytes, record));
        QVERIFY(!DecodeRecordStates(bytes, record));
    }
};

QTEST_GUILESS_MAIN(BatchRecordTest)
#include "BatchRecordTest.moc"
