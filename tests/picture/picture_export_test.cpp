// The export of a captured page: its name, its size, and what it leaves in the directory.
#include <gtest/gtest.h>

#include <ostream>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "picture/decoded_jpeg.h"
#include "picture/picture_export.h"
#include "picture/picture_texts.h"
#include "support/case_name.h"
#include "text/encoding.h"

namespace dq {
namespace {

// Builds a page of a single colour in RGB32, so any pixel read back from the exported JPEG can be
// compared with that one colour.
QImage Page(int width, int height, QColor colour) {
    QImage page(width, height, QImage::Format_RGB32);
    page.fill(colour);
    return page;
}

// Lists the directory's files by name, hidden and system ones included, so any stray file left by
// an export would break the exact comparisons below.
QStringList Entries(const QTemporaryDir& directory) {
    return QDir(directory.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// One row of the naming table: the name printed when the row fails, the moment exported, and the
// one file name expected in the directory.
struct NameCase {
    const char* name;
    LocalDateTime moment;
    const char* file;
};

// Failures name the case, not its bytes.
void PrintTo(const NameCase& row, std::ostream* out) { *out << row.name; }

class PictureName : public ::testing::TestWithParam<NameCase> {};

// Each row exports a white 640 by 800 page into an empty directory and expects no error and
// exactly one file named after the moment.
TEST_P(PictureName, IsTheDateTimeTextOfTheMoment) {
    QTemporaryDir directory;

    const PictureExport exported = ExportPicture(Page(640, 800, Qt::white),
                                                 directory.path().toStdString(), GetParam().moment);

    EXPECT_EQ(exported.error, "");
    EXPECT_EQ(Entries(directory), QStringList{QString::fromUtf8(GetParam().file)});
}

// The rows show unpadded numbers, with minute 5 written as 5. They also show that 8:00:00 keeps
// only the hour and midnight keeps only the date.
INSTANTIATE_TEST_SUITE_P(
    Moments, PictureName,
    ::testing::Values(NameCase{"Seconds", {2024, 5, 6, 8, 5, 9}, "2024年5月6日8时5分9秒.jpg"},
                      NameCase{"FullHour", {2024, 5, 6, 8, 0, 0}, "2024年5月6日8时.jpg"},
                      NameCase{"Midnight", {2024, 5, 6, 0, 0, 0}, "2024年5月6日.jpg"}),
    testing::CaseName<NameCase>);

// Both exports use the same moment and the same directory, so the second must not overwrite the
// first. It is expected to take the suffix (2) before the extension.
TEST(PictureExport, TwoExportsInOneSecondKeepBothPictures) {
    QTemporaryDir directory;
    const LocalDateTime moment{2024, 5, 6, 8, 5, 9};

    const PictureExport first =
        ExportPicture(Page(640, 800, Qt::red), directory.path().toStdString(), moment);
    const PictureExport second =
        ExportPicture(Page(640, 800, Qt::blue), directory.path().toStdString(), moment);

    EXPECT_EQ(Entries(directory), (QStringList{QStringLiteral("2024年5月6日8时5分9秒(2).jpg"),
                                               QStringLiteral("2024年5月6日8时5分9秒.jpg")}));
    // Each returned path is decoded and checked for its own page colour, which proves the two
    // files hold different pages rather than one page written twice.
    EXPECT_TRUE(testing::NearColour(testing::DecodeJpegFile(first.path).pixel(5, 5), Qt::red));
    EXPECT_TRUE(testing::NearColour(testing::DecodeJpegFile(second.path).pixel(5, 5), Qt::blue));
}

// A 320 by 500 page is scaled up to 640 by 800, doubling the width and multiplying the height by
// 1.6. The black pixel at (319, 499) should therefore reach the output's corner at (639, 799).
TEST(PictureExport, APageOfAnotherSizeIsStretchedTo640By800) {
    QTemporaryDir directory;
    QImage page = Page(320, 500, Qt::white);
    page.setPixelColor(319, 499, Qt::black);  // the far corner stays the far corner

    const PictureExport exported =
        ExportPicture(page, directory.path().toStdString(), {2024, 5, 6, 8, 0, 0});

    const testing::DecodedJpeg decoded = testing::DecodeJpegFile(exported.path);
    EXPECT_EQ(decoded.width, 640);
    EXPECT_EQ(decoded.height, 800);
    EXPECT_TRUE(decoded.baseline);
    // The thresholds are loose because scaling and JPEG compression smear the single dark pixel.
    // The bright centre shows that the dark pixel did not spread over the page.
    EXPECT_LT(decoded.pixel(639, 799).lightness(), 128);
    EXPECT_GT(decoded.pixel(320, 400).lightness(), 240);
}

// The target directory lies inside the temporary one but is never created. The export must report
// an empty path, keep the intended file name in wanted, and give the reason in error.
TEST(PictureExport, ADirectoryThatCannotBeWrittenGivesTheNameAndTheReason) {
    QTemporaryDir directory;
    const std::string missing = directory.path().toStdString() + "/gone";

    const PictureExport exported =
        ExportPicture(Page(640, 800, Qt::white), missing, {2024, 5, 6, 8, 0, 0});

    EXPECT_EQ(exported.path, "");
    EXPECT_EQ(exported.wanted, missing + "/2024年5月6日8时.jpg");
    EXPECT_EQ(exported.error, "文件或文件夹不存在");
    // The parent directory stays empty, so a failed export leaves no partial file and does not
    // create the missing folder.
    EXPECT_TRUE(Entries(directory).isEmpty());
}

// FolderLabel gives the run-directory text when its first argument is true and otherwise names the
// given folder. Both results are compared in the ANSI encoding produced by Utf8ToAnsi.
TEST(PictureFolderLabel, SaysRunDirectoryBesideTheProgramAndNamesTheFolderElsewhere) {
    EXPECT_EQ(picture_texts::FolderLabel(true, "/opt/dawnquill/bin"), Utf8ToAnsi("图片存在运行目录"));
    EXPECT_EQ(picture_texts::FolderLabel(false, "/home/li/.local/share/dawnquill"),
              Utf8ToAnsi("图片存在/home/li/.local/share/dawnquill"));
}

}  // namespace
}  // namespace dq
