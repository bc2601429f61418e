// The .pzl byte layout: what Encode writes and what Decode accepts or refuses.
#include "puzzlefile/puzzle_format.h"

#include "fixture_bytes.h"

#include <gtest/gtest.h>

using namespace puzzle_format;
using fixtures::Bytes;

namespace {

// The tests hold both directions of the format to fixed bytes: Encode against a file put together
// by the fixture builder, Decode against sound files and damaged ones. The offsets expected of
// Decode follow from the layout: a 26-byte magic, three 4-byte versions, the lock at 38, a 14 by
// 14 matrix of 2-byte cells at 39, the count at 431 and 10-byte records from 435. TwoPieces
// supplies a puzzle whose -4 and 300 need a signed field wider than one byte.
PuzzleData TwoPieces()
{
    PuzzleData d;
    d.EditLock = 'L';
    for (size_t i = 0; i < d.Cells.size(); ++i)
        d.Cells[i] = -1;
    d.Cells[CellIndex(2, 3)] = 0;
    d.Pieces = {{7, 2, 3, 1, 0}, {11, -4, 300, 3, 1}};
    return d;
}

} // namespace

TEST(PuzzleFormat, EncodeWritesTheLayoutByteForByte)
{
    const std::vector<uint8_t> written = Encode(TwoPieces());
    // Built without Encode on purpose: the round trip further down cannot catch a mistake that
    // Encode and Decode share, but this comparison can.
    const std::vector<uint8_t> expected = Bytes{}
                                              .Header('L')
                                              .Matrix([](int x, int y) { return x == 2 && y == 3 ? 0 : -1; })
                                              .I32(2)
                                              .Record(7, 2, 3, 1, 0)
                                              .Record(11, -4, 300, 3, 1)
                                              .data;
    EXPECT_EQ(written.size(), 455u);
    EXPECT_EQ(written, expected);
}

TEST(PuzzleFormat, SizeIsFixedHeaderPlusTenBytesPerPiece)
{
    PuzzleData d;
    EXPECT_EQ(Encode(d).size(), 435u);
    d.Pieces.resize(12);
    // 435 + 12 * 10 = 555, and FileSize must reach the same number from the piece count alone.
    EXPECT_EQ(Encode(d).size(), 555u);
    EXPECT_EQ(FileSize(12), 555u);
}

TEST(PuzzleFormat, DecodeReadsBackWhatEncodeWrote)
{
    const PuzzleData d = TwoPieces();
    const DecodeResult r = Decode(Encode(d));
    ASSERT_EQ(r.Error, DecodeError::None);
    EXPECT_EQ(r.Data, d);
    EXPECT_EQ(r.StoredCount, 2);
    EXPECT_EQ(r.TrailingBytes, 0u);
}

TEST(PuzzleFormat, VersionNumbersAreNotChecked)
{
    Bytes b;
    b.Text("TessoRumba/Kelvo Software/").I32(-5).I32(99).I32(0).U8('U').Background().I32(0);
    EXPECT_EQ(Decode(b.data).Error, DecodeError::None);
}

TEST(PuzzleFormat, TrailingBytesAfterTheLastRecordAreIgnored)
{
    Bytes b;
    b.Header().Background().I32(1).Record(1, 0, 0, 0, 0).Text("old tail of a longer file");
    const DecodeResult r = Decode(b.data);
    ASSERT_EQ(r.Error, DecodeError::None);
    ASSERT_EQ(r.Data.Pieces.size(), 1u);
    EXPECT_EQ(r.TrailingBytes, 25u);
}

TEST(PuzzleFormat, NegativeOrZeroCountMeansNoPieces)
{
    for (int32_t count : {0, -1, -32768}) {
        Bytes b;
        // The record after the count must not be read as a piece, and StoredCount must still show
        // the number as it stood in the file.
        b.Header().Background().I32(count).Record(1, 0, 0, 0, 0);
        const DecodeResult r = Decode(b.data);
        EXPECT_EQ(r.Error, DecodeError::None) << count;
        EXPECT_TRUE(r.Data.Pieces.empty()) << count;
        EXPECT_EQ(r.StoredCount, count);
    }
}

