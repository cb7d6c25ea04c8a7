#include <gtest/gtest.h>

#include "engine/files.h"
#include "engine/render/bitmap.h"
#include "support/fake_http.h"
#include "support/test_machine.h"
#include "utils/photo_loader.h"

namespace pendrake {
namespace {

struct LoadingTest : testing::Test, TestMachine {
    LoadingTest() {
        scope.listen(photo, PHOTO_LOADED, [this] { ++photos_loaded; });
    }

    void load(std::string url) {
        photo.init(std::move(url), 100, 100);
        photo.photo_load();
    }
    std::string png(int width, int height) {
        write_png(Bitmap(width, height), data_dir.path() / "picture.png");
        return read_file(data_dir.path() / "picture.png");
    }
    bool spinning() const { return photo.clip()->part("PhotoSpiner").visible(); }
    Rect picture() const { return photo.clip()->clip("pictures").children().back()->bounds(); }

    FakeHttp http;
    PhotoLoader photo{with(http)};
    int photos_loaded = 0;
    Scope scope{scheduler};
};

TEST_F(LoadingTest, APictureOfTheBundleArrivesLaterAndOncePerInit) {
    load("../global_library/users/user1_big.jpg");
    EXPECT_TRUE(spinning());
    wait_frames(1);
    photo.photo_load();
    wait_frames(1);
    EXPECT_EQ(photos_loaded, 1);
    EXPECT_FALSE(spinning());
}

TEST_F(LoadingTest, ThePicturesShorterSideFillsTheBox) {
    load("https://pictures.test/wide.GIF");
    http.answer(png(300, 200));
    EXPECT_EQ(picture(), (Rect{0, 0, 150, 100}));
    load("https://pictures.test/tall.png");
    http.answer(png(200, 300));
    EXPECT_EQ(picture(), (Rect{0, 0, 100, 150}));
    EXPECT_EQ(photo.clip()->bounds(), (Rect{0, 0, 100, 100}));
}

TEST_F(LoadingTest, WhatIsNoUsablePictureShowsNothing) {
    for (const char* url : {"", "https://pictures.test/a.gif"}) {
        load(url);
        EXPECT_FALSE(spinning());
    }
    load("ftp://pictures.test/a.png");
    wait_frames(1);
    EXPECT_FALSE(http.in_flight());
    load("https://pictures.test/a.png");
    http.answer("<html>");
    EXPECT_EQ(photos_loaded, 0);
}

TEST_F(LoadingTest, TheFormerUsersPictureCannotArriveOverTheNewOnes) {
    load("https://pictures.test/former.png");
    load("https://pictures.test/new.png");
    http.answer(png(8, 8));
    EXPECT_EQ(photos_loaded, 0);
}

TEST_F(LoadingTest, NothingIsReportedToALoaderThatIsGone) {
    Utils(with(http))
        .file_load(
            {"https://files.test/a"}, [](const std::string&) { ADD_FAILURE(); },
            [](std::size_t, std::size_t) { ADD_FAILURE(); });
    http.waiting.front().request.on_progress(1, 2);
    http.answer("late");
}

}  // namespace
}  // namespace pendrake
