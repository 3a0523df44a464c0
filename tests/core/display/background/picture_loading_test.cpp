/*
 * Checks how the bottom layer's picture is read: plug-ins may convert the file first, and what
 * they decline is left to the system's loader. Most tests write a file, run the set-up with it and
 * look at the composite. A picture that loads shows its rows, while one that fails leaves a plain
 * yellow layer. The OLE loader and the resizer are called directly at the end.
 */
#include "core/display/background/picture_loading.h"

#include <climits>
#include <functional>

#include "core/display/background/resize.h"
#include "tests/core/display/background/composite_fixture.h"

namespace velm {
namespace {

using namespace std::string_literals;
using PictureLoading = CompositeFixture;

// As large as the fixture's window, so a picture shows pixel for pixel. The rows differ and
// neither reads the same backwards, so a flipped or mirrored picture is noticed.
const Rows kRows = {"RGBW", "KBGR"};

// The key that names a folder of the scratch folder by its full path.
std::string PluginFolderKey(const std::string& folder) {
    return "BGSPIPath=" + std::filesystem::absolute(folder).string();
}

// A plug-in folder beside this program while it lasts.
class PluginsBesideProgram {
public:
    static constexpr const char* kName = "velm test plug-ins";

    PluginsBesideProgram() {
        WriteTestFile(ProgramFolder() / kName / "plain.dll", PluginLibrary());
    }
    ~PluginsBesideProgram() {
        // The overload with an error code is used because an exception must not leave a
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(ProgramFolder() / kName, ignored);
    }
    PluginsBesideProgram(const PluginsBesideProgram&) = delete;
    PluginsBesideProgram& operator=(const PluginsBesideProgram&) = delete;
};

Sample Changed(const std::function<void(Sample&)>& change) {
    Sample picture(kRows);
    change(picture);
    return picture;
}

// Headers that promise what is not there.
std::vector<Sample> BrokenPictures() {
    // Each entry spoils a picture of 4 by 2 pixels in its own way. Some sizes would wrap in 32
    // bits: 0x4000'0000 colors of four bytes make 2^32 bytes, and a square with a side of 0x10000
    // has 2^32 pixels. INT_MIN has no positive counterpart in an int.
    return {
        Changed([](Sample& p) { p.Bits.pop_back(); }),
        Changed([](Sample& p) { p.Bits.clear(); }),
        Changed([](Sample& p) { p.Header.biSize = 0; }),
        Changed([](Sample& p) { p.Header.biSize = UINT_MAX; }),
        Changed([](Sample& p) { p.Header.biClrUsed = 0x4000'0000; }),
        Changed([](Sample& p) { p.Header.biBitCount = 8; }),
        Changed([](Sample& p) { p.Header.biWidth = 0; }),
        Changed([](Sample& p) { p.Header.biWidth = -4; }),
        Changed([](Sample& p) { p.Header.biHeight = INT_MIN; }),
        Changed([](Sample& p) { p.Header.biWidth = p.Header.biHeight = 3'000; }),
        Changed([](Sample& p) { p.Header.biWidth = p.Header.biHeight = 0x10000; }),
    };
}

TEST_F(PictureLoading, ABrokenBitmapFileMakesAColorLayer) {
    std::vector<std::string> files = {"", "BM", Sample(kRows).AsBmp().substr(0, 30),
                                      Sample(kRows).ForPlugin()};
    for (const Sample& picture : BrokenPictures()) files.push_back(picture.AsBmp());
    for (const std::string& file : files) {
        SCOPED_TRACE(&file - files.data());
        StartWithPicture(file);
        EXPECT_EQ(Layers().BgDest.Type, SourceType::PlainColor);
        EXPECT_EQ(Composite(), allYellow_);
    }
}

TEST_F(PictureLoading, ReadsTopDownCompressedAndOldBitmapFiles) {
    StartWithPicture(Changed([](Sample& p) { p.Header.biHeight = -2; }).AsBmp());
    EXPECT_EQ(Layers().BgDest.Size.cy, 2);

    StartWithPicture(Changed([](Sample& p) {
                         // The suffix s keeps the zero bytes; without it the string would end at
                         // the first one.
                         p.Table = "\0\0\xFF\0\xFF\0\0\0"s;
                         p.Bits = "\4\0\0\0\4\1\0\1"s;
                         p.Header.biBitCount = 8;
                         p.Header.biClrUsed = 2;
                         p.Header.biCompression = BI_RLE8;
                         p.Header.biSizeImage = p.Bits.size();
                     }).AsBmp());
    EXPECT_EQ(Composite(), (Rows{"BBBB", "RRRR"}));

    StartWithPicture("BM\0\0\0\0\0\0\0\0\x1A\0\0\0\x0C\0\0\0\4\0\2\0\1\0\x18\0"s +
                     Sample(kRows).Bits + std::string(4, '\0'));
    EXPECT_EQ(Composite(), kRows);
}

TEST_F(PictureLoading, TheFirstPluginThatCanReadThePictureConvertsIt) {
    // The numbers put the candidates in order, with the unusable ones ahead of number 6. The
    // intact copies that must not be used invert the pixels, so a wrong choice shows in the
    // colors. Number 6 also proves that the extension does not matter.
    const std::string plugin = PluginLibrary();
    WriteTestFile("filters/1 notes.txt", "no library");
    WriteTestFile("filters/2 cut.dll", plugin.substr(0, plugin.size() / 20));
    WriteTestFile("filters/3 archive invert.dll", plugin);
    WriteTestFile("filters/4 folder/invert.dll", plugin);
    std::string withoutExport = plugin;
    for (std::size_t at = 0; (at = withoutExport.find("GetPicture", at)) != std::string::npos;) {
        // GetPicture becomes GetPjcture. The length is unchanged, so the library keeps its layout
        // and merely lacks the export, and the next search moves on because this spot no longer
        // matches.
        withoutExport[at + 4] = 'j';
    }
    WriteTestFile("filters/5 invert.dll", withoutExport);
    WriteTestFile("filters/6 plain.any", plugin);
    WriteTestFile("filters/7 invert.dll", plugin);
    const UINT errorMode = GetErrorMode();

    StartWithPicture(Sample({"RGBW"}).ForPlugin(), PluginFolderKey("filters\\"));
    // Stretching reloads the file, which must now be the converted one.
    EXPECT_EQ(Composite(), (Rows{"RGBW", "RGBW"}));
    // The library must be unloaded after the conversion, and the error mode, which belongs to the
    // whole process, must be as before.
    EXPECT_EQ(GetModuleHandleA("6 plain.any"), nullptr);
    EXPECT_EQ(GetErrorMode(), errorMode);

    // A file that all of them decline is left to the system.
    StartWithPicture(Sample(kRows).AsBmp(), PluginFolderKey("filters"));
    EXPECT_EQ(Composite(), kRows);
}

TEST_F(PictureLoading, AConvertedPictureIsWrittenWithItsColorTableAndNoMore) {
    WriteTestFile("plugin/plain.dll", PluginLibrary());
    const struct {
        WORD Bits;
        DWORD Used;
        DWORD Compression;
        // At four bytes a color, 1, 4 and 8 bits need 2 * 4 = 8, 16 * 4 = 64 and 256 * 4 = 1024
        // bytes, unless biClrUsed names fewer, as in 16 * 4 = 64. BI_BITFIELDS has three masks of
        // four bytes instead.
        std::size_t TableLength;
    } cases[] = {{1, 0, BI_RGB, 8},   {4, 0, BI_RGB, 64}, {8, 0, BI_RGB, 1024},
                 {8, 16, BI_RGB, 64}, {24, 0, BI_RGB, 0}, {16, 0, BI_BITFIELDS, 12}};
    for (const auto& [bits, used, compression, tableLength] : cases) {
        Sample picture(kRows);
        picture.Header.biBitCount = bits;
        picture.Header.biClrUsed = used;
        picture.Header.biCompression = compression;
        picture.Table.assign(tableLength, '\7');
        Sample oversized = picture;
        // The blocks are longer than the header calls for, so their own sizes cannot serve as the
        // lengths to write.
        oversized.Table += "spare";
        oversized.Bits += "spare";

        StartWithPicture(oversized.ForPlugin(), PluginFolderKey("plugin"));
        EXPECT_EQ(ReadTestFile(Layers().BgDest.File), picture.AsBmp()) << bits << " bits";
    }
}

TEST_F(PictureLoading, APluginsBrokenResultMakesAColorLayer) {
    WriteTestFile("plugin/plain.dll", PluginLibrary());
    // An info length of 0 makes the plug-in report success with two null handles. The entry after
    // it hands over an info block of four bytes, too short for a header.
    std::vector<std::string> files = {
        "PLUG",
        "PLUG\0\0\0\0"s,
        "PLUG\4\0\0\0(\0\0\0bits"s,
        Changed([](Sample& p) { p.Header.biSizeImage = 0; }).ForPlugin(),
        Changed([](Sample& p) { p.Header.biSizeImage = UINT_MAX; }).ForPlugin(),
    };
    for (const Sample& picture : BrokenPictures()) files.push_back(picture.ForPlugin());
    for (const std::string& file : files) {
        SCOPED_TRACE(&file - files.data());
        StartWithPicture(file, PluginFolderKey("plugin"));
        EXPECT_EQ(Layers().BgDest.Type, SourceType::PlainColor);
        EXPECT_EQ(Composite(), allYellow_);
    }
}

TEST_F(PictureLoading, ARelativePluginFolderIsBesideTheLibraryAndNotInTheCurrentDirectory) {
    const std::string picture = Sample(kRows).ForPlugin();
    WriteTestFile("plugin/plain.dll", PluginLibrary());
    // With no key the folder is "plugin", which does exist in the current directory. Yellow shows
    // that it is not looked for there.
    StartWithPicture(picture);
    EXPECT_EQ(Composite(), allYellow_);

    const PluginsBesideProgram beside;
    StartWithPicture(picture, std::string("BGSPIPath=") + PluginsBesideProgram::kName);
    EXPECT_EQ(Composite(), kRows);
}

// Not the folder of the library, where every file would be tried as one.
TEST_F(PictureLoading, AnEmptyPluginFolderIsNoFolder) {
    // An empty name joined to the program's folder would give that folder itself, so a working
    // plug-in waits there to betray such a search.
    const std::filesystem::path beside = ProgramFolder() / "velm test plug-in.dll";
    WriteTestFile(beside, PluginLibrary());
    StartWithPicture(Sample(kRows).ForPlugin(), "BGSPIPath=");
    EXPECT_EQ(Composite(), allYellow_);
    StartWithPicture(Sample(kRows).AsBmp(), "BGSPIPath=");
    EXPECT_EQ(Composite(), kRows);
    std::error_code ignored;
    std::filesystem::remove(beside, ignored);
}

TEST_F(PictureLoading, TheBitmapFromOleOutlivesThePictureObject) {
    WriteTestFile("sample.bmp", Sample(kRows).AsBmp());
    // The call has returned before the pixels are read, so the bitmap must not depend on the
    // picture object.
    EXPECT_EQ(ReadRows(CreateBitmapDC(LoadPictureWithOle("sample.bmp")).get()), kRows);

    WriteTestFile("empty.jpg", "");
    WriteTestFile("cut.jpg", "\xFF\xD8\xFF\xE0\0\x10JFIF\0\1\1\0\0\1"s);
    WriteTestFile("cut.bmp", Sample(200, 200, 'R').AsBmp().substr(0, 100));
    for (const char* name : {"missing.jpg", "empty.jpg", "cut.jpg", "cut.bmp"}) {
        EXPECT_FALSE(LoadPictureWithOle(name).get()) << name;
    }
}

TEST(BilinearResize, MixesNeighborsFromTheBottomLeftAndHoldsTheFarEdges) {
    for (const int bitsPerPixel : {24, 32}) {
        const Dib source = CreateDib({2, 2}, bitsPerPixel);
        const auto set = [&](int x, int y, Byte value) {
            // Rows take 8 bytes at both depths: 2 * 4, or 2 * 3 padded to a multiple of four.
            std::fill_n(&source.Bits[y * 8 + x * bitsPerPixel / 8], bitsPerPixel / 8, value);
        };
        set(1, 0, 255);
        set(0, 1, 100);
        set(1, 1, 51);
        // Each step is half a source pixel, rounded down: 0 and 255 mix to 127, and the second
        // value of the second row is (0 + 255 + 100 + 51) / 4 = 101. Past the last source pixel
        // there is nothing to mix with, so the last column and row repeat.
        const Byte greys[] = {0,   127, 255, 255, 50,  101, 153, 153,
                              100, 75,  51,  51,  100, 75,  51,  51};
        std::vector<Byte> expected;
        // The result has four bytes a pixel for either source. The fourth is 255 for a 24-bit
        // source and mixed like the others for a 32-bit one.
        for (const Byte grey : greys) {
            expected.insert(expected.end(),
                            {grey, grey, grey, bitsPerPixel == 32 ? grey : Byte{255}});
        }

        const UniqueBitmap result = ResizeBitmapBilinear(source.Bitmap.get(), {4, 4});
        BITMAP description{};
        ASSERT_NE(GetObjectA(result.get(), sizeof description, &description), 0);
        const auto* bits = static_cast<const Byte*>(description.bmBits);
        EXPECT_EQ(std::vector(bits, bits + expected.size()), expected) << bitsPerPixel;

        EXPECT_FALSE(ResizeBitmapBilinear(source.Bitmap.get(), {4, 0}).get());
        EXPECT_FALSE(ResizeBitmapBilinear(source.Bitmap.get(), {0x10000, 0x10000}).get());
    }
}

}  // namespace
}  // namespace velm
