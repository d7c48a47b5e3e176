/*
 * Checks that a picture book runs a painting function only when its file has no fitting picture,
 * and that it does not bring back a deleted data folder.
 */
#include <gtest/gtest.h>

#include "platform/CairoCanvas.h"
#include "platform/PictureBook.h"
#include "support/TestPaths.h"

namespace {
void Red(platform::CairoCanvas& c) { c.Clear(engine::Color::Red()); }
}  // namespace

TEST(PictureBook, PaintsEachPictureWhenFirstAskedAndLaterRunsReadThem) {
    testsupport::TempDir data;
    const auto file = data / "cache" / "test-art.bin";
    {
        // The scope destroys the first book, so the second one can get its pictures only from the
        // file.
        platform::PictureBook book(file, "key 1");
        EXPECT_EQ(book.painted(), 0);
        EXPECT_FALSE(std::filesystem::exists(file)) << "nothing is painted or written before it is asked for";
        auto a = book.Texture("a", 4, 2, Red);
        EXPECT_EQ(book.Texture("a", 4, 2, Red), a) << "made once";
        EXPECT_EQ(book.painted(), 1);
        EXPECT_TRUE(std::filesystem::exists(file)) << "kept as soon as it is painted";
        {
            platform::PictureBook::Batch batch(book);
            book.Texture("b", 2, 2, Red);
            book.Texture("c", 2, 2, Red);
        }
        EXPECT_EQ(book.Sprite("s", 2, 2, 100, Red, 1)->borderLeft, 1);
    }
    platform::PictureBook again(file, "key 1");
    // The painter fails the test if it is called at all, so a picture read from the file passes
    // without running it.
    auto a = again.Texture("a", 4, 2, [](platform::CairoCanvas&) { FAIL() << "painted again"; });
    again.Texture("c", 2, 2, [](platform::CairoCanvas&) { FAIL() << "painted again"; });
    again.Texture("s", 2, 2, [](platform::CairoCanvas&) { FAIL() << "painted again"; });
    EXPECT_EQ(again.painted(), 0);
    // The first two bytes are red 255 and green 0, so the stored picture itself came back.
    EXPECT_EQ(a->pixels()[0], 255);
    EXPECT_EQ(a->pixels()[1], 0);

    platform::PictureBook stale(file, "key 2");  // other drawing code
    stale.Texture("a", 4, 2, Red);
    EXPECT_EQ(stale.painted(), 1);
}

TEST(PictureBook, NeverMakesAGoneDataFolderAgain) {
    std::filesystem::path file;
    {
        testsupport::TempDir data;
        file = data / "cache" / "test-art.bin";
    }
    // The temporary folder went with its scope; the book still hands out pictures but must create
    // neither "cache" nor the folder above it.
    platform::PictureBook book(file, "key");
    book.Texture("a", 2, 2, Red);
    EXPECT_FALSE(std::filesystem::exists(file.parent_path().parent_path()));
}