// With two faults in a file, the one the reader meets first is reported, so reordering the checks
// in Decode changes these results. The lock is judged before the matrix is missed, and a bad type
// in the first record wins over a missing third.
TEST(PuzzleFormat, RefusalsComeInTheReadersOrder)
{
    const std::vector<uint8_t> good
        = Bytes{}.Header().Background().I32(2).Record(0, 1, 1, 0, 0).Record(5, 4, 4, 0, 0).data;
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        DecodeError error;
        // For the matrix, the count and the records this is the start of the part that failed: a
        // cut at 200 gives 39, a cut at 450 gives 445. A cut inside the versions gives the place
        // where the bytes end, 33.
        size_t offset;
    };
    std::vector<uint8_t> wrongMagic = good;
    wrongMagic[10] = 'x';
    std::vector<uint8_t> badLockAndShort = Bytes{}.Header('X').data; // lock checked before the matrix
    // The count takes four bytes but must fit a signed 16-bit number, so 32768 and -32769 are
    // refused. Types run from 0 to 11: TwoPieces decodes with 11, while 12 and -1 fail. A file too
    // short for the magic has a bad magic, not a truncated one.
    const Case cases[] = {
        {"empty file", {}, DecodeError::BadMagic, 0},
        {"half the magic", Bytes{}.Text("TessoRumba/").data, DecodeError::BadMagic, 0},
        {"one wrong magic byte", wrongMagic, DecodeError::BadMagic, 0},
        {"wrong magic in a short file", Bytes{}.Text("TessoRumba/Kelvo Software!").data, DecodeError::BadMagic, 0},
        {"magic only", Bytes{}.Text("TessoRumba/Kelvo Software/").data, DecodeError::Truncated, 26},
        {"ends in the versions", Bytes{good}.Cut(33).data, DecodeError::Truncated, 33},
        {"lock X", Bytes{}.Header('X').Background().I32(0).data, DecodeError::BadLock, 38},
        {"lower-case u", Bytes{}.Header('u').Background().I32(0).data, DecodeError::BadLock, 38},
        {"lock X, then nothing", badLockAndShort, DecodeError::BadLock, 38},
        {"no matrix", Bytes{good}.Cut(39).data, DecodeError::Truncated, 39},
        {"half a matrix", Bytes{good}.Cut(200).data, DecodeError::Truncated, 39},
        {"no count", Bytes{good}.Cut(431).data, DecodeError::Truncated, 431},
        {"three count bytes", Bytes{good}.Cut(434).data, DecodeError::Truncated, 431},
        {"no records", Bytes{good}.Cut(435).data, DecodeError::Truncated, 435},
        {"second record cut", Bytes{good}.Cut(450).data, DecodeError::Truncated, 445},
        {"count 40000", Bytes{}.Header().Background().I32(40000).data, DecodeError::CountOutOfRange, 431},
        {"count 32768", Bytes{}.Header().Background().I32(32768).data, DecodeError::CountOutOfRange, 431},
        {"count -32769", Bytes{}.Header().Background().I32(-32769).data, DecodeError::CountOutOfRange, 431},
        {"type 12", Bytes{}.Header().Background().I32(2).Record(0, 0, 0, 0, 0).Record(12, 0, 0, 0, 0).data,
         DecodeError::BadPieceType, 445},
        {"type -1", Bytes{}.Header().Background().I32(1).Record(-1, 0, 0, 0, 0).data, DecodeError::BadPieceType, 435},
        {"bad type before a cut record",
         Bytes{}.Header().Background().I32(3).Record(99, 0, 0, 0, 0).Record(1, 0, 0, 0, 0).data,
         DecodeError::BadPieceType, 435},
    };
    for (const Case& c : cases) {
        const DecodeResult r = Decode(c.bytes);
        EXPECT_EQ(r.Error, c.error) << c.name;
        EXPECT_EQ(r.ErrorOffset, c.offset) << c.name;
    }
    EXPECT_EQ(Decode(good).Error, DecodeError::None);
}

TEST(PuzzleFormat, PartialResultKeepsWhatWasReadBeforeTheError)
{
    Bytes b;
    // Each cell holds its own index, so a matrix read with x and y swapped would put 1 instead of
    // 14 at (1,0). The count promises three records and two follow, so Decode fails only after
    // storing both.
    b.Header('L').Matrix([](int x, int y) { return x * 14 + y; }).I32(3).Record(4, 1, 2, 3, 1).Record(6, 7, 8, 0, 0);
    const DecodeResult r = Decode(b.data);
    ASSERT_EQ(r.Error, DecodeError::Truncated);
    EXPECT_EQ(r.Data.EditLock, 'L');
    EXPECT_EQ(r.Data.Cells[CellIndex(13, 13)], 13 * 14 + 13);
    EXPECT_EQ(r.Data.Cells[CellIndex(1, 0)], 14); // x outer: (1,0) follows (0,13)
    ASSERT_EQ(r.Data.Pieces.size(), 2u);
    EXPECT_EQ(r.Data.Pieces[0], (PieceRecord{4, 1, 2, 3, 1}));
    EXPECT_EQ(r.Data.Pieces[1], (PieceRecord{6, 7, 8, 0, 0}));
}
