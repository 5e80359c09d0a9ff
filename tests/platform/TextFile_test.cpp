/*
 * Checks that TextFile::read works out a file's encoding and line-end style and hands back its
 * text with every line end as CRLF. TextFile::write, given exactly what read reported (encoding,
 * line ends, charset), must then give back the original bytes. Bytes that fit no detected encoding
 * come back as Windows1252, one character per byte, so none are lost. The remaining tests cover
 * normalizeLineEnds, canEncode and encode, failed writes, readDataFile, and the size bounds of
 * readRegularFile. These bounds keep special files and oversized files from being read.
 */
#include "platform/TextFile.h"

#include "tests/support/TestSupport.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <tuple>

using namespace platform;

namespace {

// Each case goes file, then read, then write, then file. The expected text always carries CRLF,
// whatever line ends the file used, because the style lives only in lineEnds.
TEST(TextFileTest, ReadsAndWritesBackByteForByte)
{
    // bytes is both what is put on disk and what write must reproduce. name only labels failure
    // messages.
    struct Case {
        const char* name;
        QByteArray bytes;
        TextEncoding encoding;
        LineEnds lineEnds;
        QString text;
    };
    // The UTF-8-with-mark and Windows1252 fallback cases show the rule that a byte-order mark is
    // trusted only when the bytes after it decode in that encoding. The charset cases show that a
    // page's declared charset is used only when it reads and writes back the same bytes.
    const Case cases[] = {
        {"utf-8 crlf", "<p>\xC3\xA9t\xC3\xA9</p>\r\nx\r\n", TextEncoding::Utf8, LineEnds::CRLF,
         QString::fromUtf16(u"<p>\u00E9t\u00E9</p>\r\nx\r\n")},
        {"utf-8 bom lf", "\xEF\xBB\xBF" "a\n\xE2\x82\xAC\n", TextEncoding::Utf8Bom, LineEnds::LF,
         QString::fromUtf16(u"a\r\n\u20AC\r\n")},
        {"windows-1252", "caf\xE9 \x80 \x93quoted\x94\r\n", TextEncoding::Windows1252, LineEnds::CRLF,
         QString::fromUtf16(u"caf\u00E9 \u20AC \u201Cquoted\u201D\r\n")},
        {"1252 undefined bytes", "\x81\x8D\x8F\x90\x9D\n", TextEncoding::Windows1252, LineEnds::LF,
         QString::fromUtf16(u"\u0081\u008D\u008F\u0090\u009D\r\n")},
        {"lf only", "one\ntwo\n\nthree", TextEncoding::Utf8, LineEnds::LF, "one\r\ntwo\r\n\r\nthree"},
        {"cr only", "one\rtwo\r", TextEncoding::Utf8, LineEnds::CR, "one\r\ntwo\r\n"},
        {"no line end", "x", TextEncoding::Utf8, LineEnds::CRLF, "x"},
        {"empty", "", TextEncoding::Utf8, LineEnds::CRLF, ""},
        {"utf-16le crlf", QByteArray("\xFF\xFE" "a\0\xAC\x20\r\0\n\0", 10), TextEncoding::Utf16LE, LineEnds::CRLF,
         QString::fromUtf16(u"a\u20AC\r\n")},
        {"utf-16be lf", QByteArray("\xFE\xFF" "\0a\xD8\x3D\xDE\x00\0\n", 10), TextEncoding::Utf16BE, LineEnds::LF,
         QString::fromUtf16(u"a\U0001F600\r\n")},
        {"utf-16le lone surrogate and inner mark", QByteArray("\xFF\xFE\x00\xDC\xFF\xFE", 6), TextEncoding::Utf16LE,
         LineEnds::CRLF, QString(QChar(0xDC00)) + QChar(0xFEFF)},
        {"utf-16 mark only", "\xFF\xFE", TextEncoding::Utf16LE, LineEnds::CRLF, ""},
        // Not whole code units: no UTF-16 text, so every byte is kept.
        // A mark is no excuse for bytes that are no UTF-8: they would be lost.
        {"utf-8 mark before a windows-1252 byte", "\xEF\xBB\xBF" "caf\xE9\r\n", TextEncoding::Windows1252,
         LineEnds::CRLF, QString::fromUtf16(u"\u00EF\u00BB\u00BFcaf\u00E9\r\n")},
        {"odd byte count after a mark", "\xFF\xFE" "a", TextEncoding::Windows1252, LineEnds::CRLF,
         QString::fromUtf16(u"\u00FF\u00FEa")},
        // Only the first mark is the file's; the next one is text.
        {"utf-8 mark then U+FEFF", "\xEF\xBB\xBF\xEF\xBB\xBF<p>a</p>\r\n", TextEncoding::Utf8Bom, LineEnds::CRLF,
         QChar(0xFEFF) + QString("<p>a</p>\r\n")},
        {"utf-8 starting with U+FEFF text", "a\xEF\xBB\xBF\n", TextEncoding::Utf8, LineEnds::LF,
         QString::fromUtf16(u"a\uFEFF\r\n")},
        {"utf-16le without a mark", QByteArray("<\0p\0>\0\x16\x04\r\0\n\0", 12), TextEncoding::Utf16LENoMark,
         LineEnds::CRLF, QString::fromUtf16(u"<p>\u0416\r\n")},
        {"utf-16be without a mark", QByteArray("\0<\0p\0>\x04\x16\0\n", 10), TextEncoding::Utf16BENoMark,
         LineEnds::LF, QString::fromUtf16(u"<p>\u0416\r\n")},
        {"utf-32le", QByteArray("\xFF\xFE\0\0a\0\0\0\x00\xF6\x01\0\r\0\0\0\n\0\0\0", 20), TextEncoding::Utf32LE,
         LineEnds::CRLF, QString::fromUtf16(u"a\U0001F600\r\n")},
        {"utf-32be", QByteArray("\0\0\xFE\xFF\0\0\0a\0\0\x04\x16\0\0\0\n", 16), TextEncoding::Utf32BE,
         LineEnds::LF, QString::fromUtf16(u"a\u0416\r\n")},
        // A unit that is no character: the mark is UTF-16's too.
        {"utf-32le mark before a surrogate", QByteArray("\xFF\xFE\0\0\x00\xD8\0\0", 8), TextEncoding::Utf16LE,
         LineEnds::CRLF, QString(QChar(0)) + QChar(0xD800) + QChar(0)},
        {"page declaring windows-1251", "<meta charset=\"windows-1251\">\r\n<p>\xC6 \x88</p>\r\n",
         TextEncoding::Charset, LineEnds::CRLF, QString::fromUtf16(u"<meta charset=\"windows-1251\">\r\n<p>\u0416 \u20AC</p>\r\n")},
        {"page declaring shift_jis", "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<p>\x93\xfa</p>\n",
         TextEncoding::Charset, LineEnds::LF, QString::fromUtf16(u"<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<p>\u65E5</p>\r\n")},
        {"page declaring euc-jp", "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=EUC-JP\"><p>\xC6\xFC</p>\r\n",
         TextEncoding::Charset, LineEnds::CRLF,
         QString::fromUtf16(u"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=EUC-JP\"><p>\u65E5</p>\r\n")},
        {"page declaring gb2312", "<meta charset=gb2312><p>\xD6\xD0</p>\r\n", TextEncoding::Charset, LineEnds::CRLF,
         QString::fromUtf16(u"<meta charset=gb2312><p>\u4E2D</p>\r\n")},
        {"page declaring iso-8859-2", "<meta charset=\"iso-8859-2\"><p>\xB1</p>\r\n", TextEncoding::Charset,
         LineEnds::CRLF, QString::fromUtf16(u"<meta charset=\"iso-8859-2\"><p>\u0105</p>\r\n")},
        {"page declaring iso-8859-15", "<meta charset=\"iso-8859-15\"><p>\xA4</p>\r\n", TextEncoding::Charset,
         LineEnds::CRLF, QString::fromUtf16(u"<meta charset=\"iso-8859-15\"><p>\u20AC</p>\r\n")},
        // ASCII reads the same in the declared charset: what is typed later
        // goes out as the page says.
        {"ascii page declaring windows-1251", "<meta charset=\"windows-1251\"><p>a</p>\r\n", TextEncoding::Charset,
         LineEnds::CRLF, "<meta charset=\"windows-1251\"><p>a</p>\r\n"},
        {"ascii page declaring latin-1", "<meta charset=\"iso-8859-1\"><p>a</p>\r\n", TextEncoding::Windows1252,
         LineEnds::CRLF, "<meta charset=\"iso-8859-1\"><p>a</p>\r\n"},
        // Bytes that do not read and write back the same in the declared
        // charset are kept byte for byte.
        {"page declaring shift_jis with a stray byte", "<meta charset=shift_jis><p>\x93</p>\r\n",
         TextEncoding::Windows1252, LineEnds::CRLF, QString::fromUtf16(u"<meta charset=shift_jis><p>\u201C</p>\r\n")},
    };
    // One temp folder serves every case. in.txt and out.txt are overwritten on each pass, so a
    // case never sees the previous case's file.
    const QString folder = testsupport::makeTempFolder();
    for (const Case& c : cases) {
        const QString path = testsupport::writeFile(folder + "/in.txt", c.bytes);
        const TextFileContent read = TextFile::read(path);
        // An ASSERT inside the loop ends the whole test, so a failed read stops the later cases
        // too, not just this one.
        ASSERT_TRUE(read.ok) << c.name;
        EXPECT_EQ(read.encoding, c.encoding) << c.name;
        EXPECT_EQ(read.lineEnds, c.lineEnds) << c.name;
        EXPECT_EQ(read.text, c.text) << c.name;
        const QString out = folder + "/out.txt";
        // read.charset is passed along so that Charset cases write in the page's declared charset.
        // The round trip therefore tests read and write as a pair.
        ASSERT_TRUE(TextFile::write(out, read.text, read.encoding, read.lineEnds, read.charset)) << c.name;
        // The check compares bytes, not text. A dropped mark, a changed line-end style or an
        // altered undefined 1252 byte only shows up here.
        EXPECT_EQ(testsupport::readFile(out), c.bytes) << c.name;
    }
}

// The first line end met sets the style. Here "\n" comes first, so the style is LF even though
// CRLF and CR follow.
TEST(TextFileTest, MixedLineEndsBecomeCrLfAndTheFirstOneNamesTheStyle)
{
    const TextFileContent c = TextFile::decode("a\nb\r\nc\rd");
    EXPECT_EQ(c.text, "a\r\nb\r\nc\r\nd");
    EXPECT_EQ(c.lineEnds, LineEnds::LF);
    // Trace of "x\r\r\ny\n\r": the lone "\r" becomes CRLF, "\r\n" stays one line end, and "\n\r"
    // counts as two line ends. That gives four CRLFs in all.
    EXPECT_EQ(normalizeLineEnds("x\r\r\ny\n\r"), "x\r\n\r\ny\r\n\r\n");
}

// Windows1252 covers é, € and even U+0081, which its undefined byte reads as. UTF-8 takes any
// character except a lone surrogate.
TEST(TextFileTest, CanEncodeTellsWhatWindows1252Lacks)
{
    struct Case { QString text; TextEncoding encoding; bool ok; };
    const Case cases[] = {
        {QString::fromUtf16(u"caf\u00E9 \u20AC"), TextEncoding::Windows1252, true},
        {QString::fromUtf16(u"\u0081"), TextEncoding::Windows1252, true},
        {QString::fromUtf16(u"\u4E2D"), TextEncoding::Windows1252, false},
        {QString::fromUtf16(u"\u4E2D"), TextEncoding::Utf8, true},
        {QString::fromUtf16(u"\U0001F600"), TextEncoding::Utf8Bom, true},
        {QString(QChar(0xD800)), TextEncoding::Utf8, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextFile::canEncode(c.text, c.encoding), c.ok) << c.text.toStdString();
    // With TextEncoding::Charset, the third argument names the charset to test against. For
    // example, windows-1251 has Ж and € but not é.
    for (const auto& [text, charset, ok] : {std::tuple{u"\u0416\u20AC", "windows-1251", true},
                                            std::tuple{u"\u00E9", "windows-1251", false},
                                            std::tuple{u"\u65E5\u672C", "shift_jis", true},
                                            std::tuple{u"\u20AC", "shift_jis", false},
                                            std::tuple{u"\U00020B9F", "gb2312", false}})
        EXPECT_EQ(TextFile::canEncode(QString::fromUtf16(text), TextEncoding::Charset, charset), ok) << charset;
    // encode writes one "?" for each character the encoding lacks, so "a中b" becomes three bytes.
    EXPECT_EQ(TextFile::encode(QString::fromUtf16(u"a\u4E2Db"), TextEncoding::Windows1252, LineEnds::CRLF),
              QByteArray("a?b"));
}

TEST(TextFileTest, FailedWriteKeepsTheOldFileAndReportsIt)
{
    const QString folder = testsupport::makeTempFolder();
    // The parent folder does not exist, so the write must fail and report it rather than create
    // the folder.
    EXPECT_FALSE(TextFile::write(folder + "/missing/x.txt", "x", TextEncoding::Utf8, LineEnds::CRLF));

    const QString path = testsupport::writeFile(folder + "/old.txt", "old");
    // The owner can read and enter the folder but not write in it. A new file cannot be made
    // there, and the old one must keep its bytes.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // When the process can still write, as root, the failure cannot be provoked, so the checks are
    // skipped.
    const bool writable = QFileInfo(folder).isWritable();  // root writes anyway
    if (!writable) {
        EXPECT_FALSE(TextFile::write(path, "new", TextEncoding::Utf8, LineEnds::CRLF));
        EXPECT_EQ(testsupport::readFile(path), QByteArray("old"));
    }
    // Write permission is given back before the reads below and before the temp folder is cleaned
    // up.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(TextFile::read(folder + "/none.txt").ok);
    // A failed read carries a non-empty error text as well as ok false.
    EXPECT_FALSE(TextFile::read(folder + "/none.txt").error.isEmpty());
}

TEST(TextFileTest, DataFilesReadWithCrLf)
{
    const QString folder = testsupport::makeTempFolder();
    // The second line ends in a lone "\r" at end of file. readDataFile still turns it into CRLF,
    // as the expected string shows.
    const QString path = testsupport::writeFile(folder + "/x.dtd", "<!ELEMENT a - - (b)>\n<!ENTITY % c \"d\">\r");
    EXPECT_EQ(readDataFile(path), "<!ELEMENT a - - (b)>\r\n<!ENTITY % c \"d\">\r\n");
    // A missing data file yields an empty string, not a failure the caller must handle.
    EXPECT_EQ(readDataFile(folder + "/none.dtd"), "");
}

// Documents and data files are read only when they are regular files, and
// only up to the size their kind can have: a FIFO blocked open() for ever,
// /dev/zero was read until the memory ran out, and a sparse file was read
// whole before its size counted.
TEST(TextFileTest, OnlyRegularFilesWithinTheirBoundAreRead)
{
    // Every case is something that would block, never end, or be far too large if read naively.
    // Read and readDataFile must refuse each one without trying to read it whole.
    const QString folder = testsupport::makeTempFolder();
    const QString fifo = folder + "/pipe.htm";
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zero = folder + "/zero.dtd";
    ASSERT_TRUE(QFile::link("/dev/zero", zero));
    // resize sets a file's size without writing its bytes, so files past the bounds cost almost no
    // disk space.
    auto sparse = [&folder](const char* name, qint64 size) {
        QFile f(folder + QLatin1Char('/') + QLatin1String(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(size)) << name;
        return f.fileName();
    };
    const QString pastDocument = sparse("huge.htm", MaxDocumentBytes + 1);
    const QString pastData = sparse("big.dtd", MaxDataFileBytes + 1);
    // Exactly MaxDataFileBytes is expected to be readable, so the bound is inclusive.
    const QString atData = sparse("full.dtd", MaxDataFileBytes);

    // document is the expected TextFile::read outcome, and data is the expected readDataFile
    // outcome.
    const struct { const char* name; QString path; bool document; bool data; } cases[] = {
        {"fifo", fifo, false, false},
        {"link to /dev/zero", zero, false, false},
        {"/dev/zero", "/dev/zero", false, false},
        {"folder", folder, false, false},
        {"past what the editor holds", pastDocument, false, false},
        // A document may be far larger than any data file.
        {"past a data file's bound", pastData, true, false},
        {"at a data file's bound", atData, true, true},
        // Files of /proc say they are empty and are not.
        {"/proc/self/status", "/proc/self/status", true, true},
    };
    testsupport::Watchdog watchdog("reading special and oversized files", 30);
    for (const auto& c : cases) {
        const TextFileContent document = TextFile::read(c.path);
        EXPECT_EQ(document.ok, c.document) << c.name;
        EXPECT_EQ(document.error.isEmpty(), c.document) << c.name;
        // ok starts as the opposite of the expected value, so the check proves readDataFile set it
        // rather than left it alone.
        bool ok = !c.data;
        const QString data = readDataFile(c.path, &ok);
        EXPECT_EQ(ok, c.data) << c.name;
        // /proc files report size 0. Seeing "Name:" shows their content was really read and not
        // taken as empty.
        if (c.data && c.path.startsWith("/proc")) {
            EXPECT_TRUE(data.startsWith("Name:")) << c.name;
        }
    }
}

// The bound is the number of bytes read, whether the size said so or the
// file grew while it was read.
TEST(TextFileTest, ReadingStopsAtTheBound)
{
    const QString folder = testsupport::makeTempFolder();
    const QString path = testsupport::writeFile(folder + "/five.txt", "12345");
    // A five-byte file with limit 5 is read. Limit 4 or 0 is TooLarge, so the limit is the largest
    // size allowed.
    const struct { qint64 limit; RegularFileRead::Outcome outcome; } cases[] = {
        {5, RegularFileRead::Outcome::Read},
        {4, RegularFileRead::Outcome::TooLarge},
        {0, RegularFileRead::Outcome::TooLarge},
    };
    for (const auto& c : cases) {
        const RegularFileRead r = readRegularFile(path, c.limit);
        EXPECT_EQ(r.outcome, c.outcome) << c.limit;
        // When the outcome is not Read, bytes is empty, so a caller never gets a partial file.
        EXPECT_EQ(r.bytes, r.ok() ? QByteArray("12345") : QByteArray()) << c.limit;
    }
    EXPECT_EQ(readRegularFile(folder + "/none.txt", 10).outcome, RegularFileRead::Outcome::Missing);
    // /proc says 0 bytes: what lies past the bound is found by reading.
    EXPECT_EQ(readRegularFile("/proc/self/status", 10).outcome, RegularFileRead::Outcome::TooLarge);
}

} // namespace
